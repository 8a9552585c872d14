// CCommonDialog: what the class library's colour, font, print and file dialogs share. Each lets a
// derived class see the running dialog through virtual members called from the dialog's hook.
#pragma once

#include "zcwin/commdlg.h"

class CWnd;

// The command the template's Help button becomes for a derived class.
#define ID_HELP 0xE146

class CCommonDialog {
  public:
    CCommonDialog() = default;
    virtual ~CCommonDialog();
    CCommonDialog(const CCommonDialog&) = delete;
    CCommonDialog& operator=(const CCommonDialog&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }

    HWND m_hWnd = nullptr;  // the dialog while it runs

  protected:
    // After the dialog has set up its controls; TRUE lets the dialog set the focus.
    virtual BOOL OnInitDialog() { return TRUE; }
    // Any other message the dialog gets, the Help button's click as WM_COMMAND ID_HELP; TRUE keeps the
    // dialog's own handling out.
    virtual BOOL OnHookMessage(UINT message, WPARAM wparam, LPARAM lparam);

    // A message of the running dialog: Help as ID_HELP, then OnHookMessage. A class with messages of
    // its own turns those into its members first.
    virtual UINT_PTR OnDialogMessage(UINT message, WPARAM wparam, LPARAM lparam);

    // Every class's hook; `Record` is its dialog's record, whose lCustData is CustData().
    template <class Record>
    static UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
        CCommonDialog* starting =
            message == WM_INITDIALOG
                ? reinterpret_cast<CCommonDialog*>(reinterpret_cast<const Record*>(lparam)->lCustData)
                : nullptr;
        return HookMessage(dialog, message, wparam, lparam, starting);
    }
    LPARAM CustData() { return reinterpret_cast<LPARAM>(this); }
    // After the run: IDOK when chosen; IDCANCEL when cancelled and `mayCancel`; 0 when the dialog could
    // not run (CommDlgExtendedError tells why).
    INT_PTR Finish(BOOL chosen, bool mayCancel = true);
    static HWND OwnerOf(CWnd* parent);

  private:
    static UINT_PTR HookMessage(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                                CCommonDialog* starting);
    void Unbind();
};
