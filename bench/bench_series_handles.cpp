// The handle hit test of a whole series of 10 000 bars, at a point that no handle takes (every element
// is asked), against testing the same handle points, already in device units, in one flat loop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/chart_window.h"
#include "framework/data/data_grid.h"
#include "framework/objects/btree.h"
#include "framework/objects/double.h"
#include "graphics/render/render_driver.h"
#include "interaction/selections/series_selections.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "painters/base/chart_plot_painter.h"
#include "painters/base/element_drawing.h"
#include "zcchart/zcchart.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPoints = 10000;
constexpr const char* kClass = "ZcBenchSeriesHandles";
const ZcPoint kMiss{1, 1};

class Scene : public zc_bench::ChartWindow {
  public:
    Scene() : ChartWindow(kClass, kWidth, kHeight) {
        ZcDataGrid* grid = chart->GetDataGrid();
        // Fewer columns first: the rows of four columns would not fit.
        ZcWaive(grid->SetDimensions(0, 0, 5, 1), "a benchmark scene is drawn as far as it goes");
        ZcWaive(grid->SetDimensions(0, 0, kPoints, 1), "a benchmark scene is drawn as far as it goes");
        for (int32_t r = 0; r < kPoints; ++r) {
            auto* v = new ZcDouble(1.0 + r % 97);
            ZcWaive(grid->SetData(r, 0, v), "a benchmark scene is drawn as far as it goes");
            v->Release();
        }
        chart->Update(chart, ZcChangeWholeLayout, 0);
        Paint();
    }
};

void BM_SeriesHandleHitTest10k_Ours(benchmark::State& state) {
    Scene s;
    auto* sel = new ZcChSeriesSelection(s.chart, 0, 0);
    if (sel->HitTest(kMiss)) state.SkipWithError("a handle at the corner");
    for (auto _ : state) benchmark::DoNotOptimize(sel->HitTest(kMiss));
    sel->Release();
}
BENCHMARK(BM_SeriesHandleHitTest10k_Ours)->Unit(benchmark::kMicrosecond);

void BM_SeriesHandleHitTest10k_Baseline(benchmark::State& state) {
    Scene s;
    // Every element's handles, each asked on its own (one point list holds only so many).
    std::vector<ZcPointF> points;
    ZcWaive(s.chart->AttachDrivers(), "a benchmark scene is drawn as far as it goes");
    ZcRenderDriver& render = *s.chart->GetRenderDriver();
    s.chart->GetPlot()->PrepareDriver(render);
    const ZcElementDrawing& d = ZcTheElementDrawing();
    ZcBtree& tree = s.chart->Elements();
    ZcPosition at = nullptr;
    for (ZcObject* e = tree.GetHead(&at); e; e = tree.GetNext(&at)) {
        int32_t index = -1;
        if (d.dataSeries(*e, index) != s.chart->GetSeries(0)) continue;
        ZcPointFList list;
        d.getHandlePoints(*e, render, index, list);
        for (uint32_t i = 0; i < list.Count(); ++i) points.push_back(list[i]);
    }
    s.chart->DetachDrivers();
    if (points.size() < static_cast<size_t>(kPoints)) state.SkipWithError("fewer handles than points");
    for (auto _ : state) {
        int32_t hit = -1;
        for (size_t i = 0; i < points.size() && hit < 0; ++i)
            if (std::abs(points[i].x - static_cast<float>(kMiss.x)) <= 3.0f &&
                std::abs(points[i].y - static_cast<float>(kMiss.y)) <= 3.0f)
                hit = static_cast<int32_t>(i);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_SeriesHandleHitTest10k_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
