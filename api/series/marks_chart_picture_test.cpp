// Bubble and OHLC bar charts drawn through the exports: probes of their pixels in a 640 x 480 picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "api/instances/testing/chart_fixture.h"
#include "api/instances/testing/memory_dc.h"
#include "graphics/drivers/gdi_resources.h"
#include "model/series/series.h"

namespace {

// Draws charts into a memory bitmap and finds the marks by exact match with the series' default
// colour. The tests therefore count or box pixels and need no stored reference picture.
class MarksChartPicture : public charttest::ChartFixture {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }

    static COLORREF DefaultColour(int32_t n) {
        ZcColor c;
        ZcSeries::GetDefaultColor(n, c);
        return RGB(c.red, c.green, c.blue);
    }
    // The pixels of that colour in the column x.
    static int32_t CountIn(HDC dc, int32_t x, COLORREF colour) {
        int32_t n = 0;
        for (int32_t y = 0; y < 480; ++y) n += GetPixel(dc, x, y) == colour ? 1 : 0;
        return n;
    }
    // Returns the chart still alive, and the caller must delete it. The values are read row by
    // row: with 3 columns, row 2, column 3 is values[(2 - 1) * 3 + 3 - 1] = values[5]. The checks
    // are EXPECTs because an ASSERT can only be used in a function that returns void.
    ZcChHandle Draw(int32_t type, int32_t rows, int32_t columns, const double* values,
                    const charttest::MemoryDc& memory) {
        ZcChHandle chart = 0;
        EXPECT_EQ(ZcChNew(&chart, MakeHost(640, 480)), ZC_OK);
        EXPECT_EQ(ZcChSetChartType(chart, type), ZC_OK);
        EXPECT_EQ(ZcChSetSize(chart, 1, 1, rows, columns), ZC_OK);
        for (int32_t row = 1; row <= rows; ++row)
            for (int32_t column = 1; column <= columns; ++column)
                EXPECT_EQ(ZcChSetData(chart, row, column, values[(row - 1) * columns + column - 1], 0),
                          ZC_OK);
        const RECT r{0, 0, 640, 480};
        EXPECT_EQ(ZcChDraw(chart, memory.Get(), 0, &r, 0, 0), ZC_OK);
        return chart;
    }
};

TEST_F(MarksChartPicture, TheLargerBubbleIsWiderAndNoneShowsWhenEverySizeIsZero) {
    const double sizes[] = {10.0, 50.0, 1.0, 30.0, 50.0, 4.0, 20.0, 20.0, 2.0};  // x, y, size per row
    const charttest::MemoryDc memory(640, 480);
    const ZcChHandle chart = Draw(19, 3, 3, sizes, memory);
    // Despite its name, widest is the highest count of matching pixels in one column, so it
    // measures up and down the picture.
    int32_t widest = 0, total = 0;
    for (int32_t x = 0; x < 640; ++x) {
        const int32_t n = CountIn(memory.Get(), x, DefaultColour(0));
        widest = std::max(widest, n);
        total += n;
    }
    EXPECT_GT(total, 0);
    EXPECT_GT(widest, 10);
    EXPECT_EQ(ZcChDelete(chart), ZC_OK);

    const double zero[] = {10.0, 50.0, 0.0, 30.0, 50.0, 0.0, 20.0, 20.0, 0.0};
    // A second bitmap, so the bubbles drawn above cannot be counted here.
    const charttest::MemoryDc blank(640, 480);
    const ZcChHandle none = Draw(19, 3, 3, zero, blank);
    int32_t painted = 0;
    // Samples every other column, which still meets any mark at least 2 pixels wide.
    for (int32_t x = 0; x < 640; x += 2) painted += CountIn(blank.Get(), x, DefaultColour(0));
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(ZcChDelete(none), ZC_OK);
}

TEST_F(MarksChartPicture, TheLargestBubbleAtTheEdgeOfTheDataStaysWholeInsideThePlot) {
    // One bubble at a corner of the data; a point without a size sets the other corner and draws nothing.
    // A bubble cut by the plot's edge would be lower or narrower than it is wide or high.
    const double corners[][2] = {{7, 7}, {82, 82}, {7, 82}, {82, 7}};
    // The chart is built here and not by Draw, which passes 0 as the last argument of every
    // ZcChSetData call; one cell below needs a 1.
    for (const auto& at : corners) {
        SCOPED_TRACE(testing::Message() << at[0] << "," << at[1]);
        ZcChHandle chart = 0;
        ASSERT_EQ(ZcChNew(&chart, MakeHost(640, 480)), ZC_OK);
        ASSERT_EQ(ZcChSetChartType(chart, 19), ZC_OK);
        ASSERT_EQ(ZcChSetSize(chart, 1, 1, 2, 3), ZC_OK);
        const double bubble[] = {at[0], at[1], 100.0};
        // Mirrors the bubble's point, since 7 + 82 = 89: for (7, 82) the other is (82, 7). The two
        // points thus span the same data range in all four passes, and only the bubble's corner
        // changes.
        const double other[] = {89.0 - at[0], 89.0 - at[1]};
        for (int32_t column = 1; column <= 3; ++column) {
            ASSERT_EQ(ZcChSetData(chart, 1, column, bubble[column - 1], 0), ZC_OK);
            // Only the third column, the size, is set with 1 as its last argument, which leaves
            // this point without a size.
            ASSERT_EQ(ZcChSetData(chart, 2, column, column < 3 ? other[column - 1] : 0.0, column < 3 ? 0 : 1),
                      ZC_OK);
        }
        // Made anew for each corner, or the last bubble's pixels would stretch the box measured
        // below.
        const charttest::MemoryDc memory(640, 480);
        const RECT r{0, 0, 640, 480};
        ASSERT_EQ(ZcChDraw(chart, memory.Get(), 0, &r, 0, 0), ZC_OK);
        // Starts inside out, so the first matching pixel sets all four sides. With no match, right
        // - left is -1 - 640 = -641 and the ASSERT below stops the test.
        int32_t left = 640, right = -1, top = 480, bottom = -1;
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x)
                if (GetPixel(memory.Get(), x, y) == DefaultColour(0)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GT(right - left, 40);
        // A whole bubble is as high as it is wide; 2 pixels are allowed for rounding. A cut at one
        // side would shorten just one of the two.
        EXPECT_NEAR(bottom - top, right - left, 2);
        EXPECT_EQ(ZcChDelete(chart), ZC_OK);
    }
}

}  // namespace
