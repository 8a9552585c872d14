// CTabDlgBg: the frame paints nothing once made and never shows itself active.
#include "interaction/dialogs/tab_dlg_bg_p.h"

CTabDlgBg::CTabDlgBg() {
    MapMessage(WM_NCACTIVATE, [](WPARAM, LPARAM) -> LRESULT { return TRUE; });
    // Erased without painting: only the page over the frame is seen.
    MapMessage(WM_ERASEBKGND, [this](WPARAM, LPARAM) -> LRESULT { return m_noPaint ? TRUE : FALSE; });
    // Nor is its frame drawn: the page's own caption and border stand where it lies.
    MapMessage(WM_NCPAINT, [this](WPARAM, LPARAM) -> LRESULT { return m_noPaint ? TRUE : FALSE; });
}
