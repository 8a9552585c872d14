#include "interaction/dialogs/common_tab_dlg.h"

#include "interaction/dialogs/tab_dlg_mgr.h"

CCommonTabPage::CCommonTabPage(CTabDlgMgr* manager, UINT templateId) : CTabDlg(manager, templateId) {
    // The class library turns the dialog's own Help button into this command.
    MapCommand(ID_HELP, BN_CLICKED, [this] { OnHelp(); });
}

BOOL CCommonTabPage::OnCommand(WPARAM wparam, LPARAM lparam) {
    return CWnd::OnCommand(wparam, lparam);
}

BOOL CCommonTabPage::StartPage(HWND dialog) {
    if (!Attach(dialog)) return TRUE;
    return CTabDlg::OnInitDialog();
}

BOOL CCommonTabPage::PageMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    if (!m_hWnd) return FALSE;
    LRESULT result = 0;
    // A handler answering 0 asks for the dialog's own handling too, as in a dialog procedure.
    return OnWndMsg(message, wparam, lparam, &result) && result != 0;
}

HWND CCommonTabPage::FrameWindow() const {
    return m_pManager ? m_pManager->frameWindow() : nullptr;
}
