/*
 * Edits the pens of an axis's major and minor grid lines through two pen pickers. Callers pass
 * pens in and out, the pickers exchange them with the controls, and a new style or colour
 * refreshes the page.
 */
#include "formatting/pages/axes/grid_tab_dlg.h"

#include "platform/mfc/data_exchange.h"
#include "zcchart/zcchart_axis.h"

ZcChGridTabDlg::ZcChGridTabDlg(CTabDlgMgr* manager)
    : ZcChAxisTabDlg(manager, kTemplateId),
      major_(this, kIdMajorColor, kIdMajorWidth, kIdMajorStyle, 0, 0, 1),
      minor_(this, kIdMinorColor, kIdMinorWidth, kIdMinorStyle, 0, 0, 1) {
    for (int id : {kIdMajorStyle, kIdMajorColor, kIdMinorStyle, kIdMinorColor})
        MapCommand(static_cast<UINT>(id), CBN_SELCHANGE, [this] { Refresh(); });
}

ZcChGridTabDlg::~ZcChGridTabDlg() = default;

void ZcChGridTabDlg::SetMajorPen(const ZcChPen& pen) {
    major_.LoadPen(pen);
}

// A null pen is ignored.
void ZcChGridTabDlg::GetMajorPen(ZcChPen* pen) const {
    if (pen) major_.StorePen(*pen);
}

void ZcChGridTabDlg::SetMinorPen(const ZcChPen& pen) {
    minor_.LoadPen(pen);
}

void ZcChGridTabDlg::GetMinorPen(ZcChPen* pen) const {
    if (pen) minor_.StorePen(*pen);
}

void ZcChGridTabDlg::DoDataExchange(CDataExchange* dx) {
    major_.Exchange(dx);
    minor_.Exchange(dx);
    if (!dx->m_bSaveAndValidate) UpdateControls();
}

// Axis kind 3 turns off the minor style list; if the query fails, the list stays enabled. The
// major style list is off only for the X axis of a polar chart.
void ZcChGridTabDlg::UpdateControls() {
    int32_t hidden = 0, kind = 0, logBase = 0, basis = 0;
    const bool category =
        ZcChGetAxisType(chart, axisId, 0, &hidden, &kind, &logBase, &basis) == ZC_OK && kind == 3;
    EnableControl(kIdMinorStyle, !category);
    EnableControl(kIdMajorStyle, !(axisId == kAxisX && chartType == kPolarChart));
    major_.UpdateControls();
    minor_.UpdateControls();
}

// The pickers are created first, so they exist before the base class can start an exchange that
// uses them.
BOOL ZcChGridTabDlg::OnInitDialog() {
    major_.Create();
    minor_.Create();
    ZcChAxisTabDlg::OnInitDialog();
    return TRUE;
}
