// The bar family: widths and offsets, stacking, two-value and gantt bars, dates, the 3D depth row and
// the base-face flip.
#include "methods/bars/bar3d_method.h"

#include <gtest/gtest.h>

#include <vector>

#include "methods/bars/bar3d_element.h"
#include "methods/bars/gantt_method.h"
#include "methods/testing/method_doubles.h"

namespace {

using zc_test::FakeAxis;
using zc_test::FakeChart;
using zc_test::FakeData;
using zc_test::FakePlot;
using zc_test::FakeSeries;

// Each expected width is the category width over the bars, the gaps between them and the cluster
// gap, counted in bar widths, with zero series taken as one. For three bars that is 100 / (3 + 2 *
// 0.5 + 1) = 20. The bars and inner gaps span 80, so place 0 starts at -40, and each place adds 20
// * 1.5 = 30, giving -10 and 20. With two bars, spacing -1 and gap 0 the divisor is 1 and the step
// is 0, so both bars are 100 wide and cover each other from -50.
TEST(BarWidth, ClusterRule) {
    struct Case {
        int32_t n;
        float spacing, gap;
        int32_t place;
        bool reversed, categories;
        float width, offset;
    } cases[] = {
        {3, 0.5f, 1.0f, 0, false, true, 20.0f, -40.0f},
        {3, 0.5f, 1.0f, 1, false, true, 20.0f, -10.0f},
        {3, 0.5f, 1.0f, 2, false, true, 20.0f, 20.0f},
        {3, 0.5f, 1.0f, 0, true, true, 20.0f, 20.0f},  // a reversed X axis mirrors the cluster
        {3, 0.5f, 1.0f, 2, true, true, 20.0f, -40.0f},
        {0, 0.5f, 1.0f, 0, false, true, 50.0f, -25.0f},  // no clustered series: room for one bar
        {1, 0.5f, 1.0f, 0, false, false, 50.0f, 0.0f},   // a value X axis: the reference is W * gap
        {2, -1.0f, 0.0f, 1, false, true, 100.0f, -50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.spacing << " " << c.place << " " << c.reversed);
        FakeAxis x{0, 0, 100.0f, 4};
        // Scale kind 0 is the category axis and 1 the value axis; for the same width of 50 the
        // first expects offset -25 and the second 0.
        x.scaleKind = c.categories ? 0 : 1;
        if (c.reversed) x.sign1 = -1;
        FakePlot plot;
        plot.axes[0] = &x;
        plot.barSpacing = c.spacing;
        plot.clusterGap = c.gap;
        FakeChart chart;
        chart.clusterCount = c.n;
        FakeSeries series;
        series.clusterPlace = c.place;
        zc_test::RecordingDisplayDriver driver;
        ZcBar2dMethod m;
        m.ComputeBarWidth(driver, chart, plot, series);
        EXPECT_FLOAT_EQ(m.barWidth, c.width);
        EXPECT_FLOAT_EQ(m.barOffset, c.offset);
    }
}

// The width of 50 is 100 / (1 + 1), one bar plus its gap, and the offset is minus half of it, so
// the bar reaches from -25 to 25 around the category position. A gap of -1 brings the divisor to
// 0.
TEST(BarWidth, ThreeDRuleCentresTheBar) {
    FakeAxis x{0, 0, 100.0f, 4};
    FakePlot plot;
    plot.axes[0] = &x;
    FakeChart chart;
    FakeSeries series;
    zc_test::RecordingDisplayDriver driver;
    ZcBar3dMethod m;
    m.ComputeBarWidth(driver, chart, plot, series);
    EXPECT_FLOAT_EQ(m.barWidth, 50.0f);
    EXPECT_FLOAT_EQ(m.barOffset, -25.0f);
    plot.clusterGap = -1.0f;  // no room at all: no width rather than a division by zero
    m.ComputeBarWidth(driver, chart, plot, series);
    EXPECT_FLOAT_EQ(m.barWidth, 0.0f);
}

// A 2D bar chart: X across (100 per category), Y up the value range -100..100 mapped to 0..200.
struct BarChart : testing::Test {
    // With minimum -100 and scale 1 a value v lies at v + 100 on Y, which is how to read the box
    // numbers in the tests: 10 becomes 110. Both series share one stack, so the second build
    // continues from the totals the first one left. Tests that want bars outside the stack set the
    // pointer to null.
    BarChart() {
        y.minimum = -100.0;
        y.maximum = 100.0;
        y.scale = 1.0;
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        chart.data = &data;
        chart.clusterCount = 1;
        for (FakeSeries* s : {&a, &b}) {
            s->stack = &stack;
            chart.drawnSeries.push_back(s);
        }
        b.firstColumn = 1;
        b.stackOrder = 1;
    }

