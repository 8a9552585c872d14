// Line charts drawn through the exports: probes of the line's pixels in a 640 x 480 picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "api/instances/testing/memory_dc.h"
#include "graphics/drivers/gdi_resources.h"
#include "model/series/series.h"

namespace {

class LineChartPicture : public charttest::ChartFixture {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }  // the process's cache, made once

    // The first row of the column x in that colour, or -1.
    static int32_t RowOf(HDC dc, int32_t x, COLORREF colour) {
        for (int32_t y = 0; y < 480; ++y)
            if (GetPixel(dc, x, y) == colour) return y;
        return -1;
    }
    static COLORREF DefaultColour(int32_t n) {
        ZcColor c;
        ZcSeries::GetDefaultColor(n, c);
        return RGB(c.red, c.green, c.blue);
    }
};

TEST_F(LineChartPicture, TheLineRunsLevelAcrossThePlotAtItsValue) {
    // Chart types 3 (2D line), 2 (3D line), 9 and 8 (2D and 3D combinations, their second series turned
    // into a 2D line or a reference line): a level line at 50, or at 90 over bars at 30.
    struct Case {
        int32_t type;
        int32_t series;
        int32_t seriesType;
    } cases[] = {{3, 1, 0}, {2, 1, 0}, {9, 2, 6}, {9, 2, 36}, {8, 2, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.seriesType);
        ZcChHandle chart = 0;
        ASSERT_EQ(ZcChNew(&chart, MakeHost(640, 480)), ZC_OK);
        ASSERT_EQ(ZcChSetChartType(chart, c.type), ZC_OK);
        ASSERT_EQ(ZcChSetSize(chart, 1, 1, 3, c.series), ZC_OK);
        for (int32_t row = 1; row <= 3; ++row) {
            ASSERT_EQ(ZcChSetData(chart, row, 1, c.series == 1 ? 50.0 : 30.0, 0), ZC_OK);
            ASSERT_EQ(ZcChSetData(chart, row, c.series, c.series == 1 ? 50.0 : 90.0, 0), ZC_OK);
        }
        if (c.series == 2) {
            ASSERT_EQ(ZcChSetSeriesType(chart, 2, c.seriesType), ZC_OK);
        }
        if (c.type == 2 || c.type == 8) {
            // The 3D line seen square on from a little above: its categories level across the picture.
            ZcChart* model = nullptr;
            ASSERT_EQ(ZcChLookupHandle(chart, nullptr, &model), ZC_OK);
            model->SetRotation(90.0f);
            model->SetElevation(15.0f);
        }
        const charttest::MemoryDc memory(640, 480);
        const HDC dc = memory.Get();
        const RECT r{0, 0, 640, 480};
        ASSERT_EQ(ZcChDraw(chart, dc, 0, &r, 0, 0), ZC_OK);

        const COLORREF line = DefaultColour(c.series - 1);
        const int32_t y = RowOf(dc, 320, line);
        EXPECT_GT(y, 0) << "no line in the middle column";
        for (const int32_t x : {200, 440}) EXPECT_NEAR(RowOf(dc, x, line), y, 3) << x;
        EXPECT_LT(y, c.series == 1 ? 300 : 150);
        if (c.series == 2) {
            // The bars stand lower, wherever their cluster places them.
            int32_t barTop = -1;
            for (int32_t x = 200; x <= 440; x += 10)
                if (const int32_t top = RowOf(dc, x, DefaultColour(0)); top >= 0) barTop = top;
            EXPECT_GT(barTop, y + 50);
        }
        EXPECT_EQ(ZcChDelete(chart), ZC_OK);
    }
}

