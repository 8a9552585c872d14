// ZcChFootnoteTabDlgMgr: Format Footnote: the footnote's backdrop, text and layout, font and location.
#pragma once

#include "formatting/managers/section_tab_dlg_mgr_p.h"

class ZcChFootnoteTabDlgMgr : public ZcChSectionTabDlgMgr {
  public:
    ZcChFootnoteTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage);
};
