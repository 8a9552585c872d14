// The chart-like scene the drawing benchmarks share: 10000 outlined bars, lines, filled quadrilaterals
// and short polylines over a 1920 x 1080 window, in series of 250 that change colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"

namespace zc_bench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPrimitives = 10000;
constexpr int kSeries = 8;

struct Lcg {
    uint32_t s;
    float Next(int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<float>((s >> 8) % static_cast<uint32_t>(n)) + 0.25f;
    }
};

struct Primitive {
    int kind;  // 0 outlined bar, 1 line, 2 filled quadrilateral, 3 polyline
    int series;
    ZcPointF a, b;
    std::unique_ptr<ZcPointFList> points;
};

// The same seed gives the same scene.
inline std::vector<Primitive> MakeScene(uint32_t seed) {
    std::vector<Primitive> scene(kPrimitives);
    Lcg r{seed};
    for (int i = 0; i < kPrimitives; ++i) {
        Primitive& p = scene[std::size_t(i)];
        p.kind = i % 4;
        p.series = (i / 250) % kSeries;
        p.a = {r.Next(kWidth - 40), r.Next(kHeight - 40)};
        p.b = p.a + ZcPointF(r.Next(36) + 2, r.Next(36) + 2);
        if (p.kind >= 2) {
            p.points = std::make_unique<ZcPointFList>();
            p.points->Append(p.a);
            p.points->Append({p.b.x, p.a.y + r.Next(6)});
            p.points->Append(p.b);
            p.points->Append({p.a.x + r.Next(6), p.b.y});
        }
    }
    return scene;
}

}  // namespace zc_bench
