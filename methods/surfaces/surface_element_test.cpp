// Surface and contour charts in a window: the elements the painters build, the layout's answers, the
// ambient light around a contour map, and what the two charts paint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "methods/surfaces/surface_element_p.h"
#include "methods/surfaces/testing/surface_doubles_p.h"
#include "model/axis/axis.h"
#include "model/axis/axis_scale_block.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/testing/chart_window.h"
#include "model/chart/testing/golden_image.h"
#include "painters/base/chart_plot_painter.h"
#include "painters/plots/surface_plot.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"

namespace {

// The tests paint surface and contour charts in a window, then check the result at one of three
// depths: the elements left in the chart's tree, the primitives an element sends to a recording
// render, or the window's pixels. The fixture's Make builds the chart, settings are written
// through Desc or the axes, and Paint turns them into elements and axis ranges, so results are
// read only after Paint. An element found in the tree can be drawn again into another render with
// an empty rectangle. Tests that build several charts release the current one before the next
// Make.
constexpr int32_t kSurface = 23, kContour = 24;

class SurfaceCharts : public charttest::ChartWindows {
  protected:
    // rows x columns of heights rising and falling around 50.
    void Make(int32_t type, int32_t rows, int32_t columns, int width = 320, int height = 240) {
        // Row 0 is flat at 50 because sin(0) is 0; the other rows stay within 10 to 90. For
        // example, row 2, column 0 gives 50 + 40 * sin(1.8) = 88.95, rounded to 89.
        std::vector<std::vector<double>> values(static_cast<size_t>(rows));
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c)
                values[static_cast<size_t>(r)].push_back(
                    std::round(50.0 + 40.0 * std::sin(r * 0.9) * std::cos(c * 0.7)));
        MakeChart(values, type, width, height);
    }
    ZcChartPlot& Plot() { return *chart_->GetPlot(); }
    ZcSurfaceDesc& Desc() { return Plot().Surface(); }
    // The tree's elements other than the axes', in tree order.
    std::vector<std::string> ElementClasses() {
        std::vector<std::string> out;
        ZcPosition at = nullptr;
        // Axis elements are left out by exact class name, so the tests can compare the list
        // without depending on how many axes are drawn.
        for (ZcObject* o = chart_->Elements().GetHead(&at); o; o = chart_->Elements().GetNext(&at))
            if (std::string(o->GetClass()->name) != "ZcAxisElement") out.push_back(o->GetClass()->name);
        return out;
    }
    template <class T>
    T* Find() {
        ZcPosition at = nullptr;
        // The class descriptor's address is compared, so only an element of exactly class T
        // matches, not one derived from it; that also makes the static_cast valid. The first match
        // in tree order is returned as a borrowed pointer, or null when there is none.
        for (ZcObject* o = chart_->Elements().GetHead(&at); o; o = chart_->Elements().GetNext(&at))
            if (o->GetClass() == &T::ClassInfo) return static_cast<T*>(o);
        return nullptr;
    }
};

bool Has(const std::vector<std::string>& v, const char* name) {
    for (const std::string& s : v)
        if (s == name) return true;
    return false;
}

}  // namespace

TEST_F(SurfaceCharts, ElementsFollowTheBaseAndProjectionOptions) {
    Make(kSurface, 4, 5);
    // Option 0 leaves out the extra element and each nonzero value tried here adds it, while the
    // displayed surface is expected in every case.
    const struct {
        int32_t base, projection;
        bool baseElement, projectionElement;
    } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {2, 1, true, true}, {3, 2, true, true}};
    for (const auto& c : cases) {
        Desc().baseOption = c.base;
        Desc().projectionOption = c.projection;
        Paint();
        const std::vector<std::string> classes = ElementClasses();
        EXPECT_TRUE(Has(classes, "ZcSurfaceDispElement")) << c.base;
        EXPECT_EQ(Has(classes, "ZcSurfaceBaseElement"), c.baseElement) << c.base;
        EXPECT_EQ(Has(classes, "ZcSurfaceProjElement"), c.projectionElement) << c.base;
        // The names are compared exactly, so this rejects only a plain base element; the surface
        // classes derived from it do not count.
        EXPECT_FALSE(Has(classes, "ZcBaseElement"));
    }
    chart_->SetChartType(kContour);
    Paint();
    // The whole list is compared, so the map must be the only element besides the axes. The last
    // case's base option 3 and projection option 2 are not reset before the type changes.
    EXPECT_EQ(ElementClasses(), std::vector<std::string>{"ZcContourDispElement"});
}

