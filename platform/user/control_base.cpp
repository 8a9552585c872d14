// Control data beside each control window, notifications, the control classes and their paint context.
#include <cctype>
#include <unordered_map>

#include "platform/core/handle_table.h"
#include "platform/user/control_base_p.h"
#include "platform/user/control_color_p.h"
#include "platform/user/window.h"
#include "zcwin/font.h"
#include "zcwin/kernel.h"

namespace pl::user {
namespace {

// Declared early because Controls registers it as a listener and it in turn uses Controls.
void ForgetControl(HWND hwnd);

// The data is keyed by handle value. The second static registers the destroy listener once, on
// first use, so it is in place before any entry can be stored.
std::unordered_map<uint32_t, std::shared_ptr<ControlData>>& Controls() {
    static std::unordered_map<uint32_t, std::shared_ptr<ControlData>> controls;
    static const bool listening = (AddDestroyListener(ForgetControl), true);
    (void)listening;
    return controls;
}

// Erasing a handle without an entry does nothing, so windows that are not controls may pass
// through here.
void ForgetControl(HWND hwnd) {
    Controls().erase(HandleValue(hwnd));
}

struct ControlClass {
    const char* name;
    WNDPROC proc;
    UINT style;
    LPCSTR cursor;
};

}  // namespace

void SetControlData(HWND hwnd, std::shared_ptr<ControlData> data) {
    Controls()[HandleValue(hwnd)] = std::move(data);
}

// A handle of no existing window gives null, as does a window without data. The shared pointer
// lets a caller keep the data alive while a message it handles destroys the window and erases the
// entry.
std::shared_ptr<ControlData> FindControlData(HWND hwnd) {
    if (!Find(hwnd)) return nullptr;
    const auto it = Controls().find(HandleValue(hwnd));
    return it != Controls().end() ? it->second : nullptr;
}

// Answers whether the control still exists, not whether anyone was told: without a parent it is
// true. Callers must stop using the window on false, because the parent's handler may destroy it.
bool NotifyParent(HWND control, int code) {
    const HWND parent = GetParent(control);
    if (parent)
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                     reinterpret_cast<LPARAM>(control));
    return IsWindow(control) != FALSE;
}

// True means the message is finished and out holds its result; on false, out is untouched and the
// control goes on with its own handling.
bool CommonMessage(HWND hwnd, ControlData& data, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* out) {
    switch (message) {
        case WM_SETFONT:
            data.font = reinterpret_cast<HFONT>(wparam);
            if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
            *out = 0;
            return true;
        case WM_GETFONT:
            *out = reinterpret_cast<LRESULT>(data.font);
            return true;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, TRUE);
            *out = 0;
            return true;
        // Claims the background is already erased, as the controls fill it themselves while
        // painting, which avoids flicker.
        case WM_ERASEBKGND:
            *out = 1;
            return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            data.focused = message == WM_SETFOCUS;
            InvalidateRect(hwnd, nullptr, FALSE);
            const int code = data.focused ? data.setFocusCode : data.killFocusCode;
            // A negative code marks a control that does not report this focus change.
            if (code >= 0) NotifyParent(hwnd, code);
            *out = 0;
            return true;
        }
        default:
            return false;
    }
}

void RegisterControlClass(LPCSTR name) {
    static const ControlClass kClasses[] = {
        {"button", ButtonProc, CS_DBLCLKS, IDC_ARROW},     {"static", StaticProc, 0, IDC_ARROW},
        {"edit", EditProc, CS_DBLCLKS, IDC_IBEAM},         {"listbox", ListBoxProc, CS_DBLCLKS, IDC_ARROW},
        {"combobox", ComboBoxProc, CS_DBLCLKS, IDC_ARROW},
    };
    // A class may be named by an atom instead of a string; comparing that as text would read from
    // a meaningless address.
    if (!name || IS_INTRESOURCE(name)) return;
    for (const ControlClass& c : kClasses) {
        // The comparison ignores case, so "ComboBox" finds "combobox". A name not in the table
        // registers nothing.
        if (lstrcmpiA(c.name, name) != 0) continue;
        WNDCLASSA wc{};
        wc.style = c.style | CS_GLOBALCLASS;
        wc.lpfnWndProc = c.proc;
        wc.hCursor = LoadCursorA(nullptr, c.cursor);
        wc.lpszClassName = c.name;
        RegisterClassA(&wc);
        return;
    }
}

