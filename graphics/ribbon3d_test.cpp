/*
 * Checks ribbon and extrusion drawing by the calls that reach a recording display driver, and the
 * face pools and depth ordering directly on their classes. The drawing tests build a Scene,
 * optionally put it into a 3D view, draw one path and count the recorded polygons by point number
 * and closedness. A Scene without EnterView stays flat, so the view has to be set before drawing
 * wherever side faces are expected.
 */
#include "graphics/ribbon3d.h"

#include <gtest/gtest.h>

#include "graphics/path.h"
#include "graphics/render_driver.h"
#include "graphics/testing/recording_drivers.h"

namespace {

using zc_test::DrawCall;

// text and target stand before driver because it is built from their addresses; members are
// constructed in this order and destroyed in reverse.
struct Scene {
    zc_test::FakeTextDriver text;
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};

    void EnterView(int32_t edgeOn) {
        ZcBox3D box({0, 0, 0}, {1000, 1000, 1000}), outer;
        driver.SetView(ZcViewParams3D(), ZcRectF({0, 0}, {5000, 5000}), 10, nullptr, box, outer);
        driver.SetLighting(ZcLight3(0.3f, 0.5f, edgeOn));
    }
    // Closedness is compared as a flag, so -1 here also matches a call recorded with 1. Calls with
    // several blocks are not counted.
    size_t Count(size_t points, int32_t closed) const {
        size_t n = 0;
        for (const DrawCall& c : target.calls)
            if (c.op == "poly" && c.blocks.size() == 1 && c.blocks[0].size() == points && (c.closed != 0) == (closed != 0))
                ++n;
        return n;
    }
};

void Zigzag(ZcPath& p) {
    const ZcPointF pts[] = {{100, 100}, {400, 600}, {700, 200}};
    for (const ZcPointF& q : pts) p.Append(ZcPathPoint(q, 1));
}

ZcPen ThinPen() { return ZcPen(ZcColor(0, 0, 200)); }

TEST(Ribbon, FlatRibbonIsOneOpenPolyline) {
    Scene s;  // 2D
    ZcPath line;
    Zigzag(line);
    EXPECT_NE(ZcDrawRibbon(s.driver, line, 100.0f, ThinPen(), ThinPen()), 0);
    ASSERT_EQ(s.target.calls.size(), 1u);
    EXPECT_EQ(s.target.calls[0].closed, 0);
    EXPECT_EQ(s.target.calls[0].blocks[0].size(), 3u);
}

TEST(Ribbon, SlantedThinPenIsATapeWithRimEdgesAndNoCaps) {
    Scene s;
    s.EnterView(-1);
    ASSERT_EQ(s.driver.ClassifyPlane(), ZcRenderDriver::kPlaneSlanted);
    ZcPath line;
    Zigzag(line);
    EXPECT_EQ(ZcDrawRibbon(s.driver, line, 100.0f, ThinPen(), ThinPen()), 1);
    // Side faces only (four corners each), edges drawn along both rims.
    EXPECT_GT(s.Count(4, -1), 0u);
    // Each side face needs at least two separate two-point lines, one per rim: two faces ask for
    // four lines or more.
    EXPECT_GE(s.Count(2, 0), 2 * s.Count(4, -1));
    for (const DrawCall& c : s.target.calls) EXPECT_LE(c.blocks.empty() ? 0 : c.blocks[0].size(), 4u);
}

TEST(Extrusion, PoolsOpenBlocksAtTheirSizes) {
    ZcExtrusionBuilder c;
    EXPECT_EQ(c.FaceBlocks(), 0u);
    for (int i = 0; i < 16; ++i) c.AddFace();
    EXPECT_EQ(c.FaceBlocks(), 1u);
    c.AddFace();
    EXPECT_EQ(c.FaceBlocks(), 2u);
    ZcFaceLink* list = nullptr;
    // No face is added in between, so all the links name the same face; the 33rd opens the second
    // block.
    for (int i = 0; i < 32; ++i) c.AddLink(list, c.Faces());
    EXPECT_EQ(c.LinkBlocks(), 1u);
    c.AddLink(list, c.Faces());
    EXPECT_EQ(c.LinkBlocks(), 2u);
    // One call takes out one link even though 33 name this face, which leaves 32.
    ZcExtrusionBuilder::RemoveLink(list, c.Faces());
    int n = 0;
    for (ZcFaceLink* l = list; l; l = l->next) ++n;
    EXPECT_EQ(n, 32);
}

