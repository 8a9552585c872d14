// The plot: the axis layout loop of a typical chart (the passes it takes are reported as a counter)
// against fitting the plot box once; and grouping 1000 series against copying their columns alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "graphics/render/render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/plot/series_grouping.h"
#include "painters/base/testing/test_plot_painter.h"
#include "zcchart/zcchart.h"

namespace {

// One 800 x 600 chart with its default data and a painter whose axes take three passes to settle.
class LaidOutChart {
  public:
    LaidOutChart() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "ZcBenchPlotHost";
        RegisterClassA(&wc);
        window_ = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                  nullptr, nullptr);
        ZcChNew(&handle_, window_);
        ZcChartDLL* instance = nullptr;
        ZcChLookupHandle(handle_, &instance, &chart);
        chart->Layout();
        painter = new zc_test::TestPlotPainter;
        painter->growPasses = 3;
        chart->GetPlot()->SetPainter(*chart, painter);
        chart->AttachDrivers();
    }
    ~LaidOutChart() {
        chart->DetachDrivers();
        chart->GetPlot()->SetPainter(*chart, nullptr);
        painter->Release();
        ZcChDelete(handle_);
        DestroyWindow(window_);
        UnregisterClassA("ZcBenchPlotHost", nullptr);
    }
    ZcChart* chart = nullptr;
    zc_test::TestPlotPainter* painter = nullptr;
    const ZcRectF inner{{0, 0}, {11000, 8000}};

  private:
    HWND window_ = nullptr;
    ZcChHandle handle_ = 0;
};

void BM_PlotAxisLayout_Ours(benchmark::State& state) {
    LaidOutChart c;
    ZcRenderDriverBase& driver = *c.chart->GetRenderDriver();
    for (auto _ : state) {
        c.painter->extentPasses = 0;
        benchmark::DoNotOptimize(c.painter->SetUpAxes(driver, c.inner, *c.chart->GetPlot(), *c.chart));
    }
    state.counters["passes"] = c.painter->GetLayoutPasses();
}
BENCHMARK(BM_PlotAxisLayout_Ours);

void BM_PlotAxisLayout_Baseline(benchmark::State& state) {
    LaidOutChart c;
    ZcRenderDriverBase& driver = *c.chart->GetRenderDriver();
    ZcBox3D room, model, layout;
    ZcBox3D bounds({0, 0, 0}, {11000, 8000, 1});
    for (auto _ : state)
        benchmark::DoNotOptimize(
            c.painter->LayoutPlotBox(driver, c.inner, *c.chart->GetPlot(), room, model, layout, bounds));
}
BENCHMARK(BM_PlotAxisLayout_Baseline);

std::vector<ZcGroupingInput> ManySeries() {
    std::vector<ZcGroupingInput> in(1000);
    for (size_t i = 0; i < in.size(); ++i) {
        in[i].dataColumn = static_cast<int32_t>(i);
        in[i].canStack = in[i].clustered = -1;
        in[i].order = static_cast<int32_t>(i / 4);  // stacks of four
        in[i].excluded = i % 10 == 9 ? -1 : 0;
    }
    return in;
}

void BM_SeriesGrouping_Ours(benchmark::State& state) {
    const std::vector<ZcGroupingInput> in = ManySeries();
    ZcSeriesGrouping g;
    for (auto _ : state) {
        g.Group(in, static_cast<int32_t>(in.size()));
        benchmark::DoNotOptimize(g.clusterCount);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(in.size()));
}
BENCHMARK(BM_SeriesGrouping_Ours);

void BM_SeriesGrouping_Baseline(benchmark::State& state) {
    const std::vector<ZcGroupingInput> in = ManySeries();
    std::vector<int32_t> columns;
    for (auto _ : state) {
        columns.clear();
        for (const ZcGroupingInput& s : in)
            if (!s.excluded) columns.push_back(s.dataColumn);
        benchmark::DoNotOptimize(columns.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(in.size()));
}
BENCHMARK(BM_SeriesGrouping_Baseline);

}  // namespace
