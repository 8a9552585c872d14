/*
 * Checks the base plot painter through TestPlotPainter, on a chart built by the shared host
 * fixture. Some tests call a painter on the stack directly, for code translation, box fitting and
 * scaling. Others install one in the plot, because attaching, the axis layout loop and change
 * notices work through the plot's own painter. The expected figures can be worked out by hand from
 * the inputs in each test.
 */
#include "painters/base/chart_plot_painter.h"

#include <gtest/gtest.h>

#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "graphics/render/render_driver.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/testing/chart_host.h"
#include "model/data/chart_data_source.h"
#include "model/scale/scale_interval.h"
#include "model/series/series.h"
#include "painters/base/testing/test_plot_painter.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::TestPlotPainter;

class PlotPainterTest : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeChart(400, 300));
        plot_ = chart_->GetPlot();
        ASSERT_NE(plot_, nullptr);
    }
    // The test framework runs this even when SetUp failed, so plot_ may still be null. The painter
    // is taken out while the chart still exists.
    void TearDown() override {
        if (plot_) {
            EXPECT_EQ(plot_->SetPainter(*chart_, nullptr), ZC_OK);
        }
        ChartHost::TearDown();
    }
    // A painter installed in the plot (the plot holds the reference).
    TestPlotPainter* Install(int32_t is3D = 0, int32_t basis = 4) {
        // The new painter starts with one reference, ours. The plot takes its own in SetPainter,
        // so after Release the returned pointer is good only until another painter is installed or
        // the plot lets go of it.
        auto* p = new TestPlotPainter;
        p->is3D = is3D;
        p->basis = basis;
        EXPECT_EQ(plot_->SetPainter(*chart_, p), ZC_OK);
        p->Release();
        return p;
    }

    ZcChartPlot* plot_ = nullptr;
};

// Axis and series codes translate alike for flat and 3D painters; only the plot's own codes 0, 1
// and 2 depend on the dimension. A part of another class, or no part, gives 64 whatever the code.
TEST_F(PlotPainterTest, MapChangeCode) {
    TestPlotPainter flat, deep;
    deep.is3D = -1;
    ZcAxis axis;
    ZcSeries series;
    ZcDataGrid other;
    struct Case {
        const ZcObject* part;
        int32_t code, flat, deep;
    } cases[] = {
        {&axis, 0, 4, 4},     {&axis, 1, 20, 20}, {&axis, 2, 20, 20}, {&axis, 3, 64, 64},
        {&series, 0, 4, 4},   {&series, 7, 4, 4}, {&series, 1, 2, 2}, {&series, 6, 2, 2},
        {&series, 4, 64, 64}, {plot_, 0, 64, 20}, {plot_, 2, 64, 20}, {plot_, 1, 64, 4},
        {plot_, 3, 20, 20},   {plot_, 5, 20, 20}, {plot_, 6, 64, 64}, {&other, 0, 64, 64},
        {nullptr, 0, 64, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.part ? c.part->GetClass()->name : "none") << " " << c.code);
        EXPECT_EQ(flat.MapChangeCode(c.part, c.code), c.flat);
        EXPECT_EQ(deep.MapChangeCode(c.part, c.code), c.deep);
    }
}

