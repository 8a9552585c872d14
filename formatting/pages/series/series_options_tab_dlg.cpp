/*
 * Holds the options of a series while the page is open and works out from the chart and series
 * types which controls can be used. SetTypes does not refresh the page, so it belongs before the
 * page is shown. Picking a smoothing function refreshes it, because the factor depends on that
 * choice.
 */
#include "formatting/pages/series/series_options_tab_dlg.h"

#include <algorithm>

#include "formatting/pages/series/series_kinds_p.h"
#include "platform/mfc/data_exchange.h"

ZcChSeriesOptionsTabDlg::ZcChSeriesOptionsTabDlg(CTabDlgMgr* manager)
    : CTabDlg(manager, kTemplateId), gain_(this, kIdGainColor, 1), loss_(this, kIdLossColor, 1) {
    MapCommand(kIdFunction, CBN_SELCHANGE, [this] { Refresh(); });
}

void ZcChSeriesOptionsTabDlg::SetTypes(int32_t chartType, int32_t seriesType) {
    chartType_ = chartType;
    seriesType_ = seriesType;
}

void ZcChSeriesOptionsTabDlg::SetSmoothing(int32_t function, int32_t factor) {
    smoothingFunction_ = std::max(function, 0);
    // These limits match the check in DoDataExchange, so a factor of 60 arrives as 50 and passes
    // it.
    smoothingFactor_ = std::clamp(factor, 2, 50);
}

void ZcChSeriesOptionsTabDlg::GetSmoothing(int32_t* function, int32_t* factor) const {
    if (function) *function = smoothingFunction_;
    if (factor) *factor = smoothingFactor_;
}

void ZcChSeriesOptionsTabDlg::DoDataExchange(CDataExchange* dx) {
    CTabDlg::DoDataExchange(dx);
    const bool saving = dx->m_bSaveAndValidate;
    // The box edits a percentage in a local: a ratio of 0.5 shows as 50, and a typed 25 is saved
    // as 0.25. A failed exchange returns before topRatio is changed.
    float percent = topRatio * 100.0f;
    DDX_Check(dx, kIdHide, hidden);
    DDX_Check(dx, kIdExclude, excluded);
    DDX_Check(dx, kIdSecondAxis, secondAxis);
    DDX_Text(dx, kIdSides, sides);
    DDV_MinMaxInt(dx, sides, 1, 360);
    DDX_Text(dx, kIdTopRatio, percent);
    DDV_MinMaxFloat(dx, percent, 0.0f, 10000.0f);
    DDX_CBIndex(dx, kIdFunction, smoothingFunction_);
    DDX_Text(dx, kIdFactor, smoothingFactor_);
    DDV_MinMaxInt(dx, smoothingFactor_, 2, 50);
    gain_.Exchange(dx);
    loss_.Exchange(dx);
    if (dx->m_bFailed) return;
    if (saving)
        topRatio = percent * 0.01f;
    else
        UpdateControls();
}

BOOL ZcChSeriesOptionsTabDlg::OnInitDialog() {
    gain_.Create();
    loss_.Create();
    return CTabDlg::OnInitDialog();
}

void ZcChSeriesOptionsTabDlg::UpdateControls() {
    const int32_t t = seriesType_;
    EnableControl(kIdFunction, ZcIsSmoothableSeries(t));
    const auto function = ::SendDlgItemMessageA(m_hWnd, kIdFunction, CB_GETCURSEL, 0, 0);
    // Entry 0 means no smoothing and CB_ERR is negative, so neither offers the factor.
    EnableControls(function > 0, kIdFunction, kIdFactor, -1);
    const bool hiLo = chartType_ == 20 && t >= 17 && t <= 20;
    EnableControl(kIdGainColor, hiLo);
    EnableControl(kIdLossColor, hiLo);
    EnableControl(kIdSecondAxis,
                  (chartType_ >= 0 && chartType_ <= 9) || chartType_ == 12 || chartType_ == 20);
    const bool bars = ZcIsSidedBarSeries(t);
    EnableControl(kIdSides, bars);
    EnableControl(kIdTopRatio, bars);
}
