#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "graphics/drivers/testing/echo_tag.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/geometry/path.h"
#include "graphics/render/pick_render_driver.h"
#include "graphics/render/render_driver.h"
#include "graphics/render/ribbon3d_p.h"

namespace {

using zc_test::DrawCall;
using zc_test::EchoTag;

struct Scene {
    zc_test::FakeTextDriver text;
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};

    void EnterView(int32_t edgeOn) {
        ZcBox3D box({0, 0, 0}, {1000, 1000, 1000}), outer;
        static_cast<void>(
            driver.SetView(ZcViewParams3D(), ZcRectF({0, 0}, {5000, 5000}), 10, nullptr, box, outer));
        static_cast<void>(driver.SetLighting(ZcLight3(0.3f, 0.5f, edgeOn)));
    }
    size_t Count(size_t points, int32_t closed) const {
        size_t n = 0;
        for (const DrawCall& c : target.calls)
            if (c.op == "poly" && c.blocks.size() == 1 && c.blocks[0].size() == points &&
                (c.closed != 0) == (closed != 0))
                ++n;
        return n;
    }
};

void Zigzag(ZcPath& p) {
    const ZcPointF pts[] = {{100, 100}, {400, 600}, {700, 200}};
    for (const ZcPointF& q : pts) EXPECT_EQ(p.Append(ZcPathPoint(q, 1)), ZC_OK);
}

ZcPen ThinPen() {
    return ZcPen(ZcColor(0, 0, 200));
}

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
    for (int i = 0; i < 32; ++i) static_cast<void>(c.AddLink(list, c.Faces()));
    EXPECT_EQ(c.LinkBlocks(), 1u);
    static_cast<void>(c.AddLink(list, c.Faces()));
    EXPECT_EQ(c.LinkBlocks(), 2u);
    ZcExtrusionBuilder::RemoveLink(list, c.Faces());
    int n = 0;
    for (ZcFaceLink* l = list; l; l = l->next) ++n;
    EXPECT_EQ(n, 32);
}

void Face(ZcExtrusionFace& f, std::initializer_list<ZcPoint3D> pts, int32_t seq) {
    f.corners.RemoveAll(0);
    bool first = true;
    for (const ZcPoint3D& p : pts) {
        EXPECT_EQ(f.corners.Add(p), ZC_OK);
        if (first) f.bounds = {p, p};
        first = false;
        f.bounds.p1 = {std::min(f.bounds.p1.x, p.x), std::min(f.bounds.p1.y, p.y),
                       std::min(f.bounds.p1.z, p.z)};
        f.bounds.p2 = {std::max(f.bounds.p2.x, p.x), std::max(f.bounds.p2.y, p.y),
                       std::max(f.bounds.p2.z, p.z)};
    }
    f.sequence = seq;
}

TEST(Extrusion, DepthOrderOfFaces) {
    ZcExtrusionFace big, small, beside, neighbour;
    // A large slanted face and a small flat one in front of its middle: no edges cross.
    Face(big, {{0, 0, 10}, {100, 0, 10}, {100, 100, 30}, {0, 100, 30}}, 0);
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
    EXPECT_EQ(big.CompareDepth(neighbour), 2);
}

TEST(Extrusion, ExtrudedSquareDrawsVisibleSidesAndCaps) {
    for (int32_t edgeOn : {0, -1}) {
        Scene s;
        s.EnterView(edgeOn);
        ZcPath square;
        const ZcPointF pts[] = {{200, 200}, {600, 200}, {600, 600}, {200, 600}};
        for (const ZcPointF& q : pts) EXPECT_EQ(square.Append(ZcPathPoint(q, 1)), ZC_OK);
        EXPECT_EQ(ZcDrawExtrudedPath(s.driver, square, 300.0f, ZcBrush(ZcColor(0, 200, 0)), ThinPen(), 1), 1);
        EXPECT_GE(s.Count(4, -1), 2u);  // at least two sides (or a side and a cap)
        if (!edgeOn) {
            for (const DrawCall& c : s.target.calls) EXPECT_TRUE(c.closed || c.pen.style == ZcPenNone);
        } else {
            EXPECT_GT(s.Count(2, 0), 0u);
        }
    }
}

