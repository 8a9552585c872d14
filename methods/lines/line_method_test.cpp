// The line methods' build: breaks at missing points, smoothing runs, the value-range clip with its
// crossings, the walk of a reversed X axis, statistic lines, the 3D stack and the legend measures; the
// reference line's levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "methods/elements/element_tree.h"
#include "methods/lines/line3d_method.h"
#include "methods/lines/marker3d_element.h"
#include "methods/lines/polyline2d_element.h"
#include "methods/testing/method_doubles.h"

namespace {

using zc_test::FakeAxis;
using zc_test::FakeChart;
using zc_test::FakeData;
using zc_test::FakePlot;
using zc_test::FakeSeries;

using Line = std::vector<ZcPointF>;

// Every sub-path of the drawn path, in the order of their first x.
std::vector<Line> SubPaths(const ZcPath& path) {
    std::vector<Line> out;
    for (const ZcPath* s = &path; s; s = s->Next()) {
        // An empty block must be left out here, because the sort below reads the first point of
        // every line.
        if (s->Count() == 0) continue;
        Line l;
        for (uint32_t i = 0; i < s->Count(); ++i) l.push_back((*s)[i]);
        out.push_back(l);
    }
    // The blocks may be chained in another order than they run along X, so sorting lets the tests
    // compare them by index.
    std::sort(out.begin(), out.end(), [](const Line& a, const Line& b) { return a[0].x < b[0].x; });
    return out;
}

std::vector<float> Xs(const Line& l) {
    std::vector<float> xs;
    for (const ZcPointF& p : l) xs.push_back(p.x);
    return xs;
}

// One series over a category X axis (100 per category) and a value axis 0-100 (10 per unit).
template <class Method = ZcLine2dMethod>
struct RigOf {
    // The plot, chart and series keep pointers to this rig's own members, so a rig must stay where
    // it was made: a copy would still point into the first one. The category count follows the
    // number of values, missing ones included.
    explicit RigOf(std::vector<std::optional<double>> values) {
        for (const auto& v : values) data.rows.push_back({v});
        x.categoryCount = static_cast<int32_t>(values.size());
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        series.method = &method;
        chart.data = &data;
        chart.drawnSeries.push_back(&series);
    }
    // Runs the method, then returns the first 2D polyline among the top elements of the chart's
    // tree, or null when it made none. The tree owns the element, so the pointer is good only as
    // long as the rig.
    ZcPolyline2dElement* Build(int32_t absolute = 0) {
        method.BuildElements(driver, plot, chart, series, absolute);
        ZcPosition at = nullptr;
        for (ZcObject* o = chart.tree.GetHead(&at); o; o = chart.tree.GetNext(&at))
            if (o->IsKindOf(&ZcPolyline2dElement::ClassInfo)) return static_cast<ZcPolyline2dElement*>(o);
        return nullptr;
    }

