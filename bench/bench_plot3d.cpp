// The 3D bar chart: 50 categories of 50 series laid out and painted into a memory DC, against the same
// 2500 boxes drawn straight through a render driver in a fitted view; and one frame of a rotation drag
// (the old feedback erased, the new one drawn at a trial view), against laying out and painting the
// chart again at the new rotation.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/canvas.h"
#include "bench/chart_scene.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "painters/base/chart_plot_painter.h"
#include "zcchart/zcchart.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int32_t kCount = 50;
constexpr const char* kClass = "ZcBenchPlot3d";

// A 3D bar chart of 50 x 50 over random data in an 800 x 600 host window, and a memory DC to draw into.
class Bar3dScene : public zc_bench::ChartScene {
  public:
    Bar3dScene() : ChartScene(kClass, kWidth, kHeight) { Fill(kCount, kCount, 0); }
};

void BM_Bar3dChart_Ours(benchmark::State& state) {
    Bar3dScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.Draw());
    state.counters["elements"] = static_cast<double>(scene.chart->Elements().GetCount());
}
BENCHMARK(BM_Bar3dChart_Ours)->Unit(benchmark::kMillisecond);

void BM_Bar3dChart_Baseline(benchmark::State& state) {
    zc_bench::FittedView view(kWidth, kHeight);
    ZcRenderDriver& render = view.render;
    const ZcBox3D& box = view.box;
    const ZcPoint3D side = box.p2 - box.p1;
    const float w = side.x / kCount, d = side.z / kCount;
    const ZcBrush fill(ZcColor(200, 40, 40));
    const ZcPen edge(ZcColor(0, 0, 0));
    for (auto _ : state) {
        for (int32_t i = 0; i < kCount; ++i)
            for (int32_t k = 0; k < kCount; ++k) {
                const float x = box.p1.x + w * static_cast<float>(i);
                const float z = box.p1.z + d * static_cast<float>(k);
                const float h = side.y * static_cast<float>((i * 7 + k * 13) % 50 + 1) / 50.0f;
                ZcWaive(render.DrawBox(ZcBox3D({x, box.p1.y, z}, {x + w * 0.6f, box.p1.y + h, z + d * 0.6f}),
                                       fill, edge),
                        "a benchmark scene is drawn as far as it goes");
            }
    }
}
BENCHMARK(BM_Bar3dChart_Baseline)->Unit(benchmark::kMillisecond);

void BM_RotateDragFrame_Ours(benchmark::State& state) {
    Bar3dScene scene;
    scene.Draw();
    ZcChartPlot& plot = *scene.chart->GetPlot();
    auto& painter = *static_cast<ZcChartPlotPainter*>(plot.GetPainter());
    ZcRenderDriverBase& render = *scene.chart->GetRenderDriver();
    ZcWaive(scene.chart->AttachDrivers(), "a benchmark scene is drawn as far as it goes");
    ZcGdiDisplayDriver& display = *scene.chart->GetDisplayDriver();
    float remainder = 30.0f;
    painter.DrawRotateFeedbackAt(plot, display, render, remainder, 30.0f, 60.0f);
    for (auto _ : state) {
        painter.DrawRotateFeedback(plot, display, render, 60.0f);  // erase the last frame's
        remainder = remainder < 80.0f ? remainder + 1.0f : 10.0f;
        painter.DrawRotateFeedbackAt(plot, display, render, remainder, 30.0f, 60.0f);
    }
    scene.chart->DetachDrivers();
}
BENCHMARK(BM_RotateDragFrame_Ours)->Unit(benchmark::kMicrosecond);

void BM_RotateDragFrame_Baseline(benchmark::State& state) {
    Bar3dScene scene;
    float rotation = 30.0f;
    for (auto _ : state) {
        rotation = rotation < 80.0f ? rotation + 1.0f : 10.0f;
        scene.chart->SetRotation(rotation);
        benchmark::DoNotOptimize(scene.Draw());
    }
}
BENCHMARK(BM_RotateDragFrame_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
