// The chart-type entries: each chart type's default series type and what it makes of a requested one.
#include "model/series/chart_type_entry.h"

#include <gtest/gtest.h>

#include "model/series/chart_method.h"
#include "model/series/series.h"

namespace {

TEST(ChartTypeEntries, DefaultSeriesTypeOfEveryChartType) {
    const int32_t defaults[kZcChartTypeCount] = {0,  1,  5,  6,  7,  8,  9,  10, 0,  1,  2,  3,  4, 23,
                                                 24, 25, 11, 12, 13, 15, 16, 21, 22, 32, 33, 34, 34};
    for (int32_t t = 0; t < kZcChartTypeCount; ++t) {
        SCOPED_TRACE(t);
        ASSERT_NE(ZcChartTypeEntries(t), nullptr);
        EXPECT_EQ(ZcChartTypeEntries(t)->GetDefaultSeriesType(), defaults[t]);
    }
    EXPECT_EQ(ZcChartTypeEntries(-1), nullptr);
    EXPECT_EQ(ZcChartTypeEntries(kZcChartTypeCount), nullptr);
}

TEST(ChartTypeEntries, MapSeriesType) {
    // current is the series' type for the chart type before the request; 77 marks "unchanged".
    struct Case {
        int32_t chartType, requested, current, expected;
    } cases[] = {
        {0, 2, 77, 0},    {0, 30, 77, 27},  {0, -1, 77, 0},   {0, 11, 77, 77},  {0, 40, 77, 77},
        {1, 4, 77, 1},    {1, 27, 77, 28},  {10, 1, 77, 2},   {11, 31, 77, 30}, {12, 0, 77, 4},
        {3, 11, 77, 6},   {2, 99, 77, 5},   {16, 6, 77, 11},  {25, 0, 77, 34},  {26, 5, 77, 34},
        {8, 13, 77, 5},   {8, 8, 77, 7},    {8, 14, 77, 7},   {8, 10, 77, 9},   {8, 29, 77, 27},
        {8, 36, 77, 35},  {8, -1, 77, 0},   {8, 11, 77, 77},  {8, -5, 77, 77},  {9, 13, 77, 6},
        {9, 7, 77, 8},    {9, 9, 77, 10},   {9, 27, 77, 28},  {9, 35, 77, 36},  {9, 11, 77, 1},
        {9, -7, 77, 1},   {9, 37, 77, 1},   {9, 16, 77, 1},   {18, 13, 77, 13}, {18, 5, 77, 13},
        {18, 8, 77, 14},  {18, -1, 77, 13}, {18, 0, 77, 77},  {20, 26, 77, 26}, {20, 18, 77, 18},
        {20, 20, 77, 20}, {20, 2, 77, 1},   {20, 13, 77, 6},  {20, 36, 77, 36}, {20, 11, 77, 16},
        {20, -1, 77, 16}, {20, 33, 77, 16}, {20, 5, 77, 6},   {11, 1, 77, 3},   {11, 28, 77, 30},
        {11, 6, 77, 77},  {10, 28, 77, 29}, {21, 6, 77, 21},  {21, -1, 77, 21}, {22, 33, 77, 22},
        {22, 1, 77, 22},  {18, 11, 77, 77}, {18, 40, 77, 77}, {17, 8, 77, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chart type " << c.chartType << " request " << c.requested);
        int32_t type = c.current;
        ZcChartTypeEntries(c.chartType)->MapSeriesType(c.requested, type);
        EXPECT_EQ(type, c.expected);
    }
}

// A series takes its types through the entries and holds the method of the current chart type's one.
TEST(ChartTypeEntries, SeriesHoldTheMethodOfTheirType) {
    ZcSeries series;
    series.SetSeriesType(-1);
    EXPECT_EQ(series.GetSeriesType(0), 0);
    EXPECT_EQ(series.GetSeriesType(18), 13);
    series.SetSeriesType(11);  // XY: the bar chart keeps its type, the others map it
    EXPECT_EQ(series.GetSeriesType(0), 0);
    EXPECT_EQ(series.GetSeriesType(9), 1);
    EXPECT_EQ(series.GetSeriesType(3), 6);
    EXPECT_EQ(series.GetSeriesType(16), 11);

    series.UpdateMethod(0);
    ZcChartMethod* bar = series.GetMethod();
    ASSERT_NE(bar, nullptr);
    EXPECT_STREQ(bar->GetClassName(), "ZcBar3dMethod");
    EXPECT_EQ(bar->CanStack(), -1);
    series.UpdateMethod(0);
    EXPECT_EQ(series.GetMethod(), bar);  // kept while its type is the series' type

    series.SetSeriesType(27);
    series.UpdateMethod(0);
    ASSERT_NE(series.GetMethod(), nullptr);
    EXPECT_STREQ(series.GetMethod()->GetClassName(), "ZcBar3dMethod");
    EXPECT_EQ(series.GetMethod()->GetSeriesType(), 27);
    EXPECT_EQ(series.GetMethod()->valuesPerPoint, 2);
    EXPECT_EQ(series.GetMethod()->CanStack(), 0);

    // A reference line answers the plain line's type, so every update makes it anew.
    series.SetSeriesType(36);
    series.UpdateMethod(9);
    ZcChartMethod* line = series.GetMethod();
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ(line->GetClassName(), "ZcRefLine2dMethod");
    series.UpdateMethod(9);
    EXPECT_NE(series.GetMethod(), line);
}

}  // namespace
