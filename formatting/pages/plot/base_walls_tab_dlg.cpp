/*
 * Carries the fills and outlines of base and walls between the caller's records and the controls
 * by way of four attribute groups. The constructor loads the groups from the records, OnInitDialog
 * creates their controls, and a save that passes every check stores them back. The records are
 * held by reference and must outlive the page.
 */
#include "formatting/pages/plot/base_walls_tab_dlg.h"

#include "formatting/pages/plot/plot_page_state.h"
#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"

namespace {

// With 1440 twips to the inch this is 10 inches, or 720 in the points the user types.
constexpr float kMostTwips = 14400;

std::unique_ptr<ZcLineAttrGroup> OnOffLine(CTabDlg* page, int color, int width, int style) {
    auto group = std::make_unique<ZcLineAttrGroup>(page, color, width, style, 0, 0, -1);
    group->noneOrSolid = 1;
    return group;
}

}  // namespace

ZcChBaseAndWallsTabDlg::ZcChBaseAndWallsTabDlg(CTabDlgMgr* manager, ZcChBrush& baseBrush, ZcChPen& basePen,
                                               float baseHeightTwips, ZcChBrush& wallBrush, ZcChPen& wallPen,
                                               float wallWidthTwips)
    : CTabDlg(manager, kTemplateId),
      baseHeight(baseHeightTwips),
      wallWidth(wallWidthTwips),
      baseBrush_(baseBrush),
      basePen_(basePen),
      wallBrush_(wallBrush),
      wallPen_(wallPen),
      baseFill_(
          std::make_unique<ZcFillAttrGroup>(this, kIdBaseFillColor, kIdBasePattern, kIdBasePatternColor, -1)),
      wallFill_(
          std::make_unique<ZcFillAttrGroup>(this, kIdWallFillColor, kIdWallPattern, kIdWallPatternColor, -1)),
      baseLine_(OnOffLine(this, kIdBaseColor, kIdBaseWidth, kIdBaseStyle)),
      wallLine_(OnOffLine(this, kIdWallColor, kIdWallLineWidth, kIdWallStyle)) {
    // The groups take the records' values here only. DoDataExchange does not load them again, so a
    // record changed elsewhere while the page is open does not reach the controls through it.
    baseFill_->LoadBrush(baseBrush_);
    wallFill_->LoadBrush(wallBrush_);
    baseLine_->LoadPen(basePen_);
    wallLine_->LoadPen(wallPen_);
    for (int id : {kIdBasePattern, kIdBaseFillColor, kIdBasePatternColor, kIdBaseColor, kIdWallPattern,
                   kIdWallFillColor, kIdWallPatternColor, kIdWallColor, kIdBaseStyle, kIdWallStyle})
        MapCommand(id, CBN_SELCHANGE, [this] { Refresh(); });
}

ZcChBaseAndWallsTabDlg::~ZcChBaseAndWallsTabDlg() = default;

void ZcChBaseAndWallsTabDlg::DoDataExchange(CDataExchange* dx) {
    (void)DDX_Length(dx, kIdBaseHeight, baseHeight, ZcLengthPoint, -1, ZcLengthTwip);
    DDV_Length(dx, baseHeight, 0, kMostTwips, ZcLengthPoint, -1, ZcLengthTwip);
    (void)DDX_Length(dx, kIdWallWidth, wallWidth, ZcLengthPoint, -1, ZcLengthTwip);
    DDV_Length(dx, wallWidth, 0, kMostTwips, ZcLengthPoint, -1, ZcLengthTwip);
    baseFill_->Exchange(dx);
    baseLine_->Exchange(dx);
    wallFill_->Exchange(dx);
    wallLine_->Exchange(dx);
    // Nothing is stored until every control has passed, so one bad entry leaves all four records
    // as they were.
    if (dx->m_bFailed) return;
    if (!dx->m_bSaveAndValidate) {
        UpdateControls();
        return;
    }
    baseFill_->StoreBrush(baseBrush_);
    baseLine_->StorePen(basePen_);
    wallFill_->StoreBrush(wallBrush_);
    wallLine_->StorePen(wallPen_);
}

BOOL ZcChBaseAndWallsTabDlg::OnInitDialog() {
    // The groups come first because the base call is where an MFC dialog makes its first transfer
    // to the controls, and DoDataExchange then runs Exchange on each group.
    baseFill_->Create();
    baseLine_->Create();
    wallFill_->Create();
    wallLine_->Create();
    return CTabDlg::OnInitDialog();
}

void ZcChBaseAndWallsTabDlg::UpdateControls() {
    const BOOL is3d = ZcPlotIs3D(this) ? TRUE : FALSE;
    // These controls are enabled for a 3D plot only. The wall's pattern and style boxes are not in
    // the list, so this loop leaves them alone in 2D.
    for (int id : {kIdWallWidth, kIdBaseHeight, kIdBasePattern, kIdBaseStyle}) EnableControl(id, is3d);
    baseLine_->UpdateControls();
    wallLine_->UpdateControls();
    baseFill_->UpdateControls();
    wallFill_->UpdateControls();
}
