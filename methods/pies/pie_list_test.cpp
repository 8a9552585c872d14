// Pie charts in a window: the slices' angles, order and empty sectors, explosion fitting, weighting, the
// second layout without labels, the pie grid, slice drags, and what the three pie kinds paint.
#include "methods/pies/pie_list.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/geometry/angle.h"
#include "methods/pies/pie2d.h"
#include "methods/testing/method_doubles.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/testing/chart_window.h"
#include "model/chart/testing/golden_image.h"
#include "model/series/series.h"
#include "painters/plots/pie_plot.h"
#include "platform/user/user_testhooks.h"

namespace {

constexpr int32_t kPie2D = 14, kPie3D = 13, kDoughnut = 15;

class PieCharts : public charttest::ChartWindows {
  protected:
    // One row of values per pie, one column per series.
    void Make(const std::vector<std::vector<double>>& rows, int32_t type = kPie2D, int width = 400,
              int height = 300) {
        MakeChart(rows, type, width, height);
        chart_->GetLegend()->Location().visible = 0;
    }
    ZcChartPlot& Plot() { return *chart_->GetPlot(); }
    ZcPie2dPlot& Painter() { return *static_cast<ZcPie2dPlot*>(Plot().GetPainter()); }
    ZcPieList& List() { return *static_cast<ZcPieList*>(Painter().GetPieList()); }
    ZcPie2D& Pie(int32_t i) { return *List().GetPie(i); }
    ZcSeries& Series(int32_t i) { return *static_cast<ZcSeries*>(chart_->Series().GetAtIndex(i)); }
};

struct Angles {
    int32_t index;
    float start, sweep, mid;
};

void ExpectSlices(const ZcPie2D& pie, const std::vector<Angles>& expected) {
    ASSERT_EQ(pie.Slices.GetCount(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const ZcSlice& s = *pie.Slices.GetAt(static_cast<int32_t>(i));
        EXPECT_EQ(s.Index, expected[i].index);
        EXPECT_NEAR(s.StartAngle, expected[i].start, 1e-3f);
        EXPECT_NEAR(s.Sweep, expected[i].sweep, 1e-3f);
        EXPECT_NEAR(s.MidAngle, expected[i].mid, 1e-3f);
    }
}

TEST_F(PieCharts, SliceAnglesFollowTheStartingAngleAndDirection) {
    struct Case {
        std::vector<double> values;
        int32_t clockwise, sort;
        std::vector<Angles> slices;
    } cases[] = {
        {{1, 1, 2}, 0, 0, {{0, 90, 90, 135}, {1, 180, 90, 225}, {2, 270, 180, 0}}},
        {{1, 1, 2}, -1, 0, {{0, 0, 90, 45}, {1, 270, 90, 315}, {2, 90, 180, 180}}},
        {{-30, 10}, 0, 0, {{0, 90, 270, 225}, {1, 0, 90, 45}}},  // signs are dropped
        {{0, 5, 0}, 0, 0, {{1, 90, 360, 90}}},                   // a whole pie
        {{1, 3, 2}, 0, 2, {{1, 90, 180, 180}, {2, 270, 120, 330}, {0, 30, 60, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values[0] << " cw " << c.clockwise << " sort " << c.sort);
        Make({c.values});
        Plot().clockwise = c.clockwise;
        Plot().sortCode = c.sort;
        Paint();
        ExpectSlices(Pie(0), c.slices);
        chart_->Release();
        chart_ = nullptr;
    }
}

TEST_F(PieCharts, AHiddenSeriesLeavesItsSectorEmptyAnExcludedOneTakesNoAngle) {
    Make({{1, 1, 2}});
    Plot().clockwise = 0;
    Series(1).hidden = -1;
    Paint();
    ExpectSlices(Pie(0), {{0, 90, 90, 135}, {2, 270, 180, 0}});
    Series(1).hidden = 0;
    Series(1).excluded = -1;
    Paint();
    ExpectSlices(Pie(0), {{0, 90, 120, 150}, {2, 210, 240, 330}});
}

TEST_F(PieCharts, AnExplodedSliceShrinksThePieToStayInItsRectangle) {
    Make({{1, 1, 2}});
    Plot().clockwise = 0;
    Paint();
    const float plain = Pie(0).Radius;
    const ZcRectF b = Pie(0).Bounds;
    const float half = std::min(b.p2.x - b.p1.x, b.p2.y - b.p1.y) * 0.5f;
    EXPECT_FLOAT_EQ(plain, half);
    // Slice 0's middle is 135 degrees: moved out by 0.2 of the radius it reaches the box's edge.
    ASSERT_EQ(Series(0).SetPointOffset(0, 0.2f), 0);
    Paint();
    EXPECT_NEAR(Pie(0).Radius, half / (1.0f + 0.2f * ZcCosDeg(45.0f)), 0.5f);
    EXPECT_FLOAT_EQ(Pie(0).Slices.GetAt(0)->GetExplosion(Pie(0)), 0.2f);
}

TEST_F(PieCharts, WeightsSizeThePies) {
    struct Case {
        int32_t basis, style;
        std::vector<std::vector<double>> rows;
        float ratio;  // of pie 1's radius to pie 0's
    } cases[] = {
        {1, 0, {{4}, {1}}, 0.5f},        // areas in proportion: half the radius
        {1, 1, {{4}, {1}}, 0.25f},       // diameters in proportion
        {0, 0, {{4}, {1}}, 1.0f},        // all the same size
        {2, 1, {{4, 1}, {2, 5}}, 0.5f},  // by the first series
        {2, 1, {{0, 1}, {0, 5}}, 1.0f},  // no weight anywhere: every share is 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "basis " << c.basis << " style " << c.style);
        Make(c.rows, kPie2D, 600, 300);
        Plot().weighting1 = c.basis;
        Plot().weighting2 = c.style;
        Paint();
        EXPECT_GT(Pie(0).Radius, 60.0f);
        EXPECT_NEAR(Pie(1).Radius / Pie(0).Radius, c.ratio, 1e-4f);
        chart_->Release();
        chart_ = nullptr;
    }
}

TEST_F(PieCharts, TooSmallPiesAreLaidOutAgainWithoutLabels) {
    Make({{1, 2}, {3, 4}});
    EXPECT_EQ(Series(0).SetPointLabelLocation(-1, ZcSliceLabelOutside), ZC_OK);
    Paint();
    zc_test::RecordingRender driver;
    ASSERT_EQ(Painter().SetUpAxes(driver, ZcRectF({0, 0}, {3000, 2000}), Plot(), *chart_), 0);
    EXPECT_EQ(Pie(0).LabelsOff, 0);
    EXPECT_EQ(Painter().GetCompact(), 0);
    // Below 60 twips of radius every pie gives up its labels, its gap and its label room.
    ASSERT_EQ(Painter().SetUpAxes(driver, ZcRectF({0, 0}, {300, 200}), Plot(), *chart_), 0);
    EXPECT_EQ(Pie(0).LabelsOff, -1);
    EXPECT_EQ(Pie(1).LabelsOff, -1);
    EXPECT_EQ(Painter().GetCompact(), -1);
    EXPECT_FLOAT_EQ(Pie(0).Bounds.p2.x - Pie(0).Bounds.p1.x, 150.0f);
    EXPECT_FLOAT_EQ(List().LabelRoomAbove, Pie(1).Radius);  // the heavier pie's own reach only
}

TEST_F(PieCharts, PiesStandInAGridOfEqualCells) {
    Make({{1}, {2}, {3}, {4}, {5}});
    Paint();
    Plot().spacing = 240;
    Plot().subPlotLabelPosition = 0;
    Plot().weighting1 = 0;  // all the same size
    zc_test::RecordingRender driver;
    ASSERT_EQ(Painter().SetUpAxes(driver, ZcRectF({0, 0}, {3000, 2000}), Plot(), *chart_), 0);
    EXPECT_EQ(Painter().GetGridRows(), 2);
    EXPECT_EQ(Painter().GetGridColumns(), 3);
    const float expected[5][2] = {{0, 1120}, {1080, 1120}, {2160, 1120}, {540, 0}, {1620, 0}};
    for (int32_t i = 0; i < 5; ++i) {
        const ZcRectF& r = Pie(i).Bounds;
        EXPECT_FLOAT_EQ(r.p1.x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(r.p1.y, expected[i][1]) << i;
        EXPECT_FLOAT_EQ(r.p2.x - r.p1.x, 840.0f) << i;
    }
    // Row labels above the pies take their height and the spacing off the top of every cell.
    Plot().subPlotLabelPosition = 1;
    driver.text.width = 300;
    driver.text.metrics.ascent = driver.text.metrics.typoAscent = 160;
    driver.text.metrics.descent = 40;
    driver.text.metrics.height = 200;
    ASSERT_EQ(Painter().SetUpAxes(driver, ZcRectF({0, 0}, {3000, 2000}), Plot(), *chart_), 0);
    const float allowance = Painter().GetLabelAllowance();
    EXPECT_GT(allowance, 440.0f);
    EXPECT_EQ(Painter().GetCompact(), 0);
    EXPECT_EQ(Painter().GetGridRows(), 1);
    EXPECT_FLOAT_EQ(Pie(0).Bounds.p2.y, 2000.0f - allowance);
    EXPECT_FLOAT_EQ(Pie(4).Bounds.p1.y, 0.0f);
    EXPECT_FLOAT_EQ(List().GetPieRadius(5).x, 720.0f);
    EXPECT_FLOAT_EQ(List().GetPieBounds(5, 0).p2.x, 0.0f);
}

TEST_F(PieCharts, ADraggedSliceStopsAtItsCentreAndAtTheRim) {
    Make({{1, 1}});
    Paint();
    ZcSliceShape shape;
    ASSERT_TRUE(List().FindSlice(Series(0), 0, shape));
    const ZcPointF dir(ZcCosDeg(shape.mid), ZcSinDeg(shape.mid));
    const float r = List().GetPieRadius(0).x;
    struct Case {
        float along, offset;
    } cases[] = {{0.25f, 0.25f}, {3.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        float out = -1.0f;
        ASSERT_TRUE(Painter().GetDraggedOffset(Plot(), Series(0), 0, dir * (c.along * r), out));
        EXPECT_NEAR(out, c.offset, 1e-5f) << c.along;
    }
    EXPECT_EQ(Painter().ApplyPointDrag(Plot(), Series(0), 0, dir * (0.5f * r)), -1);
    EXPECT_NEAR(Series(0).GetPointOffset(0), 0.5f, 1e-5f);
    // Four handles per slice: the moved centre and the rim at the start, the end and the middle.
    zc_test::RecordingRender driver;
    ZcPointFList handles;
    Painter().GetSeriesHandlePoints(driver, *chart_, Series(0), -1, handles);
    ASSERT_EQ(handles.Count(), 4u);
    const ZcRectF b = List().GetPieBounds(0, 0);
    const ZcPointF centre = (b.p1 + b.p2) * 0.5f + dir * (0.5f * r);
    EXPECT_NEAR(handles[0].x, centre.x, 0.01f);
    EXPECT_NEAR(handles[3].y, centre.y + dir.y * r, 0.01f);
    int32_t pie = -1;
    EXPECT_EQ(Painter().HitTestSliceHandles(driver, Plot(), Series(0), ZcPoint(handles[2]) + ZcPoint(2, -2),
                                            pie, 3),
              1);
    EXPECT_EQ(pie, 0);
    EXPECT_EQ(
        Painter().HitTestSliceHandles(driver, Plot(), Series(0), ZcPoint(handles[2]) + ZcPoint(5, 0), pie, 3),
        0);
    float untouched = -1.0f;
    EXPECT_FALSE(Painter().GetDraggedOffset(Plot(), Series(0), 7, dir, untouched));
    EXPECT_EQ(untouched, -1.0f);
}

TEST_F(PieCharts, APulledOutSliceOffTheHorizontalHasItsHandlesAboutItsMovedCentre) {
    // Slices of 1 and 2: the first one's middle lies 30 degrees off the horizontal.
    Make({{1, 2}});
    ASSERT_EQ(Series(0).SetPointOffset(0, 0.5f), 0);
    Paint();
    zc_test::RecordingRender driver;
    Painter().DrawPlotArea(driver, *chart_, Plot());
    std::vector<ZcPointF> drawn;
    for (const zc_test::DrawCall& c : driver.target.calls)
        if (c.op == "arc") drawn.push_back(c.ellipse.centre);
    ASSERT_EQ(drawn.size(), 2u);
    ZcPointFList handles;
    Painter().GetSeriesHandlePoints(driver, *chart_, Series(0), -1, handles);
    ASSERT_EQ(handles.Count(), 4u);
    // The pulled-out slice is the one away from the pie's own centre.
    const ZcRectF b = List().GetPieBounds(0, 0);
    const ZcPointF middle = (b.p1 + b.p2) * 0.5f;
    const auto away = [&](const ZcPointF& p) { return std::hypot(p.x - middle.x, p.y - middle.y); };
    const ZcPointF moved = away(drawn[0]) > away(drawn[1]) ? drawn[0] : drawn[1];
    EXPECT_GT(std::fabs(moved.y - middle.y), 1.0f);
    EXPECT_NEAR(handles[0].x, moved.x, 0.01f);
    EXPECT_NEAR(handles[0].y, moved.y, 0.01f);
}

// The dominant primary of a pixel: 'r', 'g', 'b', or 'w' for white, '-' for anything else.
char Hue(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (r > 240 && g > 240 && b > 240) return 'w';
    if (r > 2 * g + 40 && r > 2 * b + 40) return 'r';
    if (g > 2 * r + 40 && g > 2 * b + 40) return 'g';
    if (b > 2 * r + 40 && b > 2 * g + 40) return 'b';
    return '-';
}

TEST_F(PieCharts, TheThreeKindsPaintTheirSlices) {
    // Two equal slices clockwise from the top: the first (red) on the right, the second (green) on the left.
    for (const int32_t type : {kPie2D, kPie3D, kDoughnut}) {
        SCOPED_TRACE(type);
        Make({{1, 1}}, type);
        Paint();
        int left = 400, right = -1, top = 300;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const char h = Hue(pl::testing::WindowPixel(hwnd_, x, y));
                if (h != 'r' && h != 'g') continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
        ASSERT_GT(right - left, 100);
        const int cx = (left + right) / 2, rx = (right - left) / 2;
        // The top face's middle lies one vertical radius below its top edge.
        const float flat = type == kPie2D ? 1.0f : ZcSinDeg(Plot().View().elevation);
        const int cy = top + static_cast<int>(static_cast<float>(rx) * flat);
        EXPECT_EQ(Hue(pl::testing::WindowPixel(hwnd_, cx + rx * 9 / 10, cy)), 'r');
        EXPECT_EQ(Hue(pl::testing::WindowPixel(hwnd_, cx - rx * 9 / 10, cy)), 'g');
        if (type == kDoughnut) {
            EXPECT_EQ(Hue(pl::testing::WindowPixel(hwnd_, cx, cy)), 'w') << "the hole";
        }
        chart_->Release();
        chart_ = nullptr;
    }
}

TEST_F(PieCharts, InsideLabelsOfADoughnutLieInTheMiddleOfTheRing) {
    struct Case {
        int32_t type;
        float ratio;
        float at;  // share of the radius
    } cases[] = {
        {kPie2D, 0.67f, 0.6f}, {kPie3D, 0.67f, 0.6f}, {kDoughnut, 0.67f, 0.835f}, {kDoughnut, 0.5f, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.ratio);
        Make({{1, 1}}, c.type);
        Plot().doughnutRatio = c.ratio;
        EXPECT_EQ(Series(0).SetPointLabelLocation(0, 1), ZC_OK);  // inside
        Paint();
        const ZcSlice& slice = *Pie(0).Slices.GetAt(0);
        float distance = 0.0f;
        int32_t align = 0;
        static_cast<void>(Pie(0).GetLabelPlacement(slice, 0.0f, distance, align));
        EXPECT_NEAR(distance, c.at * Pie(0).Radius, 0.01f);
        chart_->Release();
        chart_ = nullptr;
    }
}

}  // namespace

namespace {

// Three slices of 1, 2 and 3 without row labels, 240 x 180 pixels; ZC_UPDATE_GOLDEN=1 writes the images anew.
TEST_F(PieCharts, GoldenImagesOfAFlatPieASolidPieAndADoughnut) {
    for (const int32_t type : {kPie2D, kPie3D, kDoughnut}) {
        SCOPED_TRACE(type);
        Make({{1, 2, 3}}, type, 240, 180);
        Plot().subPlotLabelPosition = 0;
        Paint();
        const std::string path =
            std::string(ZC_TESTDATA_DIR) + "/testdata/golden_pie_" + std::to_string(type) + ".png";
        // A few edge pixels may round the other way; a wrong slice or angle changes thousands.
        const int32_t differing = charttest::DifferFromGolden(hwnd_, path);
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, 40);
        chart_->Release();
        chart_ = nullptr;
    }
}

}  // namespace
