/*
 * Lays out polar (17) and radar (18) charts and checks what their painters draw. The fixture's own
 * driver borrows the view of the laid-out chart and records the drawing calls, which the tests
 * then count or inspect. LayOut has to run after a plot setting is changed and before anything is
 * drawn, since it passes the settings on and discards earlier recordings. The other tests compare
 * axis intervals, positions and change codes directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/objects/string.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_plane.h"
#include "model/data/chart_data_source.h"
#include "painters/axes/polar_axis.h"
#include "painters/axes/value_polar_axis.h"
#include "painters/plots/polar_plot_p.h"
#include "painters/plots/testing/plot_chart_p.h"

namespace {

using zc_test::DrawCall;

class PolarPlots : public zc_test::PlotChart {
  protected:
    // The chart laid out as the type, and a recording driver sharing its view.
    void LayOut(int32_t type) {
        Type<ZcPolar2dPlot>(type);
        // Tests write the plot's fields directly, which tells nobody, so the change is announced
        // by hand before the layout.
        plot_->NotifyDependents(7, 0);  // the plot's polar settings changed
        ASSERT_EQ(chart_->Layout(), ZC_OK);
        // With the chart's view, points projected through this driver agree with the layout just
        // made.
        render_.ShareView(*chart_->GetRenderDriver());
        target_.Take();
    }
    // Take empties the recording, so calls of other kinds are lost here too. A test that needs two
    // kinds from one drawing must call Take itself.
    std::vector<DrawCall> Calls(const char* op) {
        std::vector<DrawCall> out;
        for (const DrawCall& c : target_.Take())
            if (c.op == op) out.push_back(c);
        return out;
    }
    std::vector<std::string> LabelTexts() {
        Axis(ZcAxisX).DrawLabels(render_, chart_->GetDataSource());
        std::vector<std::string> out;
        for (const DrawCall& c : Calls("text")) out.push_back(c.text);
        return out;
    }
    ZcPolarAxis& AnglePainter() { return *static_cast<ZcPolarAxis*>(Axis(ZcAxisX).GetPainter()); }

    // Declared before the render driver, which keeps working on its address: members are built in
    // this order and destroyed in reverse.
    zc_test::RecordingDisplayDriver target_;
    ZcRenderDriver render_{nullptr, &target_};
};

TEST_F(PolarPlots, DefaultsGiveFourSpokesMinorSpokesEveryThirtyDegreesAndTwelveLabels) {
    LayOut(17);
    ASSERT_TRUE(Axis(ZcAxisX).GetPainter()->IsKindOf(&ZcPolarAxis::ClassInfo));
    ASSERT_TRUE(Axis(ZcAxisY).GetPainter()->IsKindOf(&ZcValuePolarAxis::ClassInfo));
    EXPECT_EQ(Interval(ZcAxisX).GetDivisionCount(), 4);
    EXPECT_EQ(Interval(ZcAxisX).GetMinorCount(), 3);
    // Four divisions of three steps make twelve steps around the circle, and 360 / 12 is 30
    // degrees. Each step carries one label.
    EXPECT_FLOAT_EQ(Axis(ZcAxisX).Geometry().divisionLength, 30.0f);

    const std::vector<std::string> labels = LabelTexts();
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels[1], "30");

    // Two minor spokes in each of the four sectors, from the first ring to the outer circle.
    Axis(ZcAxisX).DrawGridLines(render_);
    const std::vector<DrawCall> spokes = Calls("poly");
    // Of the three steps in a sector one falls on a major spoke, which leaves two minor ones: 4 *
    // 2 = 8.
    EXPECT_EQ(spokes.size(), 8u);
    // The radius axis draws the four major spokes: with tick style 0 nothing but the lines.
    Axis(ZcAxisY).SetTickStyle(0);
    Axis(ZcAxisY).DrawLineAndTicks(render_);
    EXPECT_EQ(Calls("poly").size(), 4u);
    // Any other style gives every tick but the centre the same crossing mark.
    size_t marked = 0;
    for (int32_t style : {1, 2, 3}) {
        SCOPED_TRACE(style);
        Axis(ZcAxisY).SetTickStyle(style);
        Axis(ZcAxisY).DrawLineAndTicks(render_);
        const size_t n = Calls("poly").size();
        EXPECT_GT(n, 4u);
        // The first style only sets the count that the other two must match.
        if (marked) {
            EXPECT_EQ(n, marked);
        }
        marked = n;
    }
    // A ring at every tick of the radius.
    Axis(ZcAxisY).DrawGridLines(render_);
    EXPECT_GE(Calls("ellipse").size(), 2u);

    // In radians the same angles.
    plot_->angleUnit = 1;
    LayOut(17);
    const std::vector<std::string> radians = LabelTexts();
    ASSERT_EQ(radians.size(), 12u);
    // 30 degrees are about 0.5236 radians; comparing five characters leaves the number of further
    // digits open.
    EXPECT_EQ(radians[1].substr(0, 5), "0.523");
}

TEST_F(PolarPlots, ClockwiseLabelsRunClockwiseFromTheStart) {
    for (int32_t clockwise : {-1, 0}) {
        SCOPED_TRACE(clockwise);
        plot_->clockwise = clockwise;
        // 90 degrees points straight up, so the next label lies clearly left or right of the
        // centre and the sign of its x offset tells the direction.
        plot_->startingAngle = 90.0f;
        LayOut(17);
        Axis(ZcAxisX).DrawLabels(render_, chart_->GetDataSource());
        const std::vector<DrawCall> texts = Calls("text");
        ASSERT_EQ(texts.size(), 12u);
        // "0" stands above the centre, "30" to its right when clockwise and to its left otherwise.
        const ZcPointF centre = ZcProjectPoint(render_, {0.0f, 0.0f, 0.0f});
        EXPECT_EQ(texts[1].text, "30");
        EXPECT_EQ(texts[1].at.x > centre.x, clockwise != 0);
    }
}

TEST_F(PolarPlots, RadarPutsOneLabelPerCategoryEvenlyAround) {
    LayOut(18);
    ASSERT_TRUE(Axis(ZcAxisX).GetPainter()->IsKindOf(&ZcRadarAxis::ClassInfo));
    // The five categories of the test data share the circle: 360 / 5 = 72 degrees.
    EXPECT_FLOAT_EQ(Axis(ZcAxisX).Geometry().divisionLength, 72.0f);
    const std::vector<std::string> labels = LabelTexts();
    ASSERT_EQ(labels.size(), 5u);
    for (int32_t i = 0; i < 5; ++i) {
        ZcString name;
        EXPECT_EQ(chart_->GetDataSource()->GetPointName(i, name, 0), ZC_OK);
        EXPECT_EQ(labels[static_cast<size_t>(i)], name.CStr());
        // Category 0 points up and later ones go clockwise. The angle is not wrapped: category 4
        // lies at 90 - 288 = -198.
        EXPECT_FLOAT_EQ(ZcPolarAxis::CategoryAngleOf(Axis(ZcAxisX), i),
                        90.0f - 72.0f * static_cast<float>(i));
    }
    EXPECT_EQ(Axis(ZcAxisX).GetPainter()->ShowsTitle(), 0);
    EXPECT_EQ(Axis(ZcAxisY).GetPainter()->ShowsTitle(), 0);
}

TEST_F(PolarPlots, RadarWithoutCategoriesDrawsNoLabelsAndOneSpoke) {
    LayOut(18);
    // A chart without points is never laid out: the painter is set up over an empty source by hand.
    auto* grid = new ZcDataGrid;
    ASSERT_EQ(grid->SetDimensions(1, 1, 0, 2), ZC_OK);
    chart_->SetDataGrid(grid);
    // The chart has been handed the grid, so the test gives up its own reference.
    grid->Release();
    ASSERT_EQ(chart_->GetDataSource()->GetPointCount(), 0);
    ZcAxisPlace place;
    EXPECT_EQ(Axis(ZcAxisX).SetupFromPlot(render_, chart_->GetDataSource(), place, -1, -1), ZC_OK);
    // No categories means nothing to divide the circle by; the step must come out as 0 and not as
    // an infinity.
    EXPECT_FLOAT_EQ(Axis(ZcAxisX).Geometry().divisionLength, 0.0f);
    EXPECT_TRUE(LabelTexts().empty());
    Axis(ZcAxisY).SetTickStyle(0);
    Axis(ZcAxisY).DrawLineAndTicks(render_);
    EXPECT_EQ(Calls("poly").size(), 1u);
}

TEST_F(PolarPlots, AFixedNegativeRadiusMinimumStartsAtTheCentre) {
    Type<ZcPolar2dPlot>(17);
    ZcAxis& radius = Axis(ZcAxisY);
    radius.SetAutoScale(0);
    EXPECT_EQ(radius.SetMinimum(-3.0), ZC_OK);
    // The negative side reaches 3 and the maximum is 6, so the reset only has to lift the minimum
    // to 0.
    EXPECT_EQ(radius.SetMaximum(6.0), ZC_OK);
    LayOut(17);
    EXPECT_DOUBLE_EQ(radius.GetMinimum(), 0.0);
    EXPECT_DOUBLE_EQ(Interval(ZcAxisY).GetMinimum(), 0.0);
    // -2 lies as far out as 2, on the other side of the centre.
    const ZcAxisPainter& p = *radius.GetPainter();
    EXPECT_GT(p.ValueToPosition(radius, 2.0), 0.0f);
    EXPECT_FLOAT_EQ(p.ValueToPosition(radius, -2.0), -p.ValueToPosition(radius, 2.0));
}

TEST_F(PolarPlots, AZeroAngleStepDrawsNoLabels) {
    LayOut(17);
    // Written after the layout, which would otherwise compute the step again. Steps of zero would
    // never get round the circle, so no label may be drawn.
    Axis(ZcAxisX).Geometry().divisionLength = 0.0f;
    EXPECT_TRUE(LabelTexts().empty());
}

TEST_F(PolarPlots, PlotSettingsRelayByChartType) {
    ZcAxis& axis = Axis(ZcAxisX);
    struct Case {
        int32_t type;
        const ZcObject* part;
        int32_t code, expected;
    } cases[] = {
        {17, plot_, 6, 20}, {17, plot_, 7, 20}, {17, plot_, 8, 4},  {17, plot_, 3, 64}, {17, &axis, 2, 20},
        {18, plot_, 6, 20}, {18, plot_, 7, 20}, {18, plot_, 8, 64}, {18, plot_, 0, 64}, {18, &axis, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.code);
        EXPECT_EQ(Type<ZcPolar2dPlot>(c.type).MapChangeCode(c.part, c.code), c.expected);
    }
}

TEST_F(PolarPlots, PlotAreaIsACircleOfTheRadiusThenTheGrid) {
    plot_->wallBrush = ZcBrush(ZcColor(0, 0, 255));
    LayOut(17);
    auto& painter = *static_cast<ZcPolar2dPlot*>(plot_->GetPainter());
    painter.DrawPlotArea(render_, *chart_, *plot_);
    // The whole recording is taken at once because the order matters: the filled circle must be
    // the first call, or it would cover the grid.
    const std::vector<DrawCall> calls = target_.Take();
    ASSERT_FALSE(calls.empty());
    ASSERT_EQ(calls[0].op, "ellipse");
    EXPECT_EQ(calls[0].brush.fillColor.red, 0);
    EXPECT_EQ(calls[0].brush.fillColor.blue, 255);
    const float r = Axis(ZcAxisY).Geometry().length;
    EXPECT_GT(r, 0.0f);
    ZcPointFList ends;
    painter.GetPlotAreaHandlePoints(render_, *plot_, ends);
    ASSERT_EQ(ends.Count(), 4u);
    // The circle's four diameter ends, as wide as it is tall on the device.
    EXPECT_NEAR(ends[2].x - ends[3].x, ends[1].y - ends[0].y, 2.0f);
    EXPECT_NEAR(calls[0].ellipse.radii.x * 2.0f, ends[2].x - ends[3].x, 2.0f);
}

}  // namespace