    // The series outlive the elements that hold them, and the method its series.
    FakeData data;
    FakeAxis x{0, 0, 100.0f, 1};
    FakeAxis y{1, 1, 100.0f, 10};
    FakePlot plot;
    Method method;
    FakeSeries series;
    FakeChart chart;
    zc_test::RecordingDisplayDriver driver;
};
using Rig = RigOf<>;

// The gaps at indices 2 and 5 leave runs of two, two and one points, at x 0 to 100, 300 to 400 and
// 600. The last run is the lone point that the smoothing test needs.
const std::vector<std::optional<double>> kSevenWithGaps{10, 20, std::nullopt, 40, 50, std::nullopt, 70};

// The same seven values are built with the flag 2 and without it. With it the two gaps split the
// line into three pieces; without it a missing value is an ordinary 0 and the line stays whole.
TEST(LineBuild, MissingPointsBreakTheLineOnlyWhenTheSeriesAsks) {
    struct Case {
        int32_t drawFlags;
        std::vector<std::vector<float>> pieces;
        int32_t missingRecords;
    } cases[] = {
        {2, {{0, 100}, {300, 400}, {600}}, 2},
        {0, {{0, 100, 200, 300, 400, 500, 600}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawFlags);
        Rig rig(kSevenWithGaps);
        rig.series.drawFlags = c.drawFlags;
        ZcPolyline2dElement* e = rig.Build();
        ASSERT_NE(e, nullptr);
        const auto pieces = SubPaths(e->Geometry().main);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(Xs(pieces[i]), c.pieces[i]);
        const auto& markers = e->Geometry().markers;
        // A marker record is kept for each of the seven data points even where the line breaks, so
        // a marker's index stays that of its data point.
        ASSERT_EQ(markers.size(), 7u);
        const auto missing = std::count_if(markers.begin(), markers.end(), [](const ZcPathPoint& p) {
            return (p.flags & ZcPathPoint::kMissing) != 0;
        });
        EXPECT_EQ(missing, c.missingRecords);
        // The flag is -1 for true, not 1, so it has to be compared with that value.
        EXPECT_EQ(e->Geometry().hasMissing, c.missingRecords ? -1 : 0);
        if (!c.drawFlags) {
            EXPECT_FLOAT_EQ(pieces[0][2].y, 0.0f);  // a missing value stands at 0
        }
    }
}

// Smoothing must not reach across a gap. A run of two has nothing to curve and keeps its two ends,
// and the lone point at x 600 would be a path of one point, so it is given a second one.
TEST(LineBuild, SmoothingTreatsEachRunApartAndALonePointGetsAStroke) {
    Rig rig(kSevenWithGaps);
    rig.series.drawFlags = 2;
    rig.series.smoothingType = 1;
    rig.series.smoothingFactor = 4;
    ZcPolyline2dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    const auto pieces = SubPaths(e->Geometry().main);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(Xs(pieces[0]), (std::vector<float>{0, 100}));
    ASSERT_EQ(pieces[2].size(), 2u);
    // The two points of the stroke lie 5 apart in y, which gives the lone point some length to
    // draw.
    EXPECT_FLOAT_EQ(pieces[2][1].y - pieces[2][0].y, 5.0f);
    // The second point of the stroke is no data point, so the markers stay at seven.
    EXPECT_EQ(e->Geometry().markers.size(), 7u);

    // An unbroken run of four becomes a curve with its data points marked on it.
    Rig curve({10, 90, 10, 90});
    curve.series.smoothingType = 2;
    curve.series.smoothingFactor = 10;
    e = curve.Build();
    ASSERT_NE(e, nullptr);
    // Four values give well over ten path points, so the curve was really flattened into steps,
    // while the markers below still count only the four data points.
    EXPECT_GT(SubPaths(e->Geometry().main)[0].size(), 10u);
    EXPECT_EQ(e->Geometry().markers.size(), 4u);
}

// Values map to y at 10 per unit, so the bounds are y 0 and 1000. From 50 to 150 the line climbs
// from 500 to 1500 over x 0 to 100 and meets 1000 halfway, at x 50; the point at x 100 is then
// held at 1000. From -50 to 150 it climbs 2000 and meets 0 at x 25 and 1000 at x 75. A point
// already on the bound is its own crossing, and a second one there would be a duplicate.
TEST(LineBuild, TheLineRunsAlongTheBoundsBetweenInsertedCrossings) {
    struct Case {
        const char* name;
        std::vector<std::optional<double>> values;
        Line expected;
    } cases[] = {
        {"above and back",
         {50, 150, 150, 50},
         {{0, 500}, {50, 1000}, {100, 1000}, {200, 1000}, {250, 1000}, {300, 500}}},
        {"below and back", {50, -50, 50}, {{0, 500}, {50, 0}, {100, 0}, {150, 0}, {200, 500}}},
        {"from below to above", {-50, 150}, {{0, 0}, {25, 0}, {75, 1000}, {100, 1000}}},
        {"on the bound: no crossing", {50, 100, 150}, {{0, 500}, {100, 1000}, {200, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.values);
        ZcPolyline2dElement* e = rig.Build();
        ASSERT_NE(e, nullptr);
        const auto pieces = SubPaths(e->Geometry().main);
        ASSERT_EQ(pieces.size(), 1u);
        // The sizes must agree before the loop, which indexes both lists by the expected count.
        ASSERT_EQ(pieces[0].size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(pieces[0][i].x, c.expected[i].x) << i;
            EXPECT_FLOAT_EQ(pieces[0][i].y, c.expected[i].y) << i;
        }
        // The clip has to hold for the element's point list as well, not just for the drawn path
        // checked above.
        for (const ZcPathPoint& p : e->Geometry().points) {
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.y, 1000.0f);
        }
    }
}

// The reversed axis changes the order of the walk, not the positions: the first point is the third
// value, at x 200, and the last one is at x 0. The absolute flag turns -30 into 30, hence y 300,
// and -10 into 10, hence y 100.
TEST(LineBuild, AReversedXAxisWalksFromTheLastPointAndAbsoluteTakesMagnitudes) {
    Rig rig({-10, 20, -30});
    rig.x.sign1 = -1;
    ZcPolyline2dElement* e = rig.Build(1);
    ASSERT_NE(e, nullptr);
    const auto& points = e->Geometry().points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].x, 200.0f);
    EXPECT_FLOAT_EQ(points[0].y, 300.0f);
    EXPECT_FLOAT_EQ(points[2].x, 0.0f);
    EXPECT_FLOAT_EQ(points[2].y, 100.0f);
}

// Only category 0 has a total beneath it. Its point stands at (30 + 10) * 10 = 400, while category
// 1 starts from nothing and stands at 20 * 10 = 200.
TEST(LineBuild, AStackedLineStandsOnTheTotalBeneath) {
    Rig rig({10, 20});
    ZcMethodStack stack;
    double top = 0.0;
    stack.Add(0, 30.0, nullptr, top);
    rig.series.stack = &stack;
    ZcPolyline2dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->Geometry().points[0].y, 400.0f);
    EXPECT_FLOAT_EQ(e->Geometry().points[1].y, 200.0f);
    // The stack keeps the line's points for what stacks on it.
    EXPECT_EQ(stack.outline.Count(), 2u);
}

