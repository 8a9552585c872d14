// ZcChChartOptionsTabDlg: the "Options" page of Format Chart: which sections show, the second Y axis,
// series in rows, the text metrics, and a reset of every chart setting.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcChChartOptionsTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 162;
    enum : int {
        kIdTitle = 2027,
        kIdFootnote = 2028,
        kIdLegend = 2029,
        kIdReset = 2030,
        kIdSecondY = 2031,
        kIdSeriesInRows = 2032,
        kIdPrinting = 2259,
        kIdScreen = 2260,
    };

    explicit ZcChChartOptionsTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;

    int titleVisible = 0;
    int footnoteVisible = 0;
    int legendVisible = 0;
    int secondYShown = 1;
    int textLengthType = 0;  // 0 printing, 1 screen display
    int seriesInRows = 0;
    int32_t reset = 0;  // -1 asks the manager for every default
};
