// Bubbles: the radius by area or by diameter, points that get no bubble, the drawing order, guide lines,
// labels and handles.
#include "methods/scatter/bubble2d_method.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "methods/marks/bubble2d_element.h"
#include "methods/testing/method_doubles.h"

namespace {

using zc_test::FakeAxis;
using zc_test::FakeChart;
using zc_test::FakeData;
using zc_test::FakePlot;
using zc_test::FakeSeries;

// Both axes 1000 long: value v at 10 * v; the largest bubble's radius is 1000 * 0.1.
struct BubbleChart : testing::Test {
    BubbleChart() {
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        chart.data = &data;
        chart.drawnSeries.push_back(&series);
        series.method = &method;
    }
    std::vector<const ZcBubble2dElement*> Build() {
        EXPECT_EQ(method.ScanValues(plot, series, data, 0), ZC_OK);
        method.BuildElements(driver, plot, chart, series, 0);
        return chart.Elements<ZcBubble2dElement>();
    }

    FakeAxis x{0, 0, 100.0f, 10};
    FakeAxis y{1, 1, 100.0f, 10};
    FakePlot plot;
    FakeData data;
    FakeSeries series;
    ZcBubble2dMethod method;
    zc_test::RecordingDisplayDriver driver;
    FakeChart chart;  // last: its elements hold the series and the data
};

TEST_F(BubbleChart, RadiusByAreaOrByDiameter) {
    data.rows = {{1.0, 2.0, 8.0}, {3.0, 4.0, -2.0}};
    struct Case {
        int32_t byDiameter;
        float small;
    } cases[] = {{0, 50.0f},
                 {1, 25.0f}};  // a quarter of the largest size (a negative size counts as its size)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byDiameter);
        chart.Reset();
        plot.bubbleByDiameter = c.byDiameter;
        const auto bubbles = Build();
        ASSERT_EQ(bubbles.size(), 2u);
        EXPECT_FLOAT_EQ(bubbles[0]->GetDisc().radii.x, 100.0f);  // the larger first
        EXPECT_FLOAT_EQ(bubbles[1]->GetDisc().radii.x, c.small);
        EXPECT_FLOAT_EQ(bubbles[1]->GetDisc().radii.y, c.small);
        EXPECT_FLOAT_EQ(bubbles[1]->GetDisc().centre.x, 30.0f);
        EXPECT_FLOAT_EQ(bubbles[1]->GetDisc().centre.y, 40.0f);
    }
}

TEST_F(BubbleChart, IncompletePointsGetNoBubbleButWidenTheScale) {
    data.rows = {{std::nullopt, 5.0, 1.0}, {6.0, 7.0, std::nullopt}, {2.0, 3.0, 4.0}};
    const auto bubbles = Build();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0]->GetPointIndex(), 2);
    EXPECT_EQ(x.added, (std::vector<double>{0.0, 6.0, 2.0}));
    EXPECT_EQ(y.added, (std::vector<double>{5.0, 7.0, 3.0}));
}

TEST_F(BubbleChart, AllSizesZeroDrawNoBubble) {
    data.rows = {{1.0, 2.0, 0.0}, {3.0, 4.0, 0.0}};
    EXPECT_TRUE(Build().empty());
    EXPECT_EQ(method.maxBubbleSize, 0.0);
}

TEST_F(BubbleChart, EqualRadiiKeepTheOrderMade) {
    data.rows = {{1.0, 1.0, 5.0}, {2.0, 2.0, 5.0}, {3.0, 3.0, 5.0}};
    const auto bubbles = Build();
    ASSERT_EQ(bubbles.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(bubbles[static_cast<size_t>(i)]->GetPointIndex(), i);
}

TEST(BubbleElement, GuideLinesLabelsAndHandles) {
    FakeSeries s;
    s.guideLines = 1;
    s.labelLocation = 8;
    s.labelDistance = 5;
    ZcBubble2dElement e(nullptr, &s, 3, ZcEllipseF(ZcPointF(100.0f, 200.0f), ZcPointF(10.0f, 10.0f)),
                        ZcPointF(0.0f, 0.0f));
    zc_test::RecordingDisplayDriver d;
    e.DrawShape(d);
    ASSERT_EQ(d.calls.size(), 3u);
    EXPECT_EQ(d.calls[0].op, "ellipse");
    EXPECT_FLOAT_EQ(d.calls[1].blocks[0][0].x, 90.0f);  // left edge across to the origin's x
    EXPECT_FLOAT_EQ(d.calls[1].blocks[0][1].x, 0.0f);
    EXPECT_FLOAT_EQ(d.calls[2].blocks[0][0].y, 190.0f);  // lower edge down to the origin's y
    EXPECT_FLOAT_EQ(d.calls[2].blocks[0][1].y, 0.0f);

    e.DrawPointLabels(d, ZcRectF());
    ASSERT_EQ(s.labels.size(), 1u);  // right of the disc: x + R + d + half the label's width
    EXPECT_EQ(s.labels[0].topLeft.x, 115);
    EXPECT_EQ(s.labels[0].topLeft.y, 190);
    EXPECT_EQ(s.labels[0].anchor.x, 100);

    ZcPointFList handles;
    e.GetHandlePoints(d, 3, handles);
    ASSERT_EQ(handles.Count(), 4u);
    EXPECT_FLOAT_EQ(handles[0].y, 210.0f);
    EXPECT_FLOAT_EQ(handles[1].y, 190.0f);
    EXPECT_FLOAT_EQ(handles[2].x, 110.0f);
    EXPECT_FLOAT_EQ(handles[3].x, 90.0f);
    int32_t point = -1;
    EXPECT_EQ(e.HitTestHandles(d, ZcPoint(93, 197), point, 3), 1);
    EXPECT_EQ(point, 3);
    EXPECT_EQ(e.HitTestHandles(d, ZcPoint(100, 200), point, 3), 0);
}

}  // namespace