// The parent is asked for colours after the font is selected, and the transparent mode and grey
// text are set after that, so its answer cannot undo them. Without a device context nothing is
// selected, and users must test dc() first.
ControlPaint::ControlPaint(HWND hwnd, const ControlData& data) : hwnd_(hwnd) {
    BeginPaint(hwnd, &ps_);
    GetClientRect(hwnd, &client_);
    enabled_ = IsWindowEnabled(hwnd) != FALSE;
    if (!ps_.hdc) return;
    oldFont_ =
        SelectObject(ps_.hdc, data.font ? static_cast<HGDIOBJ>(data.font) : GetStockObject(DEFAULT_GUI_FONT));
    background_ = AskControlColors(hwnd, ps_.hdc);
    SetBkMode(ps_.hdc, TRANSPARENT);
    if (!enabled_) SetTextColor(ps_.hdc, GetSysColor(COLOR_GRAYTEXT));
}

ControlPaint::~ControlPaint() {
    // The old font goes back before EndPaint, which ends the use of the device context.
    if (ps_.hdc && oldFont_) SelectObject(ps_.hdc, oldFont_);
    if (ps_.hdc) EndPaint(hwnd_, &ps_);
}

void FillSys(HDC dc, const RECT& r, int color) {
    FillRect(dc, &r, GetSysColorBrush(color));
}

// The top and left lines stop one pixel short, so the top right and bottom left corners take the
// bottomRight colour. In a box 10 wide the top line covers x 0 to 8 and the right line has x 9.
void Edge(HDC dc, const RECT& r, int topLeft, int bottomRight) {
    const auto line = [&](int color, RECT box) { FillSys(dc, box, color); };
    line(topLeft, RECT{r.left, r.top, r.right - 1, r.top + 1});
    line(topLeft, RECT{r.left, r.top, r.left + 1, r.bottom - 1});
    line(bottomRight, RECT{r.left, r.bottom - 1, r.right, r.bottom});
    line(bottomRight, RECT{r.right - 1, r.top, r.right, r.bottom});
}

RECT SunkenBox(HDC dc, const RECT& r, int fill) {
    return SunkenBox(dc, r, GetSysColorBrush(fill));
}

// Draws two nested one-pixel edges and returns the filled area: 0, 0, 120, 19 gives 2, 2, 118, 17.
RECT SunkenBox(HDC dc, const RECT& r, HBRUSH fill) {
    Edge(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    const RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    Edge(dc, inner, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    const RECT inside{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    FillRect(dc, &inside, fill);
    return inside;
}

// The result is above zero even when nothing can be measured, which matters to callers that divide
// by an item height taken from it.
int FontHeight(HWND hwnd, HFONT font) {
    HDC dc = GetDC(hwnd);
    if (!dc) return 13;
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA tm{};
    const int h = GetTextMetricsA(dc, &tm) && tm.tmHeight > 0 ? tm.tmHeight : 13;
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return h;
}

void PaintArrowButton(HDC dc, const RECT& b, bool up) {
    FillSys(dc, b, COLOR_BTNFACE);
    Edge(dc, b, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    // Four rows 7, 5, 3 and 1 pixels wide form the arrow. The small shift centres it; for the
    // upward arrow the rows are filled from the bottom, widest first.
    const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2 - (up ? 2 : 1);
    for (int i = 0; i < 4; ++i) {
        const int row = up ? cy + 3 - i : cy + i;
        FillSys(dc, RECT{cx - 3 + i, row, cx + 4 - i, row + 1}, COLOR_BTNTEXT);
    }
}

// The lower-case letter after the first single ampersand, or 0: "E&xit" gives x, and "A&&B&c"
// gives c, since a doubled one stands for the character itself. The search ends at a tab, and an
// ampersand at the very end marks nothing.
char MnemonicOf(const std::string& t) {
    for (size_t i = 0; i + 1 < t.size() && t[i] != '\t'; ++i) {
        if (t[i] != '&') continue;
        if (t[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(t[i + 1])));
    }
    return 0;
}

}  // namespace pl::user
