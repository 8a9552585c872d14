// The area and step builds: the baseline under a lone area, the stack beneath as the lower boundary, the
// crossings of a line that dips below its baseline, and the risers of steps merged into outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "methods/areas/area3d_method.h"
#include "methods/areas/area_outline.h"
#include "methods/lines/polyline2d_element.h"
#include "methods/testing/method_doubles.h"

namespace {

using zc_test::FakeAxis;
using zc_test::FakeChart;
using zc_test::FakeData;
using zc_test::FakePlot;
using zc_test::FakeSeries;

using Line = std::vector<ZcPointF>;

Line Points(const ZcPath& s) {
    Line l;
    for (uint32_t i = 0; i < s.Count(); ++i) l.push_back(s[i]);
    return l;
}

std::vector<Line> SubPaths(const ZcPath& path) {
    std::vector<Line> out;
    for (const ZcPath* s = &path; s; s = s->Next())
        if (s->Count() > 0) out.push_back(Points(*s));
    return out;
}

void ExpectLine(const Line& got, const Line& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "point " << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << "point " << i;
    }
}

// Series over a category X axis (100 per category) and a value axis from `minimum` to 100 (10 per unit),
// sharing one stack.
// Declared after the series and methods it builds, so that its elements go first.
struct Rig {
    explicit Rig(int32_t categories, double minimum = 0.0) : x{0, 0, 100.0f, categories} {
        y.minimum = minimum;
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        chart.data = &data;
    }
    // A series of the method's kind over data column `column`, built on the stack when `stacked`.
    template <class Method>
    ZcLineGeometry& Build(Method& method, FakeSeries& series, int32_t column, bool stacked) {
        series.method = &method;
        series.firstColumn = column;
        if (stacked) series.stack = &stack;
        chart.drawnSeries.push_back(&series);
        method.BuildElements(driver, plot, chart, series, 0);
        ZcPosition at = nullptr;
        ZcPolyline3dElement* last = nullptr;
        for (ZcObject* o = chart.tree.GetHead(&at); o; o = chart.tree.GetNext(&at))
            if (o->IsKindOf(&ZcPolygon3dElement::ClassInfo)) {
                auto* e = static_cast<ZcPolyline3dElement*>(o);
                if (e->GetSeries() == &series) last = e;
            }
        EXPECT_NE(last, nullptr);
        return last->Geometry();
    }

    FakeData data;
    FakeAxis x;
    FakeAxis y{1, 1, 100.0f, 10};
    FakePlot plot;
    ZcMethodStack stack;
    FakeChart chart;
    zc_test::RecordingDisplayDriver driver;
};

TEST(AreaBuild, ALoneAreaClosesOnTheBaseline) {
    ZcArea2dMethod method;
    FakeSeries series;
    Rig rig(3);
    rig.data.rows = {{10.0}, {std::nullopt}, {30.0}};
    series.drawFlags = 2;  // asks lines to break: an area still does not
    const ZcLineGeometry& g = rig.Build(method, series, 0, false);
    ASSERT_EQ(SubPaths(g.main).size(), 1u);
    // The missing value touches the baseline: the touch is a vertex of both.
    ExpectLine(Points(g.main), {{0, 100}, {100, 0}, {200, 300}, {200, 0}, {100, 0}, {0, 0}});
    EXPECT_EQ(g.hasMissing, 0);
}

TEST(AreaBuild, TheUpperOfTwoStackedAreasClosesOnTheLineBeneath) {
    ZcArea2dMethod lowMethod, highMethod;
    FakeSeries low, high;
    Rig rig(3);
    rig.data.rows = {{10.0, 10.0}, {20.0, 10.0}, {30.0, 10.0}};
    rig.Build(lowMethod, low, 0, true);
    const ZcLineGeometry& g = rig.Build(highMethod, high, 1, true);
    ExpectLine(Points(g.main), {{0, 200}, {100, 300}, {200, 400}, {200, 300}, {100, 200}, {0, 100}});
    // The upper line is what the next series stacks on.
    ExpectLine(Points(rig.stack.outline), {{0, 200}, {100, 300}, {200, 400}});
}

TEST(AreaBuild, ALineDippingBelowTheBaselineTurnsTheSameWayAtEachCrossing) {
    ZcArea2dMethod method;
    FakeSeries series;
    Rig rig(3, -50.0);  // the baseline (value 0) lies at 500
    rig.data.rows = {{10.0}, {-10.0}, {10.0}};
    const ZcLineGeometry& g = rig.Build(method, series, 0, false);
    const ZcPointF a{0, 600}, x1{50, 500}, b{100, 400}, x2{150, 500}, c{200, 600}, d{200, 500}, e{0, 500};
    ExpectLine(Points(g.main), {a, x1, x2, c, d, x2, b, x1, e});
}

