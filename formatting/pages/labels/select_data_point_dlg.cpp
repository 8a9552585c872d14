#include "formatting/pages/labels/select_data_point_dlg.h"

#include <string>

#include "formatting/pages/chart_text_p.h"
#include "formatting/pages/grid_counts_p.h"
#include "formatting/pages/labels/select_series_dlg.h"
#include "formatting/pages/labels/series_list_p.h"
#include "formatting/pages/page_list.h"
#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"

namespace {

constexpr int32_t kCaptionText = 5480;
constexpr int32_t kSeriesDefaultsText = 5481;

}  // namespace

ZcChSelectDataPointDlg::ZcChSelectDataPointDlg(ZcChHandle chart, CWnd* parent)
    : CDialog(kTemplateId, parent), chart_(chart) {
    // The choice is saved while the list boxes still exist, because Select reads the fields after
    // the window is gone.
    const auto accept = [this] {
        if (UpdateData(TRUE)) EndDialog(IDOK);
    };
    MapCommand(kIdSeries, LBN_DBLCLK, accept);
    MapCommand(kIdPoints, LBN_DBLCLK, accept);
    MapCommand(kIdSeries, LBN_SELCHANGE, [this] { OnSeriesChosen(); });
}

int32_t ZcChSelectDataPointDlg::Select(int32_t& series, int32_t& point) {
    if (series != -1) series_ = series;
    if (point != -1) pointLine_ = point + 1;
    if (DoModal() != IDOK) return ZC_E_CANCELLED;
    series = ZcClampChosenSeries(chart_, series_);
    point = pointLine_ - 1;
    return ZC_OK;
}

void ZcChSelectDataPointDlg::FillPoints(int32_t series) {
    const ZcPageList list(m_hWnd, kIdPoints);
    list.Reset();
    list.Add(ZcPageText(kSeriesDefaultsText).c_str(), -1);
    int32_t points = 0;
    (void)ZcGridPointCount(chart_, &points);  // no grid: the defaults alone
    // The label is read with 1-based numbers and the item data is 0-based. Select works from the
    // line number, so the points must stay in this sequence.
    for (int32_t p = 1; p <= points; ++p) list.Add(ZcReadPointLabel(chart_, series + 1, p).c_str(), p - 1);
}

BOOL ZcChSelectDataPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(ZcPageText(kCaptionText).c_str());
    ZcCenterOnDesktop(this);
    ZcFillSeriesList(chart_, ::GetDlgItem(m_hWnd, kIdSeries), series_);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so filling the series list does not fill this one.
    FillPoints(series_);
    const ZcPageList points(m_hWnd, kIdPoints);
    // With three points the list has four lines, so a preset line of 4 or more falls back to the
    // defaults.
    points.Select(pointLine_ < points.Count() ? pointLine_ : 0);
    return FALSE;  // the series list has the focus
}

// The point list shows the chosen series' own point labels; the chosen point stays where it was.
void ZcChSelectDataPointDlg::OnSeriesChosen() {
    const ZcPageList series(m_hWnd, kIdSeries), points(m_hWnd, kIdPoints);
    const intptr_t chosen = series.Data(series.Selected());
    if (chosen < 0) return;
    // Read before FillPoints, which empties the list and its selection with it.
    const int line = points.Selected();
    FillPoints(static_cast<int32_t>(chosen));
    points.Select(line >= 0 && line < points.Count() ? line : 0);
}

void ZcChSelectDataPointDlg::DoDataExchange(CDataExchange* dx) {
    // Loading is left to OnInitDialog, which has to fill the lists before a line can be selected.
    if (!dx->m_bSaveAndValidate) return;
    const ZcPageList series(m_hWnd, kIdSeries), points(m_hWnd, kIdPoints);
    const intptr_t chosen = series.Data(series.Selected());
    series_ = chosen < 0 ? 0 : static_cast<int32_t>(chosen);
    pointLine_ = points.Selected() < 0 ? 0 : points.Selected();
}
