// ZcChGuideLinesTabDlg: the Guidelines page of Format Series: whether guide lines show, and their pen.
#pragma once

#include "formatting/pages/series/line_tab_dlg.h"

class ZcChGuideLinesTabDlg : public ZcChShownPenTabDlg {
  public:
    static constexpr UINT kTemplateId = 150;
    static constexpr int kIdShowGuideLines = 2197;

    explicit ZcChGuideLinesTabDlg(CTabDlgMgr* manager);
    void UpdateControls() override;
};