TEST_F(LineChartPicture, ALoneBarSeriesOfACombinationTakesTheWholeCluster) {
    // The same bars, once alone and once beside a 2D line: lines take no place in the bars' cluster, so
    // the bars are as wide in both (measured across a row through all three).
    int32_t widest[2] = {0, 0};
    for (const int32_t series : {1, 2}) {
        ZcChHandle chart = 0;
        ASSERT_EQ(ZcChNew(&chart, MakeHost(640, 480)), ZC_OK);
        ASSERT_EQ(ZcChSetChartType(chart, 9), ZC_OK);
        ASSERT_EQ(ZcChSetSize(chart, 1, 1, 3, series), ZC_OK);
        for (int32_t row = 1; row <= 3; ++row) {
            ASSERT_EQ(ZcChSetData(chart, row, 1, 30.0, 0), ZC_OK);
            if (series == 2) {
                ASSERT_EQ(ZcChSetData(chart, row, 2, 90.0, 0), ZC_OK);
            }
        }
        if (series == 2) {
            ASSERT_EQ(ZcChSetSeriesType(chart, 2, 6), ZC_OK);
        }
        const charttest::MemoryDc memory(640, 480);
        const RECT r{0, 0, 640, 480};
        ASSERT_EQ(ZcChDraw(chart, memory.Get(), 0, &r, 0, 0), ZC_OK);
        for (int32_t y = 0; y < 480; ++y) {
            int32_t width = 0;
            for (int32_t x = 0; x < 640; ++x) width += GetPixel(memory.Get(), x, y) == DefaultColour(0);
            widest[series - 1] = std::max(widest[series - 1], width);
        }
        EXPECT_EQ(ZcChDelete(chart), ZC_OK);
    }
    EXPECT_GT(widest[0], 100);
    EXPECT_NEAR(widest[1], widest[0], 3);
}

// The 3D line, area and step follow the categories as the 3D bars do: seen at any rotation, the peak of
// one high value stands where the tallest bar stands, and a step's last riser stays over the floor.
class Category3dPicture : public charttest::ChartFixture {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }

    struct Extent {
        int32_t peakX = -1;                        // the middle of the topmost row of the series' shades
        int32_t left = 640, right = -1;            // the series' shades
        int32_t floorLeft = 640, floorRight = -1;  // the grey of the floor
    };
    // The chart of `type` with one series peaking at the second of five categories, at the rotation.
    Extent Draw(int32_t type, float rotation) {
        Extent e;
        ZcChHandle chart = 0;
        EXPECT_EQ(ZcChNew(&chart, MakeHost(640, 480)), ZC_OK);
        EXPECT_EQ(ZcChSetChartType(chart, type), ZC_OK);
        EXPECT_EQ(ZcChSetSize(chart, 1, 1, 5, 1), ZC_OK);
        for (int32_t row = 1; row <= 5; ++row)
            EXPECT_EQ(ZcChSetData(chart, row, 1, row == 2 ? 90.0 : 10.0, 0), ZC_OK);
        ZcChart* model = nullptr;
        EXPECT_EQ(ZcChLookupHandle(chart, nullptr, &model), ZC_OK);
        if (model) model->SetRotation(rotation);
        const charttest::MemoryDc memory(640, 480);
        const HDC dc = memory.Get();
        const RECT r{0, 0, 640, 480};
        EXPECT_EQ(ZcChDraw(chart, dc, 0, &r, 0, 0), ZC_OK);
        for (int32_t y = 0; y < 480; ++y) {
            int32_t sum = 0, count = 0;
            for (int32_t x = 0; x < 640; ++x) {
                const COLORREF c = GetPixel(dc, x, y);
                if (GetRValue(c) >= 100 && GetGValue(c) < 60 && GetBValue(c) < 60) {
                    sum += x;
                    ++count;
                    e.left = std::min(e.left, x);
                    e.right = std::max(e.right, x);
                } else if (GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) &&
                           GetRValue(c) > 100 && GetRValue(c) < 235) {
                    e.floorLeft = std::min(e.floorLeft, x);
                    e.floorRight = std::max(e.floorRight, x);
                }
            }
            if (count > 0 && e.peakX < 0) e.peakX = sum / count;
        }
        EXPECT_EQ(ZcChDelete(chart), ZC_OK);
        return e;
    }
};

TEST_F(Category3dPicture, ThePeakStandsOverItsCategoryAtEveryRotation) {
    for (const float rotation : {30.0f, 60.0f, 120.0f, 200.0f, 300.0f}) {
        const Extent bars = Draw(0, rotation);
        ASSERT_GE(bars.peakX, 0);
        for (const int32_t type : {2, 4, 6}) {  // 3D line, area, step
            SCOPED_TRACE(testing::Message() << "rotation " << rotation << " type " << type);
            const Extent e = Draw(type, rotation);
            // Two categories apart lie about 80 pixels apart at these views.
            EXPECT_NEAR(e.peakX, bars.peakX, 20);
            if (type == 6) {
                EXPECT_GE(e.left, bars.floorLeft);
                EXPECT_LE(e.right, bars.floorRight);
            }
        }
    }
}

}  // namespace
