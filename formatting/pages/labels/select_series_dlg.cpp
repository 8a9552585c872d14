/*
 * Runs a modal dialog with one list of series and returns the 0-based number of the chosen one.
 * Select keeps the number in series_, OnInitDialog fills the list around it, and DoDataExchange
 * takes it back from the item data of the selected line. The range check at the end is shared with
 * the data point dialog.
 */
#include "formatting/pages/labels/select_series_dlg.h"

#include "formatting/pages/grid_counts_p.h"
#include "formatting/pages/labels/series_list_p.h"
#include "formatting/pages/page_list.h"
#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"

namespace {

constexpr int32_t kCaptionText = 5479;

}  // namespace

int32_t ZcClampChosenSeries(ZcChHandle chart, int32_t series) {
    int32_t count = 0;
    (void)ZcGridSeriesCount(chart, &count);  // none: every number is outside
    // With six series 5 stays 5, while 6 and -1 become 0. A chart without series gives 0 too, so
    // callers must not take the result as proof that the series exists.
    return series < 0 || series >= count ? 0 : series;
}

ZcChSelectSeriesDlg::ZcChSelectSeriesDlg(ZcChHandle chart, CWnd* parent)
    : CDialog(kTemplateId, parent), chart_(chart) {
    MapCommand(kIdList, LBN_DBLCLK, [this] {
        if (UpdateData(TRUE)) EndDialog(IDOK);
    });
}

int32_t ZcChSelectSeriesDlg::Select(int32_t& series) {
    if (series != -1) series_ = series;
    if (DoModal() != IDOK) return ZC_E_CANCELLED;
    series = ZcClampChosenSeries(chart_, series_);
    return ZC_OK;
}

BOOL ZcChSelectSeriesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(ZcPageText(kCaptionText).c_str());
    ZcCenterOnDesktop(this);
    ZcFillSeriesList(chart_, ::GetDlgItem(m_hWnd, kIdList), series_);
    return FALSE;  // the list has the focus
}

void ZcChSelectSeriesDlg::DoDataExchange(CDataExchange* dx) {
    if (!dx->m_bSaveAndValidate) return;
    const ZcPageList list(m_hWnd, kIdList);
    const intptr_t data = list.Data(list.Selected());
    // Without a selected line the item data is negative, and the first series is taken.
    series_ = data < 0 ? 0 : static_cast<int32_t>(data);
}
