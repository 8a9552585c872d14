// ZcChartMethod: the strategy that draws one series under the current chart type. The drawing methods
// live in the methods layer, which installs its maker here at load; until then every series type gets
// the plain method: type -1, one value per point, nothing drawn, nothing stacked.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "support/constants.h"

class ZcChartMethod : public ZcObject {
    ZC_DECLARE_CLASS(ZcChartMethod)

  public:
    ZcChartMethod() = default;
    ZcChartMethod(const ZcChartMethod&) = delete;
    ZcChartMethod& operator=(const ZcChartMethod&) = delete;

    ZcObject* NewInstance() const override;
    int32_t IsStorable() const override { return kZcFalse; }

    // A new method (count 0) for the series type from the installed maker, else the plain one; null
    // when out of memory.
    static ZcChartMethod* CreateForSeriesType(int32_t seriesType);

    // The answers the series, the chart's position numbering and the plot's grouping read: -1 or 0.
    virtual int32_t SupportsSecondaryAxis() const { return kZcFalse; }
    virtual int32_t GetSeriesType() const { return -1; }
    virtual int32_t StacksSignedValues() const { return kZcFalse; }
    virtual int32_t FlagsMissingPoints() const { return kZcFalse; }
    virtual int32_t HasValueXAxis() const { return kZcFalse; }
    virtual int32_t ExcludesSeries() const { return kZcFalse; }
    virtual int32_t CanStack() const { return kZcFalse; }
    virtual int32_t IsClustered() const { return kZcFalse; }

    int32_t valuesPerPoint = 1;  // 2, 3 or 4 for the multi-value series types
    int32_t flagWord = kZcTrue;  // 0 for the bar and step methods
};

// The methods layer's maker: a new method for a series type (count 0), or null.
struct ZcChartMethodMaker {
    ZcChartMethod* (*make)(int32_t seriesType) = nullptr;
};
ZcChartMethodMaker& ZcTheChartMethodMaker();
