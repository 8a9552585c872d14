#include "painters/edges/axis_edge.h"

#include <gtest/gtest.h>

#include "painters/edges/axis_edge_3d.h"
#include "painters/edges/axis_edge_flat.h"

namespace {

struct Boxes {
    ZcBox3D bounds{{0, 0, 0}, {5000, 4000, 3000}};
    ZcBox3D layout{{10, 20, 30}, {900, 800, 700}};
    ZcBox3D model{{100, 200, 300}, {1000, 2000, 3000}};
    ZcBox3D room;
    ZcAxisEdgeBoxes Edges() { return {&bounds, &layout, &model, &room}; }
};

TEST(AxisEdgeBuckets, RotationAndElevationThresholds) {
    struct Case {
        float value;
        int32_t quadrant, rotation, elevation;
    } cases[] = {
        {0.0f, 0, -1, -1}, {29.9f, 0, -1, -1}, {30.0f, 0, 0, 0},  {60.0f, 0, 0, 0},
        {60.5f, 0, 0, 1},  {61.0f, 0, 1, 1},   {89.9f, 0, 1, 1},  {90.0f, 1, -1, 1},
        {150.0f, 1, 0, 1}, {271.0f, 3, -1, 1}, {359.0f, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ZcAxisEdgeQuadrant(c.value), c.quadrant);
        // The rotation bucket takes whole degrees: 60.5 is still 60.
        EXPECT_EQ(ZcAxisEdgeRotationBucket(c.value), c.rotation);
        if (c.value <= 90.0f) {
            EXPECT_EQ(ZcAxisEdgeElevationBucket(c.value), c.elevation);
        }
    }
}

TEST(AxisEdge, FlatPlacesLabelsOutsideTheBox) {
    Boxes b;
    ZcAxisEdge x(b.Edges()), y(b.Edges()), y2(b.Edges()), z(b.Edges());
    x.Orient(0, 0, 0.0f, 0.0f);
    y.Orient(1, 1, 0.0f, 0.0f);
    y2.Orient(1, 2, 0.0f, 0.0f);
    z.Orient(2, 0, 0.0f, 0.0f);

    EXPECT_EQ(x.originY, &b.model.p1.y);
    EXPECT_EQ(x.roomBeside, &b.room.p1.y);
    EXPECT_EQ(x.crossLow, &b.model.p1.y);
    EXPECT_EQ(x.crossHigh, &b.model.p2.y);
    EXPECT_EQ(x.secondDirection, 1);
    EXPECT_EQ(x.gridPlane, 1);
    EXPECT_FLOAT_EQ(x.GetLength(), 900.0f);

    EXPECT_EQ(y.direction, 1);
    EXPECT_EQ(y.roomBeside, &b.room.p1.x);
    EXPECT_EQ(y.originZ, &b.layout.p2.z);

    EXPECT_EQ(y2.originX, &b.layout.p2.x);
    EXPECT_EQ(y2.roomBeside, &b.room.p2.x);
    EXPECT_EQ(y2.crossLow, &b.model.p2.x);
    EXPECT_EQ(y2.crossHigh, &b.model.p1.x);
    EXPECT_EQ(y2.axisPlane, 0);
    const int16_t y2Signs[4] = {1, 1, 1, -1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(y2.signs[i], y2Signs[i]);

    EXPECT_EQ(z.direction, 2);
    EXPECT_EQ(z.spanLow, nullptr);
    EXPECT_FLOAT_EQ(z.GetLength(), 0.0f);
}

// The planes stand at the edge's origin and title point and run along the axis.
TEST(AxisEdge, PlanesStandAtTheOriginAndTitle) {
    Boxes b;
    ZcAxisEdge x(b.Edges());
    x.Orient(0, 0, 0.0f, 0.0f);
    ZcTransform3D axis, title, grid;
    int32_t face = -1;
    x.GetAxisPlane(axis, face);
    x.GetTitlePlane(title, face);
    x.GetGridPlane(grid, face);
    const ZcPoint3D o = axis.TransformPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(o.x, 100.0f);
    EXPECT_FLOAT_EQ(o.y, 200.0f);
    EXPECT_FLOAT_EQ(o.z, 300.0f);
    const ZcPoint3D along = axis.TransformPoint({10, 0, 0});
    EXPECT_FLOAT_EQ(along.x, 110.0f);
    EXPECT_FLOAT_EQ(along.y, 200.0f);
    const ZcPoint3D t = title.TransformPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(t.y, 20.0f);  // the title stands on the layout copy's low y
    const ZcPoint3D g = grid.TransformPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(g.z, 300.0f);
}

// A vertical axis is drawn along its local y and across along local x: its planes keep both upright,
// so that its labels stand level and fall on the side its signs say.
TEST(AxisEdge, VerticalAxesKeepTheirPlanesUpright) {
    for (const int32_t face : {1, 2}) {
        SCOPED_TRACE(face);
        Boxes b;
        ZcAxisEdge y(b.Edges());
        y.Orient(1, face, 0.0f, 0.0f);
        ZcTransform3D axis, grid, title;
        int32_t code = -1;
        y.GetAxisPlane(axis, code);
        y.GetGridPlane(grid, code);
        y.GetTitlePlane(title, code);
        for (const ZcTransform3D* m : {&axis, &grid, &title}) {
            const ZcPoint3D o = m->TransformPoint({0, 0, 0});
            const ZcPoint3D up = m->TransformPoint({0, 10, 0});
            const ZcPoint3D side = m->TransformPoint({10, 0, 0});
            EXPECT_FLOAT_EQ(up.y - o.y, 10.0f);
            EXPECT_FLOAT_EQ(up.x, o.x);
            EXPECT_FLOAT_EQ(side.x - o.x, 10.0f);
            EXPECT_FLOAT_EQ(side.y, o.y);
        }
    }
}

// The edge points at the box: moving the box moves the axis without a new placement.
TEST(AxisEdge, FollowsTheBox) {
    Boxes b;
    ZcAxisEdge x(b.Edges());
    x.Orient(0, 0, 0.0f, 0.0f);
    b.model.p2.x = 4000.0f;
    EXPECT_FLOAT_EQ(x.GetLength(), 3900.0f);
}

TEST(AxisEdge, QuadrantFollowingXAndZ) {
    Boxes b;
    struct Case {
        float rotation;
        // Expected span of X and Z, as pointers into the model box.
        float* xLow;
        float* xHigh;
        float* zLow;
        float* zHigh;
        int16_t xSign;
    } cases[] = {
        {30.0f, &b.model.p2.z, &b.model.p1.z, &b.model.p1.x, &b.model.p2.x, 1},
        {120.0f, &b.model.p1.x, &b.model.p2.x, &b.model.p1.z, &b.model.p2.z, 1},
        {200.0f, &b.model.p1.z, &b.model.p2.z, &b.model.p2.x, &b.model.p1.x, -1},
        {300.0f, &b.model.p2.x, &b.model.p1.x, &b.model.p2.z, &b.model.p1.z, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        ZcAxisEdge3D x(b.Edges()), z(b.Edges());
        x.Orient(0, 0, c.rotation, 30.0f);
        z.Orient(2, 0, c.rotation, 30.0f);
        EXPECT_EQ(x.spanLow, c.xLow);
        EXPECT_EQ(x.spanHigh, c.xHigh);
        EXPECT_EQ(z.spanLow, c.zLow);
        EXPECT_EQ(z.spanHigh, c.zHigh);
        EXPECT_EQ(x.signs[0], c.xSign);
    }
    // Quadrant 0: the categories run along the depth, reversed, starting at its far end.
    ZcAxisEdge3D x(b.Edges());
    x.Orient(0, 0, 30.0f, 30.0f);
    EXPECT_EQ(x.direction, 2);
    EXPECT_EQ(x.originZ, &b.model.p2.z);
    EXPECT_EQ(x.roomBefore, &b.room.p2.z);
}

TEST(AxisEdge, QuadrantFollowingYTurnsItsLabelsWithTheRotation) {
    Boxes b;
    ZcAxisEdge3D y(b.Edges()), late(b.Edges()), y2(b.Edges()), y2Early(b.Edges());
    y.Orient(1, 1, 45.0f, 30.0f);
    late.Orient(1, 1, 75.0f, 30.0f);
    y2.Orient(1, 2, 45.0f, 30.0f);
    y2Early.Orient(1, 2, 10.0f, 30.0f);
    EXPECT_EQ(y.roomBeside, &b.room.p1.x);
    EXPECT_EQ(y.axisPlane, 0);
    EXPECT_EQ(late.roomBeside, &b.room.p2.z);
    EXPECT_EQ(late.secondDirection, 2);
    EXPECT_EQ(late.axisPlane, 2);
    EXPECT_EQ(y2.roomBeside, &b.room.p1.z);
    EXPECT_EQ(y2Early.roomBeside, &b.room.p2.x);
    EXPECT_EQ(y2Early.axisPlane, 0);
}

TEST(AxisEdge, FixedThreeDZStandsOnTheRightSide) {
    Boxes b;
    ZcAxisEdgeFixed3D z(b.Edges()), y(b.Edges());
    z.Orient(2, 0, 45.0f, 30.0f);
    y.Orient(1, 1, 45.0f, 30.0f);
    EXPECT_EQ(z.originX, &b.model.p2.x);
    EXPECT_EQ(z.roomBeside, &b.room.p2.x);
    EXPECT_EQ(z.titleZ, &b.model.p1.z);
    EXPECT_EQ(z.signs[0], 1);
    EXPECT_EQ(y.originX, &b.layout.p1.x);
    EXPECT_EQ(y.crossLow, &b.model.p1.z);
    EXPECT_EQ(y.gridPlane, 2);
}

TEST(AxisEdge, GrowOnlyRaisesTheRoom) {
    Boxes b;
    ZcAxisEdge x(b.Edges());
    x.Orient(0, 0, 0.0f, 0.0f);
    EXPECT_EQ(x.GrowRoomBefore(200.0f), -1);
    EXPECT_EQ(x.GrowRoomBefore(200.0f), 0);
    EXPECT_EQ(x.GrowRoomBefore(100.0f), 0);
    EXPECT_FLOAT_EQ(b.room.p1.x, 200.0f);
    EXPECT_EQ(x.GrowRoomBeside(300.0f), -1);
    EXPECT_FLOAT_EQ(b.room.p1.y, 300.0f);
    // Z places nothing to grow.
    ZcAxisEdge z(b.Edges());
    z.Orient(2, 0, 0.0f, 0.0f);
    EXPECT_EQ(z.GrowRoomAfter(500.0f), 0);
}

TEST(AxisEdge, PolarKeepsTheRoomEvenAroundTheCentre) {
    Boxes b;
    ZcAxisEdgePolar x(b.Edges());
    x.Orient(0, 0, 0.0f, 0.0f);
    x.centre = {550.0f, 1100.0f, 0.0f};
    EXPECT_EQ(x.originX, &x.centre.x);
    EXPECT_FLOAT_EQ(x.GetLength(), 450.0f);  // the span from the centre, shorter than the cross
    x.centre.y = 1800.0f;
    EXPECT_FLOAT_EQ(x.GetLength(), 200.0f);  // the centre's distance to the far y edge
    ZcAxisEdgePolar y(b.Edges());
    y.Orient(1, 1, 0.0f, 0.0f);  // the radius starts at the centre as the angle axis does
    EXPECT_EQ(y.originY, &y.centre.y);
    EXPECT_EQ(y.direction, 0);
    EXPECT_EQ(x.GrowRoomBefore(500.0f), 0);
    EXPECT_FLOAT_EQ(b.room.p1.x, 0.0f);
    EXPECT_EQ(x.GrowRoomAfter(120.0f), -1);
    EXPECT_FLOAT_EQ(b.room.p1.y, 120.0f);
    EXPECT_FLOAT_EQ(b.room.p2.y, 120.0f);
    EXPECT_EQ(x.GrowRoomAfter(120.0f), 0);
    EXPECT_EQ(x.GrowRoomBeside(80.0f), -1);
    EXPECT_FLOAT_EQ(b.room.p1.x, 80.0f);
    EXPECT_FLOAT_EQ(b.room.p2.x, 80.0f);
    EXPECT_FLOAT_EQ(x.GetRoomBeside(), 80.0f);
    // Labels wider than the plot leave the circle its share of the bounds (5000 x 4000).
    EXPECT_EQ(x.GrowRoomBeside(1e6f), -1);
    EXPECT_FLOAT_EQ(b.room.p1.x, 0.35f * 5000.0f);
    EXPECT_FLOAT_EQ(x.GetRoomBeside(), 0.35f * 5000.0f);
    EXPECT_EQ(x.GrowRoomAfter(1e6f), -1);
    EXPECT_FLOAT_EQ(b.room.p2.y, 0.35f * 4000.0f);
    // A small plot keeps the least circle: (1000 - 800) / 2 beside it.
    b.bounds.p2.x = 1000.0f;
    b.room.p1.x = b.room.p2.x = 0.0f;
    EXPECT_EQ(x.GrowRoomBeside(1e6f), -1);
    EXPECT_FLOAT_EQ(x.GetRoomBeside(), 100.0f);
}

// The horizontal-bar edge grows the label room as asked until the box would keep less than the least
// box of the bounds (5000 x 4000): the categories' room beside the box stops there, what the other side
// already holds counted, and the values' room below the box likewise.
TEST(AxisEdge, HorizontalLeavesTheBoxItsLeastSize) {
    Boxes b;
    ZcAxisEdgeHorizontal x(b.Edges(), 720.0f), y(b.Edges(), 720.0f);
    x.Orient(0, 0, 0.0f, 0.0f);
    y.Orient(1, 1, 0.0f, 0.0f);
    EXPECT_EQ(x.roomBeside, &b.room.p1.x);
    EXPECT_EQ(x.GrowRoomBeside(1000.0f), -1);
    EXPECT_FLOAT_EQ(b.room.p1.x, 1000.0f);
    EXPECT_EQ(y.GrowRoomAfter(300.0f), -1);  // the value labels' half beyond the right end
    EXPECT_FLOAT_EQ(b.room.p2.x, 300.0f);
    EXPECT_EQ(x.GrowRoomBeside(1e6f), -1);
    EXPECT_FLOAT_EQ(b.room.p1.x, 5000.0f - 720.0f - 300.0f);
    EXPECT_FLOAT_EQ(x.GetRoomBeside(), 5000.0f - 720.0f - 300.0f);
    EXPECT_EQ(x.GrowRoomBeside(1e6f), 0);   // capped: it no longer grows, so the layout loop ends
    EXPECT_EQ(y.GrowRoomAfter(400.0f), 0);  // nothing left on the right either
    EXPECT_EQ(y.GrowRoomBeside(1e6f), -1);
    EXPECT_FLOAT_EQ(b.room.p1.y, 4000.0f - 720.0f);
}

TEST(AxisEdge, XYZFollowsItsAnchorAndKeepsAnsweringGrew) {
    Boxes b;
    ZcPoint3D anchor{5.0f, 6.0f, 7.0f};
    ZcAxisEdgeXYZ x(b.Edges());
    x.anchor = &anchor;
    x.Orient(0, 0, 120.0f, 10.0f);
    EXPECT_EQ(x.originX, &anchor.x);
    EXPECT_EQ(x.titleZ, &anchor.z);
    EXPECT_EQ(x.roomBeside, &b.room.p1.y);
    EXPECT_EQ(x.axisPlane, 1);
    EXPECT_EQ(x.GrowRoomBefore(10.0f), -1);
    EXPECT_EQ(x.GrowRoomBefore(10.0f), -1);  // grew earlier in this layout
    float a = 100.0f, c = 40.0f;
    x.reach = &a;
    x.reachFrom = &c;
    EXPECT_EQ(x.GrowRoomBeside(50.0f), 0);  // 50 less the 60 between the reach coordinates
    EXPECT_EQ(x.GrowRoomBeside(70.0f), -1);
    EXPECT_FLOAT_EQ(b.room.p1.y, 10.0f);
}

}  // namespace
