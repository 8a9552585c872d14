/*
 * Reads check boxes and lists straight from the page's window and ties clicks to a refresh.
 */
#include "formatting/pages/axes/axis_tab_dlg.h"

#include "formatting/pages/page_list.h"
#include "zcwin/controls.h"

bool ZcChAxisTabDlg::Checked(int id) const {
    return ZcIsChecked(m_hWnd, id);
}

int ZcChAxisTabDlg::Chosen(int id) const {
    const HWND c = ::GetDlgItem(m_hWnd, id);
    return c ? static_cast<int>(::SendMessageA(c, CB_GETCURSEL, 0, 0)) : -1;
}

void ZcChAxisTabDlg::RefreshOnClick(int id, int focusId) {
    MapCommand(static_cast<UINT>(id), BN_CLICKED, [this, focusId] {
        Refresh();
        // Comes after Refresh() because a disabled control can't take the focus; 0 leaves the
        // focus alone.
        if (focusId) ::SetFocus(::GetDlgItem(m_hWnd, focusId));
    });
}
