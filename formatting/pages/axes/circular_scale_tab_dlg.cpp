/*
 * Exchanges the scale settings of two circular chart pages. The radar page has a single check box
 * and nothing to enable; the polar page also refreshes on clicks and limits its division counts.
 */
#include "formatting/pages/axes/circular_scale_tab_dlg.h"

#include "platform/mfc/data_exchange.h"

ZcChRadarScaleTabDlg::ZcChRadarScaleTabDlg(CTabDlgMgr* manager) : ZcChAxisTabDlg(manager, kTemplateId) {}

void ZcChRadarScaleTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kIdShow, showScale);
}

ZcChPolarScaleTabDlg::ZcChPolarScaleTabDlg(CTabDlgMgr* manager) : ZcChAxisTabDlg(manager, kTemplateId) {
    RefreshOnClick(kIdShow);
    RefreshOnClick(kIdAutomatic, kIdMajor);
}

void ZcChPolarScaleTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kIdShow, showScale);
    DDX_Check(dx, kIdAutomatic, automaticScale);
    DDX_Text(dx, kIdMajor, majorDivisions);
    DDV_MinMaxInt(dx, majorDivisions, 1, 4000);
    DDX_Text(dx, kIdMinor, minorDivisions);
    DDV_MinMaxInt(dx, minorDivisions, 1, 4000);
    // Runs only after a load that didn't fail, when the check boxes it reads hold the new values.
    if (!dx->m_bFailed && !dx->m_bSaveAndValidate) UpdateControls();
}

void ZcChPolarScaleTabDlg::UpdateControls() {
    EnableControls(Checked(kIdShow), kIdShow, kIdAutomatic, -1);
    EnableControls(!Checked(kIdAutomatic), kIdAutomatic, kIdMajor, kIdMinor, -1);
}
