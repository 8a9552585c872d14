// CDialog: a dialog from one of the engine's templates, modal or modeless, whose messages run through
// the wrapper (OnInitDialog, OnOK, OnCancel, the message maps, data exchange).
#pragma once

#include "platform/mfc/wnd.h"

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // What EndDialog was given; -1 when the dialog cannot be made.
    virtual INT_PTR DoModal();
    // Modeless; FALSE when it cannot be made.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    // Loads the controls (UpdateData(FALSE)); TRUE: the first tab stop takes the focus.
    virtual BOOL OnInitDialog();
    // Saves and checks the controls; ends with IDOK when they pass.
    virtual void OnOK();
    virtual void OnCancel();

    BOOL OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wparam, LPARAM lparam) override;
    // Messages no handler took go to the dialog manager's own handling.
    LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

  private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
};
