// Area and step charts drawn through the exports: probes of the filled series in a 640 x 480 picture.
#include <gtest/gtest.h>

#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "api/instances/testing/memory_dc.h"
#include "graphics/drivers/gdi_resources.h"
#include "model/series/series.h"

namespace {

class AreaChartPicture : public charttest::ChartFixture {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }  // the process's cache, made once

    // The picture of a chart of `type` with one series of three points at `value`.
    std::vector<COLORREF> Draw(int32_t type, double value, int32_t column) {
        std::vector<COLORREF> pixels;
        ZcChHandle chart = 0;
        EXPECT_EQ(ZcChNew(&chart, MakeHost(640, 480)), ZC_OK);
        EXPECT_EQ(ZcChSetChartType(chart, type), ZC_OK);
        EXPECT_EQ(ZcChSetSize(chart, 1, 1, 3, 1), ZC_OK);
        for (int32_t row = 1; row <= 3; ++row) EXPECT_EQ(ZcChSetData(chart, row, 1, value, 0), ZC_OK);
        const charttest::MemoryDc memory(640, 480);
        const HDC dc = memory.Get();
        const RECT r{0, 0, 640, 480};
        EXPECT_EQ(ZcChDraw(chart, dc, 0, &r, 0, 0), ZC_OK);
        for (int32_t y = 0; y < 480; ++y) pixels.push_back(GetPixel(dc, column, y));
        EXPECT_EQ(ZcChDelete(chart), ZC_OK);
        return pixels;
    }
    static COLORREF DefaultColour(int32_t n) {
        ZcColor c;
        ZcSeries::GetDefaultColor(n, c);
        return RGB(c.red, c.green, c.blue);
    }
};

TEST_F(AreaChartPicture, TheFlatAreaAndStepAreFilledFromTheirValueDownToTheAxis) {
    for (const int32_t type : {5, 7}) {  // 2D area, 2D step
        SCOPED_TRACE(type);
        const std::vector<COLORREF> column = Draw(type, 50.0, 320);
        int32_t top = -1, bottom = -1;
        for (int32_t y = 0; y < 480; ++y)
            if (column[static_cast<size_t>(y)] == DefaultColour(0)) {
                if (top < 0) top = y;
                bottom = y;
            }
        ASSERT_GT(top, 0) << "no fill in the middle column";
        // Filled, not outlined: the series' colour runs down a long stretch of the column.
        int32_t filled = 0;
        for (int32_t y = top; y <= bottom; ++y) filled += column[static_cast<size_t>(y)] == DefaultColour(0);
        EXPECT_GT(filled, 100);
        EXPECT_GT(filled, (bottom - top) * 9 / 10);
    }
}

TEST_F(AreaChartPicture, TheSolidAreaAndStepStandUpFromTheFloor) {
    for (const int32_t type : {4, 6}) {  // 3D area, 3D step
        SCOPED_TRACE(type);
        // Values of 0 leave the area flat on the floor: what differs is the drawn solid.
        const std::vector<COLORREF> low = Draw(type, 0.0, 320), high = Draw(type, 50.0, 320);
        int32_t differ = 0;
        for (size_t y = 0; y < low.size(); ++y) differ += low[y] != high[y];
        EXPECT_GT(differ, 60);
    }
}

}  // namespace
