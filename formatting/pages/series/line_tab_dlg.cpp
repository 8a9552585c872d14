/*
 * Moves one check box and one pen between members and controls, leaving each derived page to
 * decide in UpdateControls when the style can be chosen. The line page makes exceptions for chart
 * types 2 and 20, so SetChartType has to be called before the page is initialised.
 */
#include "formatting/pages/series/line_tab_dlg.h"

#include "formatting/pages/page_list.h"
#include "platform/mfc/data_exchange.h"

namespace {

constexpr int32_t k3dLine = 2;
constexpr int32_t kHiLo = 20;

}  // namespace

ZcChShownPenTabDlg::ZcChShownPenTabDlg(CTabDlgMgr* manager, UINT templateId, int showId, int joinId)
    : CTabDlg(manager, templateId),
      line_(this, kIdColor, kIdWidth, kIdStyle, joinId, kIdCap, 0),
      showId_(showId) {
    MapCommand(showId, BN_CLICKED, [this] {
        Refresh();
        ::SetFocus(::GetDlgItem(m_hWnd, kIdStyle));
    });
    for (int id : {kIdStyle, kIdColor}) MapCommand(id, CBN_SELCHANGE, [this] { Refresh(); });
}

void ZcChShownPenTabDlg::DoDataExchange(CDataExchange* dx) {
    CTabDlg::DoDataExchange(dx);
    DDX_Check(dx, showId_, show);
    line_.Exchange(dx);
    // UpdateControls reads the check box from the window, so it runs after a load has filled the
    // controls.
    if (!dx->m_bSaveAndValidate && !dx->m_bFailed) UpdateControls();
}

BOOL ZcChShownPenTabDlg::OnInitDialog() {
    line_.Create();
    return CTabDlg::OnInitDialog();
}

ZcChLineTabDlg::ZcChLineTabDlg(CTabDlgMgr* manager)
    : ZcChShownPenTabDlg(manager, kTemplateId, kIdShowLines, kIdJoin) {}

BOOL ZcChLineTabDlg::OnInitDialog() {
    const BOOL answer = ZcChShownPenTabDlg::OnInitDialog();
    // 3D lines and hi-lo marks always draw their lines.
    if (chartType_ == k3dLine || chartType_ == kHiLo)
        ::ShowWindow(::GetDlgItem(m_hWnd, kIdShowLines), SW_HIDE);
    return answer;
}

void ZcChLineTabDlg::UpdateControls() {
    EnableControl(kIdShowLines, chartType_ != k3dLine);
    const bool always = chartType_ == k3dLine || chartType_ == kHiLo;
    // With the box hidden the user could not tick it, so these two types offer the style whatever
    // its state.
    EnableControl(kIdStyle, always || ZcIsChecked(m_hWnd, kIdShowLines));
    line_.UpdateControls();
}