TEST_F(SurfaceCharts, OneRowAnswersNoDataAndBuildsNoSurface) {
    // A facet needs two neighbouring rows, so a single row of five values spans no surface.
    Make(kSurface, 1, 5);
    Paint();
    EXPECT_TRUE(ElementClasses().empty());
    ZcDsGdi2 display;
    ZcRenderDriver render(nullptr, &display);
    // The cast relies on the chart still having the surface type and on Paint having run before.
    // SetUpAxes is called directly because Paint gives this test no status to look at.
    auto& painter = *static_cast<ZcSurface3dPlot*>(Plot().GetPainter());
    const ZcRectF inner{{0.0f, 0.0f}, {4000.0f, 3000.0f}};
    EXPECT_EQ(painter.SetUpAxes(render, inner, Plot(), *chart_), ZC_E_NODATAGRID);
}

TEST_F(SurfaceCharts, AmbientLightIsRestoredAfterAContourMap) {
    Make(kContour, 4, 5);
    Paint();
    auto* map = Find<ZcContourDispElement>();
    ASSERT_NE(map, nullptr);
    ZcDsGdi2 display;
    ZcRenderDriver render(nullptr, &display);
    // The negative value checks that the light is put back just as it was, without being clamped
    // to a usual range.
    for (float ambient : {0.15f, 0.6f, -1.0f}) {
        ZcLight3 light;
        // The assignment's own result is compared with ZC_OK, so this line both copies the
        // lighting and checks that the copy succeeded.
        ASSERT_EQ(light = render.GetLighting(), ZC_OK);
        light.SetAmbient(ambient);
        static_cast<void>(render.SetLighting(light));
        map->Draw(render, ZcRectF());
        EXPECT_EQ(render.GetLighting().GetAmbient(), ambient);
        // The fixed-point form is checked beside the float, as restoring one of them alone would
        // leave the two out of step.
        EXPECT_EQ(render.GetLighting().GetAmbientFixed(), ZcToFixed16(ambient));
    }
}

// 8 x 6 heights, 320 x 240 pixels; ZC_UPDATE_GOLDEN=1 writes the images anew.
TEST_F(SurfaceCharts, GoldenImagesOfASurfaceAndAContourMap) {
    for (const int32_t type : {kSurface, kContour}) {
        SCOPED_TRACE(type);
        Make(type, 8, 6);
        chart_->GetLegend()->Location().visible = 0;
        Desc().rowSteps = Desc().columnSteps = 2;
        Paint();
        const std::string path =
            std::string(ZC_TESTDATA_DIR) + "/testdata/golden_surface_" + std::to_string(type) + ".png";
        // A few edge pixels may round the other way; a wrong facet or band changes hundreds.
        const int32_t differing = charttest::DifferFromGolden(hwnd_, path);
        // A negative result has to fail here, since the upper limit alone would accept it.
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, 40);
        // The chart is released and the pointer cleared before the next pass, where Make builds a
        // new one.
        chart_->Release();
        chart_ = nullptr;
    }
}

