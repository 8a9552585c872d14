// The smoother's output counts and data vertices, the post passes and the near-duplicate tolerances.
#include "methods/lines/polyline_smoother.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<ZcPathPoint> Points(std::initializer_list<ZcPointF> ps) {
    std::vector<ZcPathPoint> out;
    for (const ZcPointF& p : ps) out.emplace_back(p, 1);
    return out;
}

std::vector<size_t> Vertices(const std::vector<ZcPathPoint>& ps) {
    std::vector<size_t> v;
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].flags & ZcPathPoint::kKeep) v.push_back(i);
    return v;
}

TEST(PolylineSmoother, OutputCountsAndVertices) {
    const auto three = Points({{0, 0}, {400, 800}, {800, 0}});
    const auto four = Points({{0, 0}, {1000, 1000}, {2000, 0}, {3000, 1000}});
    struct Case {
        const char* name;
        std::vector<ZcPathPoint> in;
        int32_t type, factor, post, closed;
        size_t count;
        std::vector<size_t> vertices;
    } cases[] = {
        {"two points are copied", Points({{0, 0}, {500, 500}}), 2, 10, 2, 0, 2, {0, 1}},
        {"factor 0 copies", three, 1, 0, 2, 0, 3, {0, 1, 2}},
        {"unknown type copies", three, 7, 4, 2, 0, 3, {0, 1, 2}},
        {"quadratic, one piece", three, 1, 4, 0, 0, 5, {0, 4}},
        {"quadratic, marker put back at its x", three, 1, 4, 2, 0, 5, {0, 2, 4}},
        {"b-spline, five pieces", four, 2, 2, 0, 0, 11, {0, 10}},
        {"b-spline, markers by index", four, 2, 2, 1, 0, 11, {0, 2, 4, 10}},
        {"closed quadratic has no start point", four, 1, 3, 0, -1, 12, {}},
        {"closed b-spline", four, 2, 3, 0, -1, 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ZcPathPoint> out;
        ASSERT_EQ(ZcSmoothPolyline(c.in, out, c.type, c.factor, c.post, c.closed, 0), 0);
        EXPECT_EQ(out.size(), c.count);
        EXPECT_EQ(Vertices(out), c.vertices);
    }
}

TEST(PolylineSmoother, CurvesStartAndEndAtTheirDataPoints) {
    const auto three = Points({{0, 0}, {400, 800}, {800, 0}});
    std::vector<ZcPathPoint> out;
    ASSERT_EQ(ZcSmoothPolyline(three, out, 1, 4, 0, 0, 0), 0);
    // B(1/2) of the piece from P0 with control P1 to P2.
    EXPECT_FLOAT_EQ(out[2].x, 400.0f);
    EXPECT_FLOAT_EQ(out[2].y, 400.0f);
    EXPECT_FLOAT_EQ(out.back().x, 800.0f);

    const auto four = Points({{0, 0}, {1000, 1000}, {2000, 0}, {3000, 1000}});
    ASSERT_EQ(ZcSmoothPolyline(four, out, 2, 8, 0, 0, 0), 0);
    EXPECT_FLOAT_EQ(out.front().x, 0.0f);
    EXPECT_FLOAT_EQ(out.back().x, 3000.0f);
    EXPECT_FLOAT_EQ(out.back().y, 1000.0f);
    // The tripled ends: the curve leaves P0 and reaches P3 smoothly, within one step of them.
    EXPECT_LT(std::hypot(out[1].x, out[1].y), 200.0f);
    EXPECT_LT(std::hypot(out[out.size() - 2].x - 3000.0f, out[out.size() - 2].y - 1000.0f), 200.0f);
}

TEST(PolylineSmoother, NearDuplicatesMergeWithinTheTolerance) {
    // The one curve point lies 10 across and 2.5 up from P0: within 20 x 20, not within 0.1 degree.
    const auto close = Points({{0, 0}, {10, 5}, {20, 0}});
    std::vector<ZcPathPoint> out;
    ASSERT_EQ(ZcSmoothPolyline(close, out, 1, 2, 0, 0, 0), 0);
    EXPECT_EQ(out.size(), 2u);
    ASSERT_EQ(ZcSmoothPolyline(close, out, 1, 2, 0, 0, -1), 0);
    EXPECT_EQ(out.size(), 3u);
    // Two data vertices close together both stay.
    const auto vertices = Points({{0, 0}, {5, 5}, {10, 0}, {15, 5}});
    ASSERT_EQ(ZcSmoothPolyline(vertices, out, 1, 1, 2, 0, 0), 0);
    EXPECT_EQ(Vertices(out), (std::vector<size_t>{0, 1, 2, 3}));
}

}  // namespace
