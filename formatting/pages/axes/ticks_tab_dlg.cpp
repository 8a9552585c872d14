#include "formatting/pages/axes/ticks_tab_dlg.h"

#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"

ZcChTicksTabDlg::ZcChTicksTabDlg(CTabDlgMgr* manager) : ZcChAxisTabDlg(manager, kTemplateId) {
    for (int id : kLocationIds) MapCommand(static_cast<UINT>(id), BN_CLICKED, [this] { Refresh(); });
}

void ZcChTicksTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_RadioWithDisabled(this, dx, tickLocation, kIdNone, kIdCenter, kIdInside, kIdOutside, -1);
    (void)DDX_Length(dx, kIdLength, tickLength, ZcLengthPoint, -1, ZcLengthTwip);  // a bad text keeps it
    DDV_Length(dx, tickLength, 0, 1440, ZcLengthPoint, -1, ZcLengthTwip);
    if (!dx->m_bFailed && !dx->m_bSaveAndValidate) UpdateControls();
}

void ZcChTicksTabDlg::UpdateControls() {
    // On circular charts the value axes take none or centred ticks only, the others inside or outside.
    const bool valueAxis = axisId == kAxisY || axisId == kAxisY2;
    const bool across = !Circular() || valueAxis, aside = !Circular() || !valueAxis;
    EnableControl(kIdNone, across);
    EnableControl(kIdCenter, across);
    EnableControl(kIdInside, aside);
    EnableControl(kIdOutside, aside);
    EnableControl(kIdLength, !Checked(kIdNone));
}
