/*
 * Exchanges the use-defaults check box with useSeriesDefaults and lets the dialog's other tabs
 * follow it. A click saves the box and refills the page, which runs InitPage again.
 */
#include "formatting/pages/labels/data_point_options_tab_dlg.h"

#include "formatting/pages/page_list.h"
#include "platform/mfc/data_exchange.h"

ZcChDataPointOptionsTabDlg::ZcChDataPointOptionsTabDlg(CTabDlgMgr* manager, int32_t seriesDefault)
    : CTabDlg(manager, kTemplateId), seriesDefault_(seriesDefault) {
    MapCommand(kIdUseDefaults, BN_CLICKED, [this] {
        UpdateData(TRUE);
        UpdateData(FALSE);
    });
}

void ZcChDataPointOptionsTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kIdUseDefaults, useSeriesDefaults);
    if (!dx->m_bSaveAndValidate) InitPage();
}

BOOL ZcChDataPointOptionsTabDlg::OnInitDialog() {
    const BOOL answer = CTabDlg::OnInitDialog();
    if (seriesDefault_) ::ShowWindow(::GetDlgItem(m_hWnd, kIdUseDefaults), SW_HIDE);
    return answer;
}

void ZcChDataPointOptionsTabDlg::UpdateOtherTabs() {
    // For the series default the box is hidden, so its state is ignored and the other tabs stay
    // enabled.
    EnableOtherTabs(seriesDefault_ || !ZcIsChecked(m_hWnd, kIdUseDefaults));
}
