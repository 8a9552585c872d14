// CTabDlgBg: the tab dialog's invisible frame, made modeless from the manager's frame template; it
// paints nothing once made, so only the page over it is seen, and deletes itself with its window.
#pragma once

#include "platform/mfc/dialog.h"

class CTabDlgBg : public CDialog {
  public:
    CTabDlgBg();
    void PostNcDestroy() override { delete this; }
    void OnCancel() override { DestroyWindow(); }

    int m_noPaint = 0;  // -1 once created
};
