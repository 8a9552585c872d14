// CCommonTabDlg: a tab page whose window is a common dialog's rather than one made from a template of
// its own. The dialog's hook binds its window to the page when it starts and hands the page each of its
// messages before its own handling, so the manager places the page, its tabs are drawn, moves take the
// frame along, and Apply and Help reach the manager as on any page. OK and Cancel stay the dialog's own:
// its answer ends the page.
#pragma once

#include <utility>

#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/common_dialog.h"

// What the page side does for any common dialog.
class CCommonTabPage : public CTabDlg {
  public:
    CCommonTabPage(CTabDlgMgr* manager, UINT templateId);

    // The page's maps only: OK and Cancel are left to the dialog, which validates and fills its record.
    BOOL OnCommand(WPARAM wparam, LPARAM lparam) override;

  protected:
    // The dialog has set up its controls: its window becomes the page's, placed as pages are.
    BOOL StartPage(HWND dialog);
    // A message of the running dialog; TRUE when the page handled it, which keeps the dialog's own
    // handling out.
    BOOL PageMessage(UINT message, WPARAM wparam, LPARAM lparam);
    // The manager's frame, the dialog's owner while it runs; null without one.
    HWND FrameWindow() const;
};

// `Dialog` is the class library's common dialog (CFontDialog, CPrintDialog); its own constructor
// arguments follow the manager and the template id.
template <class Dialog>
class CCommonTabDlg : public CCommonTabPage, public Dialog {
  public:
    template <class... Args>
    CCommonTabDlg(CTabDlgMgr* manager, UINT templateId, Args&&... args)
        : CCommonTabPage(manager, templateId), Dialog(std::forward<Args>(args)...) {}

    // The page runs as the common dialog does, from either side.
    INT_PTR DoModal() override { return Dialog::DoModal(); }

  protected:
    BOOL OnInitDialog() override { return StartPage(Dialog::m_hWnd); }
    BOOL OnHookMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
        return PageMessage(message, wparam, lparam);
    }
};
