/*
 * Carries the drawing settings of a surface or contour chart between fields and controls, with two
 * attribute groups handling the surface fill and the wireframe line. Opening the page loads the
 * brush and pen into the groups first; later transfers run through local copies, and saving writes
 * the fields only once the checks have passed.
 */
#include "formatting/pages/plot/elevation_tab_dlg.h"

#include "formatting/pages/plot/plot_page_state.h"
#include "platform/mfc/data_exchange.h"

ZcChElevationTabDlg::ZcChElevationTabDlg(CTabDlgMgr* manager)
    : CTabDlg(manager, kTemplateId),
      surfaceGroup_(std::make_unique<ZcFillAttrGroup>(this, kIdSurfaceColor, 0, 0, -1)),
      wireframeGroup_(
          std::make_unique<ZcLineAttrGroup>(this, kIdWireframeColor, kIdWireframeWidth, 0, 0, 0, -1)) {
    MapCommand(kIdWireframeColor, CBN_SELCHANGE, [this] { Refresh(); });
}

ZcChElevationTabDlg::~ZcChElevationTabDlg() = default;

void ZcChElevationTabDlg::DoDataExchange(CDataExchange* dx) {
    const bool saving = dx->m_bSaveAndValidate;
    int lists[] = {contour, base, projection, surface, wireframe};
    const int ids[] = {kIdContour, kIdBase, kIdProjection, kIdSurface, kIdWireframe};
    for (int i = 0; i < 5; ++i) DDX_CBIndex(dx, ids[i], lists[i]);
    int separate = separateContourData ? 1 : 0;
    DDX_Check(dx, kIdSeparateContourData, separate);
    unsigned smooth = static_cast<unsigned>(smoothing);
    DDX_Text(dx, kIdSmoothing, smooth);
    // A smoothing of 32 passes and 33 fails, in which case the return below leaves the fields as
    // they were.
    DDV_MinMaxInt(dx, static_cast<int>(smooth), 0, 32);
    surfaceGroup_->Exchange(dx);
    wireframeGroup_->Exchange(dx);
    if (dx->m_bFailed) return;
    if (!saving) {
        UpdateControls();
        return;
    }
    contour = lists[0];
    base = lists[1];
    projection = lists[2];
    surface = lists[3];
    wireframe = lists[4];
    // Ticked is kept as -1, though a load ticks the box for any nonzero value.
    separateContourData = separate ? -1 : 0;
    smoothing = static_cast<int32_t>(smooth);
    surfaceGroup_->StoreBrush(surfaceBrush);
    wireframeGroup_->StorePen(wireframePen);
}

BOOL ZcChElevationTabDlg::OnInitDialog() {
    // A later save stores the groups' brush and pen over the fields, so the groups must hold the
    // current values first.
    surfaceGroup_->LoadBrush(surfaceBrush);
    wireframeGroup_->LoadPen(wireframePen);
    surfaceGroup_->Create();
    wireframeGroup_->Create();
    return CTabDlg::OnInitDialog();
}

void ZcChElevationTabDlg::UpdateControls() {
    const BOOL is3d = ZcPlotIs3D(this) ? TRUE : FALSE;
    // The contour list is for 2D and the controls below for 3D; smoothing and separate data stay
    // out of this choice.
    EnableControl(kIdContour, !is3d);
    for (int id : {kIdBase, kIdProjection, kIdSurface, kIdWireframe, kIdSurfaceColor, kIdWireframeColor,
                   kIdWireframeWidth})
        EnableControl(id, is3d);
    surfaceGroup_->UpdateControls();
    wireframeGroup_->UpdateControls();
}
