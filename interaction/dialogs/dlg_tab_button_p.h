// CDlgTabButton: one owner-drawn tab; taking the focus from another window switches to its page.
#pragma once

#include "platform/mfc/controls.h"
#include "platform/mfc/gdi_objects.h"

class CTabDlgMgr;

class CDlgTabButton : public CButton {
  public:
    CDlgTabButton(CTabDlgMgr* manager, HFONT font, bool current);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

    CBrush m_face;
    HFONT m_font;
    CTabDlgMgr* m_pManager;
    int m_current;  // -1 for the tab of the page shown
};
