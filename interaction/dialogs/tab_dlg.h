// CTabDlg: the base of every page of a tab dialog. It lays itself over the frame, moves its controls
// aside for the tab rows, makes the tab buttons, paints the tab outlines and hands Apply, Help and the
// enabling of tabs to its manager.
#pragma once

#include "platform/mfc/dialog.h"

class CTabDlgMgr;

class CTabDlg : public CDialog {
  public:
    static constexpr int kApplyId = 1001;
    static constexpr int kHelpId = 1002;

    CTabDlg(CTabDlgMgr* manager, UINT templateId);

    virtual void UpdateControls() {}
    virtual void OnApply();
    virtual void OnHelp();
    // Saves the controls, enables them anew and lets the manager look at the page; answers the last.
    virtual int Refresh();
    // -1 when the control was disabled before, else 0 (also when there is no such control).
    virtual int EnableControl(int id, BOOL enable);
    // (flag, first id, further ids..., -1): the further controls (ids of 0 skipped) follow the flag, and,
    // when it asks to enable, the first control's own state. Nothing when the first id is 0 or -1.
    virtual void EnableControls(BOOL enable, int first, ...);
    virtual void EnableOtherTabs(BOOL enable);
    virtual void EnableTab(int captionId, BOOL enable);
    virtual int InitPage();

    void DoDataExchange(CDataExchange* dx) override {}
    BOOL OnInitDialog() override;

    CTabDlgMgr* m_pManager;
};

// The radio exchange of pages whose buttons may be disabled: (page, exchange, value, first id, further
// ids..., -1). Disabled buttons are enabled for it (a checked disabled one unchecked when an enabled one
// is checked too) and disabled again after.
void DDX_RadioWithDisabled(CTabDlg* page, CDataExchange* dx, int& value, int first, ...);

// Centres a window on the desktop and shows it.
void ZcCenterOnDesktop(CWnd* window);
