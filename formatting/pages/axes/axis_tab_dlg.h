// ZcChAxisTabDlg: what the pages of Format Axis share: the axis they edit and the chart type, which the
// axis dialog's manager sets before the page is shown and which decide what the page enables.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcChAxisTabDlg : public CTabDlg {
  public:
    static constexpr int32_t kAxisX = 0, kAxisY = 1, kAxisY2 = 2, kAxisZ = 3;
    static constexpr int32_t kPolarChart = 17, kRadarChart = 18, kXYZChart = 26;

    using CTabDlg::CTabDlg;

    int32_t axisId = kAxisX;
    int32_t chartType = 0;

  protected:
    bool Circular() const { return chartType == kPolarChart || chartType == kRadarChart; }
    bool Checked(int id) const;
    // A drop-down list's chosen line, -1 for none.
    int Chosen(int id) const;
    // Runs when a check box is clicked: the page refreshes, then the focus moves to `focusId`.
    void RefreshOnClick(int id, int focusId = 0);
};
