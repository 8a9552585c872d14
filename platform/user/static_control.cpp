// The "static" class: text aligned left, centred or right, wrapped at words.
#include <string>

#include "platform/user/control_base_p.h"
#include "platform/user/window.h"

namespace pl::user {
namespace {

void Paint(HWND hwnd, const ControlData& d) {
    ControlPaint p(hwnd, d);
    if (!p.dc()) return;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    // Covers the whole client area first, which is why WM_SETTEXT can invalidate without an erase.
    FillRect(p.dc(), &p.client(), p.background());
    UINT format = DT_WORDBREAK;
    // The type is a number held in the masked bits, not a flag, so it is compared as a whole; a
    // type other than centre or right is drawn aligned left.
    if ((style & SS_TYPEMASK) == SS_CENTER) format |= DT_CENTER;
    if ((style & SS_TYPEMASK) == SS_RIGHT) format |= DT_RIGHT;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    const Window* w = Find(hwnd);
    RECT r = p.client();
    DrawTextA(p.dc(), w ? w->text.c_str() : "", -1, &r, format);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // The data must be set before the lookup below; a message that finds none goes to the default
    // procedure.
    if (message == WM_NCCREATE) SetControlData(hwnd, std::make_unique<ControlData>());
    const auto d = FindControlData(hwnd);
    if (!d) return DefWindowProcA(hwnd, message, wparam, lparam);
    LRESULT out = 0;
    if (CommonMessage(hwnd, *d, message, wparam, lparam, &out)) return out;
    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_LBUTTONDOWN:
            // The parent hears of a click if the style has SS_NOTIFY; the message is consumed
            // either way.
            if (GetWindowLongA(hwnd, GWL_STYLE) & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
            return 0;
        case WM_SETTEXT:
            // The default handling runs first, so the repaint asked for next finds the new text.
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
