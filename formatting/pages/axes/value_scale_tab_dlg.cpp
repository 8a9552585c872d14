/*
 * Moves the scale settings between the page's members and its controls, and greys the controls
 * that the current choices make irrelevant. DoDataExchange works in both directions and, after a
 * successful load, calls UpdateControls, which goes by the state of the controls. The XYZ page
 * adds two crossing coordinates and leaves the rest to the base class.
 */
#include "formatting/pages/axes/value_scale_tab_dlg.h"

#include <cfloat>

#include "formatting/pickers/dialog_data.h"
#include "platform/mfc/data_exchange.h"

ZcChValueScaleTabDlg::ZcChValueScaleTabDlg(CTabDlgMgr* manager, UINT templateId)
    : ZcChAxisTabDlg(manager, templateId) {
    RefreshOnClick(kIdShow);
    RefreshOnClick(kIdAutomatic, kIdMinimum);
    RefreshOnClick(kIdAutoIntersection, kIdCrossAt);
    MapCommand(kIdType, CBN_SELCHANGE, [this] { Refresh(); });
}

void ZcChValueScaleTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kIdAutomatic, automaticScale);
    DDX_Check(dx, kIdShow, showScale);
    DDX_Text(dx, kIdLogBase, logBase);
    DDV_MinMaxInt(dx, logBase, 2, 100);
    DDX_CBIndex(dx, kIdPercentBasis, percentBasis);
    DDX_CBIndex(dx, kIdType, type);
    DDX_Text(dx, kIdMajor, majorDivisions);
    DDV_MinMaxInt(dx, majorDivisions, 1, 4000);
    DDX_Text(dx, kIdMinor, minorDivisions);
    DDV_MinMaxInt(dx, minorDivisions, 1, 4000);
    DDX_Check(dx, kIdUniform, uniformAxes);
    DDX_Check(dx, kIdAutoIntersection, automaticIntersection);
    DDX_Text(dx, kIdCrossAt, crossAt);
    DDX_Check(dx, kIdLabelsInside, labelsInsidePlot);

    // Percent scales hold fractions and show them as percentages.
    const double shown = type == kPercent ? 100.0 : 1.0;
    // The factor depends on `type`, so the type is exchanged first. A percent minimum of 0.25 is
    // shown as 25, and a typed 40 is stored as 0.4.
    double low = minimum * shown, high = maximum * shown;
    const bool polarRadius = chartType == kPolarChart && axisId == kAxisY;
    DDX_Text(dx, kIdMinimum, low);
    // On this axis of a polar chart neither end of the range may be negative.
    if (polarRadius) DDV_MinMaxDouble(dx, low, 0, DBL_MAX);
    DDX_Text(dx, kIdMaximum, high);
    if (polarRadius) DDV_MinMaxDouble(dx, high, 0, DBL_MAX);
    DDV_MinMax(dx, low, high);
    // After a failed check the range members keep their old values; the members exchanged above
    // may already have changed.
    if (dx->m_bFailed) return;
    minimum = low / shown;
    maximum = high / shown;
    if (!dx->m_bSaveAndValidate) UpdateControls();
}

void ZcChValueScaleTabDlg::UpdateControls() {
    const bool shown = Checked(kIdShow);
    EnableControl(kIdAutoIntersection, shown && !(axisId == kAxisY && Circular()));
    EnableControls(shown, kIdShow, kIdAutomatic, kIdCrossAt, kIdLabelsInside, kIdType, kIdLogBase,
                   kIdPercentBasis, -1);
    EnableControls(!Checked(kIdAutomatic), kIdAutomatic, kIdMinimum, kIdMaximum, kIdMajor, kIdMinor, -1);
    EnableControls(!Checked(kIdAutoIntersection), kIdAutoIntersection, kIdCrossAt, kIdLabelsInside, -1);
    // Read from the combo box, not from `type`, so the greying follows what is on screen.
    const int chosen = Chosen(kIdType);
    EnableControls(chosen == kPercent, kIdType, kIdPercentBasis, -1);
    EnableControls(chosen == kLogarithmic, kIdType, kIdLogBase, -1);
}

ZcChXYZScaleTabDlg::ZcChXYZScaleTabDlg(CTabDlgMgr* manager) : ZcChValueScaleTabDlg(manager, kTemplateId) {}

void ZcChXYZScaleTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kIdCrossY, crossY);
    DDX_Text(dx, kIdCrossZ, crossZ);
    // The base goes last because a load ends there with the virtual UpdateControls, by which time
    // both extra edits are filled.
    ZcChValueScaleTabDlg::DoDataExchange(dx);
}

void ZcChXYZScaleTabDlg::UpdateControls() {
    ZcChValueScaleTabDlg::UpdateControls();
    EnableControls(!Checked(kIdAutoIntersection), kIdAutoIntersection, kIdCrossY, kIdCrossZ, -1);
    // Has to follow the base call, which sets this control's state too.
    EnableControl(kIdLabelsInside, FALSE);  // the template hides it: the XYZ plot has no inside
}
