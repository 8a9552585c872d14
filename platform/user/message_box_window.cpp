// A message box as a modal dialog of its own, for a user at a display: the text above a centred row of
// the type's buttons, sized to the text.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/user/dialog_state.h"
#include "platform/user/dialog_template.h"
#include "platform/user/message_box_window_p.h"
#include "zcwin/controls.h"
#include "zcwin/gdi.h"

namespace pl::user {
namespace {

// Kept apart from the button ids, so that GetDlgItem finds the text and never a button.
constexpr int kTextId = 0xFFFF;
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6;
// The text wraps at this width in pixels; a shorter one leaves the box narrower.
constexpr int kMaxTextWidth = 420;

struct Button {
    int id;
    const char* text;
};

// The order matters twice: it is the row from left to right, and MB_DEFBUTTON counts along it.
// MB_OK and unlisted types get the single OK.
std::vector<Button> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default:
            return {{IDOK, "OK"}};
    }
}

// Lives on RunMessageBoxWindow's stack; the dialog procedure holds only a pointer to it, valid
// while the modal loop runs.
struct Box {
    UINT type;
    std::vector<Button> buttons;
    int defaultId;
};

// The boxes being shown, by dialog (one box can open over another).
std::map<HWND, const Box*>& Shown() {
    // Doesn't own the boxes: an entry must go before its box leaves the stack.
    static std::map<HWND, const Box*> shown;
    return shown;
}

bool Has(const Box& box, int id) {
    return std::any_of(box.buttons.begin(), box.buttons.end(), [&](const Button& b) { return b.id == id; });
}

// Measures the text in the dialog's font and places the text, the buttons and the box, centred on the screen.
void LayOut(HWND dialog, const Box& box) {
    const HWND text = GetDlgItem(dialog, kTextId);
    // One byte more than the text, for the terminator: "Saved." needs 7.
    std::string s(static_cast<size_t>(std::max(0, GetWindowTextLengthA(text))) + 1, '\0');
    GetWindowTextA(text, s.data(), static_cast<int>(s.size()));
    // Without a DC these values stand: the full text width and no height.
    RECT t{0, 0, kMaxTextWidth, 0};
    if (HDC dc = GetDC(dialog)) {
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
        // DT_CALCRECT draws nothing but fits t to the text. DT_NOPREFIX matches the control's
        // SS_NOPREFIX, so an "&" is measured as it is shown.
        DrawTextA(dc, s.c_str(), -1, &t, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(dialog, dc);
    }
    const int n = static_cast<int>(box.buttons.size());
    // Three buttons take 3 * 75 + 2 * 6 = 237 pixels.
    const int row = n * kButtonWidth + (n - 1) * kButtonGap;
    const int width = std::max<int>(t.right, row) + 2 * kMargin;
    // With a text 16 high: 12 + 16 + 12 + 23 + 12 = 75.
    const int height = kMargin + t.bottom + kMargin + kButtonHeight + kMargin;
    MoveWindow(text, kMargin, kMargin, t.right, t.bottom, TRUE);
    // With three buttons under a short text the box is 261 wide, so they start at 12, 93 and 174.
    for (int i = 0; i < n; ++i)
        MoveWindow(GetDlgItem(dialog, box.buttons[static_cast<size_t>(i)].id),
                   (width - row) / 2 + i * (kButtonWidth + kButtonGap), height - kMargin - kButtonHeight,
                   kButtonWidth, kButtonHeight, TRUE);
    RECT outer, inner;
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &inner);
    // MoveWindow takes the outer size, so the frame's share is added: the window rectangle less
    // the client one, whose left and top are 0.
    const int w = width + (outer.right - outer.left) - inner.right;
    const int h = height + (outer.bottom - outer.top) - inner.bottom;
    MoveWindow(dialog, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h,
               TRUE);
}

INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        const auto* box = reinterpret_cast<const Box*>(lparam);
        // Entered before LayOut, so that messages arriving from here on find their box.
        Shown()[dialog] = box;
        LayOut(dialog, *box);
        // With TRUE as lparam, wparam is the handle of the control to focus.
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, box->defaultId)),
                     TRUE);
        return FALSE;  // the focus is on the default button
    }
    const auto it = Shown().find(dialog);
    // Messages that come before WM_INITDIALOG have no entry yet and get the default handling.
    if (message != WM_COMMAND || it == Shown().end()) return FALSE;
    const Box* box = it->second;
    int id = LOWORD(wparam);
    // Escape and the close box are Cancel; a box whose only button is OK takes them as OK.
    if (id == IDCANCEL && !Has(*box, IDCANCEL) && (box->type & MB_TYPEMASK) == MB_OK) id = IDOK;
    // An id without a button leaves the box open: Escape under MB_YESNO does nothing.
    if (Has(*box, id)) EndDialog(dialog, id);
    return TRUE;
}

}  // namespace

int RunMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT type) {
    const std::vector<Button> buttons = ButtonsOf(type);
    // MB_DEFBUTTON2 is 0x100 and gives index 1, the No of MB_YESNO. An index past the row, such as
    // MB_DEFBUTTON3 with two buttons, falls back to the first.
    const UINT def = (type & MB_DEFMASK) >> 8;
    const size_t defIndex = def < buttons.size() ? def : 0;
    const Box box{type, buttons, buttons[defIndex].id};
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.caption = caption;
    t.box = RECT{0, 0, 100, 50};  // placed by LayOut
    t.items.push_back(
        DialogItem{kTextId, "static", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, text, RECT{0, 0, 1, 1}, {}});
    // The 1 x 1 rectangles only fill the template; LayOut gives the controls their places.
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        const DWORD kind = i == defIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        t.items.push_back(DialogItem{box.buttons[i].id,
                                     "button",
                                     WS_VISIBLE | WS_TABSTOP | kind,
                                     box.buttons[i].text,
                                     RECT{0, 0, 1, 1},
                                     {}});
    }
    const INT_PTR r = RunDialogBox(nullptr, &t, owner, BoxProc, reinterpret_cast<LPARAM>(&box));
    // Looked up by box, as the dialog's handle isn't known here; entries of other open boxes stay.
    std::erase_if(Shown(), [&](const auto& entry) { return entry.second == &box; });
    return r > 0 ? static_cast<int>(r) : 0;
}

}  // namespace pl::user
