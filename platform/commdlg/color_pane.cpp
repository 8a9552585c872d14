/*
 * Implements a window class that holds no colours and no state of its own. Painting is passed to
 * the parent as WM_DRAWITEM, and presses, drags and arrow keys as kPanePick and kPaneStep. Mouse
 * capture marks a drag in progress from button down to button up. RegisterColorPane has to run
 * before a dialog that uses the class is created.
 */
#include "platform/commdlg/color_pane_p.h"
#include "zcwin/controls.h"
#include "zcwin/dialog.h"
#include "zcwin/gdi.h"

namespace pl::commdlg {
namespace {

void Tell(HWND pane, UINT message, LPARAM lparam) {
    SendMessageA(GetParent(pane), message, static_cast<WPARAM>(GetDlgCtrlID(pane)), lparam);
}

void Paint(HWND pane) {
    PAINTSTRUCT ps{};
    // BeginPaint also validates the window; without it WM_PAINT would keep coming back.
    BeginPaint(pane, &ps);
    if (ps.hdc) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_STATIC;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(pane));
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (GetFocus() == pane ? ODS_FOCUS : 0) | (IsWindowEnabled(pane) ? 0 : ODS_DISABLED);
        item.hwndItem = pane;
        item.hDC = ps.hdc;
        GetClientRect(pane, &item.rcItem);
        SendMessageA(GetParent(pane), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    }
    EndPaint(pane, &ps);
}

LRESULT CALLBACK PaneProc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT:
            Paint(pane);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the dialog draws all of it
        case WM_GETDLGCODE:
            // Without this the dialog manager would use the arrow keys to move the focus between
            // controls.
            return DLGC_WANTARROWS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(pane, nullptr, FALSE);
            return 0;
        case WM_LBUTTONDOWN:
            if (GetWindowLongA(pane, GWL_STYLE) & WS_TABSTOP) SetFocus(pane);
            // Keeps the moves coming when the mouse leaves the pane; the coordinates can then be
            // negative or past its size.
            SetCapture(pane);
            Tell(pane, kPanePick, lparam);
            return 0;
        case WM_MOUSEMOVE:
            if (GetCapture() == pane && (wparam & MK_LBUTTON)) Tell(pane, kPanePick, lparam);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == pane) ReleaseCapture();
            return 0;
        case WM_KEYDOWN:
            if (wparam == VK_LEFT || wparam == VK_RIGHT || wparam == VK_UP || wparam == VK_DOWN) {
                Tell(pane, kPaneStep, static_cast<LPARAM>(wparam));
                return 0;
            }
            return DefWindowProcA(pane, message, wparam, lparam);
        default:
            return DefWindowProcA(pane, message, wparam, lparam);
    }
}

}  // namespace

void RegisterColorPane() {
    WNDCLASSA wc{};  // a second registration fails and leaves the first
    // A global class can be named by dialog templates of other modules in the process.
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = &PaneProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kColorPaneClass;
    RegisterClassA(&wc);
}

}  // namespace pl::commdlg
