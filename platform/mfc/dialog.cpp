// CDialog: the dialog procedure that routes a dialog's messages to its wrapper.
#include "platform/mfc/dialog.h"

#include "platform/kernel/resources.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    // Destroying the window sends messages back through DialogProc. The derived part is already
    // gone by now, so virtual calls made meanwhile end at CDialog's own versions.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
}

// The wrapper comes with WM_INITDIALOG; messages before it get the default handling.
INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        // The pointer is the `this` that DoModal or Create passed as the init parameter.
        auto* dialog = reinterpret_cast<CDialog*>(lparam);
        if (!dialog || !dialog->Attach(hwnd)) return FALSE;
    }
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd));
    if (!dialog) return FALSE;
    // The last message a window gets. Nothing uses `dialog` after PostNcDestroy, so an override
    // may delete the wrapper there.
    if (message == WM_NCDESTROY) {
        dialog->Detach();
        dialog->PostNcDestroy();
        return FALSE;
    }
    LRESULT result = 0;
    if (!dialog->OnWndMsg(message, wparam, lparam, &result)) return FALSE;
    return static_cast<INT_PTR>(result);
}

INT_PTR CDialog::DoModal() {
    const HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    return DialogBoxParamA(pl::EngineModule(), MAKEINTRESOURCEA(m_nIDTemplate), parent, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    // Without a parent here, the one given to the constructor stays in force.
    if (parent) m_pParentWnd = parent;
    const HWND hwnd = CreateDialogParamA(pl::EngineModule(), MAKEINTRESOURCEA(templateId),
                                         m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, DialogProc,
                                         reinterpret_cast<LPARAM>(this));
    // m_hWnd is set by the Attach in WM_INITDIALOG, so the comparison also fails a window that
    // never got bound to this wrapper.
    return hwnd && hwnd == m_hWnd ? TRUE : FALSE;
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    if (message == WM_INITDIALOG) {
        *result = OnInitDialog();
        // FALSE (the focus placed by the dialog itself) must reach the dialog manager as it is.
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wparam, lparam, result);
}

// Mapped commands go first, so a handler mapped for IDOK or IDCANCEL replaces OnOK or OnCancel.
// Enter and Escape arrive with a notification code of 0, which equals BN_CLICKED, and so take the
// same path as the buttons.
BOOL CDialog::OnCommand(WPARAM wparam, LPARAM lparam) {
    if (CWnd::OnCommand(wparam, lparam)) return TRUE;
    if (HIWORD(wparam) != BN_CLICKED) return FALSE;
    if (LOWORD(wparam) == IDOK) {
        OnOK();
        return TRUE;
    }
    if (LOWORD(wparam) == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    // Default handling happens after DialogProc answers FALSE; passing the message on from here
    // would run it a second time.
    return 0;
}
