#include <gtest/gtest.h>

#include <algorithm>

#include "framework/objects/integer.h"
#include "model/chart/testing/chart_host.h"
#include "model/series/series.h"
#include "painters/base/chart_plot_painter.h"
#include "painters/plots/testing/plot_chart_p.h"
#include "painters/plots/xlabeled_3d_plot.h"
#include "painters/plots/xy_plot_p.h"

namespace {

class ValuePlots : public zc_test::PlotChart {
  protected:
    const ZcRectF inner_{{0, 0}, {9600, 7200}};
};

TEST_F(ValuePlots, UniformAxesGiveTheBoxTheRangesProportions) {
    struct Case {
        double x, y;
        float ratio;  // width over height; 0: the base layout's box
    };
    const Case cases[] = {{100.0, 10.0, 10.0f}, {10.0, 10.0, 1.0f}, {5.0, 20.0, 0.25f}, {0.0, 0.0, 0.0f}};
    ZcXYPlot& painter = Type<ZcXYPlot>(16);
    ASSERT_EQ(painter.GetUniformAxes(*plot_), plot_->uniformAxes);
    EXPECT_TRUE(painter.IsKindOf(&ZcXLabeled2dPlot::ClassInfo));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        SetRange(ZcAxisX, 0.0, c.x);
        SetRange(ZcAxisY, 0.0, c.y);
        ZcBox3D room, model, layout;
        ZcBox3D bounds({0, 0, 0}, {9000, 6000, 1});
        const ZcBox3D before = bounds;
        static_cast<void>(painter.LayoutPlotBox(render_, inner_, *plot_, room, model, layout, bounds));
        const float w = model.p2.x - model.p1.x;
        const float h = model.p2.y - model.p1.y;
        if (c.ratio == 0.0f) {
            // No range on either axis: nothing to divide by, the bounds box stands.
            EXPECT_FLOAT_EQ(w, before.p2.x - before.p1.x);
            EXPECT_FLOAT_EQ(h, before.p2.y - before.p1.y);
            continue;
        }
        EXPECT_NEAR(w / h, c.ratio, c.ratio * 1e-4f);
    }
}

// A small XY chart whose layout takes several passes, led by the room its X labels take below the plot.
class SmallXYChart : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeChart(300, 200));
        const int32_t values[5][4] = {
            {38, 3, 96, 27}, {93, 94, 48, 77}, {77, 11, 82, 39}, {73, 41, 57, 21}, {22, 9, 47, 74}};
        for (int32_t r = 0; r < 5; ++r)
            for (int32_t c = 0; c < 4; ++c) {
                auto* value = new ZcInteger(values[r][c]);
                ASSERT_EQ(grid_->SetData(r, c, value), ZC_OK);
                value->Release();
            }
    }
    float Length(int32_t id) const { return chart_->GetPlot()->GetAxis(id)->Geometry().length; }
};

// Where the value axes cross is found afresh in every layout, not from the plot box an earlier layout
// left: laying the chart out again gives the axes of its first layout.
TEST_F(SmallXYChart, LayingOutAgainKeepsTheAxes) {
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    chart_->SetChartType(16);
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    const float x = Length(ZcAxisX), y = Length(ZcAxisY);
    chart_->GetPlot()->Unplace();
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    EXPECT_FLOAT_EQ(Length(ZcAxisX), x);
    EXPECT_FLOAT_EQ(Length(ZcAxisY), y);
}

// With uniform axes a data unit spans the same length on both axes once the layout ends, also when its
// last pass rescales an axis after the box was fitted (the X labels of this chart need a coarser scale).
TEST_F(SmallXYChart, UniformAxesEndWithEqualUnits) {
    chart_->SetChartType(16);
    ASSERT_TRUE(chart_->GetPlot()->uniformAxes);
    ASSERT_EQ(chart_->Layout(), ZC_OK);
    double extent[2] = {};
    for (const int32_t i : {0, 1}) {
        double low = 0.0, high = 0.0;
        ZcChartPlotPainter::GetAxisRange(*chart_->GetPlot()->GetAxis(i ? ZcAxisY : ZcAxisX), low, high);
        extent[i] = high - low;
        ASSERT_GT(extent[i], 0.0);
    }
    // Within a twip over the longer range.
    const double longer = std::max(extent[0], extent[1]);
    const float x = Length(ZcAxisX), y = Length(ZcAxisY);
    EXPECT_NEAR(x / extent[0] * longer, y / extent[1] * longer, 1.0)
        << "X " << extent[0] << " over " << x << ", Y " << extent[1] << " over " << y;
    // The passes settle before the cap.
    const auto* painter = static_cast<const ZcXYPlot*>(chart_->GetPlot()->GetPainter());
    EXPECT_LT(painter->GetLayoutPasses(), ZcChartPlotPainter::kMaxLayoutPasses);
}