// A square outline in a sub-path of its own, carrying the given attribute words.
void AddSquare(ZcPath& outline, float x, float size, const ZcBrush* brush, const ZcPen* pen,
               ZcTagObject* tag) {
    ZcPath square;
    const ZcPointF pts[] = {{x, 200}, {x + size, 200}, {x + size, 200 + size}, {x, 200 + size}};
    for (const ZcPointF& q : pts) EXPECT_EQ(square.Append(ZcPathPoint(q, 1)), ZC_OK);
    ASSERT_EQ(outline.AppendPath(square, 1, 1, reinterpret_cast<uintptr_t>(brush),
                                 reinterpret_cast<uintptr_t>(pen), reinterpret_cast<uintptr_t>(tag)),
              ZC_OK);
}

// Device bounds of the box over a square of AddSquare extruded to a depth, with a little slack.
ZcRectF DeviceBounds(const ZcView3D& v, float x, float size, float depth) {
    ZcRectF r;
    bool first = true;
    for (float px : {x, x + size})
        for (float py : {200.0f, 200.0f + size})
            for (float pz : {0.0f, depth}) {
                const ZcPoint3D q = v.FullTransform().TransformPoint({px, py, pz});
                if (first) r = ZcRectF({q.x, q.y}, {q.x, q.y});
                first = false;
                r.p1 = {std::min(r.p1.x, q.x), std::min(r.p1.y, q.y)};
                r.p2 = {std::max(r.p2.x, q.x), std::max(r.p2.y, q.y)};
            }
    return ZcRectF({r.p1.x - 1, r.p1.y - 1}, {r.p2.x + 1, r.p2.y + 1});
}

bool Within(const DrawCall& c, const ZcRectF& r) {
    for (const auto& b : c.blocks)
        for (const ZcPointF& p : b)
            if (p.x < r.p1.x || p.x > r.p2.x || p.y < r.p1.y || p.y > r.p2.y) return false;
    return true;
}

// Red, green or blue: the one channel of a colour that is not zero (-1 for none or several).
int Channel(const ZcColor& c) {
    const int r = c.red, g = c.green, b = c.blue;
    if (r && !g && !b) return 0;
    if (!r && g && !b) return 1;
    if (!r && !g && b) return 2;
    return -1;
}

TEST(Extrusion, SubPathsUseTheirOwnBrushAndPen) {
    const ZcBrush ownBrush(ZcColor(200, 0, 0)), callBrush(ZcColor(0, 200, 0));
    const ZcPen ownPen(ZcColor(0, 0, 200)), callPen(ZcColor(0, 200, 0));
    for (int32_t caps : {0, 1}) {
        SCOPED_TRACE(caps);
        Scene s;
        s.EnterView(-1);
        ZcPath outline;
        AddSquare(outline, 100, 200, &ownBrush, &ownPen, nullptr);
        AddSquare(outline, 600, 200, nullptr, nullptr, nullptr);
        ASSERT_EQ(ZcDrawExtrudedPath(s.driver, outline, 50.0f, callBrush, callPen, caps), 1);
        const ZcRectF own = DeviceBounds(*s.driver.GetView(), 100, 200, 50);
        const ZcRectF other = DeviceBounds(*s.driver.GetView(), 600, 200, 50);
        int fills[2] = {0, 0}, edges[2] = {0, 0};
        for (const DrawCall& c : s.target.calls) {
            ASSERT_EQ(c.op, "poly");
            if (c.closed) {  // a face or a cap, filled in the sub-path's brush
                const int ch = Channel(c.brush.fillColor);
                ASSERT_TRUE(ch == 0 || ch == 1);
                EXPECT_TRUE(Within(c, ch == 0 ? own : other));
                ++fills[ch];
            }
            if (c.pen.style != ZcPenNone) {  // edges and cap outlines in the sub-path's pen
                const int ch = Channel(c.pen.color);
                ASSERT_TRUE(ch == 2 || ch == 1);
                EXPECT_TRUE(Within(c, ch == 2 ? own : other));
                ++edges[ch == 2 ? 0 : 1];
            }
        }
        EXPECT_GT(fills[0], 0);
        EXPECT_EQ(fills[0], fills[1]);
        EXPECT_GT(edges[0], 0);
        EXPECT_EQ(edges[0], edges[1]);
    }
}