void Face(ZcExtrusionFace& f, std::initializer_list<ZcPoint3D> pts, int32_t seq) {
    f.corners.RemoveAll(0);
    bool first = true;
    for (const ZcPoint3D& p : pts) {
        f.corners.Add(p);
        // The first corner seeds both ends of the bounds; otherwise a reused face would keep its
        // old extent.
        if (first) f.bounds = {p, p};
        first = false;
        f.bounds.p1 = {std::min(f.bounds.p1.x, p.x), std::min(f.bounds.p1.y, p.y), std::min(f.bounds.p1.z, p.z)};
        f.bounds.p2 = {std::max(f.bounds.p2.x, p.x), std::max(f.bounds.p2.y, p.y), std::max(f.bounds.p2.z, p.z)};
    }
    f.sequence = seq;
}

TEST(Extrusion, DepthOrderOfFaces) {
    ZcExtrusionFace big, small, beside, neighbour;
    // A large slanted face and a small flat one in front of its middle: no edges cross.
    Face(big, {{0, 0, 10}, {100, 0, 10}, {100, 100, 30}, {0, 100, 30}}, 0);
    // At the centre, y = 50, the large face has z = 20 and this one z = 15. Their z ranges, 10 to
    // 30 and 5 to 25, overlap, so bounds alone cannot settle the order.
    Face(small, {{40, 40, 5}, {60, 40, 5}, {60, 60, 25}, {40, 60, 25}}, 5);
    EXPECT_EQ(big.CompareDepth(small), 1);  // the large face lies behind
    EXPECT_EQ(small.CompareDepth(big), 2);
    // Bounds that only touch at an edge are not ordered.
    Face(beside, {{100, 0, 0}, {200, 0, 0}, {200, 100, 0}, {100, 100, 0}}, 9);
    EXPECT_EQ(big.CompareDepth(beside), 0);
    // Neighbours along the outline are never ordered.
    Face(neighbour, {{40, 40, 50}, {60, 40, 50}, {60, 60, 50}, {40, 60, 50}}, 1);
    EXPECT_EQ(big.CompareDepth(neighbour), 0);
    // Separated in depth.
    Face(neighbour, {{40, 40, 50}, {60, 40, 50}, {60, 60, 50}, {40, 60, 50}}, 7);
    // Same corners as before, but sequence 7 is no neighbour of 0. Its z of 50 lies beyond the
    // large face's 30, so the answer 2 means the other face is behind.
    EXPECT_EQ(big.CompareDepth(neighbour), 2);
}

TEST(Extrusion, ExtrudedSquareDrawsVisibleSidesAndCaps) {
    for (int32_t edgeOn : {0, -1}) {
        Scene s;
        s.EnterView(edgeOn);
        ZcPath square;
        const ZcPointF pts[] = {{200, 200}, {600, 200}, {600, 600}, {200, 600}};
        for (const ZcPointF& q : pts) square.Append(ZcPathPoint(q, 1));
        EXPECT_EQ(ZcDrawExtrudedPath(s.driver, square, 300.0f, ZcBrush(ZcColor(0, 200, 0)), ThinPen(), 1), 1);
        EXPECT_GE(s.Count(4, -1), 2u);  // at least two sides (or a side and a cap)
        if (!edgeOn) {
            // Without separate edge lines an open call may appear only with no pen.
            for (const DrawCall& c : s.target.calls) EXPECT_TRUE(c.closed || c.pen.style == ZcPenNone);
        } else {
            EXPECT_GT(s.Count(2, 0), 0u);
        }
    }
}

}  // namespace
