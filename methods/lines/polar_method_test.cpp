// The polar and radar lines: built in (angle, radius) and turned around the centre; a polar line whose ends
// meet is smoothed closed; angles in the plot's unit; a radar line starts after its first gap so that the
// piece across the last and first category stays whole.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "graphics/geometry/angle.h"
#include "methods/lines/line3d_method.h"
#include "methods/lines/polar2d_element_p.h"
#include "methods/lines/polyline_smoother.h"
#include "methods/lines/xy2d_element_p.h"
#include "methods/testing/method_doubles.h"

namespace {

using Row = std::vector<std::optional<double>>;
using Pieces = std::vector<std::vector<ZcPointF>>;

// The angle axis maps a value v to v degrees and category i to 45 i degrees; the radius maps v to 10 v.
template <class Method>
struct PolarRig {
    // The plot, series and chart receive pointers to the rig's own members, so a rig must stay
    // where it was built: a copy would point into the original.
    explicit PolarRig(std::vector<Row> rows) {
        data.rows = std::move(rows);
        x.scale = 1.0;
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        series.method = &method;
        chart.data = &data;
        chart.drawnSeries.push_back(&series);
    }
    // Takes the first object of the line family in the chart's tree; the kind test accepts derived
    // classes, so polar and radar elements are found alike. Null means the build made no element.
    ZcPolyline3dElement* Build() {
        method.BuildElements(driver, plot, chart, series, 0);
        ZcPosition at = nullptr;
        for (ZcObject* o = chart.tree.GetHead(&at); o; o = chart.tree.GetNext(&at))
            if (o->IsKindOf(&ZcPolyline3dElement::ClassInfo)) return static_cast<ZcPolyline3dElement*>(o);
        return nullptr;
    }
    // Gives one list per non-empty sub-path, so the number of lists shows into how many pieces the
    // line was broken.
    Pieces Main() {
        Pieces out;
        ZcPolyline3dElement* e = Build();
        if (!e) return out;
        for (const ZcPath* s = &e->Geometry().main; s; s = s->Next()) {
            if (s->Count() == 0) continue;
            out.emplace_back();
            for (uint32_t i = 0; i < s->Count(); ++i) out.back().push_back((*s)[i]);
        }
        return out;
    }

    zc_test::FakeData data;
    zc_test::FakeAxis x{0, 0, 45.0f, 8};
    zc_test::FakeAxis y{1, 1, 10.0f, 10};
    zc_test::FakePlot plot;
    Method method;
    zc_test::FakeSeries series;
    zc_test::FakeChart chart;
    zc_test::RecordingDisplayDriver driver;
};

// Uses the same degree functions as the method under test, so expected and built positions round
// alike.
ZcPointF At(float degrees, float radius) {
    return {radius * ZcCosDeg(degrees), radius * ZcSinDeg(degrees)};
}

void ExpectPoints(const std::vector<ZcPointF>& got, const std::vector<ZcPointF>& want) {
    // Stops this helper before the loop can index past the shorter list; the calling test itself
    // goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, 0.01f);
        EXPECT_NEAR(got[i].y, want[i].y, 0.01f);
    }
}

// The curve the smoother makes of (angle, radius) points, turned onto the plot.
std::vector<ZcPointF> Smoothed(const std::vector<ZcPointF>& polar, int32_t closed) {
    // Smooths in (angle, radius) first and turns afterwards, the order the method uses; smoothing
    // turned points would give another curve. The type and the factor 4 must match what the test
    // sets on its series.
    std::vector<ZcPathPoint> in, out;
    for (const ZcPointF& p : polar) in.emplace_back(p, 1);
    EXPECT_EQ(ZcSmoothPolyline(in, out, ZcSmoothBSpline, 4, 1, closed, -1), ZC_OK);
    std::vector<ZcPointF> plot;
    for (const ZcPathPoint& p : out) plot.push_back(At(p.x, p.y));
    return plot;
}

TEST(PolarMethod, ALineWhoseEndsMeetIsSmoothedClosed) {
    // At 360 degrees the last point falls on the first, at 300 it does not, so the same data is
    // expected smoothed closed in one run and open in the other.
    for (double last : {360.0, 300.0}) {
        SCOPED_TRACE(last);
        PolarRig<ZcPolar2dMethod> rig({{0, 5}, {90, 8}, {180, 5}, {270, 8}, {last, 5}});
        rig.series.smoothingType = ZcSmoothBSpline;
        rig.series.smoothingFactor = 4;
        const Pieces pieces = rig.Main();
        ASSERT_EQ(pieces.size(), 1u);
        const std::vector<ZcPointF> polar{{0, 50}, {90, 80}, {180, 50}, {270, 80}, {float(last), 50}};
        ExpectPoints(pieces[0], Smoothed(polar, last == 360.0 ? 1 : 0));
    }
}

