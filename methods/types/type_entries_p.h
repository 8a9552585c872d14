// The chart-type entries of the 27 chart types by kind: a single series type, the bar types, the two
// combinations, radar and hi-lo.
#pragma once

#include <cstdint>

#include "model/series/chart_type_entry.h"

// Every request gives the chart type's one series type.
class ZcFixedTypeEntry : public ZcChartTypeEntry {
  public:
    ZcFixedTypeEntry(int32_t chartType, int32_t seriesType)
        : ZcChartTypeEntry(chartType), type_(seriesType) {}
    [[nodiscard]] int32_t GetDefaultSeriesType() const override { return type_; }

  private:
    int32_t type_;
};

// The bar chart types: every bar request gives the chart type's bar, one or two values as asked.
class ZcBarTypeEntry : public ZcChartTypeEntry {
  public:
    ZcBarTypeEntry(int32_t chartType, int32_t oneValue, int32_t twoValues)
        : ZcChartTypeEntry(chartType), one_(oneValue), two_(twoValues) {}
    [[nodiscard]] int32_t GetDefaultSeriesType() const override { return one_; }
    void MapSeriesType(int32_t requested, int32_t& seriesType) const override;

  private:
    int32_t one_, two_;
};

// The combination chart types: bars, lines, areas, steps and reference lines of the chart's dimension.
// The 3D combination keeps the series' type for a request it does not take; the 2D one gives its default.
class ZcComboTypeEntry : public ZcChartTypeEntry {
  public:
    ZcComboTypeEntry(int32_t chartType, int32_t flat);
    [[nodiscard]] int32_t GetDefaultSeriesType() const override { return targets_[0]; }
    void MapSeriesType(int32_t requested, int32_t& seriesType) const override;
    // The combination type for a request, or -2 when it names none of the families.
    [[nodiscard]] int32_t MapFamily(int32_t requested) const;

  private:
    int32_t targets_[6];  // bar, line, area, step, two-value bar, reference line
    int32_t flat_;
};

// Radar: lines and areas become radar lines and radar areas.
class ZcRadarTypeEntry : public ZcChartTypeEntry {
  public:
    explicit ZcRadarTypeEntry(int32_t chartType) : ZcChartTypeEntry(chartType) {}
    [[nodiscard]] int32_t GetDefaultSeriesType() const override;
    void MapSeriesType(int32_t requested, int32_t& seriesType) const override;
};

// Hi-lo: the hi-lo family and dates as requested, the 2D combination's families as it maps them, the
// rest the default.
class ZcHiLoTypeEntry : public ZcChartTypeEntry {
  public:
    explicit ZcHiLoTypeEntry(int32_t chartType) : ZcChartTypeEntry(chartType), combination_(-1, -1) {}
    [[nodiscard]] int32_t GetDefaultSeriesType() const override;
    void MapSeriesType(int32_t requested, int32_t& seriesType) const override;

  private:
    ZcComboTypeEntry combination_;  // outside the table: its chart type is none
};
