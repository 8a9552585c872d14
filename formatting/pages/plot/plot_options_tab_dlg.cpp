/*
 * Moves the plot options between fields and controls and enables the controls that suit the chart
 * type. List choices go through index copies and ratios through percentages; a save writes most
 * fields at the end, after the checks, while the angle unit is stored earlier because the angle
 * texts are read with it. UpdateControls runs after a load and takes the weighting from the live
 * list, so a choice there counts before it is saved.
 */
#include "formatting/pages/plot/plot_options_tab_dlg.h"

#include "formatting/pages/plot/plot_page_state.h"
#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"
#include "zcwin/controls.h"

namespace {

bool IsOneOf(int32_t c, std::initializer_list<int32_t> types) {
    for (int32_t t : types)
        if (c == t) return true;
    return false;
}

}  // namespace

ZcChPlotOptionsTabDlg::ZcChPlotOptionsTabDlg(CTabDlgMgr* manager) : CTabDlg(manager, kTemplateId) {
    // Saving at once puts the new unit into angleUnit, unless one of the checks before the angles
    // fails.
    MapCommand(kIdAngleUnits, CBN_SELCHANGE, [this] { UpdateData(TRUE); });
    MapCommand(kIdWeighting, CBN_SELCHANGE, [this] { Refresh(); });
}

void ZcChPlotOptionsTabDlg::DoDataExchange(CDataExchange* dx) {
    const bool saving = dx->m_bSaveAndValidate;
    if (!saving) {
        // Reloading the index copies drops a list choice that was never saved.
        angleUnitIndex_ = angleUnit;
        sortingIndex_ = sorting;
        weightingIndex_ = weighting;
        weightingBasisIndex_ = weightingBasis;
        labelPositionIndex_ = labelPosition;
    }
    // The controls show percentages; the fields keep fractions, also when a check fails midway.
    struct Ratio {
        int id;
        float& value;
        float low, high;
        float shown;
    } ratios[] = {
        {kIdBarGap, barGap, ZcPlotIs3D(this) ? 0.0f : -100.0f, 10000, 0},
        {kIdInterior, interior, 0, 100, 0},
        {kIdLargestBubble, largestBubble, 2, 50, 0},
        {kIdThickness, thickness, 0, 100, 0},
        {kIdTopRadius, topRadius, 0, 100, 0},
        {kIdXGap, xGap, 0, 10000, 0},
        {kIdZGap, zGap, 0, 10000, 0},
    };
    DDX_CBIndex(dx, kIdAngleUnits, angleUnitIndex_);
    for (Ratio& r : ratios) {
        // A gap of 0.5 shows as 50; on saving, the typed text replaces this value and is turned
        // back into a fraction at the end.
        r.shown = r.value * 100;
        DDX_Text(dx, r.id, r.shown);
        DDV_MinMaxFloat(dx, r.shown, r.low, r.high);
    }
    DDX_CBIndex(dx, kIdSorting, sortingIndex_);
    DDX_CBIndex(dx, kIdLabelPosition, labelPositionIndex_);
    int clockwiseCheck = clockwise ? 1 : 0;
    DDX_Check(dx, kIdClockwise, clockwiseCheck);
    unsigned sidesShown = sides;
    DDX_Text(dx, kIdSides, sidesShown);
    // One side and 360 sides pass, 0 and 361 fail.
    DDV_MinMaxFloat(dx, static_cast<float>(sidesShown), 1, 360);
    DDX_CBIndex(dx, kIdWeighting, weightingIndex_);
    DDX_Radio(dx, kIdArea, weightingBasisIndex_);
    if (dx->m_bFailed) return;
    // A typed angle without a unit is read in the unit just chosen.
    if (saving) angleUnit = angleUnitIndex_;
    // Locals keep an angle out of the fields until both have passed the range of one full turn
    // either way.
    float start = startingAngle, scale = scaleAngle;
    (void)DDX_Angle(dx, kIdStartingAngle, start, angleUnit, -1, ZcAngleDegree);
    DDV_Angle(dx, start, -360, 360, angleUnit, -1, ZcAngleDegree);
    (void)DDX_Angle(dx, kIdScaleAngle, scale, angleUnit, -1, ZcAngleDegree);
    DDV_Angle(dx, scale, -360, 360, angleUnit, -1, ZcAngleDegree);
    if (dx->m_bFailed) return;
    if (!saving) {
        UpdateControls();
        return;
    }
    startingAngle = start;
    scaleAngle = scale;
    sorting = sortingIndex_;
    weighting = weightingIndex_;
    labelPosition = labelPositionIndex_;
    // A negative index means that no basis button is chosen, and the former basis is kept.
    if (weightingBasisIndex_ >= 0) weightingBasis = weightingBasisIndex_;
    clockwise = clockwiseCheck ? -1 : 0;
    sides = sidesShown;
    for (Ratio& r : ratios) r.value = r.shown * 0.01f;
}

BOOL ZcChPlotOptionsTabDlg::OnInitDialog() {
    CTabDlg::OnInitDialog();
    return TRUE;
}

void ZcChPlotOptionsTabDlg::UpdateControls() {
    const int32_t c = ZcPlotChartType(this);
    const bool is3d = ZcPlotIs3D(this) != 0;
    const bool pie = IsOneOf(c, {13, 14, 15});
    EnableControl(kIdLabelPosition, pie);
    EnableControl(kIdSorting, pie);
    EnableControls(pie, kIdSorting, kIdWeighting, -1);
    const bool turns = pie || c == 17 || c == 18;
    EnableControl(kIdClockwise, turns);
    EnableControls(turns, kIdClockwise, kIdStartingAngle, -1);
    EnableControls(turns && !pie, kIdClockwise, kIdScaleAngle, -1);
    EnableControl(kIdAngleUnits, is3d || c == 17 || c == 18);
    // CB_GETCURSEL gives -1 with nothing chosen and 0 for the first line, so both count as no
    // weighting.
    const bool weighted = pie && ::SendMessageA(::GetDlgItem(m_hWnd, kIdWeighting), CB_GETCURSEL, 0, 0) > 0;
    EnableControl(kIdArea, weighted || c == 19);
    EnableControls(weighted || c == 19, kIdArea, kIdDiameter, -1);
    EnableControl(kIdThickness, c == 13 || c == 15);
    EnableControl(kIdTopRadius, c == 13);
    EnableControl(kIdInterior, c == 15);
    EnableControl(kIdSides, c == 15);
    EnableControl(kIdLargestBubble, c == 19);
    const bool bars = IsOneOf(c, {1, 9, 10, 11, 12, 20, 21, 22});
    EnableControl(kIdBarGap, bars);
    EnableControl(kIdXGap, bars || IsOneOf(c, {0, 8, 20}));
    // A 3D chart of type 0 gets the z gap, while type 10 in 3D does not.
    EnableControl(kIdZGap, is3d && !IsOneOf(c, {10, 12, 13, 15, 22, 25, 26}));
}