TEST(PolarMethod, AnglesComeInThePlotsUnit) {
    // The same quarter turn is written as 90, pi / 2 and 100 under units 0, 1 and 2. Under unit 7
    // the angle comes out as 0, so both points lie on one ray, at radii 20 and 30.
    struct Case {
        int32_t unit;
        double angle;
        float degrees;
    } cases[] = {{0, 90.0, 90.0f}, {1, 3.14159265 / 2.0, 90.0f}, {2, 100.0, 90.0f}, {7, 90.0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        PolarRig<ZcPolar2dMethod> rig({{0, 2}, {c.angle, 3}});
        rig.plot.angleUnit = c.unit;
        const Pieces pieces = rig.Main();
        ASSERT_EQ(pieces.size(), 1u);
        ExpectPoints(pieces[0], {At(0.0f, 20.0f), At(c.degrees, 30.0f)});
    }
}

TEST(PolarMethod, ScansTheRadiiOnly) {
    // Column 0 holds angles and column 1 radii. The negative radius must reach the axis unclipped,
    // and the missing one must not reach it at all.
    PolarRig<ZcPolar2dMethod> rig({{10, -5}, {20, 3}, {30, std::nullopt}});
    EXPECT_EQ(rig.method.ScanValues(rig.plot, rig.series, rig.data, 0), ZC_OK);
    EXPECT_TRUE(rig.x.added.empty());
    EXPECT_EQ(rig.y.added, (std::vector<double>{-5, 3}));
}

// The plot is a circle: neither element clips to the plot rectangle.
TEST(PolarMethod, ElementsAreNotClippedToThePlotRectangle) {
    PolarRig<ZcPolar2dMethod> polar({{0, 2}, {90, 3}});
    PolarRig<ZcRadarLine2dMethod> radar({{2}, {3}, {4}});
    // A clip would show up as a recorded driver call, so the list has to be empty after both
    // calls. One plot serves both elements because neither override looks at it.
    for (ZcPolyline3dElement* e : {polar.Build(), radar.Build()}) {
        ASSERT_NE(e, nullptr);
        zc_test::RecordingDisplayDriver driver;
        EXPECT_EQ(e->BeginDraw(driver, polar.plot), 0);
        e->EndDraw(driver, polar.plot);
        EXPECT_TRUE(driver.calls.empty());
    }
    EXPECT_TRUE(polar.Build()->IsKindOf(&ZcXY2dElement::ClassInfo));
}

// Category i holds i + 1, so each radius differs and a wrong order shows in the positions. An
// index outside 0 to 7 leaves no gap.
std::vector<Row> EightCategories(int missing) {
    std::vector<Row> rows;
    for (int i = 0; i < 8; ++i) rows.push_back({i == missing ? std::nullopt : std::optional<double>(i + 1)});
    return rows;
}

// The gap at category 3 makes the build start at 4 and run 4 5 6 7 0 1 2 as a single piece.
TEST(RadarMethod, AGapInsideKeepsThePieceAcrossTheFirstCategoryWhole) {
    PolarRig<ZcRadarLine2dMethod> rig(EightCategories(3));
    rig.plot.clockwise = 0;
    const Pieces pieces = rig.Main();
    ASSERT_EQ(pieces.size(), 1u);
    std::vector<ZcPointF> want;
    // Categories 0 to 2 are built a full turn further on, at 360 to 450 degrees, which is the same
    // place on the plot, so plain angles serve here.
    for (int i : {4, 5, 6, 7, 0, 1, 2}) want.push_back(At(45.0f * float(i), 10.0f * float(i + 1)));
    ExpectPoints(pieces[0], want);
    // The records are back in category order.
    ZcPolyline3dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->Geometry().points.size(), 8u);
    const ZcPathPoint& first = e->Geometry().points[0];
    // Category 0 has value 1, so it sits at radius 10 and angle 0. Left in drawing order, the
    // first record would be category 4, at x = -50.
    EXPECT_NEAR(first.x, 10.0f, 0.01f);
    EXPECT_NE(e->Geometry().points[3].flags & ZcPathPoint::kMissing, 0);
    EXPECT_EQ(static_cast<ZcRadar2dElement*>(e)->fill, 0);
}

// With the first category missing the records are not rotated: the piece simply runs from category
// 1 to 7.
TEST(RadarMethod, AGapAtTheFirstCategoryBreaksThereWithoutTurning) {
    PolarRig<ZcRadarLine2dMethod> rig(EightCategories(0));
    const Pieces pieces = rig.Main();
    ASSERT_EQ(pieces.size(), 1u);
    std::vector<ZcPointF> want;
    for (int i = 1; i < 8; ++i) want.push_back(At(45.0f * float(i), 10.0f * float(i + 1)));
    ExpectPoints(pieces[0], want);
}

// With a minimum of 0, both -2 and 0 fall to radius 0 without counting as missing. The path keeps
// four points: the closing edge is left to the polygon drawing and adds no repeated first point.
TEST(RadarMethod, WithoutGapsThePolygonClosesAndSmallValuesSitAtTheCentre) {
    PolarRig<ZcRadarLine2dMethod> rig({{4}, {-2}, {0}, {6}});
    rig.y.minimum = 0.0;
    ZcPolyline3dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Geometry().hasMissing, 0);
    Pieces pieces = rig.Main();
    ASSERT_EQ(pieces.size(), 1u);
    ExpectPoints(pieces[0], {At(0, 40), At(45, 0), At(90, 0), At(135, 60)});
}

// Where a radar line would break, the area gets a real point at radius 0, so hasMissing stays 0
// and the three categories form one piece.
TEST(RadarMethod, AnAreaRunsThroughTheCentreAtAMissingValue) {
    PolarRig<ZcRadarArea2dMethod> rig({{4}, {std::nullopt}, {6}});
    ZcPolyline3dElement* e = rig.Build();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Geometry().hasMissing, 0);
    // The element is known to be a ZcRadar2dElement because the radar methods create no other
    // kind, which is what allows the cast.
    EXPECT_EQ(static_cast<ZcRadar2dElement*>(e)->fill, -1);
    Pieces pieces = rig.Main();
    ASSERT_EQ(pieces.size(), 1u);
    ExpectPoints(pieces[0], {At(0, 40), At(45, 0), At(90, 60)});
}

}  // namespace
