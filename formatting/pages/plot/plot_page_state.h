// ZcPlotPageState: what the plot pages read of their dialog's manager: the chart type and the 3D flag
// that the "Type" page edits, so that a page's enables follow a type changed on another tab.
#pragma once

#include <cstdint>

class CTabDlg;

class ZcPlotPageState {
  public:
    virtual ~ZcPlotPageState() = default;
    virtual int32_t PlotChartType() const = 0;
    virtual int32_t PlotIs3D() const = 0;
};

// The page's manager's chart type and 3D flag; type 0 in 2D (flag 0) when the manager keeps none.
int32_t ZcPlotChartType(const CTabDlg* page);
int32_t ZcPlotIs3D(const CTabDlg* page);