// Counts the recorded polyline calls only, so markers or other primitives drawn in between do not
// disturb the result.
int32_t Polylines(const zc_test::RecordingDisplayDriver& d) {
    return static_cast<int32_t>(std::count_if(d.calls.begin(), d.calls.end(),
                                              [](const zc_test::DrawCall& c) { return c.op == "poly"; }));
}

// The five values stand at y 20, 40, 50, 40 and 50. The figures are kept in these drawing units,
// not in data values, so the mean is 40 and not 4.
TEST(LineStatistics, TheChosenLinesAreDrawnAcrossThePlot) {
    Rig rig({2, 4, 5, 4, 5});
    rig.series.statLines = 1 | 2 | 4 | 8 | 16;
    rig.series.showLines = 0;  // statistic lines show without the line
    ZcPolyline2dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    const ZcStatRecord& r = e->Stats();
    EXPECT_FLOAT_EQ(static_cast<float>(r.minY), 20.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(r.maxY), 50.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(r.meanY), 40.0f);
    // The squared distances from the mean add up to 400 + 0 + 100 + 0 + 100 = 600. Divided by n -
    // 1 = 4 that is 150, whose root is 10 * sqrt(1.5); dividing by n would give a smaller figure
    // and fail.
    EXPECT_NEAR(r.deviationY, 10.0 * std::sqrt(1.5), 1e-4);
    // Over (0, 20) (100, 40) (200, 50) (300, 40) (400, 50): slope 0.06, intercept 28.
    EXPECT_NEAR(r.regressionStart, 28.0, 1e-4);
    // The end is taken at x 100, where the line stands at 28 + 0.06 * 100 = 34, not at the last
    // data point, x 400, where it would be 52.
    EXPECT_NEAR(r.regressionEnd, 34.0, 1e-4);

    // Calls recorded earlier are dropped, so the counts below belong to the two draw steps alone.
    // The list is not cleared between them: DrawShape must add no polyline and DrawMarkers must
    // add all six.
    rig.driver.calls.clear();
    e->DrawShape(rig.driver);
    EXPECT_EQ(Polylines(rig.driver), 0);
    e->DrawMarkers(rig.driver);
    EXPECT_EQ(Polylines(rig.driver), 6);  // minimum, maximum, mean, two deviations, regression
}

