// ZcChartTypeEntry: what one chart type says of its series types: its default series type and the
// series type it allows for a request. Each entry enters the table of 27 at its chart type code when it
// is made; the painters define the entries, and a chart type without one has none.
#pragma once

#include <cstdint>

inline constexpr int32_t kZcChartTypeCount = 27;

class ZcChartTypeEntry {
  public:
    explicit ZcChartTypeEntry(int32_t chartType);
    virtual ~ZcChartTypeEntry();
    ZcChartTypeEntry(const ZcChartTypeEntry&) = delete;
    ZcChartTypeEntry& operator=(const ZcChartTypeEntry&) = delete;

    // -1 here.
    [[nodiscard]] virtual int32_t GetDefaultSeriesType() const { return -1; }
    // Writes the series type allowed for the request (-1 asks for the default); an entry with no answer
    // for a request writes nothing. Here: the default.
    virtual void MapSeriesType(int32_t requested, int32_t& seriesType) const;

    [[nodiscard]] int32_t GetChartType() const { return chartType_; }

  private:
    int32_t chartType_;
};

// The entry of a chart type, or null (none made, or a code outside 0-26).
ZcChartTypeEntry* ZcChartTypeEntries(int32_t chartType);
