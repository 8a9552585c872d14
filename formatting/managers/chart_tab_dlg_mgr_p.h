// ZcChartTabDlgMgr: Format Chart: the chart's backdrop, which sections show, the second Y axis, series in
// rows, the text metrics, and a reset of every setting but the chart type.
#pragma once

#include <cstdint>

#include "formatting/managers/ch_tab_dlg_mgr.h"

class ZcChChartOptionsTabDlg;

class ZcChartTabDlgMgr : public ZcChTabDlgMgr {
  public:
    ZcChartTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage);
    ~ZcChartTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;
    void Apply(TabPageRow* row, CTabDlg* page) override;

  private:
    // The section flags, the axis flag and the text length type as the chart holds them now.
    int32_t ReadOptions();
    void PutOptions(ZcChChartOptionsTabDlg& page) const;

    TabPageRow table_[3];
    ZcChBackdrop backdrop_{};
    int32_t titleVisible_ = 0;
    int32_t footnoteVisible_ = 0;
    int32_t legendVisible_ = 0;
    int32_t secondYShown_ = 0;
    int32_t secondYWord_ = 0;  // the axis type word as read
    int32_t seriesInRows_ = 0;
    int32_t textLengthType_ = 0;
    int32_t reset_ = 0;
};