TEST_F(SurfaceCharts, WireframeLinesFollowTheOptionsAndSteps) {
    Make(kSurface, 4, 5);
    Desc().surfaceStyle = ZcSurfaceWireframe;
    Desc().baseOption = 1;  // no pedestal: the element draws only its lines
    // Grid lines between the outlines: 3 + 4 for the 4 x 5 values; the last lines come with the edges.
    const struct {
        // Option 0 leaves the first row line, the first column line and the two edges: 4. Option 1
        // draws every data line, 3 + 4 + 2 = 9, and ignores the steps. Option 2 multiplies the
        // inner lines by the steps, so 3 steps give 3 * 7 + 2 = 23, and 0 steps count as 1.
        int32_t option, steps;
        size_t polylines;
    } cases[] = {
        {0, 0, 1 + 1 + 2}, {1, 3, 3 + 4 + 2}, {2, 3, 3 * (3 + 4) + 2}, {2, 1, 3 + 4 + 2}, {2, 0, 3 + 4 + 2}};
    for (const auto& c : cases) {
        Desc().rowWireframe = Desc().columnWireframe = c.option;
        Desc().rowSteps = Desc().columnSteps = c.steps;
        // The options and steps are plain field writes, so the change is reported before Paint,
        // with the smoothing kind because the step counts differ between cases.
        Desc().Changed(ZcSurfaceDesc::kChangeSmoothing);
        Paint();
        auto* surface = Find<ZcSurfaceDispElement>();
        ASSERT_NE(surface, nullptr);
        // A new recorder for each case starts the polyline count at zero.
        zc_test::SurfaceRender render;
        surface->Draw(render, ZcRectF());
        EXPECT_EQ(render.polylines.size(), c.polylines) << c.option << " " << c.steps;
        EXPECT_TRUE(render.fills.empty());
    }
}

