// ZcChSelectSeriesDlg: the small modal dialog in which the user picks the series a Format command is for.
#pragma once

#include <cstdint>

#include "platform/mfc/dialog.h"
#include "zcchart/zcchart.h"

class ZcChSelectSeriesDlg : public CDialog {
  public:
    static constexpr UINT kTemplateId = 158;
    static constexpr int kIdList = 2149;

    ZcChSelectSeriesDlg(ZcChHandle chart, CWnd* parent = nullptr);

    // `series` (0-based; -1 for none) presets the choice and gets the chosen series on Select. 2000 when
    // the user cancels, which leaves `series` as it was; else 0.
    int32_t Select(int32_t& series);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

  private:
    ZcChHandle chart_;
    int32_t series_ = 0;
};

// A chosen series outside the chart's series becomes the first one.
int32_t ZcClampChosenSeries(ZcChHandle chart, int32_t series);
