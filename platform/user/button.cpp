// The "button" class: push and default buttons, check boxes (two and three states), radio buttons,
// group boxes and owner-drawn buttons. Mouse and space bar press it; a release over it clicks.
#include <algorithm>
#include <string>

#include "platform/user/control_base_p.h"
#include "platform/user/dialog_state.h"
#include "platform/user/window.h"

namespace pl::user {
namespace {

constexpr int kBox = 13;  // side of the check box and radio circle

// The state behind one button, next to the focus state in ControlData. `check` is kept as the BST_
// value itself (0, 1 or 2), which lets BM_GETCHECK and BM_GETSTATE answer it directly.
struct ButtonData : ControlData {
    int check = BST_UNCHECKED;
    bool pushed = false;
};

// Read from the style at each ask rather than kept, because BM_SETSTYLE can change the type of a
// living button.
DWORD Type(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsCheckable(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE ||
           type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

bool IsRadio(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void SetPushed(HWND hwnd, ButtonData& d, bool pushed) {
    // Mouse moves during a press come here one after another; only a real change costs a repaint.
    if (d.pushed == pushed) return;
    d.pushed = pushed;
    InvalidateRect(hwnd, nullptr, FALSE);
}

void SetCheck(HWND hwnd, ButtonData& d, int check) {
    const DWORD type = Type(hwnd);
    if (!IsCheckable(type)) return;
    // A button with two states has no third to show: asked for BST_INDETERMINATE, it becomes
    // checked.
    if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE) check = BST_CHECKED;
    check = std::clamp(check, 0, 2);
    if (d.check == check) return;
    d.check = check;
    InvalidateRect(hwnd, nullptr, FALSE);
}

// An auto radio button is chosen alone among the auto radio buttons of its group.
void ChooseRadio(HWND hwnd) {
    // Clears the siblings only; Click has checked the button itself before. SetCheck does no more
    // than store and repaint, so the siblings that lose their mark send no BN_CLICKED.
    for (HWND h : GroupOf(GetParent(hwnd), hwnd)) {
        if (h == hwnd || Type(h) != BS_AUTORADIOBUTTON) continue;
        if (const auto other = DataOf<ButtonData>(h)) SetCheck(h, *other, BST_UNCHECKED);
    }
}

// The state changes before the parent hears of it, so a BN_CLICKED handler that asks BM_GETCHECK
// gets the new one. The types that are not automatic, such as BS_CHECKBOX and BS_RADIOBUTTON, keep
// their check and leave it to the parent to set.
void Click(HWND hwnd, ButtonData& d) {
    switch (Type(hwnd)) {
        case BS_AUTOCHECKBOX:
            SetCheck(hwnd, d, d.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
            break;
        case BS_AUTO3STATE:
            // Goes round unchecked, checked, indeterminate: 0, 1, 2, then (2 + 1) % 3 = 0 again.
            SetCheck(hwnd, d, (d.check + 1) % 3);
            break;
        case BS_AUTORADIOBUTTON:
            SetCheck(hwnd, d, BST_CHECKED);
            ChooseRadio(hwnd);
            break;
        default:
            break;
    }
    // Must stay the last step, here and in the callers: the handler may do anything, even destroy
    // this button.
    NotifyParent(hwnd, BN_CLICKED);
}

bool Inside(HWND hwnd, LPARAM lparam) {
    RECT r;
    GetClientRect(hwnd, &r);
    // The halves are signed: under capture the mouse can be left of or above the window, where
    // 0xFFFB means -5 and not 65531.
    const int x = static_cast<SHORT>(LOWORD(lparam)), y = static_cast<SHORT>(HIWORD(lparam));
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Tells the dialog keyboard handling what it deals with: which push button is the default one,
// which buttons are radio buttons, and that a group box is mere decoration. Check boxes and
// owner-drawn buttons answer plain DLGC_BUTTON.
LRESULT DialogCode(DWORD type) {
    switch (type) {
        case BS_PUSHBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
    }
}

std::string TextOf(HWND hwnd) {
    const Window* w = Find(hwnd);
    return w ? w->text : std::string();
}

void PaintPush(HDC dc, RECT r, const ButtonData& d, bool isDefault, const std::string& text) {
    FillSys(dc, r, COLOR_BTNFACE);
    if (isDefault || d.focused) {
        Edge(dc, r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
        // The frame takes one pixel on each side and everything below draws within the rest: a 75
        // by 23 button goes on as 1, 1, 74, 22.
        r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    if (d.pushed) {
        Edge(dc, r, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    } else {
        Edge(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
        Edge(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, COLOR_BTNFACE, COLOR_BTNSHADOW);
    }
    RECT t = r;
    // Moves the text one pixel right and down without changing its room, so the face seems to
    // sink.
    if (d.pushed) t = RECT{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    DrawTextA(dc, text.c_str(), -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (d.focused) {
        RECT f{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
        DrawFocusRect(dc, &f);
    }
}

// The radio branch nests filled circles, each covering the middle of the one before: in a box of
// 13 they are 13, 11 and, for the dot, 5 pixels wide. Without a pen they have no outline to add to
// that.
void PaintMark(HDC dc, const RECT& box, DWORD type, int check) {
    if (IsRadio(type)) {
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, GetSysColorBrush(COLOR_BTNSHADOW));
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
        SelectObject(dc, GetSysColorBrush(COLOR_WINDOW));
        Ellipse(dc, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
        if (check) {
            SelectObject(dc, GetSysColorBrush(COLOR_WINDOWTEXT));
            Ellipse(dc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
        }
        // Stock objects go back in, so that no system colour brush stays selected in the DC.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        return;
    }
    const RECT inside = SunkenBox(dc, box, check == BST_INDETERMINATE ? COLOR_BTNFACE : COLOR_WINDOW);
    if (!check) return;
    const int color = check == BST_INDETERMINATE ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT;
    // A tick three pixels thick: down to the low point, then up to the right.
    const int x0 = inside.left + 1, y0 = inside.top + 1;
    // Seven columns, one pixel wide each: the top of the column goes y0 + 2, + 3, + 4 for i = 0 to
    // 2, then + 3 down to y0 at i = 6. With three pixels of height the tick covers rows y0 to y0 +
    // 6.
    for (int i = 0; i < 7; ++i) {
        const int y = i <= 2 ? y0 + 2 + i : y0 + 4 - (i - 2);
        FillSys(dc, RECT{x0 + i, y, x0 + i + 1, y + 3}, color);
    }
}

void PaintCheck(HDC dc, const RECT& r, HBRUSH background, const ButtonData& d, DWORD style,
                const std::string& text) {
    FillRect(dc, &r, background);
    const bool left = (style & BS_LEFTTEXT) != 0;
    // Centres the box vertically: in a height of 20 it starts (20 - 13) / 2 = 3 pixels down.
    const int top = r.top + (r.bottom - r.top - kBox) / 2;
    const RECT box =
        left ? RECT{r.right - kBox, top, r.right, top + kBox} : RECT{r.left, top, r.left + kBox, top + kBox};
    PaintMark(dc, box, style & BS_TYPEMASK, d.check);
    RECT t =
        left ? RECT{r.left, r.top, box.left - 4, r.bottom} : RECT{box.right + 4, r.top, r.right, r.bottom};
    // DT_CALCRECT rewrites the rectangle it is given, so it gets a copy; `t` keeps the full height
    // that DT_VCENTER needs.
    RECT measured = t;
    DrawTextA(dc, text.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
    DrawTextA(dc, text.c_str(), -1, &t, DT_SINGLELINE | DT_VCENTER);
    if (d.focused && !text.empty()) {
        const int h = measured.bottom - measured.top;
        // One pixel around the centred text: for text 13 high in a height of 20 the top is 3 - 1 =
        // 2 and the bottom 2 + 13 + 2 = 17.
        RECT f{t.left - 1, t.top + (t.bottom - t.top - h) / 2 - 1,
               t.left + (measured.right - measured.left) + 1, 0};
        f.bottom = f.top + h + 2;
        DrawFocusRect(dc, &f);
    }
}

void PaintGroup(HDC dc, const RECT& r, HBRUSH background, const std::string& text) {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // The frame's top line runs through the middle of the caption, 8 pixels down for a font 16
    // high, and does so without a caption too.
    const int mid = r.top + tm.tmHeight / 2;
    FillRect(dc, &r, background);
    Edge(dc, RECT{r.left, mid, r.right - 1, r.bottom - 1}, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    Edge(dc, RECT{r.left + 1, mid + 1, r.right, r.bottom}, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT);
    if (text.empty()) return;
    RECT t{r.left + 8, r.top, r.right - 8, r.top + tm.tmHeight};
    RECT measured = t;
    DrawTextA(dc, text.c_str(), -1, &measured, DT_SINGLELINE | DT_CALCRECT);
    const RECT behind{measured.left - 2, measured.top, measured.right + 2, measured.bottom};
    // Opens a gap in the frame, two pixels wider than the text on either side. It has to come
    // after the edges and before the text.
    FillRect(dc, &behind, background);
    DrawTextA(dc, text.c_str(), -1, &t, DT_SINGLELINE);
}

// The parent draws the button. The message is sent, not posted, so the structure on the stack and
// the DC last until the parent is done. Each paint asks for the whole button; a press or a focus
// change shows only in itemState.
void OwnerDraw(HWND hwnd, const ButtonData& d, HDC dc, const RECT& r) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (d.pushed ? ODS_SELECTED : 0) | (d.focused ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = r;
    SendMessageA(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

void Paint(HWND hwnd, const ButtonData& d) {
    ControlPaint p(hwnd, d);
    if (!p.dc()) return;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    const DWORD type = style & BS_TYPEMASK;
    const std::string text = TextOf(hwnd);
    if (type == BS_OWNERDRAW)
        OwnerDraw(hwnd, d, p.dc(), p.client());
    else if (type == BS_GROUPBOX)
        PaintGroup(p.dc(), p.client(), p.background(), text);
    else if (IsCheckable(type))
        PaintCheck(p.dc(), p.client(), p.background(), d, style, text);
    else
        PaintPush(p.dc(), p.client(), d, type == BS_DEFPUSHBUTTON, text);
}

}  // namespace

// The data is made at WM_NCCREATE; a message that finds none gets the default handling. After that
// CommonMessage has the first say, and the switch sees only what it leaves.
LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto data = std::make_unique<ButtonData>();
        // Looked at once, at creation: a later BM_SETSTYLE does not change the focus codes, though
        // it does change the double-click test below, which reads the style afresh.
        if (static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & BS_NOTIFY) {
            data->setFocusCode = BN_SETFOCUS;
            data->killFocusCode = BN_KILLFOCUS;
        }
        SetControlData(hwnd, std::move(data));
    }
    const auto d = DataOf<ButtonData>(hwnd);
    if (!d) return DefWindowProcA(hwnd, message, wparam, lparam);
    // Losing the focus calls off a press: with capture gone and `pushed` cleared, the release that
    // follows, of mouse or space bar, does not click. This stands before CommonMessage, which may
    // end the handling.
    if (message == WM_KILLFOCUS) {
        if (GetCapture() == hwnd) ReleaseCapture();
        SetPushed(hwnd, *d, false);
    }
    LRESULT out = 0;
    if (CommonMessage(hwnd, *d, message, wparam, lparam, &out)) return out;
    const DWORD type = Type(hwnd);
    switch (message) {
        case WM_GETDLGCODE:
            return DialogCode(type);
        case WM_NCHITTEST:
            // A group box frames the controls inside it: their clicks pass through to them.
            return type == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
        case BM_GETCHECK:
            return d->check;
        case BM_SETCHECK:
            SetCheck(hwnd, *d, static_cast<int>(wparam));
            return 0;
        case BM_GETSTATE:
            // The bits add to the check value: checked, pushed and focused is 1 | 4 | 8 = 13.
            return d->check | (d->pushed ? BST_PUSHED : 0) | (d->focused ? BST_FOCUS : 0);
        case BM_SETSTATE:
            SetPushed(hwnd, *d, wparam != 0);
            return 0;
        case BM_SETSTYLE: {
            const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
            // Only the low 16 bits, the button's own styles, are replaced; the WS_ bits above
            // them, such as visible and disabled, stay.
            SetWindowLongA(hwnd, GWL_STYLE,
                           static_cast<LONG>((static_cast<DWORD>(style) & ~0xFFFFu) | (wparam & 0xFFFFu)));
            if (lparam) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case BM_CLICK:
            // Clicks without a press, focus or capture; a disabled button ignores it.
            if (IsWindowEnabled(hwnd) && type != BS_GROUPBOX) Click(hwnd, *d);
            return 0;
        case WM_LBUTTONDBLCLK:
            // These report the double click and do not press. For the others the second press
            // counts as an ordinary one, so a check box clicked fast toggles each time.
            if (type == BS_OWNERDRAW || IsRadio(type) || (GetWindowLongA(hwnd, GWL_STYLE) & BS_NOTIFY)) {
                NotifyParent(hwnd, BN_DOUBLECLICKED);
                return 0;
            }
            [[fallthrough]];
        case WM_LBUTTONDOWN:
            if (type == BS_GROUPBOX) return 0;
            SetFocus(hwnd);
            // Capture brings the moves and the release here even when the mouse has left the
            // button, and marks the press as this button's for the two cases below.
            SetCapture(hwnd);
            SetPushed(hwnd, *d, true);
            return 0;
        case WM_MOUSEMOVE:
            // Dragging off lets the button up, and coming back presses it again.
            if (GetCapture() == hwnd) SetPushed(hwnd, *d, Inside(hwnd, lparam));
            return 0;
        case WM_LBUTTONUP: {
            if (GetCapture() != hwnd) return 0;
            // Decided before the press is undone, since the lines below clear `pushed`. A release
            // outside ends the press without a click.
            const bool click = d->pushed && Inside(hwnd, lparam);
            ReleaseCapture();
            SetPushed(hwnd, *d, false);
            if (click) Click(hwnd, *d);
            return 0;
        }
        case WM_KEYDOWN:
            // Repeats of a held key change nothing, as SetPushed ignores an equal state; the click
            // waits for the key to come up.
            if (wparam == VK_SPACE && type != BS_GROUPBOX) SetPushed(hwnd, *d, true);
            return 0;
        case WM_KEYUP:
            if (wparam == VK_SPACE && d->pushed) {
                SetPushed(hwnd, *d, false);
                Click(hwnd, *d);
            }
            return 0;
        case WM_SETTEXT:
            // The default handling stores the new text first, so that the repaint shows it.
            out = DefWindowProcA(hwnd, message, wparam, lparam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return out;
        case WM_PAINT:
            Paint(hwnd, *d);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

}  // namespace pl::user