TEST(ContourMap, DepthFollowsTheRoomAndStaysSquareWithoutIt) {
    const ZcRectF inner{{0.0f, 0.0f}, {4000.0f, 3000.0f}};
    const struct {
        // Room is taken from both sides of the rectangle, and the depth is the remaining height
        // over the remaining width. In the first case 4000 - 500 - 500 = 3000 and 3000 - 1000 =
        // 2000, giving 2/3. The other two need 6000 of 4000 across and 4000 of 3000 down, so the
        // ratio falls back to 1.
        ZcBox3D room;
        float depth;
    } cases[] = {
        {ZcBox3D({500.0f, 0.0f, 0.0f}, {500.0f, 1000.0f, 0.0f}), 2000.0f / 3000.0f},
        {ZcBox3D({3000.0f, 0.0f, 0.0f}, {3000.0f, 0.0f, 0.0f}), 1.0f},  // labels wider than the rectangle
        {ZcBox3D({0.0f, 2000.0f, 0.0f}, {0.0f, 2000.0f, 0.0f}), 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ZcContour2dPlot::MapDepth(inner, c.room), c.depth);
}

// 24 columns crowd the Z axis of a 320-pixel chart: only an automatic layout turns their labels.
TEST_F(SurfaceCharts, ContourZLabelsTurnForTheFlatViewAndTheLayoutWordStays) {
    const struct {
        // The contour chart turns the labels even with word 0, while the surface chart with the
        // same word keeps them horizontal.
        int32_t type, word, orientation;
    } cases[] = {{kContour, 0, ZcTextUp}, {kContour, -1, ZcTextUp}, {kSurface, 0, ZcTextHorizontal}};
    for (const auto& c : cases) {
        Make(c.type, 4, 24);
        ZcAxis& z = *Plot().GetAxis(ZcAxisZ);
        z.SetLabelAutoLayout(c.word);
        Paint();
        // The contour layout may act as if the word were automatic, but the stored setting must
        // read the same after Paint.
        EXPECT_EQ(z.GetLabelAutoLayout(), c.word) << c.type;
        ASSERT_NE(z.GetStoredLabelBlock(0), nullptr);
        EXPECT_EQ(z.GetStoredLabelBlock(0)->Layout().orientation, c.orientation) << c.type << " " << c.word;
        chart_->Release();
        chart_ = nullptr;
    }
}

// Separate contour data: elevations 10-70 in columns 0-4, contour values 100-200 in columns 5-9.
TEST_F(SurfaceCharts, OwnContourAxisTakesTheYRangeUnlessItsLevelsFollowTheContourData) {
    // The elevations are 10, 30, 50 and 70 by row. The contour values run from 105 in row 0,
    // column 5 to 184 in row 3, column 9, so the two ranges do not overlap and show which data an
    // axis was scaled from.
    std::vector<std::vector<double>> values;
    for (int32_t r = 0; r < 4; ++r) {
        values.emplace_back();
        for (int32_t c = 0; c < 10; ++c)
            values.back().push_back(c < 5 ? 10.0 + 20.0 * r : 100.0 + 25.0 * r + c);
    }
    const struct {
        int32_t automatic;
        bool fixedY;  // 0 to 50, narrower than the elevations
    } cases[] = {{0, false}, {-1, false}, {-1, true}};
    for (const auto& c : cases) {
        MakeChart(values, kContour, 320, 240);
        Desc().separateContourData = -1;
        Desc().automaticValues = c.automatic;
        ZcAxis& y = *Plot().GetAxis(ZcAxisY);
        if (c.fixedY) {
            y.SetAutoScale(0);
            ASSERT_EQ(y.SetMinimum(0.0), ZC_OK);
            ASSERT_EQ(y.SetMaximum(50.0), ZC_OK);
        }
        Paint();
        double yLow = 0.0, yHigh = 0.0;
        ZcChartPlotPainter::GetAxisRange(y, yLow, yHigh);
        double low = 0.0, high = 0.0;
        ZcChartPlotPainter::GetAxisRange(Desc().OwnAxis(), low, high);
        if (c.fixedY) {
            EXPECT_DOUBLE_EQ(yLow, 0.0);
            EXPECT_DOUBLE_EQ(yHigh, 50.0);
        } else {
            // Y must cover the highest elevation, 70, yet stay below 200, which it would reach if
            // the contour columns were scaled in with it.
            EXPECT_GE(yHigh, 70.0);
            EXPECT_LT(yHigh, 200.0);
        }
        // With automatic levels the own axis is scaled from the contour values, even when Y is
        // fixed at 0 to 50. Otherwise it must repeat Y's range exactly.
        if (c.automatic) {
            EXPECT_DOUBLE_EQ(low, 0.0);
            EXPECT_GE(high, 200.0);
        } else {
            EXPECT_DOUBLE_EQ(low, yLow);
            EXPECT_DOUBLE_EQ(high, yHigh);
        }
        chart_->Release();
        chart_ = nullptr;
    }
}

// With a pedestal and both sides facing, the skirts carry the floor axes: each floor edge is picked as
// its axis's line, each line standing on a skirt as its grid.
TEST_F(SurfaceCharts, SkirtLinesArePickedAsTheirAxisLineAndGrid) {
    Make(kSurface, 4, 5);
    Desc().baseOption = 0;
    Paint();
    auto* surface = Find<ZcSurfaceDispElement>();
    ASSERT_NE(surface, nullptr);
    zc_test::SurfaceRender render;
    surface->Draw(render, ZcRectF());
    // The walls draw their grid lines in their own planes; a skirt's stand on the floor of the box.
    const float floor = static_cast<ZcChartPlotPainter*>(Plot().GetPainter())->GetPlotBox3D()->p1.y;
    for (const int32_t id : {ZcAxisX, ZcAxisZ}) {
        ZcAxis& axis = *Plot().GetAxis(id);
        // The tag must exist before it is compared, or lines recorded with a null tag would be
        // counted as floor edges.
        ASSERT_NE(axis.GetPartTag(183), nullptr);
        size_t edges = 0, grids = 0;
        for (const auto& line : render.lines) {
            if (line.tag == axis.GetPartTag(183)) {
                ++edges;
                EXPECT_FLOAT_EQ(line.a.y, line.b.y);  // along the floor
            } else if (line.tag == axis.GetPartTag(159) && line.a.y == floor) {
                // Only grid lines that start on the floor are counted, so a skirt line has to be
                // drawn upwards from its floor end.
                ++grids;
                EXPECT_GT(line.b.y, floor);
                EXPECT_FLOAT_EQ(line.a.x, line.b.x);  // straight up
                EXPECT_FLOAT_EQ(line.a.z, line.b.z);
            }
        }
        // Each axis has exactly one floor edge, so the axis line is not drawn a second time.
        EXPECT_EQ(edges, 1u) << id;
        EXPECT_GE(grids, 2u) << id;
    }
}
