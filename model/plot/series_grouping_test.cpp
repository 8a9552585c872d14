/*
 * Checks which series Group keeps for drawing and how it numbers their stacks, clusters and
 * clustered groups. The tests build a vector of ZcGroupingInput, change the fields that matter,
 * call Group with a column count, then read the drawable list and the counters. Flags in the
 * inputs are switched on with -1. Columns gives series i the data column i, so series numbers and
 * column numbers can be compared directly.
 */
#include "model/plot/series_grouping.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<ZcGroupingInput> Columns(int32_t n) {
    std::vector<ZcGroupingInput> v(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) v[static_cast<size_t>(i)].dataColumn = i;
    return v;
}

std::vector<int32_t> DrawnSeries(const ZcSeriesGrouping& g) {
    std::vector<int32_t> out;
    for (const ZcGroupedSeries& s : g.drawable) out.push_back(s.series);
    return out;
}

TEST(SeriesGrouping, WhichSeriesAreDrawn) {
    // With six columns, series 1 taking four values uses columns 1 to 4, so series 5 is the next
    // one drawn. With five columns, series 2 taking four values would need column 5 while 4 is the
    // last, so series 2, 3 and 4 all go.
    struct Case {
        const char* name;
        int32_t count;
        int32_t multiAt, values;  // series multiAt takes `values` per point (-1: none)
        // Each is the index of the series to leave out, or -1 when no series is left out that way.
        int32_t excludedAt, methodExcludesAt;
        std::vector<int32_t> drawn;
    } cases[] = {
        {"plain", 3, -1, 1, -1, -1, {0, 1, 2}},
        {"hi-lo consumes the next three", 6, 1, 4, -1, -1, {0, 1, 5}},
        {"hi-lo past the end drops it and the rest", 5, 2, 4, -1, -1, {0, 1}},
        {"hi-lo exactly at the end", 4, 0, 4, -1, -1, {0}},
        {"excluded", 3, -1, 1, 1, -1, {0, 2}},
        {"the method excludes it", 3, -1, 1, -1, 0, {1, 2}},
        {"an excluded hi-lo still consumes its values", 6, 0, 4, 0, -1, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ZcGroupingInput> in = Columns(c.count);
        if (c.multiAt >= 0) in[static_cast<size_t>(c.multiAt)].valuesPerPoint = c.values;
        if (c.excludedAt >= 0) in[static_cast<size_t>(c.excludedAt)].excluded = -1;
        if (c.methodExcludesAt >= 0) in[static_cast<size_t>(c.methodExcludesAt)].methodExcludes = -1;
        ZcSeriesGrouping g;
        g.Group(in, c.count);
        EXPECT_EQ(DrawnSeries(g), c.drawn);
        // A series whose column was consumed by an earlier one has to land in dropped too, so the
        // two lists add up to the column count.
        EXPECT_EQ(g.drawable.size() + g.dropped.size(), static_cast<size_t>(c.count));
        std::vector<int32_t> columns;
        for (int32_t s : c.drawn) columns.push_back(s);
        // A drawn series contributes its first data column here, which equals its series number
        // because of how Columns fills the inputs.
        EXPECT_EQ(g.columns, columns);
    }
}

TEST(SeriesGrouping, ColumnNearTheLimitDoesNotWrapIntoRange) {
    std::vector<ZcGroupingInput> in(1);
    in[0].dataColumn = INT32_MAX;
    in[0].valuesPerPoint = 4;
    ZcSeriesGrouping g;
    // The four values would end at column INT32_MAX + 3, which a wrapping 32-bit sum turns into a
    // negative number that passes a check against 5 columns.
    g.Group(in, 5);
    EXPECT_TRUE(g.drawable.empty());
}

TEST(SeriesGrouping, StacksAndClusters) {
    std::vector<ZcGroupingInput> in = Columns(4);
    for (ZcGroupingInput& s : in) s.canStack = s.clustered = -1;
    in[2].order = 1;  // opens a second stack
    in[3].order = 1;
    in[0].stacksSignedValues = in[1].stacksSignedValues = -1;
    in[0].flagsMissingPoints = -1;  // the second member does not: bit 1 clears for the group
    in[2].stacksSignedValues = in[3].stacksSignedValues = -1;
    in[2].flagsMissingPoints = in[3].flagsMissingPoints = -1;
    ZcSeriesGrouping g;
    g.Group(in, 4);
    ASSERT_EQ(g.drawable.size(), 4u);
    EXPECT_EQ(g.stackGroups, 2);
    EXPECT_EQ(g.clusterCount, 2);
    EXPECT_EQ(g.clusteredGroupCount, 2);
    // The bits hold for a whole stack. Both members of the first stack have signed values but one
    // lacks the missing-points flag, which leaves 1; the second stack has both flags throughout,
    // so 1 + 2 = 3.
    const int32_t stack[] = {0, 0, 1, 1}, cluster[] = {0, 0, 1, 1}, bits[] = {1, 1, 3, 3};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.drawable[i].stackGroup, stack[i]);
        EXPECT_EQ(g.drawable[i].clusterIndex, cluster[i]);
        EXPECT_EQ(g.drawable[i].clusteredGroup, cluster[i]);
        EXPECT_EQ(g.drawable[i].drawFlagBits, bits[i]);
    }
}

