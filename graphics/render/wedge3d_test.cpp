/*
 * Draws wedges and revolved profiles through a real ZcRenderDriver onto a recording target, then
 * inspects the recorded calls by kind, point count and pen. Scene bundles the drivers; a test
 * enters 3D through Enter3D or EnterView before drawing, unless it wants the 2D path. Point counts
 * tell the parts apart: two points make a line, four a strip or end face, and the step angles are
 * chosen so that a cap has another number. The splitting of a sweep is tested directly, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/geometry/angle.h"
#include "graphics/geometry/path.h"
#include "graphics/render/render_driver.h"
#include "graphics/render/wedge3d_p.h"

namespace {

using zc_test::DrawCall;

struct Scene {
    zc_test::FakeTextDriver text;
    zc_test::RecordingDisplayDriver target;
    // Declared last because it takes the addresses of the two members above: it is built after
    // them and destroyed before them.
    ZcRenderDriver driver{&text, &target};

    void Enter3D(int32_t edgeOn) {
        // The mode and the light are in place before the driver enters 3D, so the identity-like
        // orthogonal view and the edge setting apply to what follows.
        driver.GetView()->mode = ZcViewOrthogonal;
        static_cast<void>(driver.SetLighting(ZcLight3(0.3f, 0.5f, edgeOn)));
        EXPECT_EQ(driver.Enter3D(0), ZC_OK);
    }
    // A perspective view of the box from -100 to 100.
    void EnterView(int32_t edgeOn) {
        ZcBox3D box({-100, -100, -100}, {100, 100, 100}), outer;
        static_cast<void>(
            driver.SetView(ZcViewParams3D(), ZcRectF({0, 0}, {5000, 5000}), 10, nullptr, box, outer));
        static_cast<void>(driver.SetLighting(ZcLight3(0.3f, 0.5f, edgeOn)));
    }
    // The polygons whose points all lie within the unit disc's plane image (identity view: x, y).
    std::vector<DrawCall> Polys(size_t points) {
        std::vector<DrawCall> out;
        // Filters by the exact number of points in a single block and not by position, so Polys(2)
        // yields the recorded lines.
        for (const DrawCall& c : target.calls)
            if (c.op == "poly" && c.blocks.size() == 1 && c.blocks[0].size() == points) out.push_back(c);
        return out;
    }
};

// The fill has red in it and the pen has none, which lets a test tell a seam in the face's colour
// from an edge in the pen's.
const ZcBrush kFill(ZcColor(200, 100, 50));
const ZcPen kPen(ZcColor(0, 0, 0));

TEST(Wedge, ArcPointsFollowTheStepAndEndAtTheSweep) {
    // At step 40 the next point after 80 would be 120, so it is cut to the sweep of 90.
    struct Case {
        int32_t step;
        std::vector<float> angles;
    } cases[] = {{30, {0, 30, 60, 90}}, {40, {0, 40, 80, 90}}};
    for (const Case& c : cases) {
        Scene s;
        s.Enter3D(0);
        EXPECT_NE(ZcDrawUnitWedge(s.driver, kFill, kPen, 90.0f, 1.0f, c.step, 0, 0, 0), 0);
        // The visible cap is the sector: the arc points and then the centre.
        const auto caps = s.Polys(c.angles.size() + 1);
        ASSERT_EQ(caps.size(), 1u) << c.step;
        const auto& pts = caps[0].blocks[0];
        const ZcTransform3D& t = s.driver.GetView()->FullTransform();
        for (size_t i = 0; i < c.angles.size(); ++i) {
            const ZcPoint3D want0 = t.TransformPoint({ZcCosDeg(c.angles[i]), ZcSinDeg(c.angles[i]), 0});
            const ZcPoint3D want1 = t.TransformPoint({ZcCosDeg(c.angles[i]), ZcSinDeg(c.angles[i]), 1});
            // Which cap is visible depends on the view, so a point may match the arc at z 0 or the
            // one at z 1.
            const bool near0 = std::fabs(pts[i].x - want0.x) < 1e-3 && std::fabs(pts[i].y - want0.y) < 1e-3;
            const bool near1 = std::fabs(pts[i].x - want1.x) < 1e-3 && std::fabs(pts[i].y - want1.y) < 1e-3;
            EXPECT_TRUE(near0 || near1) << c.step << " point " << i;
        }
    }
}

TEST(Wedge, TwoDimensionalWedgeIsOnePie) {
    Scene s;  // not in 3D
    const ZcArcF arc(ZcEllipseF({100, 100}, {50, 50}), 30.0f, 120.0f);
    // Depth, a ratio of 0.5, both end faces and edges are all requested, yet outside 3D they must
    // add no further calls.
    EXPECT_NE(ZcDrawWedge(s.driver, arc, 80.0f, kFill, kPen, 0.5f, 0, -1, -1, -1), 0);
    ASSERT_EQ(s.target.calls.size(), 1u);
    const DrawCall& c = s.target.calls[0];
    // The pie may reach the target as an arc or already flattened into a closed polygon.
    EXPECT_TRUE((c.op == "arc" && c.kind == ZcArcPie) || (c.op == "poly" && c.closed)) << c.op;
}

TEST(Wedge, FullSweepHasWholeDiscCapsAndNoRadii) {
    Scene s;
    s.Enter3D(-1);
    // A full turn in steps of 30 has 12 strips and so 13 arc points; a sector would carry the
    // centre as a 14th.
    EXPECT_NE(ZcDrawUnitWedge(s.driver, kFill, kPen, 360.0f, 1.0f, 30, 0, 0, 0), 0);
    // One visible disc cap of 13 arc points; it carries no centre point, and no radius line is drawn.
    EXPECT_EQ(s.Polys(13).size(), 1u);
    EXPECT_TRUE(s.Polys(14).empty());
    const ZcTransform3D& t = s.driver.GetView()->FullTransform();
    const ZcPoint3D c0 = t.TransformPoint({0, 0, 0}), c1 = t.TransformPoint({0, 0, 1});
    // With the edge light on there are lines to look at, but none may end at the centre of either
    // cap.
    for (const DrawCall& c : s.Polys(2)) {
        for (const ZcPointF& p : c.blocks[0]) {
            EXPECT_FALSE(std::fabs(p.x - c0.x) < 1e-4 && std::fabs(p.y - c0.y) < 1e-4);
            EXPECT_FALSE(std::fabs(p.x - c1.x) < 1e-4 && std::fabs(p.y - c1.y) < 1e-4);
        }
    }
}

TEST(Wedge, RatioZeroHasNoFarCap) {
    Scene s;
    s.Enter3D(0);
    EXPECT_NE(ZcDrawUnitWedge(s.driver, kFill, kPen, 90.0f, 0.0f, 30, 0, 0, 0), 0);
    // Only cap 0 can appear, and only when it faces the viewer.
    const int32_t s0 = s.driver.ShadeTriangle({1, 1, 0}, {1, 0, 0}, {0, 0, 0}, 0, 0);
    EXPECT_EQ(s.Polys(5).size(), s0 >= 0 ? 1u : 0u);
}

TEST(Wedge, EdgeLightOffDrawsNoEdges) {
    Scene s;
    s.Enter3D(0);
    // Faces and edges are all switched on, so the light alone has to suppress the edge lines. Open
    // lines that remain are seams and carry the red of the fill.
    static_cast<void>(ZcDrawUnitWedge(s.driver, kFill, kPen, 90.0f, 1.0f, 30, -1, -1, -1));
    for (const DrawCall& c : s.target.calls)
        if (c.op == "poly" && !c.closed && c.pen.style != ZcPenNone) {
            EXPECT_NE(c.pen.color.red, 0) << "an edge in the edge pen";
        }
}

TEST(Revolved, SplitsAtTheQuarterTurns) {
    // The expected spans show the cut at the first bound crossed. In the last row 500 is first
    // limited to 360, so 10 to 90 leaves 360 - 80 = 280 degrees, although that rest still passes
    // 270.
    struct Case {
        float start, sweep;
        int32_t n;
        ZcRevolvedSpan a, b;
    } cases[] = {
        {45, 90, 2, {45, 45, -1, 0}, {90, 45, 0, -1}},
        {300, -60, 2, {240, 30, -1, 0}, {270, 30, 0, 0}},  // turned into 240 over 60, caps exchanged
        {100, 100, 1, {100, 100, -1, -1}, {}},
        {300, 200, 2, {300, 150, -1, 0}, {450, 50, 0, -1}},
        {10, 500, 2, {10, 80, -1, 0}, {90, 280, 0, -1}},
    };
    for (const Case& c : cases) {
        ZcRevolvedSpan out[2];
        // start cap on, end cap off, except for the reversed case where the exchange shows
        const int32_t startCap = c.sweep < 0 ? 0 : -1;
        // The reversed case passes no start cap but an end cap; after the exchange the first span
        // has the cap and the second has none.
        const int32_t endCap = -1;
        ASSERT_EQ(ZcSplitRevolved(c.start, c.sweep, startCap, endCap, out), c.n) << c.start;
        EXPECT_FLOAT_EQ(out[0].start, c.a.start) << c.start;
        EXPECT_FLOAT_EQ(out[0].sweep, c.a.sweep) << c.start;
        EXPECT_EQ(out[0].startCap, c.a.startCap) << c.start;
        EXPECT_EQ(out[0].endCap, c.a.endCap) << c.start;
        if (c.n == 2) {
            EXPECT_FLOAT_EQ(out[1].start, c.b.start) << c.start;
            EXPECT_FLOAT_EQ(out[1].sweep, c.b.sweep) << c.start;
            EXPECT_EQ(out[1].endCap, c.b.endCap) << c.start;
        }
    }
}

// A rectangle from 20 to 60 away from the axis and 30 deep, which sweeps out part of a ring. Flag
// 1 marks its points as corners.
void Profile(ZcPath& p, bool corners) {
    const ZcPointF pts[] = {{20, 0}, {60, 0}, {60, 30}, {20, 30}};
    for (const ZcPointF& q : pts) EXPECT_EQ(p.Append(ZcPathPoint(q, corners ? 1 : 0)), ZC_OK);
}

TEST(Revolved, CornersGetEdgesAlongTheSweep) {
    size_t lines[2];
    for (int corners = 0; corners < 2; ++corners) {
        Scene s;
        s.EnterView(-1);
        ZcPath profile;
        Profile(profile, corners);
        // 100 to 160 crosses no bound, so one piece is drawn in both rounds. Caps are off, and the
        // corner flag is the only difference, so the extra lines must come from it.
        EXPECT_NE(ZcDrawRevolvedPath(s.driver, profile, kFill, kPen, 100.0f, 60.0f, 30, 0, 0), 0);
        lines[corners] = s.Polys(2).size();
    }
    EXPECT_GT(lines[1], lines[0]);
}

TEST(Revolved, ThinProfileDrawsNothing) {
    Scene s;
    s.Enter3D(0);
    ZcPath p;
    EXPECT_EQ(p.Append(ZcPathPoint({1, 1}, 1)), ZC_OK);
    EXPECT_EQ(p.Append(ZcPathPoint({2, 2}, 1)), ZC_OK);
    // Two points enclose no face. The call still reports success, and even the requested caps must
    // leave the target untouched.
    EXPECT_NE(ZcDrawRevolvedPath(s.driver, p, kFill, kPen, 0.0f, 60.0f, 0, -1, -1), 0);
    EXPECT_TRUE(s.target.calls.empty());
}

}  // namespace
