// One pick at a point over a scene of 10000 tagged primitives against drawing the same scene into a
// memory DC: testing must cost well under what drawing does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/scene.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/drivers/pick_driver.h"
#include "graphics/drivers/testing/echo_tag.h"
#include "graphics/geometry/point_list.h"
#include "zcwin/gdi.h"

namespace {

using zc_bench::kHeight;
using zc_bench::kWidth;
using zc_bench::MakeScene;
using zc_bench::Primitive;

// Both benchmarks pass this one seed to MakeScene, so picking and drawing are timed over the same
// list of primitives.
constexpr uint32_t kSeed = 2024;

const ZcBrush kFill(ZcColor(30, 120, 200));
const ZcPen kLine(ZcColor(200, 40, 20));
const ZcPen kOutline(ZcColor(0, 0, 0));

// Takes the base driver, so one switch feeds both the pick driver and the GDI driver with
// identical calls. Kinds 0 and 1 read the points a and b; every other kind dereferences p.points,
// which must then be set.
void Draw(ZcDisplayDriver& d, const Primitive& p) {
    switch (p.kind) {
        case 0:
            ZcWaive(d.DrawRectangle(ZcRectF(p.a, p.b), kFill, kOutline),
                    "a benchmark scene is drawn as far as it goes");
            break;
        case 1:
            ZcWaive(d.DrawLine(p.a, p.b, kLine), "a benchmark scene is drawn as far as it goes");
            break;
        case 2:
            ZcWaive(d.DrawPoly(*p.points, kFill, ZcDefaultPen, -1),
                    "a benchmark scene is drawn as far as it goes");
            break;
        default:
            ZcWaive(d.DrawPoly(*p.points, ZcDefaultBrush, kLine, 0),
                    "a benchmark scene is drawn as far as it goes");
            break;
    }
}

void BM_PickPass10k_Ours(benchmark::State& state) {
    const std::vector<Primitive> scene = MakeScene(kSeed);
    ZcPickDriver pick(&ZcTheNullTextDriver(), nullptr);
    zc_test::EchoTag tag;  // the identity of a part is its record
    for (auto _ : state) {
        // A square of 12 x 12 centred on (960, 540), set again at the start of each pass, before
        // the first primitive is drawn.
        pick.SetPickRect(1, {{954, 534}, {966, 546}});
        for (const Primitive& p : scene) {
            // The tag goes in before the draw call, so that a hit can be traced to its record. The
            // record's address is the identity, so the scene vector must not be resized during a
            // pass.
            pick.SetPartTag(&tag, const_cast<Primitive*>(&p));
            Draw(pick, p);
        }
        pick.ClearPartTag();
        benchmark::DoNotOptimize(pick.TakeHit());
    }
}
BENCHMARK(BM_PickPass10k_Ours)->Unit(benchmark::kMicrosecond);

void BM_PickPass10k_Baseline(benchmark::State& state) {
    const std::vector<Primitive> scene = MakeScene(kSeed);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ZcDsGdi2 driver;
    for (auto _ : state) {
        // Binding and releasing the DC happen inside the loop, so their cost counts as part of
        // each drawing pass.
        ZcWaive(driver.SetHDC(dc, ZcDcWindow), "a benchmark scene is drawn as far as it goes");
        for (const Primitive& p : scene) Draw(driver, p);
        driver.ReleaseHDC();
    }
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
BENCHMARK(BM_PickPass10k_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