// Twice the signed area of the outline.
double SignedArea(const std::vector<ZcPathPoint>& l) {
    double sum = 0.0;
    for (size_t i = 0; i < l.size(); ++i) {
        const ZcPointF& p = l[i];
        const ZcPointF& q = l[(i + 1) % l.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

TEST(AreaOutline, CrossingsBecomeVerticesAndEveryLobeRunsOneWay) {
    // A zigzag over a flat base, crossing it at 5, 15, 25 and 35: lobes of 25, 50, 50, 50 and 25.
    std::vector<ZcPathPoint> outline;
    for (const ZcPointF& p : Line{{0, 10}, {10, -10}, {20, 10}, {30, -10}, {40, 10}, {40, 0}, {0, 0}})
        outline.push_back(ZcPathPoint(p, 1));
    // As drawn, the lobes turn both ways and cancel.
    EXPECT_DOUBLE_EQ(SignedArea(outline), 0.0);
    ZcRemoveSelfCrossings(outline);
    EXPECT_NEAR(std::fabs(SignedArea(outline)), 2.0 * 200.0, 1e-3);
    for (const float x : {5.0f, 15.0f, 25.0f, 35.0f}) {
        int32_t visits = 0;
        for (const ZcPointF& p : outline) visits += std::fabs(p.x - x) < 1e-4f && std::fabs(p.y) < 1e-4f;
        EXPECT_EQ(visits, 2) << x;
    }
}

// Edges meeting at shared vertices, where a computed crossing lands a rounding beside a point it split
// off before: the scan once inserted such neighbours in turn without end.
TEST(AreaOutline, CrossingsBesideAVertexAreThatVertex) {
    const Line in{{-8, 8},  {0, -4},   {12, 2},   {4, -2},  {20, 10},  {8, 4},   {-12, -2}, {-20, -10},
                  {0, 8},   {-16, 0},  {4, 8},    {12, 2},  {0, -10},  {-16, 2}, {-16, 8},  {20, -2},
                  {-16, 0}, {8, 8},    {-20, -8}, {4, 0},   {-20, -4}, {-12, 4}, {16, 4},   {4, -4},
                  {4, 10},  {-4, -10}, {4, 10},   {-16, 0}, {12, -10}, {12, 0},  {-8, 0}};
    std::vector<ZcPathPoint> outline;
    for (const ZcPointF& p : in) outline.push_back(ZcPathPoint(p, 1));
    ZcRemoveSelfCrossings(outline);
    EXPECT_GT(outline.size(), in.size());
    EXPECT_LT(outline.size(), 4 * in.size() * in.size());  // each pair of edges crosses once at most
}

TEST(AreaOutline, AnOutlineWithoutCrossingsStaysAsItIs) {
    std::vector<ZcPathPoint> outline;
    const Line in{{0, 10}, {10, 20}, {20, 10}, {20, 0}, {0, 0}};
    for (const ZcPointF& p : in) outline.push_back(ZcPathPoint(p, 1));
    ZcRemoveSelfCrossings(outline);
    ExpectLine(Line(outline.begin(), outline.end()), in);
}

TEST(StepBuild, RisersMergeIntoOutlines) {
    struct Case {
        const char* name;
        std::vector<std::optional<double>> values;
        double minimum;
        std::vector<Line> outlines;
    };
    const std::vector<Case> cases = {
        {"equal neighbours",
         {20.0, 20.0},
         0.0,
         {{{-50, 200}, {50, 200}, {150, 200}, {150, 0}, {50, 0}, {-50, 0}}}},
        {"a value on the base stands 0.1 high and joins",
         {20.0, 0.0},
         0.0,
         {{{-50, 200}, {50, 200}, {50, 0.1f}, {150, 0.1f}, {150, 0}, {50, 0}, {-50, 0}}}},
        {"a value below the base hangs from it",
         {-20.0},
         -50.0,
         {{{-50, 500}, {50, 500}, {50, 300}, {-50, 300}}}},
        {"a value beyond the axis stops at its end",
         {150.0},
         0.0,
         {{{-50, 1000}, {50, 1000}, {50, 0}, {-50, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZcStep2dMethod method;
        FakeSeries series;
        Rig rig(static_cast<int32_t>(c.values.size()), c.minimum);
        for (const auto& v : c.values) rig.data.rows.push_back({v});
        const ZcLineGeometry& g = rig.Build(method, series, 0, false);
        const std::vector<Line> got = SubPaths(g.main);
        ASSERT_EQ(got.size(), c.outlines.size());
        for (size_t i = 0; i < got.size(); ++i) ExpectLine(got[i], c.outlines[i]);
        EXPECT_EQ(g.markers.size(), c.values.size());
    }
}

TEST(StepBuild, TheRiserTopsAreWhatTheNextSeriesStacksOn) {
    ZcStep2dMethod method;
    FakeSeries series;
    Rig rig(2);
    rig.data.rows = {{10.0, 10.0}, {20.0, 10.0}};
    rig.Build(method, series, 0, true);
    ExpectLine(Points(rig.stack.outline), {{-50, 100}, {50, 100}, {50, 200}, {150, 200}});
}

TEST(StepBuild, OnAReversedWalkEachRiserKeepsAnOutlineOfItsOwn) {
    ZcStep3dMethod method;
    FakeSeries series;
    Rig rig(3);
    rig.x.sign1 = -1;  // walked from the last category: no riser starts where the one before ends
    rig.data.rows = {{20.0}, {50.0}, {30.0}};
    const ZcLineGeometry& g = rig.Build(method, series, 0, false);
    std::vector<Line> got = SubPaths(g.main);
    std::sort(got.begin(), got.end(), [](const Line& a, const Line& b) { return a[0].x < b[0].x; });
    ASSERT_EQ(got.size(), 3u);
    ExpectLine(got[0], {{-50, 200}, {50, 200}, {50, 0}, {-50, 0}});
    ExpectLine(got[1], {{50, 500}, {150, 500}, {150, 0}, {50, 0}});
    ExpectLine(got[2], {{150, 300}, {250, 300}, {250, 0}, {150, 0}});
}

}  // namespace