TEST(SeriesGrouping, LoneSeriesAndUnstackedOnesSetBothBits) {
    std::vector<ZcGroupingInput> in = Columns(3);
    in[0].canStack = -1;  // stackable, but alone: the next one cannot stack
    ZcSeriesGrouping g;
    g.Group(in, 3);
    // Three stacks of one series result, and both bits are expected in each although the test sets
    // neither flag.
    EXPECT_EQ(g.stackGroups, 3);
    EXPECT_EQ(g.clusterCount, 3);
    EXPECT_EQ(g.clusteredGroupCount, 0);  // no clustered method
    for (const ZcGroupedSeries& s : g.drawable) {
        EXPECT_EQ(s.drawFlagBits, ZcSeriesGrouping::kSignedBit | ZcSeriesGrouping::kMissingBit);
        EXPECT_EQ(s.clusteredGroup, 0);
    }
}

TEST(SeriesGrouping, ReferenceLinesShareOneCluster) {
    std::vector<ZcGroupingInput> in = Columns(4);
    in[1].referenceLine = in[2].referenceLine = in[3].referenceLine = -1;
    ZcSeriesGrouping g;
    g.Group(in, 4);
    // The ordinary series takes cluster 0 and the three lines share cluster 1, so there are two
    // clusters rather than four.
    EXPECT_EQ(g.clusterCount, 2);
    EXPECT_EQ(g.drawable[0].clusterIndex, 0);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(g.drawable[i].clusterIndex, 1);
}

TEST(SeriesGrouping, SeriesAfterReferenceLinesTakeTheNextCluster) {
    // r: a reference line, R: one that stacks with the one before, b: a series of its own.
    struct Case {
        // In rbrb the third series goes back to cluster 0, where the first reference line sits,
        // and the last one takes 2, the next unused number, rather than one more than its
        // neighbour's.
        const char* kinds;
        int32_t count;
        std::vector<int32_t> clusters;
    } cases[] = {
        {"rrb", 2, {0, 0, 1}},     {"brrb", 3, {0, 1, 1, 2}}, {"brR", 2, {0, 1, 1}},
        {"brRb", 3, {0, 1, 1, 2}}, {"rbrb", 3, {0, 1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        const auto n = static_cast<int32_t>(std::strlen(c.kinds));
        std::vector<ZcGroupingInput> in = Columns(n);
        for (int32_t i = 0; i < n; ++i) {
            ZcGroupingInput& s = in[static_cast<size_t>(i)];
            s.referenceLine = c.kinds[i] != 'b' ? -1 : 0;
            s.canStack = -1;
            // A different order per series keeps stackable neighbours apart; R repeats the order
            // before it and so joins that stack. An R cannot come first in a row, as it reads
            // element i - 1.
            s.order = c.kinds[i] == 'R' ? in[static_cast<size_t>(i - 1)].order : i;
        }
        ZcSeriesGrouping g;
        g.Group(in, n);
        EXPECT_EQ(g.clusterCount, c.count);
        std::vector<int32_t> clusters;
        for (const ZcGroupedSeries& s : g.drawable) clusters.push_back(s.clusterIndex);
        EXPECT_EQ(clusters, c.clusters);
    }
}

TEST(SeriesGrouping, NothingDrawable) {
    std::vector<ZcGroupingInput> in = Columns(2);
    in[0].excluded = in[1].excluded = -1;
    ZcSeriesGrouping g;
    g.Group(in, 2);
    EXPECT_TRUE(g.drawable.empty());
    // With no series left the counters must be zero, not one for a first group opened in advance.
    EXPECT_EQ(g.clusterCount, 0);
    EXPECT_EQ(g.clusteredGroupCount, 0);
}

}  // namespace
