/*
 * Moves the scale settings of a category axis between fields and controls, and greys out what the
 * check boxes rule out. Clicks on three of the check boxes refresh the page.
 */
#include "formatting/pages/axes/category_scale_tab_dlg.h"

#include "platform/mfc/data_exchange.h"

ZcChCategoryScaleTabDlg::ZcChCategoryScaleTabDlg(CTabDlgMgr* manager) : ZcChAxisTabDlg(manager, kTemplateId) {
    RefreshOnClick(kIdShow);
    RefreshOnClick(kIdAutomatic, kIdPerLabel);
    RefreshOnClick(kIdAutoIntersection, kIdCrossAt);
}

void ZcChCategoryScaleTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kIdShow, showScale);
    DDX_Check(dx, kIdAutomatic, automaticScale);
    DDX_Text(dx, kIdPerLabel, divisionsPerLabel);
    // Both counts must lie in 1 to 4000, so 0 or 4001 fails.
    DDV_MinMaxInt(dx, divisionsPerLabel, 1, 4000);
    DDX_Text(dx, kIdPerTick, divisionsPerTick);
    DDV_MinMaxInt(dx, divisionsPerTick, 1, 4000);
    DDX_Check(dx, kIdLabelsOnTicks, labelsOnTicks);
    DDX_Check(dx, kIdAutoIntersection, automaticIntersection);
    DDX_Text(dx, kIdCrossAt, crossAt);
    DDX_Check(dx, kIdLabelsInside, labelsInsidePlot);
    if (!dx->m_bFailed && !dx->m_bSaveAndValidate) UpdateControls();
}

// Reads the check boxes, not the fields, so they must be filled first. kIdCrossAt and
// kIdLabelsInside are in two lists, which makes the order of the calls matter.
void ZcChCategoryScaleTabDlg::UpdateControls() {
    const BOOL shown = Checked(kIdShow);
    EnableControls(shown, kIdShow, kIdAutomatic, kIdAutoIntersection, kIdCrossAt, kIdLabelsInside, -1);
    EnableControls(shown && axisId != kAxisZ, kIdShow, kIdLabelsOnTicks, -1);
    EnableControls(!Checked(kIdAutomatic), kIdAutomatic, kIdPerLabel, kIdPerTick, -1);
    EnableControls(!Checked(kIdAutoIntersection), kIdAutoIntersection, kIdCrossAt, kIdLabelsInside, -1);
}
