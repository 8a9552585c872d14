// ZcBubble2dMethod: three values per point (X, Y and size, on a value X axis), one disc per point.
#pragma once

#include "model/series/chart_method.h"

class ZcBubble2dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcBubble2dMethod)

  public:
    ZcBubble2dMethod() { valuesPerPoint = 3; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesBubble; }
    [[nodiscard]] int32_t HasValueXAxis() const override { return -1; }
    // X and Y to their axes' automatic scales (a missing value as 0); the largest absolute size is kept.
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override;
    // One disc per point with X, Y and a size; none while every size is 0.
    void BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                       ZcMethodSeries& series, int32_t absolute) override;

    double maxBubbleSize = 0.0;
};