TEST_F(ValuePlots, PlotSettingsRelayOutOnlyTheBubbleSize) {
    ZcAxis& axis = Axis(ZcAxisX);
    struct Case {
        int32_t type;
        const ZcObject* part;
        int32_t code, expected;
    } cases[] = {
        {16, plot_, 1, 64},  {16, plot_, 11, 64}, {16, &axis, 1, 20}, {19, plot_, 11, 20},
        {19, plot_, 10, 20}, {19, plot_, 3, 64},  {19, &axis, 2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.code);
        EXPECT_EQ(Type<ZcXYPlot>(c.type).MapChangeCode(c.part, c.code), c.expected);
    }
}

TEST_F(ValuePlots, BubblesWidenAutomaticScalesByTheirSize) {
    struct Case {
        float ratio;
        double xDelta, yDelta;
    };
    // 4000 x 3000: the bubble is the ratio of 3000, in data units of what each side keeps for 0-100 once
    // both margins are taken (at least half the side).
    const Case cases[] = {{0.25f, 30.0, 50.0}, {0.9f, 75.0, 100.0}, {-1.0f, 0.0, 0.0}};
    auto& painter = Type<ZcBubble2dPlot>(19);
    plot_->uniformAxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        plot_->bubbleRatio = c.ratio;
        SetRange(ZcAxisX, 0.0, 100.0);
        SetRange(ZcAxisY, 0.0, 100.0);
        ZcBox3D room, model, layout, bounds;
        ASSERT_EQ(painter.SetUpView(render_, inner_, *chart_, *plot_, room, model, layout, bounds), ZC_OK);
        for (int pass = 0; pass < 2; ++pass) {  // each pass widens from the same range
            bounds = ZcBox3D({0, 0, 0}, {4000, 3000, 1});
            static_cast<void>(painter.LayoutPlotBox(render_, inner_, *plot_, room, model, layout, bounds));
            EXPECT_DOUBLE_EQ(Interval(ZcAxisX).GetMinimum(), -c.xDelta);
            EXPECT_DOUBLE_EQ(Interval(ZcAxisX).GetMaximum(), 100.0 + c.xDelta);
            EXPECT_DOUBLE_EQ(Interval(ZcAxisY).GetMaximum(), 100.0 + c.yDelta);
        }
    }
}

TEST_F(ValuePlots, AFixedScaleIsNotWidened) {
    auto& painter = Type<ZcBubble2dPlot>(19);
    plot_->uniformAxes = 0;
    plot_->bubbleRatio = 0.25f;
    Axis(ZcAxisX).SetAutoScale(0);
    EXPECT_EQ(painter.ResetAxes(*plot_), ZC_OK);
    SetRange(ZcAxisX, 0.0, 100.0);
    SetRange(ZcAxisY, 0.0, 100.0);
    ZcBox3D room, model, layout, bounds;
    EXPECT_EQ(painter.SetUpView(render_, inner_, *chart_, *plot_, room, model, layout, bounds), ZC_OK);
    bounds = ZcBox3D({0, 0, 0}, {4000, 3000, 1});
    static_cast<void>(painter.LayoutPlotBox(render_, inner_, *plot_, room, model, layout, bounds));
    EXPECT_DOUBLE_EQ(Interval(ZcAxisX).GetMaximum(), 100.0);
    EXPECT_DOUBLE_EQ(Interval(ZcAxisY).GetMaximum(), 150.0);
}

TEST_F(ValuePlots, ScatterTurnsEveryMarkerOnAndKeepsThemOn) {
    ZcArray& series = chart_->Series();
    ASSERT_GT(series.GetSize(), 0);
    const auto each = [&](auto f) {
        for (int32_t i = 0; i < series.GetSize(); ++i) f(*static_cast<ZcSeries*>(series.GetAtIndex(i)));
    };
    each([](ZcSeries& s) { EXPECT_EQ(s.SetPointMarkersAndLines(-1, 0), ZC_OK); });
    chart_->SetChartType(25);
    each([](ZcSeries& s) { EXPECT_NE(s.GetPointMarkersAndLines(-1), 0); });
    chart_->SetChartType(1);
    each([](ZcSeries& s) { EXPECT_NE(s.GetPointMarkersAndLines(-1), 0); });
}