TEST_F(PlotPainterTest, PlotBoxKeepsTheLabelRoomFromSevenHundredTwentyTwips) {
    TestPlotPainter painter;
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    ZcRenderDriverBase& driver = *chart_->GetRenderDriver();
    ZcRectF inner({0, 0}, {5000, 5000});
    struct Case {
        float width;  // of the bounds box less the label room
        int32_t fitted;
        float x1, x2;
    } cases[] = {{720.0f, -1, 1000.0f, 1720.0f}, {719.0f, 0, 100.0f, 2419.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The 1800 added is the label room of 1000 and 800, so c.width is exactly what remains. At
        // 720 the box is 1000 to 1720; at 719 the inset of 100 on a width of 2519 gives 100 to
        // 2419.
        ZcBox3D bounds({0, 0, 0}, {c.width + 1800.0f, 3000, 500});
        ZcBox3D room({1000, 200, 0}, {800, 300, 0});
        ZcBox3D model, layout;
        EXPECT_EQ(painter.LayoutPlotBox(driver, inner, *plot_, room, model, layout, bounds), c.fitted);
        EXPECT_FLOAT_EQ(model.p1.x, c.x1);
        EXPECT_FLOAT_EQ(model.p2.x, c.x2);
        // The room has no depth, so both ways of making the box lead to the same z range, 0 to
        // 500.
        EXPECT_FLOAT_EQ(model.p1.z, c.fitted ? 0.0f : bounds.p1.z);
        EXPECT_FLOAT_EQ(model.p2.z, c.fitted ? 500.0f : bounds.p2.z);
        EXPECT_FLOAT_EQ(layout.p2.x, model.p2.x);
    }
    // The height counts the same way.
    ZcBox3D bounds({0, 0, 0}, {5000, 1219, 0});
    // The height of 1219 less 250 at each end leaves 719, one too few, although the width of 5000
    // is ample. A top or left edge at 100 shows that the inset was taken.
    ZcBox3D room({0, 250, 0}, {0, 250, 0});
    ZcBox3D model, layout;
    EXPECT_EQ(painter.LayoutPlotBox(driver, inner, *plot_, room, model, layout, bounds), 0);
    EXPECT_FLOAT_EQ(model.p1.y, 100.0f);
}

TEST_F(PlotPainterTest, AxisLayoutLoopEndsWhenNothingGrowsAndOnACap) {
    ASSERT_EQ(chart_->Layout(), ZC_OK);  // a placed plot, drivers made
    ZcRenderDriverBase& driver = *chart_->GetRenderDriver();
    const ZcRectF inner({0, 0}, {6000, 4000});

    TestPlotPainter* p = Install();
    p->growPasses = 3;
    // One painter serves all three runs, so its pass counter goes back to 0 before each.
    p->extentPasses = 0;
    ASSERT_EQ(p->SetUpAxes(driver, inner, *plot_, *chart_), ZC_OK);
    EXPECT_EQ(p->GetLayoutPasses(), 4);  // three growing passes, one quiet one

    // An edge that keeps answering "grew" stops at the cap.
    p->xyzEdges = true;
    p->extentPasses = 0;
    ASSERT_EQ(p->SetUpAxes(driver, inner, *plot_, *chart_), ZC_OK);
    EXPECT_EQ(p->GetLayoutPasses(), ZcChartPlotPainter::kMaxLayoutPasses);

    // Room that leaves no plot box takes the inset box and ends at once.
    p->xyzEdges = false;
    // The first pass still fits, because the huge room is only asked for while it measures. The
    // second pass finds no space left, takes the inset box and ends the loop although the labels
    // grew, hence two passes.
    p->roomStep = 1.0e6f;
    p->extentPasses = 0;
    ASSERT_EQ(p->SetUpAxes(driver, inner, *plot_, *chart_), ZC_OK);
    EXPECT_EQ(p->GetLayoutPasses(), 2);
}

TEST_F(PlotPainterTest, AttachGivesTheDefaultPercentBasisToAllButTheSecondaryY) {
    Install(0, 4);
    ZcAxis* y2 = plot_->GetAxis(ZcAxisY2);
    // The secondary Y axis gets a basis that neither painter uses, so a value written by the
    // second Install would show.
    y2->SetPercentBasis(3);
    Install(0, 0);
    for (int32_t id : {ZcAxisX, ZcAxisY, ZcAxisZ}) EXPECT_EQ(plot_->GetAxis(id)->GetPercentBasis(), 0) << id;
    EXPECT_EQ(y2->GetPercentBasis(), 3);
    // The same basis again leaves the axes alone.
    plot_->GetAxis(ZcAxisX)->SetPercentBasis(2);
    Install(0, 0);
    EXPECT_EQ(plot_->GetAxis(ZcAxisX)->GetPercentBasis(), 2);
}

TEST_F(PlotPainterTest, RotationKeptBelowTheLargestAngle) {
    Install();
    plot_->View().mode = ZcViewOblique;  // the largest angle becomes a quarter turn
    // With a largest angle of 90, 135 loses one turn of 90 and gives 45, and -30 gains one and
    // gives 60. In perspective the turn is 360, so -30 becomes 330.
    EXPECT_FLOAT_EQ(plot_->NormalizeRotation(135.0f), 45.0f);
    EXPECT_FLOAT_EQ(plot_->NormalizeRotation(-30.0f), 60.0f);
    plot_->View().mode = ZcViewPerspective;
    EXPECT_FLOAT_EQ(plot_->NormalizeRotation(-30.0f), 330.0f);
}

TEST_F(PlotPainterTest, PointLabelScaleIsTheShareOfTheLargerEnd) {
    ZcAxis axis;
    auto* painter = new ZcAxisPainter;
    auto* interval = new ZcScaleInterval;
    interval->SetMin(-50.0);
    interval->SetMax(200.0);
    painter->SetInterval(interval);
    interval->Release();
    axis.SetPainter(painter);
    painter->Release();
    // The larger of -50 and 200 is 200, so 100 gives 0.5. Once the axis is a percent axis, the
    // same value comes back undivided.
    EXPECT_DOUBLE_EQ(ZcChartPlotPainter::PointLabelScale(axis, 100.0), 0.5);
    axis.SetScaleType(ZcAxisScalePercent);
    EXPECT_DOUBLE_EQ(ZcChartPlotPainter::PointLabelScale(axis, 100.0), 100.0);
    // Without a painter the stored ends count; both 0 leave the value.
    ZcAxis bare;
    EXPECT_DOUBLE_EQ(ZcChartPlotPainter::PointLabelScale(bare, 7.0), 7.0);
}

TEST_F(PlotPainterTest, XValueColumnWidensAnAutomaticXScale) {
    TestPlotPainter painter;
    const double values[] = {4.0, -2.5, 9.0, 1.0};
    // The values are out of order and include a negative one, so the expected range of -2.5 to 9
    // cannot come from the first and last rows or from a start at 0.
    for (int32_t row = 0; row < 4; ++row) {
        auto* v = new ZcDouble(values[row]);
        ASSERT_EQ(grid_->SetData(row, 1, v), ZC_OK);
        v->Release();
    }
    ASSERT_EQ(grid_->SetData(4, 1, nullptr), ZC_OK);  // a missing cell widens nothing
    ZcAxis* x = plot_->GetAxis(ZcAxisX);
    auto* axisPainter = new ZcAxisPainter;
    auto* interval = new ZcScaleInterval;
    axisPainter->SetInterval(interval);
    interval->Release();
    x->SetPainter(axisPainter);
    axisPainter->Release();
    ZcChartDataSource& source = *chart_->GetDataSource();
    plot_->xValueColumn = -1;
    ASSERT_EQ(painter.ScaleAxes(*chart_, *plot_, source, chart_->DrawableSeries()), ZC_OK);
    // Without a value column the X axis is marked as having no data. The next run, with column 1,
    // must clear that mark as well as set the range.
    EXPECT_EQ(x->GetNoData(), kZcTrue);
    plot_->xValueColumn = 1;
    ASSERT_EQ(painter.ScaleAxes(*chart_, *plot_, source, chart_->DrawableSeries()), ZC_OK);
    EXPECT_EQ(x->GetNoData(), 0);
    // The interval is still alive after the Release above: its painter holds it, and the X axis
    // holds the painter.
    EXPECT_DOUBLE_EQ(interval->GetMinimum(), -2.5);
    EXPECT_DOUBLE_EQ(interval->GetMaximum(), 9.0);
    // A column beyond the series is no column.
    plot_->xValueColumn = 9;
    EXPECT_EQ(painter.ScaleAxes(*chart_, *plot_, source, chart_->DrawableSeries()), ZC_OK);
}

// The getters give the address of a member box only while Is3D() is non-zero, so a caller can take
// null to mean a flat painter.
TEST_F(PlotPainterTest, FlatPainterHasNoBoxes) {
    TestPlotPainter flat, deep;
    deep.is3D = -1;
    EXPECT_EQ(flat.GetPlotBox3D(), nullptr);
    EXPECT_EQ(flat.GetModelBox(), nullptr);
    EXPECT_EQ(flat.GetBoundsBox(), nullptr);
    EXPECT_NE(deep.GetPlotBox3D(), nullptr);
    EXPECT_NE(deep.GetModelBox(), nullptr);
    EXPECT_NE(deep.GetBoundsBox(), nullptr);
}

TEST_F(PlotPainterTest, PlotPassesChangesOnInThePaintersTerms) {
    struct Listener : ZcObject {
        // No translated code in these tests is -1, so it stands for not having been told anything.
        int32_t last = -1;
        ZcObject* NewInstance() const override { return nullptr; }
        void Update(ZcObject*, int32_t code, ZcNoticeData) override { last = code; }
    } listener;
    EXPECT_EQ(listener.Attach(plot_), ZC_OK);
    plot_->Update(plot_->GetAxis(ZcAxisX), 1, 0);
    EXPECT_EQ(listener.last, -1);  // no painter: nothing
    Install();
    plot_->Update(plot_->GetAxis(ZcAxisX), 1, 0);
    // The listener sees 20, the painter's translation of axis code 1, and not the 1 that was sent.
    EXPECT_EQ(listener.last, 20);
    // The listener is a local object, so it leaves the plot before it goes out of scope.
    listener.Detach(plot_);
}

}  // namespace
