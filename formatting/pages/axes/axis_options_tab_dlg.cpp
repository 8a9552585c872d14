/*
 * Edits one pen through a line attribute group: SetPen loads it, the page's exchange and updates
 * are forwarded to the group, and GetPen stores it back.
 */
#include "formatting/pages/axes/axis_options_tab_dlg.h"

ZcChAxisOptionsTabDlg::ZcChAxisOptionsTabDlg(CTabDlgMgr* manager)
    : ZcChAxisTabDlg(manager, kTemplateId), pen_(this, kIdColor, kIdWidth, 0, 0, 0, 1) {
    MapCommand(kIdColor, CBN_SELCHANGE, [this] { Refresh(); });
}

ZcChAxisOptionsTabDlg::~ZcChAxisOptionsTabDlg() = default;

void ZcChAxisOptionsTabDlg::SetPen(const ZcChPen& pen) {
    pen_.LoadPen(pen);
}

void ZcChAxisOptionsTabDlg::GetPen(ZcChPen* pen) const {
    // Style has no control here, so the caller's own style survives.
    if (pen) pen_.StorePen(*pen);
}

void ZcChAxisOptionsTabDlg::DoDataExchange(CDataExchange* dx) {
    pen_.Exchange(dx);
}

void ZcChAxisOptionsTabDlg::UpdateControls() {
    pen_.UpdateControls();
}

BOOL ZcChAxisOptionsTabDlg::OnInitDialog() {
    pen_.Create();
    ZcChAxisTabDlg::OnInitDialog();
    return TRUE;
}
