// ZcSeries: one data series of a chart: the settings with which one series of the data source is drawn.
// This holds what the chart's series bookkeeping reads: the series number, its position and its place in a
// stack; the drawing settings and the chart method join it as the series grows.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "support/constants.h"

class ZcChart;

class ZcSeries : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeries)

  public:
    ZcSeries() = default;
    ZcSeries(const ZcSeries&) = delete;
    ZcSeries& operator=(const ZcSeries&) = delete;

    ZcObject* NewInstance() const override;
    int32_t IsStorable() const override { return kZcTrue; }
    // Series order: position, then stack order, then number.
    int32_t Compare(const ZcObject* other) const override;

    // 17: the plain difference of position, then stack order, then series number.
    virtual int32_t CompareTo(const ZcSeries& other) const;

    // The chart it belongs to and its 0-based number (its series in the data source).
    int32_t Attach(ZcChart* chart, int32_t number);
    int32_t SetDefaults();
    // The settings; not the chart, the number or the selections.
    int32_t CopyFrom(const ZcSeries& other);

    ZcChart* GetChart() const { return chart_; }
    int32_t GetNumber() const { return number_; }
    int32_t position = 0;
    int32_t stackOrder = 0;
    int32_t excluded = 0;
    int32_t hidden = 0;
    int32_t secondaryAxis = 0;

  private:
    ZcChart* chart_ = nullptr;  // not counted: the chart owns its series
    int32_t number_ = 0;
};
