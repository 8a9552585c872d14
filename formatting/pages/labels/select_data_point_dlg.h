// ZcChSelectDataPointDlg: the small modal dialog in which the user picks the series and the data point
// (or the series' defaults) a Format command is for.
#pragma once

#include <cstdint>

#include "platform/mfc/dialog.h"
#include "zcchart/zcchart.h"

class ZcChSelectDataPointDlg : public CDialog {
  public:
    static constexpr UINT kTemplateId = 176;
    static constexpr int kIdSeries = 2107;
    static constexpr int kIdPoints = 2210;

    ZcChSelectDataPointDlg(ZcChHandle chart, CWnd* parent = nullptr);

    // `series` (0-based; -1 for none) and `point` (0-based; -1 for the series' defaults) preset the choice
    // and get it on Select. 2000 when the user cancels, which leaves both as they were; else 0.
    int32_t Select(int32_t& series, int32_t& point);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

  private:
    // The "Series Defaults" line and the points' own label texts of the series.
    void FillPoints(int32_t series);
    void OnSeriesChosen();

    ZcChHandle chart_;
    int32_t series_ = 0;
    int32_t pointLine_ = 0;
};
