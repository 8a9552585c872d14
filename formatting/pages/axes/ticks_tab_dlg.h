// ZcChTicksTabDlg: the "Ticks" page of Format Axis: where the tick marks sit and their length in points.
#pragma once

#include <cstdint>

#include "formatting/pages/axes/axis_tab_dlg.h"

class ZcChTicksTabDlg : public ZcChAxisTabDlg {
  public:
    static constexpr UINT kTemplateId = 161;
    // The location radios in their order: a radio's index is the tick location.
    static constexpr int kLocationIds[] = {2219, 2215, 2217, 2218};
    enum : int { kIdNone = 2219, kIdCenter = 2215, kIdInside = 2217, kIdOutside = 2218, kIdLength = 2021 };

    explicit ZcChTicksTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;

    float tickLength = 1;  // twips
    int32_t tickLocation = -1;
};
