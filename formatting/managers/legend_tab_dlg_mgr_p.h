// ZcChLegendTabDlgMgr: Format Legend: the legend's backdrop, font and location.
#pragma once

#include "formatting/managers/section_tab_dlg_mgr_p.h"

class ZcChLegendTabDlgMgr : public ZcChSectionTabDlgMgr {
  public:
    ZcChLegendTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage);
};
