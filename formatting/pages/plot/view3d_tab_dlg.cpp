/*
 * Carries the 3D view between the page's fields and its controls, in one exchange that serves both
 * directions. Distances and proportions are percentages on screen and fractions in the fields. The
 * projection is settled before the angles, because it and the manager's chart type decide how far
 * the plot may be rotated.
 */
#include "formatting/pages/plot/view3d_tab_dlg.h"

#include <algorithm>

#include "formatting/pages/plot/plot_page_state.h"
#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"

namespace {

// The nearest and farthest viewpoints the view offers, in plot heights.
constexpr float kNearest = 0.5f;
// Times 100 these are the 50 and 1000 that DoDataExchange checks the viewing distance against, so
// the two pairs must change together.
constexpr float kFarthest = 10.0f;

// The pie types turn and proportion themselves.
bool IsRoundPie(int32_t chartType) {
    return chartType == 13 || chartType == 15;
}

}  // namespace

ZcCh3DViewTabDlg::ZcCh3DViewTabDlg(CTabDlgMgr* manager) : CTabDlg(manager, kTemplateId) {}

void ZcCh3DViewTabDlg::DoDataExchange(CDataExchange* dx) {
    const bool saving = dx->m_bSaveAndValidate;
    // The controls show percentages; the fields keep fractions, also when a check fails midway.
    float depth = depthToHeight * 100, width = widthToHeight * 100;
    if (!saving) {
        projectionIndex_ = projection;
        // Clamping keeps a loaded distance within the page's own check: a perspective[2] of 0
        // shows as 50, not as a value OK would refuse.
        viewingDistance_ = std::clamp(perspective[2], kNearest, kFarthest) * 100;
    }
    DDX_Text(dx, kIdDepthToHeight, depth);
    DDV_MinMaxFloat(dx, depth, 5, 2000);
    DDX_Text(dx, kIdWidthToHeight, width);
    DDV_MinMaxFloat(dx, width, 5, 2000);
    DDX_CBIndex(dx, kIdProjection, projectionIndex_);
    DDX_Text(dx, kIdViewingDistance, viewingDistance_);
    DDV_MinMaxFloat(dx, viewingDistance_, 50, 1000);
    if (dx->m_bFailed) return;
    if (saving) {
        projection = projectionIndex_;
        depthToHeight = depth * 0.01f;
        widthToHeight = width * 0.01f;
        perspective[2] = viewingDistance_ * 0.01f;
    }
    const int32_t type = ZcPlotChartType(this);
    // Reads the projection just saved above, so choosing oblique and typing a rotation of 120 is
    // refused in the same transfer; other projections accept it unless the type is 10 or 22.
    const bool quarterTurn = projection == kOblique || type == 10 || type == 22;
    (void)DDX_Angle(dx, kIdRotation, rotation, angleUnit, -1, ZcAngleDegree);
    DDV_Angle(dx, rotation, quarterTurn ? 0.0f : -360.0f, quarterTurn ? 90.0f : 360.0f, angleUnit, -1,
              ZcAngleDegree);
    (void)DDX_Angle(dx, kIdElevation, elevation, angleUnit, -1, ZcAngleDegree);
    DDV_Angle(dx, elevation, 0, 90, angleUnit, -1, ZcAngleDegree);
    if (!saving) UpdateControls();
}

BOOL ZcCh3DViewTabDlg::OnInitDialog() {
    return CTabDlg::OnInitDialog();
}

void ZcCh3DViewTabDlg::UpdateControls() {
    // The type is asked of the manager on each call, so a change on another tab counts. Elevation
    // and viewing distance are left alone for the round pies.
    const BOOL turns = IsRoundPie(ZcPlotChartType(this)) ? FALSE : TRUE;
    for (int id : {kIdRotation, kIdProjection, kIdDepthToHeight, kIdWidthToHeight}) EnableControl(id, turns);
}
