// The plot: the axis layout loop of a typical chart (the passes it takes are reported as a counter)
// against fitting the plot box once; grouping 1000 series against copying their columns alone; and
// 10 000 elements put into the element tree and drawn in both passes through the chart's drivers, against
// the same rectangles drawn from a plain vector.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <new>
#include <vector>

#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "bench/chart_window.h"
#include "framework/objects/btree.h"
#include "graphics/render/render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/plot/series_grouping.h"
#include "painters/base/element_drawing.h"
#include "painters/base/testing/test_plot_painter.h"
#include "zcchart/zcchart.h"

namespace {

// One 800 x 600 chart with its default data and a painter whose axes take three passes to settle.
class LaidOutChart : public zc_bench::ChartWindow {
  public:
    // The painter is created with one reference that this object keeps in addition to handing the
    // painter to the plot. Layout runs before the swap, so the test painter takes no part in it.
    LaidOutChart() : ChartWindow("ZcBenchPlotHost", 800, 600) {
        ZcWaive(chart->Layout(), "a benchmark scene is drawn as far as it goes");
        painter = new zc_test::TestPlotPainter;
        painter->growPasses = 3;
        ZcWaive(chart->GetPlot()->SetPainter(*chart, painter),
                "a benchmark scene is drawn as far as it goes");
        ZcWaive(chart->AttachDrivers(), "a benchmark scene is drawn as far as it goes");
    }
    // Undoes the constructor while the base class still holds the chart: drivers go first, then
    // the plot gives up the painter, and only then is the reference from new dropped, so the plot
    // is not left holding a released painter.
    ~LaidOutChart() {
        chart->DetachDrivers();
        ZcWaive(chart->GetPlot()->SetPainter(*chart, nullptr),
                "a benchmark scene is drawn as far as it goes");
        painter->Release();
    }
    zc_test::TestPlotPainter* painter = nullptr;
    const ZcRectF inner{{0, 0}, {11000, 8000}};
};

void BM_PlotAxisLayout_Ours(benchmark::State& state) {
    LaidOutChart c;
    ZcRenderDriverBase& driver = *c.chart->GetRenderDriver();
    for (auto _ : state) {
        // Each call must start its pass count from zero; otherwise an iteration would carry on
        // from the count the previous one left.
        c.painter->extentPasses = 0;
        benchmark::DoNotOptimize(c.painter->SetUpAxes(driver, c.inner, *c.chart->GetPlot(), *c.chart));
    }
    // Read once after the loop and not divided by the iterations, so it describes the painter's
    // state after the last call.
    state.counters["passes"] = c.painter->GetLayoutPasses();
}
BENCHMARK(BM_PlotAxisLayout_Ours);

void BM_PlotAxisLayout_Baseline(benchmark::State& state) {
    LaidOutChart c;
    ZcRenderDriverBase& driver = *c.chart->GetRenderDriver();
    // The boxes live outside the loop, so building them is not timed and each call receives what
    // the previous one left in them.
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
        // Integer division yields 250 order values, 0 to 249; series 8 to 11, for example, share
        // order 2.
        in[i].order = static_cast<int32_t>(i / 4);  // stacks of four
        // Every tenth series is left out: 9, 19 and so on up to 999, which is 100 of them, leaving
        // 900. Flags use -1 for true.
        in[i].excluded = i % 10 == 9 ? -1 : 0;
    }
    return in;
}

void BM_SeriesGrouping_Ours(benchmark::State& state) {
    const std::vector<ZcGroupingInput> in = ManySeries();
    // One grouping object serves all iterations, so every call after the first works over an
    // earlier result.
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
        // Clearing keeps the vector's capacity, so after the first iteration the 900 kept columns
        // are copied without allocating.
        columns.clear();
        for (const ZcGroupingInput& s : in)
            if (!s.excluded) columns.push_back(s.dataColumn);
        benchmark::DoNotOptimize(columns.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(in.size()));
}
BENCHMARK(BM_SeriesGrouping_Baseline);

constexpr int kElements = 10000;

