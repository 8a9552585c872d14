/*
 * Offers the style control only while the guide-line box is ticked, then lets the pen group update
 * its own controls.
 */
#include "formatting/pages/series/guide_lines_tab_dlg.h"

#include "formatting/pages/page_list.h"

ZcChGuideLinesTabDlg::ZcChGuideLinesTabDlg(CTabDlgMgr* manager)
    : ZcChShownPenTabDlg(manager, kTemplateId, kIdShowGuideLines, 0) {}

void ZcChGuideLinesTabDlg::UpdateControls() {
    EnableControl(kIdStyle, ZcIsChecked(m_hWnd, kIdShowGuideLines));
    line_.UpdateControls();
}