TEST_F(ValuePlots, ScatterBoxTakesTheRatiosOrTheUniformRanges) {
    auto& painter = Type<ZcScatter3dPlot>(25);
    Axis(ZcAxisZ).Geometry().edgeDirection = 2;
    plot_->ratio1 = 2.0f;
    plot_->ratio2 = 0.5f;
    SetRange(ZcAxisX, 0.0, 100.0);
    SetRange(ZcAxisY, 0.0, 50.0);
    SetRange(ZcAxisZ, 0.0, 25.0);
    ZcBox3D room, model, layout, bounds;
    plot_->uniformAxes = 0;
    EXPECT_EQ(painter.SetUpView(render_, inner_, *chart_, *plot_, room, model, layout, bounds), ZC_OK);
    EXPECT_FLOAT_EQ(model.p2.x, 2.0f);
    EXPECT_FLOAT_EQ(model.p2.y, 1.0f);
    EXPECT_FLOAT_EQ(model.p2.z, 0.5f);

    plot_->uniformAxes = -1;
    EXPECT_EQ(painter.SetUpView(render_, inner_, *chart_, *plot_, room, model, layout, bounds), ZC_OK);
    ASSERT_EQ(painter.LayoutPlotBox(render_, inner_, *plot_, room, model, layout, bounds), -1);
    const ZcPoint3D side = model.p2 - model.p1;
    EXPECT_NEAR(side.x / side.y, 2.0f, 1e-3f);
    EXPECT_NEAR(side.y / side.z, 2.0f, 1e-3f);
}

TEST_F(ValuePlots, XYZAxesCrossAtTheirClampedValuesWithoutBaseOrWalls) {
    auto& painter = Type<ZcXYZ3dPlot>(26);
    EXPECT_EQ(painter.HasWalls(), 0);
    EXPECT_EQ(painter.CreateBaseElement(*chart_, *plot_), nullptr);
    plot_->wallThickness = 100.0f;
    for (int32_t id : {ZcAxisX, ZcAxisY, ZcAxisZ}) Axis(id).Geometry().edgeDirection = id == ZcAxisZ ? 2 : id;
    Axis(ZcAxisZ).Geometry().signs[0] = -1;  // along z towards the back, as its plane draws
    SetRange(ZcAxisX, 0.0, 100.0);
    SetRange(ZcAxisY, 0.0, 10.0);
    SetRange(ZcAxisZ, 0.0, 50.0);
    EXPECT_EQ(Axis(ZcAxisX).SetCrossing(0, 1000.0), ZC_OK);  // beyond the maximum
    EXPECT_EQ(Axis(ZcAxisY).SetCrossing(0, 5.0), ZC_OK);
    EXPECT_EQ(Axis(ZcAxisZ).SetCrossing(0, -7.0), ZC_OK);  // below the minimum
    ZcBox3D room, model, layout, bounds;
    EXPECT_EQ(painter.SetUpView(render_, inner_, *chart_, *plot_, room, model, layout, bounds), ZC_OK);
    EXPECT_FLOAT_EQ(room.p1.y, 0.0f);
    EXPECT_FLOAT_EQ(room.p2.z, 0.0f);
    EXPECT_EQ(Axis(ZcAxisX).GetCrossingAxis(), nullptr);
    static_cast<void>(painter.LayoutPlotBox(render_, inner_, *plot_, room, model, layout, bounds));
    const ZcPoint3D& o = painter.GetOrigin();
    EXPECT_FLOAT_EQ(o.x, model.p2.x);
    EXPECT_NEAR(o.y, (model.p1.y + model.p2.y) / 2.0f, 1e-2f);
    EXPECT_FLOAT_EQ(o.z, model.p1.z);
    EXPECT_FLOAT_EQ(layout.p2.z, model.p2.z);  // no wall room
    // An axis that runs back from the high side: its minimum lies there.
    Axis(ZcAxisZ).Geometry().signs[0] = 1;
    static_cast<void>(painter.LayoutPlotBox(render_, inner_, *plot_, room, model, layout, bounds));
    EXPECT_FLOAT_EQ(painter.GetOrigin().z, model.p2.z);
    EXPECT_EQ(painter.ResetAxes(*plot_), ZC_OK);
    EXPECT_FLOAT_EQ(painter.GetOrigin().x, 0.0f);
}

}  // namespace
