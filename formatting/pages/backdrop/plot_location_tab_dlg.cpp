/*
 * Edits a plot rectangle held as top, left, height and width in the regional unit, while the
 * exchange with the edits runs in twips. SetLocation and GetLocation convert from and to corner
 * coordinates. The check box decides whether the edits are enabled and range-checked. exchanging_
 * carries the edit that failed from DoDataExchange to OnCustom, which puts the focus there.
 */
#include "formatting/pages/backdrop/plot_location_tab_dlg.h"

#include "formatting/pages/page_list.h"
#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"
#include "zcchart/zcchart_picture.h"

ZcChPlotLocationTabDlg::ZcChPlotLocationTabDlg(CTabDlgMgr* manager, ZcChHandle chart, const ZcChRectF& rect,
                                               int32_t custom)
    : CTabDlg(manager, kTemplateId), chart_(chart) {
    SetLocation(rect, custom);
    MapCommand(kIdCustom, BN_CLICKED, [this] { OnCustom(); });
}

void ZcChPlotLocationTabDlg::SetLocation(const ZcChRectF& rect, int32_t custom) {
    top_ = rect.y1;
    left_ = rect.x1;
    height_ = rect.y2 - rect.y1;
    width_ = rect.x2 - rect.x1;
    custom_ = custom;
    if (m_hWnd) UpdateControls();
}

void ZcChPlotLocationTabDlg::GetLocation(ZcChRectF* rect, int32_t* custom) const {
    if (rect) *rect = ZcChRectF{left_, top_, left_ + width_, top_ + height_};
    if (custom) *custom = custom_;
}

void ZcChPlotLocationTabDlg::DoDataExchange(CDataExchange* dx) {
    CTabDlg::DoDataExchange(dx);
    DDX_Check(dx, kIdCustom, custom_);
    SIZE chart{0, 0};
    if (chart_) (void)ZcChGetChartTwips(chart_, &chart);
    float twips[4] = {
        static_cast<float>(ZcUnits::ToTwips(top_, ZcLengthDefault)),
        static_cast<float>(ZcUnits::ToTwips(left_, ZcLengthDefault)),
        static_cast<float>(ZcUnits::ToTwips(height_, ZcLengthDefault)),
        static_cast<float>(ZcUnits::ToTwips(width_, ZcLengthDefault)),
    };
    const int ids[4] = {kIdTop, kIdLeft, kIdHeight, kIdWidth};
    // Top and left come before height and width because their new values limit the sizes: in a
    // chart 6000 twips high, a top of 1000 allows a height of at most 5000.
    for (int i = 0; i < 4 && !dx->m_bFailed; ++i) {
        exchanging_ = ids[i];
        (void)DDX_Length(dx, ids[i], twips[i], ZcLengthDefault, -1, ZcLengthTwip);
        if (!custom_) continue;
        const float h = static_cast<float>(chart.cy), w = static_cast<float>(chart.cx);
        const float maximum[4] = {h, w, h - twips[0], w - twips[1]};
        DDV_Length(dx, twips[i], 0, maximum[i], ZcLengthDefault, -1, ZcLengthTwip);
    }
    // A failure leaves exchanging_ on the refused edit and the four lengths as they were; custom_
    // has already been exchanged by then.
    if (dx->m_bFailed) return;
    exchanging_ = 0;
    top_ = static_cast<float>(ZcUnits::FromTwips(twips[0], ZcLengthDefault));
    left_ = static_cast<float>(ZcUnits::FromTwips(twips[1], ZcLengthDefault));
    height_ = static_cast<float>(ZcUnits::FromTwips(twips[2], ZcLengthDefault));
    width_ = static_cast<float>(ZcUnits::FromTwips(twips[3], ZcLengthDefault));
}

BOOL ZcChPlotLocationTabDlg::OnInitDialog() {
    // The base class goes first, as UpdateControls reads the check box itself and not custom_.
    const BOOL answer = CTabDlg::OnInitDialog();
    UpdateControls();
    return answer;
}

void ZcChPlotLocationTabDlg::UpdateControls() {
    EnableControls(ZcIsChecked(m_hWnd, kIdCustom), kIdCustom, kIdTop, kIdLeft, kIdHeight, kIdWidth, -1);
}

void ZcChPlotLocationTabDlg::OnCustom() {
    const BOOL taken = UpdateData(TRUE);
    // After a good exchange the focus goes to the first edit when the box was turned on, and stays
    // on the box when it was turned off.
    int focus = custom_ ? kIdTop : kIdCustom;
    if (!taken && exchanging_) focus = exchanging_;
    UpdateControls();
    ::SetFocus(::GetDlgItem(m_hWnd, focus));
}
