// ZcChCategoryScaleTabDlg: the "Scale" page of a category axis: how many categories each label and each
// tick spans, labels on the tick marks, and where the axis crosses its partner.
#pragma once

#include <cstdint>

#include "formatting/pages/axes/axis_tab_dlg.h"

class ZcChCategoryScaleTabDlg : public ZcChAxisTabDlg {
  public:
    static constexpr UINT kTemplateId = 185;
    enum : int {
        kIdShow = 2010,
        kIdAutomatic = 2014,
        kIdLabelsOnTicks = 2015,
        kIdPerLabel = 2017,
        kIdPerTick = 2018,
        kIdCrossAt = 2240,
        kIdLabelsInside = 2241,
        kIdAutoIntersection = 2242,
    };

    explicit ZcChCategoryScaleTabDlg(CTabDlgMgr* manager);

    void DoDataExchange(CDataExchange* dx) override;
    void UpdateControls() override;

    int32_t showScale = 1;
    int32_t automaticScale = 1;
    int32_t divisionsPerLabel = 1;
    int32_t divisionsPerTick = 1;
    int32_t labelsOnTicks = 0;
    int32_t automaticIntersection = 1;
    double crossAt = 0;
    int32_t labelsInsidePlot = 0;
};
