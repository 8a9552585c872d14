// One pick at a point over a scene of 10000 tagged primitives against drawing the same scene into a
// memory DC: testing must cost well under what drawing does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/ds_gdi2.h"
#include "graphics/null_text_driver.h"
#include "graphics/pick_driver.h"
#include "graphics/point_list.h"
#include "zcwin/gdi.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPrimitives = 10000;

struct Lcg {
    uint32_t s = 2024;
    float Next(int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<float>((s >> 8) % static_cast<uint32_t>(n)) + 0.25f;
    }
};

// A chart's worth of parts: outlined bars, lines, filled markers and short polylines.
struct Primitive {
    int kind;
    ZcPointF a, b;
    std::unique_ptr<ZcPointFList> points;
};

std::vector<Primitive> MakeScene() {
    std::vector<Primitive> scene(kPrimitives);
    Lcg r;
    for (int i = 0; i < kPrimitives; ++i) {
        Primitive& p = scene[std::size_t(i)];
        p.kind = i % 4;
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

const ZcBrush kFill(ZcColor(30, 120, 200));
const ZcPen kLine(ZcColor(200, 40, 20));
const ZcPen kOutline(ZcColor(0, 0, 0));

void Draw(ZcDisplayDriver& d, const Primitive& p) {
    switch (p.kind) {
        case 0: d.DrawRectangle(ZcRectF(p.a, p.b), kFill, kOutline); break;
        case 1: d.DrawLine(p.a, p.b, kLine); break;
        case 2: d.DrawPoly(*p.points, kFill, ZcDefaultPen, -1); break;
        default: d.DrawPoly(*p.points, ZcDefaultBrush, kLine, 0); break;
    }
}

// Tag objects of the parts: the identity is the record itself.
struct BenchTag : ZcTagObject {
    int32_t MakeIdentity(void* record, void** identity) override {
        *identity = record;
        return 0;
    }
    void ReleaseIdentity(void*) override {}
    void DeliverIdentity(void* identity) override { last = identity; }
    void* last = nullptr;
};

void BM_PickPass10k_Ours(benchmark::State& state) {
    const std::vector<Primitive> scene = MakeScene();
    ZcPickDriver pick(&ZcTheNullTextDriver(), nullptr);
    BenchTag tag;
    for (auto _ : state) {
        pick.SetPickRect(1, {{954, 534}, {966, 546}});
        for (const Primitive& p : scene) {
            pick.SetPartTag(&tag, const_cast<Primitive*>(&p));
            Draw(pick, p);
        }
        pick.ClearPartTag();
        benchmark::DoNotOptimize(pick.TakeHit());
    }
}
BENCHMARK(BM_PickPass10k_Ours)->Unit(benchmark::kMicrosecond);

void BM_PickPass10k_Baseline(benchmark::State& state) {
    const std::vector<Primitive> scene = MakeScene();
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ZcDsGdi2 driver;
    for (auto _ : state) {
        driver.SetHDC(dc, ZcDcWindow);
        for (const Primitive& p : scene) Draw(driver, p);
        driver.ReleaseHDC();
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
BENCHMARK(BM_PickPass10k_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
