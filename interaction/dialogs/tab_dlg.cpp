// CTabDlg: a page of a tab dialog, and the helpers the pages share.
#include "interaction/dialogs/tab_dlg.h"

#include <cstdarg>
#include <vector>

#include "interaction/dialogs/tab_dlg_mgr.h"
#include "platform/mfc/data_exchange.h"

CTabDlg::CTabDlg(CTabDlgMgr* manager, UINT templateId)
    : CDialog(templateId, manager ? manager->parent() : nullptr), m_pManager(manager) {
    MapMessage(WM_PAINT, [this](WPARAM, LPARAM) -> LRESULT {
        PAINTSTRUCT ps;
        if (HDC dc = BeginPaint(m_hWnd, &ps)) {
            m_pManager->DrawTabs(this, dc);
            EndPaint(m_hWnd, &ps);
        }
        // Non-zero keeps a common dialog's own painting out; it would find the update region
        // already validated by BeginPaint.
        return TRUE;
    });
    MapMessage(WM_MOVE, [this](WPARAM, LPARAM) -> LRESULT {
        m_pManager->FollowPage(this);
        return 0;  // the default handling too
    });
    MapMessage(WM_COMMANDHELP, [this](WPARAM, LPARAM) -> LRESULT {
        OnHelp();
        return TRUE;
    });
    MapCommand(kApplyId, BN_CLICKED, [this] { OnApply(); });
    MapCommand(kHelpId, BN_CLICKED, [this] { OnHelp(); });
}

BOOL CTabDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The page is placed first and the manager looks at it last, once UpdateControls has set the
    // state of the controls.
    m_pManager->PlacePage(this);
    UpdateControls();
    InitPage();
    return TRUE;
}

void CTabDlg::OnApply() {
    // When the exchange fails, the manager is not told and nothing is applied.
    if (UpdateData(TRUE)) m_pManager->ApplyPage(this);
}

void CTabDlg::OnHelp() {
    m_pManager->ShowHelp();
}

int CTabDlg::Refresh() {
    // The result is not looked at, so the controls are updated even after a failed exchange.
    UpdateData(TRUE);
    UpdateControls();
    return InitPage();
}

int CTabDlg::EnableControl(int id, BOOL enable) {
    const HWND c = ::GetDlgItem(m_hWnd, id);
    if (!c) return 0;
    // Read before the call below, which overwrites the old state.
    const bool wasDisabled = !::IsWindowEnabled(c);
    ::EnableWindow(c, enable);
    return wasDisabled ? -1 : 0;
}

void CTabDlg::EnableControls(BOOL enable, int first, ...) {
    if (first == 0 || first == -1) return;
    // With (TRUE, 10, 11, 0, 12, -1) and control 10 disabled, 11 and 12 are disabled too. With
    // FALSE the state of 10 does not matter. A missing first control counts as disabled.
    if (enable) enable = ::IsWindowEnabled(::GetDlgItem(m_hWnd, first));
    va_list ids;
    va_start(ids, first);
    // The closing -1 is required: without it the loop reads past the arguments passed.
    for (int id = va_arg(ids, int); id != -1; id = va_arg(ids, int))
        if (id != 0) EnableControl(id, enable);
    va_end(ids);
}

void CTabDlg::EnableOtherTabs(BOOL enable) {
    m_pManager->EnableOtherTabs(this, enable);
}

void CTabDlg::EnableTab(int captionId, BOOL enable) {
    m_pManager->EnableTab(this, captionId, enable);
}

int CTabDlg::InitPage() {
    m_pManager->InitCurrentPage(this);
    return 0;
}

void DDX_RadioWithDisabled(CTabDlg* page, CDataExchange* dx, int& value, int first, ...) {
    std::vector<HWND> buttons;
    if (HWND h = ::GetDlgItem(page->m_hWnd, first)) buttons.push_back(h);
    va_list ids;
    va_start(ids, first);
    for (int id = va_arg(ids, int); id != -1; id = va_arg(ids, int))
        if (HWND h = ::GetDlgItem(page->m_hWnd, id)) buttons.push_back(h);
    va_end(ids);
    std::vector<HWND> disabled;
    bool enabledChecked = false;
    // The checks are read before anything is enabled, since afterwards the two kinds of button
    // could not be told apart.
    for (HWND h : buttons) {
        if (!::IsWindowEnabled(h))
            disabled.push_back(h);
        else if (SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
            enabledChecked = true;
    }
    for (HWND h : disabled) {
        ::EnableWindow(h, TRUE);
        // If the first button is disabled and checked and the second enabled and checked, the
        // first is cleared, so saving gives 1. If only the disabled one is checked it keeps its
        // mark, and saving gives 0.
        if (enabledChecked) SendMessageA(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    DDX_Radio(dx, first, value);
    // Only the buttons found disabled above are disabled again; the rest were never changed.
    for (HWND h : disabled) ::EnableWindow(h, FALSE);
}

void ZcCenterOnDesktop(CWnd* window) {
    if (!window || !window->m_hWnd) return;
    RECT r;
    window->GetWindowRect(&r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    // On a screen 1024 wide, a window 400 wide goes to x = 312. These metrics describe the primary
    // monitor.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    SetWindowPos(window->m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    window->ShowWindow(SW_SHOW);
}
