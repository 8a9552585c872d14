#include "model/chart/chart_type_table.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ChartTypeTable, FlagsPerCode) {
    // The contour chart (24) is flat in this table though its painter reports 3D.
    const std::set<int32_t> stacks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20};
    const std::set<int32_t> threeD = {0, 2, 4, 6, 8, 10, 12, 13, 15, 22, 23, 25, 26};
    for (int32_t code = -1; code <= 27; ++code) {
        EXPECT_EQ(ZcChartTypeCanStack(code), stacks.count(code) ? -1 : 0) << code;
        EXPECT_EQ(ZcChartTypeIs3d(code), threeD.count(code) ? -1 : 0) << code;
    }
}

TEST(ChartTypeTable, EveryTypeOnceThenTheEnd) {
    std::set<int32_t> seen;
    int32_t rows = 0;
    for (const ZcChartTypeInfo* row = ZcChartTypeTable(); row->nameId != 0; ++row, ++rows)
        seen.insert(row->type);
    EXPECT_EQ(rows, 27);
    EXPECT_EQ(seen.size(), 27u);
    EXPECT_EQ(ZcChartTypeTable()[0].nameId, 5009);  // 2D bar heads the list
}

}  // namespace
