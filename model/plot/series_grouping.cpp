#include "model/plot/series_grouping.h"

void ZcSeriesGrouping::CloseGroup() {
    const bool several = members_.size() >= 2;
    const int32_t bits =
        (!several || signedFlag_ ? kSignedBit : 0) | (!several || missingFlag_ ? kMissingBit : 0);
    for (size_t m : members_) drawable[m].drawFlagBits = bits;
    members_.clear();
}

void ZcSeriesGrouping::Group(const std::vector<ZcGroupingInput>& series, int32_t seriesCount) {
    drawable.clear();
    dropped.clear();
    columns.clear();
    members_.clear();
    stackGroups = 0;

    // Drawable series: a series of k values per point consumes the k - 1 series after it.
    int32_t skip = 0;
    for (size_t i = 0; i < series.size(); ++i) {
        const ZcGroupingInput& s = series[i];
        if (skip != 0) {
            --skip;
            dropped.push_back(static_cast<int32_t>(i));
            continue;
        }
        const int32_t k = s.valuesPerPoint < 1 ? 1 : s.valuesPerPoint;
        // In 64 bits: a column near the int32 limit must not wrap into range.
        const bool fits = static_cast<int64_t>(s.dataColumn) + k <= seriesCount;
        if (!fits || s.excluded || s.methodExcludes)
            dropped.push_back(static_cast<int32_t>(i));
        else {
            ZcGroupedSeries g;
            g.series = static_cast<int32_t>(i);
            drawable.push_back(g);
        }
        skip = k - 1;
    }

    // Groups: consecutive stackable series of one order share a stack and a cluster; all reference lines
    // share the cluster of the first one, so a group that only holds reference lines takes no new one.
    clusteredGroupCount = -1;
    int32_t clusters = 0;
    int32_t groupCluster = -1;  // the open group's cluster, -1 until a member needs one
    bool stackable = false;
    bool counted = false;
    int32_t groupOrder = 0;
    int32_t referenceCluster = -1;
    for (size_t d = 0; d < drawable.size(); ++d) {
        const ZcGroupingInput& s = series[static_cast<size_t>(drawable[d].series)];
        const bool joins = !members_.empty() && stackable && s.canStack && s.order == groupOrder;
        if (!joins) {
            CloseGroup();
            groupCluster = -1;
            stackable = s.canStack != 0;
            groupOrder = s.order;
            signedFlag_ = missingFlag_ = -1;
            counted = false;
            ++stackGroups;
        }
        members_.push_back(d);
        if (signedFlag_) signedFlag_ = s.stacksSignedValues ? -1 : 0;
        if (missingFlag_) missingFlag_ = s.flagsMissingPoints ? -1 : 0;
        if (s.clustered && !counted) {
            ++clusteredGroupCount;
            counted = true;
        }
        ZcGroupedSeries& g = drawable[d];
        if (s.referenceLine) {
            if (referenceCluster < 0) referenceCluster = groupCluster >= 0 ? groupCluster : clusters++;
            if (groupCluster < 0) groupCluster = referenceCluster;
            g.clusterIndex = referenceCluster;
        } else {
            if (groupCluster < 0) groupCluster = clusters++;
            g.clusterIndex = groupCluster;
        }
        g.clusteredGroup = s.clustered ? clusteredGroupCount : 0;
        g.stackGroup = stackGroups - 1;
        columns.push_back(s.dataColumn);
    }
    CloseGroup();
    clusterCount = clusters;
    ++clusteredGroupCount;
}
