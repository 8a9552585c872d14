/*
 * Finds the colours a control paints with: its parent is asked first and the system colours fill
 * in. AskControlColors turns the control's class and style into a WM_CTLCOLOR* message, AskColors
 * sends it, and DefaultControlColors serves when no brush comes back. The text colour travels in
 * the DC while the background is the returned brush, so the caller has to paint with the same DC
 * it passed in.
 */
#include "platform/user/control_color_p.h"
#include "platform/user/window.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"

namespace pl::user {

UINT ControlColorMessage(HWND control) {
    const Window* w = Find(control);
    if (!w || !w->cls) return 0;
    const char* name = w->cls->name.c_str();
    const DWORD style = w->style;
    if (lstrcmpiA(name, "static") == 0) return WM_CTLCOLORSTATIC;
    if (lstrcmpiA(name, "button") == 0) {
        // Check boxes, radio buttons and group boxes stand on their parent's background.
        const DWORD kind = style & BS_TYPEMASK;
        const bool pushed = kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW;
        return pushed ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    }
    // An edit that takes no typing, read-only or disabled, asks as a static, so by default it
    // stands on COLOR_BTNFACE instead of COLOR_WINDOW.
    if (lstrcmpiA(name, "edit") == 0)
        return (style & (ES_READONLY | WS_DISABLED)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    if (lstrcmpiA(name, "listbox") == 0) return WM_CTLCOLORLISTBOX;
    if (lstrcmpiA(name, "combobox") == 0) return WM_CTLCOLOREDIT;
    if (lstrcmpiA(name, "ComboLBox") == 0) return WM_CTLCOLORLISTBOX;
    return 0;
}

HBRUSH AskColors(HWND control, UINT message, HDC dc) {
    HWND parent = GetParent(control);
    // A combo box's dropped list is owned by the box; the box's parent answers for it.
    if (const Window* w = Find(control); w && w->cls && lstrcmpiA(w->cls->name.c_str(), "ComboLBox") == 0)
        parent = GetParent(parent);
    const LRESULT answer = parent ? SendMessageA(parent, message, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(control))
                                  : 0;
    // With a brush in the answer, what the parent set in the DC stays. With 0, the defaults below
    // overwrite the text and background colours it may have set.
    if (answer) return reinterpret_cast<HBRUSH>(answer);
    return DefaultControlColors(message, dc);
}

HBRUSH AskControlColors(HWND control, HDC dc) {
    const UINT message = ControlColorMessage(control);
    if (!message) return DefaultControlColors(WM_CTLCOLORSTATIC, dc);
    return AskColors(control, message, dc);
}

HBRUSH DefaultControlColors(UINT message, HDC dc) {
    int text = COLOR_WINDOWTEXT, background = COLOR_BTNFACE;
    switch (message) {
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            background = COLOR_WINDOW;
            break;
        case WM_CTLCOLORBTN:
            text = COLOR_BTNTEXT;
            break;
        case WM_CTLCOLORSCROLLBAR:
            background = COLOR_SCROLLBAR;
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORMSGBOX:
            break;
        default:
            // Leaves before the DC is touched, so an unknown message changes no colours.
            return nullptr;
    }
    SetTextColor(dc, GetSysColor(text));
    SetBkColor(dc, GetSysColor(background));
    return GetSysColorBrush(background);
}

}  // namespace pl::user