// With no valid point there is no minimum or regression to place, so the flags that ask for lines
// must lead to no drawing at all, rather than to lines at 0.
TEST(LineStatistics, NoValidPointDrawsNoLine) {
    Rig rig({std::nullopt, std::nullopt});
    rig.series.drawFlags = 2;  // else a missing value counts as 0
    rig.series.statLines = 1 | 16;
    ZcPolyline2dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    rig.driver.calls.clear();
    e->DrawMarkers(rig.driver);
    EXPECT_EQ(Polylines(rig.driver), 0);
}

// The rising case climbs 2000 over x 0 to 100, which is 20 per unit of x, so from -500 it meets 0
// at x 25 and 1000 at x 75. The ends keep their order: a falling line still starts at its left
// end, now on the upper bound.
TEST(LineStatistics, ARegressionIsCutAtTheValueLines) {
    struct Case {
        ZcPointF a, b;
        bool drawn;
        ZcPointF cutA, cutB;
    } cases[] = {
        {{0, -500}, {100, 1500}, true, {25, 0}, {75, 1000}},     // rising through both lines
        {{0, 1500}, {100, -500}, true, {25, 1000}, {75, 0}},     // falling
        {{0, 200}, {100, 800}, true, {0, 200}, {100, 800}},      // inside
        {{0, 1200}, {100, 1800}, false, {}, {}},                 // above the plot
        {{0, 2000}, {100, 2000}, true, {0, 2000}, {100, 2000}},  // level lines are left to the clip
    };
    for (const Case& c : cases) {
        // The function moves the ends it is given, so it works on copies and the table keeps its
        // input.
        ZcPointF a = c.a, b = c.b;
        ASSERT_EQ(ZcCutToBand(a, b, 0.0f, 1000.0f), c.drawn);
        // When nothing is to be drawn the ends have no meaning and are not compared.
        if (!c.drawn) continue;
        EXPECT_FLOAT_EQ(a.x, c.cutA.x);
        EXPECT_FLOAT_EQ(a.y, c.cutA.y);
        EXPECT_FLOAT_EQ(b.x, c.cutB.x);
        EXPECT_FLOAT_EQ(b.y, c.cutB.y);
    }
}

// The legend must not grow with the series: a pen of 250 is drawn at 100, and a marker of 300
// measures 200 high.
TEST(LineLegend, PenAndMarkerAreCapped) {
    FakeSeries series;
    series.linePen = ZcPen(ZcColor(0, 0, 255));
    series.linePen.width = 250.0f;
    series.marker.shown = -1;
    series.marker.size = 300.0f;
    zc_test::RecordingDisplayDriver driver;
    ZcLine2dMethod method;
    ASSERT_EQ(method.DrawLegendSymbol(driver, series, ZcRectF({0, 0}, {600, 300})), 0);
    ASSERT_FALSE(driver.calls.empty());
    EXPECT_FLOAT_EQ(driver.calls.front().pen.width, 100.0f);
    ZcPointF symbol, text;
    ASSERT_EQ(method.MeasureLegendEntry(driver, series, symbol, text), 0);
    EXPECT_FLOAT_EQ(symbol.y, 200.0f);
    // The symbol with a line is wider than it is high, here 400 against 200.
    EXPECT_FLOAT_EQ(symbol.x, 400.0f);
    series.linePen.style = ZcPenNone;
    series.marker.shown = 0;
    ASSERT_EQ(method.MeasureLegendEntry(driver, series, symbol, text), 0);
    // With neither pen nor marker to show, the symbol falls back to a square.
    EXPECT_FLOAT_EQ(symbol.x, symbol.y);
}

