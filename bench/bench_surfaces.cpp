// Surface and contour charts: a 100 x 100 grid smoothed 8 x 8 (about 640 000 facets) drawn as a solid
// surface and as a solid surface with contour lines, and a 200 x 200 contour map of 20 bands, each laid out
// and painted into a memory DC, against the same number of triangles filled straight through a render
// driver in a fitted view.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/canvas.h"
#include "bench/chart_scene.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/plot/surface_desc.h"
#include "zcchart/zcchart.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr const char* kClass = "ZcBenchSurfaces";
constexpr int32_t kSurfaceType = 23;
constexpr int32_t kContourType = 24;

// A chart of n x n random values in an 800 x 600 host window, and a memory DC to draw into.
class SurfaceScene : public zc_bench::ChartScene {
  public:
    SurfaceScene(int32_t type, int32_t n) : ChartScene(kClass, kWidth, kHeight) { Fill(n, n, type); }

    ZcSurfaceDesc& Desc() { return chart->GetPlot()->Surface(); }
};

void Surface100Steps8(benchmark::State& state, int32_t style) {
    SurfaceScene scene(kSurfaceType, 100);
    ZcSurfaceDesc& desc = scene.Desc();
    desc.surfaceStyle = style;
    desc.rowSteps = desc.columnSteps = 8;
    for (auto _ : state) benchmark::DoNotOptimize(scene.Draw());
    state.SetItemsProcessed(state.iterations() * 99 * 99 * 64);
}

void BM_SurfaceSolid100Steps8_Ours(benchmark::State& state) {
    Surface100Steps8(state, ZcSurfaceSolid);
}
BENCHMARK(BM_SurfaceSolid100Steps8_Ours)->Unit(benchmark::kMillisecond);

void BM_SurfaceSolidLines100Steps8_Ours(benchmark::State& state) {
    Surface100Steps8(state, ZcSurfaceSolidLines);
}
BENCHMARK(BM_SurfaceSolidLines100Steps8_Ours)->Unit(benchmark::kMillisecond);

// Two triangles per facet of an n x n sheet, shaded and filled one by one.
void FillTriangles(benchmark::State& state, int32_t n) {
    zc_bench::FittedView view(kWidth, kHeight);
    ZcRenderDriver& render = view.render;
    const ZcBox3D& box = view.box;
    const ZcPoint3D side = box.p2 - box.p1;
    const float w = side.x / static_cast<float>(n), d = side.z / static_cast<float>(n);
    const ZcBrush fill(ZcColor(200, 200, 200));
    const ZcPen none;
    ZcPoint3DList triangle;
    for (auto _ : state) {
        for (int32_t i = 0; i < n; ++i)
            for (int32_t k = 0; k < n; ++k) {
                const float x = box.p1.x + w * static_cast<float>(i);
                const float z = box.p1.z + d * static_cast<float>(k);
                const float h = side.y * static_cast<float>((i * 7 + k * 13) % 50) / 50.0f;
                const ZcPoint3D p0(x, h, z), p1(x, h, z + d), p2(x + w, h, z), p3(x + w, h, z + d);
                for (const ZcPoint3D* t : {&p0, &p3}) {
                    triangle.RemoveAll(0);
                    ZcWaive(triangle.Add(*t), "a benchmark scene is drawn as far as it goes");
                    ZcWaive(triangle.Add(p1), "a benchmark scene is drawn as far as it goes");
                    ZcWaive(triangle.Add(p2), "a benchmark scene is drawn as far as it goes");
                    ZcWaive(render.FillPolygon3D(triangle, fill, none, render.ShadePlane(*t, p1, p2)),
                            "a benchmark scene is drawn as far as it goes");
                }
            }
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}

void BM_SurfaceSolid100Steps8_Baseline(benchmark::State& state) {
    FillTriangles(state, 99 * 8);
}
BENCHMARK(BM_SurfaceSolid100Steps8_Baseline)->Unit(benchmark::kMillisecond);

// The everyday size: 50 x 50 values without smoothing.
void BM_Surface50_Ours(benchmark::State& state) {
    SurfaceScene scene(kSurfaceType, 50);
    for (auto _ : state) benchmark::DoNotOptimize(scene.Draw());
    state.SetItemsProcessed(state.iterations() * 49 * 49);
}
BENCHMARK(BM_Surface50_Ours)->Unit(benchmark::kMillisecond);

void BM_Surface50_Baseline(benchmark::State& state) {
    FillTriangles(state, 49);
}
BENCHMARK(BM_Surface50_Baseline)->Unit(benchmark::kMillisecond);

void BM_Contour200Bands20_Ours(benchmark::State& state) {
    SurfaceScene scene(kContourType, 200);
    ZcSurfaceDesc& desc = scene.Desc();
    desc.colorMode = ZcContourManual;
    desc.automaticValues = 0;
    ZcWaive(desc.RemoveContourItem(0),
            "a benchmark scene is drawn as far as it goes");  // the automatic levels out
    for (int32_t i = 1; i <= 20; ++i) {
        auto* item = new ZcCLineItem(ZcColor(static_cast<uint8_t>(i * 12), 0, 0));
        item->level = i * 5.0;
        item->brush.style = ZcBrushSolid;
        ZcWaive(desc.AddContourItem(item), "a benchmark scene is drawn as far as it goes");
        item->Release();
    }
    for (auto _ : state) benchmark::DoNotOptimize(scene.Draw());
    state.counters["bands"] = static_cast<double>(desc.GetBandTable().size());
    state.SetItemsProcessed(state.iterations() * 199 * 199);
}
BENCHMARK(BM_Contour200Bands20_Ours)->Unit(benchmark::kMillisecond);

void BM_Contour200Bands20_Baseline(benchmark::State& state) {
    FillTriangles(state, 199);
}
BENCHMARK(BM_Contour200Bands20_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
