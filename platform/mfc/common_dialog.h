// CCommonDialog: what the class library's colour, font and print dialogs share. Each lets a derived
// class see the running dialog through virtual members called from the dialog's hook.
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

    // The hooks' common body; `starting` is the object the WM_INITDIALOG record names.
    static UINT_PTR HookMessage(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                                CCommonDialog* starting);
    // After the dialog has ended.
    void Unbind();
    static HWND OwnerOf(CWnd* parent);
};