// A series that records where its series label goes.
class LabelledSeries : public FakeSeries {
  public:
    // A fixed size lets the test work out the corner: a label 60 wide, centred on its anchor,
    // starts 30 to the left of it.
    ZcPointF MeasureSeriesLabel(ZcGraphicsDriver&) override { return {60.0f, 20.0f}; }
    void DrawSeriesLabel(ZcGraphicsDriver&, const ZcPoint& topLeft, const ZcPoint& at,
                         const ZcRectF&) override {
        drawn.push_back(topLeft);
        anchors.push_back(at);
    }
    std::vector<ZcPoint> drawn, anchors;
};

// Five points stand at x 0 to 400, so the middle one is index 2 at x 200. Locations 3, 7 and 8
// choose the middle, first and last point; 0 and 1 must draw no series label.
TEST(LineLabels, TheSeriesLabelSitsOnTheMiddleFirstOrLastPoint) {
    struct Case {
        int32_t location;
        int32_t anchorX;  // -1: no label
    } cases[] = {{3, 200}, {7, 0}, {8, 400}, {1, -1}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        FakeData data;
        for (double v : {10.0, 20.0, 30.0, 40.0, 50.0}) data.rows.push_back({v});
        FakeAxis x{0, 0, 100.0f, 5};
        FakeAxis y{1, 1, 100.0f, 10};
        FakePlot plot;
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        ZcLine2dMethod method;
        LabelledSeries series;
        series.method = &method;
        series.seriesLabelLocation = c.location;
        series.seriesLabelDistance = 15;
        FakeChart chart;
        chart.data = &data;
        chart.drawnSeries.push_back(&series);
        zc_test::RecordingDisplayDriver driver;
        method.BuildElements(driver, plot, chart, series, 0);
        EXPECT_EQ(ZcDrawElements(chart.tree, driver, ZcRectF(), plot), ZC_OK);
        if (c.anchorX < 0) {
            EXPECT_TRUE(series.drawn.empty());
            // The checks below read the first recorded label, which does not exist in this case.
            continue;
        }
        ASSERT_EQ(series.drawn.size(), 1u);
        EXPECT_EQ(series.anchors[0].x, c.anchorX);
        EXPECT_EQ(series.drawn[0].x, c.anchorX - 30);
        // The label's top lies the series' label distance of 15 past the anchor.
        EXPECT_EQ(series.drawn[0].y, series.anchors[0].y + 15);
    }
}

// A render driver that counts the line primitives.
class CountingRender : public zc_test::RecordingRender {
  public:
    int32_t DrawRibbon(const ZcPath&, float, const ZcPen&, const ZcPen&) override { return ++ribbons; }
    int32_t DrawExtrudedPath(const ZcPath& outline, float, const ZcBrush&, const ZcPen&, int32_t) override {
        // The number of blocks is enough to tell whether one call carried the outlines of the
        // whole stack.
        extruded.push_back(outline.CountBlocks());
        return 1;
    }
    int32_t ribbons = 0;
    std::vector<int32_t> extruded;
};

