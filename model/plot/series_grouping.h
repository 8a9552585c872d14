// ZcSeriesGrouping: how a plot groups its series for one layout: which series are drawn (a multi-value
// series consumes the series that hold its further values), which of them share a stack record, their
// cluster and clustered-group indices, the draw-flag bits of each group and the data column of each
// drawn series. The plot fills one entry per series in drawing order from the series and their methods.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ZcGroupingInput {
    int32_t dataColumn = 0;
    int32_t valuesPerPoint = 1;
    int32_t excluded = 0;
    int32_t methodExcludes = 0;  // the method's ExcludesSeries
    int32_t canStack = 0;
    int32_t order = 0;  // series of one stack have equal orders
    int32_t stacksSignedValues = 0;
    int32_t flagsMissingPoints = 0;
    int32_t clustered = 0;
    int32_t referenceLine = 0;  // series type 35 or 36 under the chart type
};

struct ZcGroupedSeries {
    int32_t series = 0;  // index into the input
    int32_t clusterIndex = 0;
    int32_t clusteredGroup = 0;
    int32_t stackGroup = 0;  // one stack record per group
    // Bits 0 (signed values) and 1 (missing points) of the series' draw flags.
    int32_t drawFlagBits = 0;
};

class ZcSeriesGrouping {
  public:
    static constexpr int32_t kSignedBit = 1;
    static constexpr int32_t kMissingBit = 2;

    // seriesCount: the data source's series count, which bounds every series' columns.
    void Group(const std::vector<ZcGroupingInput>& series, int32_t seriesCount);

    std::vector<ZcGroupedSeries> drawable;
    std::vector<int32_t> dropped;  // input indices, in order
    std::vector<int32_t> columns;  // the data column of each drawable series, in drawing order
    int32_t stackGroups = 0;
    int32_t clusterCount = -1;
    int32_t clusteredGroupCount = -1;

  private:
    void CloseGroup();

    // The open group: its members (indices into drawable) and its two flags.
    std::vector<size_t> members_;
    int32_t signedFlag_ = -1;
    int32_t missingFlag_ = -1;
};