    // Every bar element in tree order.
    std::vector<const ZcBar3dElement*> Bars() const {
        std::vector<const ZcBar3dElement*> out;
        ZcPosition pos = nullptr;
        // The cast below is unchecked, so it relies on the chart's tree holding nothing but bar
        // elements at its top level.
        for (ZcObject* o = chart.tree.GetHead(&pos); o; o = chart.tree.GetNext(&pos))
            out.push_back(static_cast<const ZcBar3dElement*>(o));
        return out;
    }
    // Returns the first match in tree order, or null when the point has no bar, which is how a
    // skipped point shows.
    const ZcBar3dElement* BarOf(const FakeSeries& s, int32_t point) const {
        for (const ZcBar3dElement* e : Bars())
            if (e->GetSeries() == &s && e->GetPointIndex() == point) return e;
        return nullptr;
    }
    // The series must know its method before the build. An absolute of 0 keeps the signs of the
    // values, and 1 stacks their sizes.
    void Build(ZcBar3dMethod& m, FakeSeries& s, int32_t absolute = 0) {
        s.method = &m;
        m.BuildElements(driver, plot, chart, s, absolute);
    }

    FakeAxis x{0, 0, 100.0f, 2};
    FakeAxis y{1, 1, 100.0f, 1};
    FakePlot plot;
    FakeData data;
    ZcMethodStack stack;
    FakeSeries a, b;
    zc_test::RecordingDisplayDriver driver;
    FakeChart chart;  // last: its elements hold the series and the data
};

TEST_F(BarChart, PositiveAndNegativeValuesStackOnTheirOwnTotals) {
    data.rows = {{10.0, 20.0}, {-5.0, -10.0}};
    ZcBar2dMethod ma, mb;
    // A has to be built before B, because B's bars start where A's totals end.
    Build(ma, a);
    Build(mb, b);
    const ZcBar3dElement* b0 = BarOf(b, 0);
    const ZcBar3dElement* b1 = BarOf(b, 1);
    ASSERT_TRUE(b0 && b1);
    EXPECT_FLOAT_EQ(b0->GetBox().p1.y, 110.0f);  // from A's 10 to 30
    EXPECT_FLOAT_EQ(b0->GetBox().p2.y, 130.0f);
    EXPECT_FLOAT_EQ(b0->GetBox().p1.x, -25.0f);
    EXPECT_FLOAT_EQ(b0->GetBox().p2.x, 25.0f);
    EXPECT_EQ(b0->GetTowardsMinimum(), 0);
    EXPECT_FLOAT_EQ(b1->GetBox().p1.y, 85.0f);  // from A's -5 down to -15
    EXPECT_FLOAT_EQ(b1->GetBox().p2.y, 95.0f);
    EXPECT_EQ(b1->GetTowardsMinimum(), -1);
    EXPECT_EQ(b1->GetStackOrder(), -1);  // a stack growing downwards is drawn from its top
    EXPECT_EQ(b0->GetChildren().GetCount(), 1);
    EXPECT_EQ(BarOf(a, 0)->GetOwnParts(), 0);
    EXPECT_EQ(stack.outline.Count(), 2u);  // B's build emptied A's end points first
}

// In the second row the sizes 5 and 10 are added upwards, so B's bar covers 5 to 15, at 105 to
// 115. The signed build of the same data puts it at 85 to 95.
TEST_F(BarChart, AbsoluteStackingTakesTheSizeOfEveryValue) {
    data.rows = {{10.0, 20.0}, {-5.0, -10.0}};
    ZcBar2dMethod ma, mb;
    Build(ma, a, 1);
    Build(mb, b, 1);
    const ZcBar3dElement* b1 = BarOf(b, 1);
    ASSERT_TRUE(b1);
    EXPECT_FLOAT_EQ(b1->GetBox().p1.y, 105.0f);
    EXPECT_FLOAT_EQ(b1->GetBox().p2.y, 115.0f);
    EXPECT_EQ(b1->GetTowardsMinimum(), 0);
}

TEST_F(BarChart, ValuesBeyondTheScaleAreClamped) {
    data.rows = {{500.0}, {-500.0}};
    ZcBar2dMethod m;
    Build(m, a);
    EXPECT_FLOAT_EQ(BarOf(a, 0)->GetBox().p2.y, 200.0f);
    // A negative bar hangs down from zero, so its clamped end is the low corner p1, not p2.
    EXPECT_FLOAT_EQ(BarOf(a, 1)->GetBox().p1.y, 0.0f);
}

// The pair -30 and 40 gives one bar from 70 to 140. The second row has a first value but no
// second, so it adds no element at all.
TEST_F(BarChart, TwoValueBarsFloatAndSkipAMissingSecondValue) {
    data.rows = {{-30.0, 40.0}, {10.0, std::nullopt}};
    ZcBar2dMethod m(1);
    a.stack = nullptr;
    Build(m, a);
    ASSERT_EQ(Bars().size(), 1u);
    const ZcBar3dElement* e = BarOf(a, 0);
    EXPECT_FLOAT_EQ(e->GetBox().p1.y, 70.0f);
    EXPECT_FLOAT_EQ(e->GetBox().p2.y, 140.0f);
    EXPECT_EQ(e->GetTowardsMinimum(), 0);  // a negative low value never flips it
    EXPECT_EQ(m.CanStack(), 0);
}

// A duration of -4 counts as 4, so the bar runs from 10 to 14, at 110 to 114. The fixture's value
// axis is still Y, so the range is read from y even though the element reports itself as
// horizontal. The second row lacks its start and gives no bar.
TEST_F(BarChart, GanttRunsFromTheStartOverTheDurationsSize) {
    data.rows = {{10.0, -4.0}, {std::nullopt, 3.0}};
    ZcGantt2dMethod m;
    a.stack = nullptr;
    Build(m, a);
    ASSERT_EQ(Bars().size(), 1u);
    EXPECT_FLOAT_EQ(BarOf(a, 0)->GetBox().p1.y, 110.0f);
    EXPECT_FLOAT_EQ(BarOf(a, 0)->GetBox().p2.y, 114.0f);
    EXPECT_EQ(BarOf(a, 0)->GetHorizontal(), -1);
}

TEST_F(BarChart, ScanFeedsLowAndHighToAnAutomaticValueAxis) {
    data.rows = {{10.0}, {std::nullopt}, {-5.0}};
    ZcBar2dMethod m;
    a.method = &m;
    EXPECT_EQ(m.ScanValues(plot, a, data, 0), 0);
    // Each present point feeds its low and then its high value: 0 and 10, then -5 and 0. The
    // missing point in between adds nothing.
    EXPECT_EQ(y.added, (std::vector<double>{0.0, 10.0, -5.0, 0.0}));
    EXPECT_EQ(y.scaleEmpty, 0);
    // The list must be emptied first, or the values of the first scan would hide that a fixed
    // scale takes none.
    y.added.clear();
    y.fixedScale = 1;
    EXPECT_EQ(m.ScanValues(plot, a, data, 0), ZC_OK);
    EXPECT_TRUE(y.added.empty());
}

// Column 2 supplies the dates and column 0 the bar values. Date 30 lies at 30 * 2 = 60, and the
// bar's width of 50 takes it to 110. The second row has a value of 20 but no date, so it gets no
// bar.
TEST_F(BarChart, TheDatesSeriesPlacesTheBarsAndAMissingDateSkipsTheCategory) {
    ZcDates2dMethod dates;
    FakeSeries d;
    d.firstColumn = 2;
    dates.AttachToPlot(d, plot);
    EXPECT_EQ(plot.dateColumn, 2);
    EXPECT_EQ(dates.ExcludesSeries(), -1);
    data.rows = {{10.0, 0.0, 30.0}, {20.0, 0.0, std::nullopt}};
    x.minimum = 0.0;
    x.scale = 2.0;
    ZcBar2dMethod m;
    a.stack = nullptr;
    Build(m, a);
    ASSERT_EQ(Bars().size(), 1u);
    EXPECT_FLOAT_EQ(BarOf(a, 0)->GetBox().p1.x, 60.0f);  // the date's value position, no offset
    EXPECT_FLOAT_EQ(BarOf(a, 0)->GetBox().p2.x, 110.0f);
}

TEST_F(BarChart, ThreeDBarsStandInTheirDepthRowAndFlipWhenSeenFromBelow) {
    FakeAxis z{3, 2, 60.0f, 2};
    plot.axes[3] = &z;
    plot.is3d = true;
    data.rows = {{10.0, 20.0}};
    b.rowIndex = 1;
    zc_test::RecordingRender render;
    render.facing = 1;  // the bottom face is seen
    ZcBar3dMethod m;
    // The method and the build call are set up by hand here, because the fixture's Build passes
    // its own flat driver and this test needs the 3D one.
    b.method = &m;
    b.stack = nullptr;
    m.BuildElements(render, plot, chart, b, 0);
    const ZcBar3dElement* e = BarOf(b, 0);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->GetBox().p1.z, 45.0f);  // row 1 at 60, half depth 60 / 4
    EXPECT_FLOAT_EQ(e->GetBox().p2.z, 75.0f);
    EXPECT_FLOAT_EQ(e->GetOrderKey(), 60.0f);
    // The value 20 is positive, yet growth sign and stack order are both -1: seeing the base face
    // is enough to turn them.
    EXPECT_EQ(e->GetGrowthSign(), -1);
    EXPECT_EQ(e->GetStackOrder(), -1);

    // BarOf returns the first match for a series and point, so the chart is reset before the same
    // series is built again.
    chart.Reset();
    render.facing = -1;
    ZcBarZClust3dMethod clustered;
    b.method = &clustered;
    clustered.BuildElements(render, plot, chart, b, 0);
    ASSERT_TRUE(BarOf(b, 0));
    // The row index of b is still 1, but this class ignores it: row 0 lies at 0, and half the
    // depth of 30 on either side gives -15 for the near corner.
    EXPECT_FLOAT_EQ(BarOf(b, 0)->GetBox().p1.z, -15.0f);  // every series in row 0
    EXPECT_EQ(BarOf(b, 0)->GetGrowthSign(), 1);

    chart.Reset();
    plot.depthGap = -1.0f;  // no room for a depth: flat bars, not a division by zero
    m.BuildElements(render, plot, chart, b, 0);
    ASSERT_TRUE(BarOf(b, 0));
    EXPECT_FLOAT_EQ(BarOf(b, 0)->GetBox().p1.z, 60.0f);
    EXPECT_FLOAT_EQ(BarOf(b, 0)->GetBox().p2.z, 60.0f);
}

}  // namespace