// Both layers are built before anything is drawn, low first, so that the stack has gathered the
// outlines of both when the top element draws them. The second half picks through the top layer's
// tag, and the last part draws the low series again without a stack.
TEST(Line3d, OnlyTheTopOfAStackDrawsTheGroupsOutlines) {
    FakeData data;
    // Each row holds one category: the first column feeds the low series, the second the high one
    // through its firstColumn of 1.
    data.rows = {{10, 20}, {30, 40}, {20, 10}};
    FakeAxis x{0, 0, 100.0f, 3};
    FakeAxis y{1, 1, 100.0f, 10};
    FakeAxis z{3, 2, 100.0f, 1};
    FakePlot plot;
    plot.is3d = true;
    plot.axes[0] = &x;
    plot.axes[1] = &y;
    plot.axes[3] = &z;
    ZcMethodStack stack;
    ZcLine3dMethod lowMethod, highMethod;
    FakeSeries low, high;
    FakeChart chart;  // after the series: its elements hold them
    chart.data = &data;
    low.method = &lowMethod;
    high.method = &highMethod;
    high.firstColumn = 1;
    high.stackOrder = 1;
    // The fills must differ, since a hit outline is traced back to its series by its fill alone.
    low.fill = ZcBrush(ZcColor(0, 0, 255));
    high.fill = ZcBrush(ZcColor(0, 255, 0));
    for (FakeSeries* s : {&low, &high}) {
        s->stack = &stack;
        s->linePen = ZcPen(ZcColor(255, 0, 0));
        s->linePen.width = 40.0f;
        chart.drawnSeries.push_back(s);
    }
    CountingRender render;
    lowMethod.BuildElements(render, plot, chart, low, 0);
    highMethod.BuildElements(render, plot, chart, high, 0);
    EXPECT_GT(stack.strokes.CountBlocks(), 1);
    EXPECT_FLOAT_EQ(highMethod.GetDepthWidth(), 50.0f);  // the Z unit over the depth gap plus 1
    EXPECT_EQ(ZcDrawElements(chart.tree, render, ZcRectF(), plot), ZC_OK);
    EXPECT_EQ(render.ribbons, 0);
    // One call for two layers: a second one would mean that the lower element had drawn as well.
    ASSERT_EQ(render.extruded.size(), 1u);
    EXPECT_EQ(render.extruded[0], stack.strokes.CountBlocks());

    // Every layer's outline carries its method's tag; a hit on the lower layer's fill, taken by the top
    // layer's tag, binds the lower series through the stack.
    const ZcPath* last = nullptr;
    // Walks to the last block that has points. The high series was built last, so that block
    // carries the tag of the top layer.
    for (const ZcPath* p = &stack.strokes; p; p = p->Next()) {
        if (p->Count() == 0) continue;
        EXPECT_NE(p->Attribute(2), 0u);
        last = p;
    }
    ASSERT_NE(last, nullptr);
    // Attribute 2 holds the tag's address as an integer. The pointer is only borrowed here and
    // must not be released.
    auto* topTag = reinterpret_cast<ZcTagObject*>(last->Attribute(2));
    void* identity = nullptr;
    ZcBrush lowFill = low.fill;
    // The top element's own fill is green and does not match blue, so the search goes on to the
    // elements it adopted and finds the low series there.
    EXPECT_EQ(topTag->MakeIdentity(&lowFill, &identity), 0);
    EXPECT_EQ(low.binds, 1);
    EXPECT_EQ(high.binds, 0);
    const ZcBrush other(ZcColor(1, 2, 3));
    EXPECT_EQ(topTag->MakeIdentity(const_cast<ZcBrush*>(&other), &identity), 0);
    // The identity still held the result of the first hit, so null here shows that a fill nobody
    // owns resets it.
    EXPECT_EQ(identity, nullptr);
    EXPECT_EQ(low.binds + high.binds, 1);

    // A line of its own is a ribbon.
    FakeChart alone;
    alone.data = &data;
    alone.drawnSeries.push_back(&low);
    // Taken off the stack before the rebuild, or the line would again be built as a layer of it.
    low.stack = nullptr;
    lowMethod.BuildElements(render, plot, alone, low, 0);
    EXPECT_EQ(ZcDrawElements(alone.tree, render, ZcRectF(), plot), ZC_OK);
    EXPECT_EQ(render.ribbons, 1);
}