TEST(Extrusion, PickingReportsTheSubPathsTag) {
    zc_test::FakeTextDriver text;
    zc_test::RecordingDisplayDriver screen;
    ZcPickRenderDriver driver{&text, &screen};
    ZcBox3D box({0, 0, 0}, {1000, 1000, 1000}), outer;
    static_cast<void>(
        driver.SetView(ZcViewParams3D(), ZcRectF({0, 0}, {5000, 5000}), 10, nullptr, box, outer));
    const ZcView3D& v = *driver.GetView();

    const ZcBrush ownBrush(ZcColor(200, 0, 0)), callBrush(ZcColor(0, 200, 0));
    EchoTag first, second, caller;
    int callRecord = 0;
    ZcPath outline;
    AddSquare(outline, 100, 200, &ownBrush, nullptr, &first);
    AddSquare(outline, 600, 200, nullptr, nullptr, &second);  // named by the call's brush
    // Untagged: carries the call's own tag. Chained between the two tagged ones, so both its caps and its
    // side faces come after a tagged sub-path's.
    AddSquare(outline, 1100, 200, nullptr, nullptr, nullptr);
    EchoTag* const tags[] = {&first, &second, &caller};
    // Picks at a point of the plot space; answers the tag that received the hit and its record.
    auto pick = [&](const ZcPoint3D& at, int32_t caps) -> std::pair<EchoTag*, void*> {
        const ZcPoint3D q = v.FullTransform().TransformPoint(at);
        for (EchoTag* t : tags) t->delivered = nullptr;
        driver.GetPickDriver().SetPickRect(1, {{q.x - 6, q.y - 6}, {q.x + 6, q.y + 6}});
        driver.SetTag(&caller, &callRecord);
        EXPECT_EQ(ZcDrawExtrudedPath(driver, outline, 50.0f, callBrush, ZcPen(ZcColor()), caps), 1);
        EXPECT_EQ(driver.GetPickDriver().GetTagObject(), nullptr);  // cleared at the end of the call
        const int32_t hit = driver.GetPickDriver().TakeHit();
        std::pair<EchoTag*, void*> got{nullptr, nullptr};
        for (EchoTag* t : tags) {
            if (!t->delivered) continue;
            EXPECT_EQ(got.first, nullptr);  // one tag at most
            got = {t, t->delivered};
        }
        if (!got.first) {
            EXPECT_EQ(hit, 0);
        }
        return got;
    };
    using Hit = std::pair<EchoTag*, void*>;
    void* const own = const_cast<ZcBrush*>(&ownBrush);
    void* const call = const_cast<ZcBrush*>(&callBrush);
    // Caps: the middle of each square's near or far cap, and the gap between the squares.
    EXPECT_EQ(pick({200, 300, 0}, 1), Hit(&first, own));
    EXPECT_EQ(pick({700, 300, 0}, 1), Hit(&second, call));
    EXPECT_EQ(pick({1200, 300, 0}, 1), Hit(&caller, &callRecord));
    EXPECT_EQ(pick({450, 300, 0}, 1), Hit(nullptr, nullptr));
    // Side faces alone: the middle of every side hits its own square's tag, or nothing when turned away.
    const struct {
        float x;
        Hit expected;
    } squares[] = {{100, {&first, own}}, {600, {&second, call}}, {1100, {&caller, &callRecord}}};
    for (const auto& sq : squares) {
        int hits = 0;
        const ZcPoint3D sides[] = {
            {sq.x + 100, 200, 25}, {sq.x + 200, 300, 25}, {sq.x + 100, 400, 25}, {sq.x, 300, 25}};
        for (const ZcPoint3D& at : sides) {
            const Hit got = pick(at, 0);
            if (!got.first) continue;
            EXPECT_EQ(got, sq.expected);
            ++hits;
        }
        EXPECT_GT(hits, 0);
    }
}

}  // namespace
