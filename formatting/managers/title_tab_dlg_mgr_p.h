// ZcChTitleTabDlgMgr: Format Title: the title's backdrop, text and layout, font and location.
#pragma once

#include "formatting/managers/section_tab_dlg_mgr_p.h"

class ZcChTitleTabDlgMgr : public ZcChSectionTabDlgMgr {
  public:
    ZcChTitleTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage);
};
