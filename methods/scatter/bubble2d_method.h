// Methods of three values per point as the plot sees them before a layout: the bubble (X, Y and size, on
// a value X axis) and XYZ, which answers the plain type so that it is made anew at every method update.
#pragma once

#include "model/series/chart_method.h"

class ZcBubble2dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcBubble2dMethod)

  public:
    ZcBubble2dMethod() { valuesPerPoint = 3; }
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesBubble; }
    int32_t HasValueXAxis() const override { return -1; }
};

class ZcXYZ3dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcXYZ3dMethod)

  public:
    ZcXYZ3dMethod() { valuesPerPoint = 3; }
    ZcObject* NewInstance() const override;
};