class DepthElement : public ZcObject {
  public:
    // 7919 shares no factor with 10000, so ids 0 to 9999 get distinct, scattered depths: id 1 gets
    // 7919, id 2 gets 15838 % 10000 = 5838. The largest product, about 79 million, fits in an int.
    explicit DepthElement(int32_t i) : id(i), depth(static_cast<float>((i * 7919) % kElements)) {}
    ZcObject* NewInstance() const override { return nullptr; }
    // Greater depth sorts first, with the id breaking ties, so id 1 (depth 7919) comes before id 2
    // (5838). The cast is unchecked: the tree may hold nothing but DepthElement objects.
    int32_t Compare(const ZcObject* other) const override {
        const auto* o = static_cast<const DepthElement*>(other);
        if (depth != o->depth) return depth > o->depth ? -1 : 1;
        return id < o->id ? -1 : (id > o->id ? 1 : 0);
    }
    // Lays ids out 100 to a row, in cells of 90 x 60 with gaps of 10. Id 250 is column 50, row 2,
    // at (5000, 140); id 9999 ends at (9990, 6990), still inside the 11000 x 8000 area.
    ZcRectF Cell() const {
        const float x = static_cast<float>((id % 100) * 100);
        const float y = static_cast<float>((id / 100) * 70);
        return {{x, y}, {x + 90, y + 60}};
    }
    int32_t id;
    float depth;
};

void DrawCell(ZcRenderDriverBase& driver, const ZcRectF& cell) {
    ZcWaive(driver.DrawRectangle(cell, ZcBrush(ZcColor(40, 90, 200)), ZcDefaultPen),
            "a benchmark scene is drawn as far as it goes");
}

void BM_ElementTreeDraw_Ours(benchmark::State& state) {
    LaidOutChart c;
    // The drawing hooks are shared state outside this benchmark, so they are copied here and put
    // back at the end. Left in place, they would cast other elements to DepthElement.
    const ZcElementDrawing saved = ZcTheElementDrawing();
    ZcTheElementDrawing().draw = [](ZcObject& e, ZcRenderDriverBase& driver, const ZcRectF&) {
        DrawCell(driver, static_cast<DepthElement&>(e).Cell());
    };
    // The label pass draws nothing, so it adds only the cost of visiting the elements and calling
    // the hook.
    ZcTheElementDrawing().drawLabels = [](ZcObject& e, ZcRenderDriverBase& driver, const ZcRectF&) {
        benchmark::DoNotOptimize(&e);
        benchmark::DoNotOptimize(&driver);
    };
    ZcRenderDriverBase& driver = *c.chart->GetRenderDriver();
    ZcBtree& tree = c.chart->Elements();
    for (auto _ : state) {
        // Emptying the tree is part of the timed work, and it keeps the count at 10 000 instead of
        // growing with each iteration.
        tree.RemoveAll();
        for (int i = 0; i < kElements; ++i) {
            auto* e = new (std::nothrow) DepthElement(i);
            ZcWaive(tree.Add(e, nullptr), "a benchmark scene is drawn as far as it goes");
            // Drops the reference from new, leaving the element to the tree.
            e->Release();
        }
        ZcWaive(c.painter->DrawElements(driver, c.inner, *c.chart->GetPlot(), *c.chart),
                "a benchmark scene is drawn as far as it goes");
    }
    // The last iteration's elements are still in the tree; they go before the saved hooks return,
    // which know nothing of DepthElement.
    tree.RemoveAll();
    ZcTheElementDrawing() = saved;
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ElementTreeDraw_Ours)->Unit(benchmark::kMillisecond);

void BM_ElementTreeDraw_Baseline(benchmark::State& state) {
    LaidOutChart c;
    ZcRenderDriverBase& driver = *c.chart->GetRenderDriver();
    std::vector<DepthElement> cells;
    for (auto _ : state) {
        cells.clear();
        for (int i = 0; i < kElements; ++i) cells.emplace_back(i);
        // Cells are drawn in id order and once only, without the depth sort or the second pass.
        for (const DepthElement& e : cells) DrawCell(driver, e.Cell());
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ElementTreeDraw_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