// The marker stands at (100, 200) and the tolerance is 3. The mouse at (103, 197) is off by
// exactly 3 both ways and hits; an offset of 4 in either direction alone misses.
TEST(Marker3d, HandleHitsWithinTheToleranceEdgesIncluded) {
    FakeSeries series;
    auto* e = new ZcMarker3dElement(nullptr, &series, 4, 0.0f, 0.0f, ZcPoint3D(100.0f, 200.0f, 50.0f));
    zc_test::RecordingDisplayDriver flat;  // no view: the position as it is
    struct Case {
        ZcPoint mouse;
        int32_t hit;
    } cases[] = {{{100, 200}, 1}, {{103, 197}, 1}, {{104, 200}, 0}, {{100, 196}, 0}};
    for (const Case& c : cases) {
        int32_t point = -1;
        EXPECT_EQ(e->HitTestHandles(flat, c.mouse, point, 3), c.hit) << c.mouse.x << "," << c.mouse.y;
        // A miss must leave the caller's point index as it was, here -1.
        EXPECT_EQ(point, c.hit ? 4 : -1);
    }
    ZcPointFList handles;
    e->GetHandlePoints(flat, -1, handles);
    ASSERT_EQ(handles.Count(), 1u);
    EXPECT_FLOAT_EQ(handles[0].x, 100.0f);
    // The element was made here and never put into a tree, so the test gives up its own reference.
    e->Release();
}

// Each value covers half a category on both sides of its centre. Equal neighbours simply run on
// through the shared edge at x 50, but a change of level needs two points at the same x, as at
// 150. So three values give five points.
TEST(RefLine, EachValueIsALevelOneCategoryWideJoinedToTheNext) {
    RigOf<ZcRefLine2dMethod> rig({1, 1, 2});
    rig.series.drawFlags = 2;
    rig.series.smoothingType = 2;  // never smoothed
    rig.series.statLines = 4;      // nor given statistic lines
    ZcPolyline2dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    const std::vector<Line> pieces = SubPaths(e->Geometry().main);
    ASSERT_EQ(pieces.size(), 1u);
    // Category centres at 0, 100, 200: level 1 (y 10) from -50 to 150, a step at 150 up to level 2.
    const Line expected{{-50, 10}, {50, 10}, {150, 10}, {150, 20}, {250, 20}};
    ASSERT_EQ(pieces[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(pieces[0][i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(pieces[0][i].y, expected[i].y) << i;
    }
    // Markers belong to the values, not to the corners of the path.
    EXPECT_EQ(e->Geometry().markers.size(), 3u);
    // The series asked for a statistic line, yet no figures are gathered for this method.
    EXPECT_EQ(e->Stats().valid, 0);
    EXPECT_EQ(rig.method.CanStack(), 0);
    EXPECT_EQ(rig.method.GetSeriesType(), ZcSeriesLine2D);
}

// The flag 2 that breaks an ordinary line does not break this one: the missing value is drawn at
// level 0, and only the flags tell it from a real 0.
TEST(RefLine, AMissingValueKeepsItsLevelAndMarksTheElement) {
    RigOf<ZcRefLine3dMethod> rig({5, std::nullopt, 5});
    rig.series.drawFlags = 2;
    // Build looks for a 2D polyline, and this method makes a 3D one, so the elements are fetched
    // from the chart by type instead.
    rig.method.BuildElements(rig.driver, rig.plot, rig.chart, rig.series, 0);
    const auto elements = rig.chart.Elements<ZcPolyline3dElement>();
    ASSERT_EQ(elements.size(), 1u);
    const ZcLineGeometry& g = elements[0]->Geometry();
    EXPECT_EQ(g.hasMissing, -1);
    const std::vector<Line> pieces = SubPaths(g.main);
    ASSERT_EQ(pieces.size(), 1u);  // not broken
    // 50 down to 0 for the missing one and back: one segment each.
    EXPECT_EQ(Xs(pieces[0]), (std::vector<float>{-50, 50, 50, 150, 150, 250}));
    EXPECT_FLOAT_EQ(pieces[0][2].y, 0.0f);
    EXPECT_NE(g.markers[1].flags & ZcPathPoint::kMissing, 0);
}

}  // namespace
