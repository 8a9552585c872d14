// Pie charts: 100 pies of 50 slices laid out and drawn into a memory DC, flat and solid, against the same
// slices' wedges drawn straight to the drivers at the places the layout gave them.
#include <benchmark/benchmark.h>

#include <vector>

#include "api/instances/handle_table.h"
#include "bench/canvas.h"
#include "bench/scene.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "methods/pies/pie2d.h"
#include "methods/pies/pie_list.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/series/series.h"
#include "painters/plots/pie_plot.h"
#include "zcchart/zcchart.h"
#include "zcchart/zcchart_data.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int32_t kPies = 100;
constexpr int32_t kSlices = 50;
constexpr int32_t kPie2D = 14, kPie3D = 13;

// A chart without a window: 100 rows of 50 positive values, the legend hidden.
struct PieScene {
    // The chart pointer is looked up from the handle and not owned here: it is used only while the
    // handle lives, which the destructor ends.
    explicit PieScene(int32_t type) {
        ZcChNew(&handle, nullptr);
        ZcWaive(ZcChLookupHandle(handle, nullptr, &chart), "a benchmark scene is drawn as far as it goes");
        ZcChSetSize(handle, 1, 1, kPies, kSlices);
        // The fixed seed gives each scene the same values, so the timed chart and its baseline
        // have the same slices. Adding 1.0 turns a draw of 0 into a slice of 1 instead of an empty
        // one.
        zc_bench::Lcg r{11};
        for (int32_t row = 1; row <= kPies; ++row)
            for (int32_t c = 1; c <= kSlices; ++c) ZcChSetData(handle, row, c, 1.0 + r.Next(100), 0);
        ZcChSetChartType(handle, type);
        chart->GetLegend()->Location().visible = 0;
    }
    ~PieScene() { ZcChDelete(handle); }
    // A copy would hold the same handle, and both destructors would delete it.
    PieScene(const PieScene&) = delete;
    PieScene& operator=(const PieScene&) = delete;

    int32_t Draw(ZcDsGdi2& display) const {
        return chart->DrawToDC(display, {96, 96}, ZcRect({0, 0}, {kWidth, kHeight}), -1, 0);
    }
    // The casts are unchecked, so the chart must be of one of the two pie types, whose painter is
    // taken as a ZcPie2dPlot. Wedges draws the chart before it calls this, because the layout
    // fills the list.
    ZcPieList& List() const {
        return *static_cast<ZcPieList*>(
            static_cast<ZcPie2dPlot*>(chart->GetPlot()->GetPainter())->GetPieList());
    }

    ZcChHandle handle = 0;
    ZcChart* chart = nullptr;
};

void Ours(benchmark::State& state, int32_t type) {
    const PieScene scene(type);
    zc_bench::Canvas canvas(kWidth, kHeight);
    for (auto _ : state) benchmark::DoNotOptimize(scene.Draw(canvas.display));
    // Each iteration counts 100 x 50 = 5000 slices, as the baselines do, so the item rates compare
    // directly.
    state.SetItemsProcessed(state.iterations() * kPies * kSlices);
}

// The wedges of the layout, in the pies' own coordinates.
struct Wedge {
    ZcArcF arc;
    // Brush and pen point into the scene's series, so the scene must outlive the wedges; the arc
    // is held by value.
    const ZcBrush* brush;
    const ZcPen* pen;
};

// Draws the chart once on a canvas of its own to get it laid out, then copies out each slice's
// angles and its pie's radius. With centred set, every pie is placed at the origin instead of at
// its own spot.
std::vector<Wedge> Wedges(const PieScene& scene, bool centred) {
    zc_bench::Canvas canvas(kWidth, kHeight);
    scene.Draw(canvas.display);
    std::vector<Wedge> out;
    ZcPieList& list = scene.List();
    for (int32_t i = 0; i < list.GetPieCount(); ++i) {
        const ZcPie2D& pie = *list.GetPie(i);
        // The midpoint of the bounds: corners (100, 200) and (300, 400) would give (200, 300).
        const ZcPointF c = centred ? ZcPointF() : (pie.Bounds.p1 + pie.Bounds.p2) * 0.5f;
        // The pie's index i also picks the point in the series, since each pie is one row of the
        // grid and each slice one column.
        for (const ZcSlice* s : pie.Slices)
            out.push_back({ZcArcF(ZcEllipseF(c, {pie.Radius, pie.Radius}), s->StartAngle, s->Sweep),
                           &s->Series->GetPointFill(i), &s->Series->GetPointPen(i)});
    }
    return out;
}

void BM_PieChart2D_Ours(benchmark::State& state) {
    Ours(state, kPie2D);
}
BENCHMARK(BM_PieChart2D_Ours)->Unit(benchmark::kMillisecond);

void BM_PieChart2D_Baseline(benchmark::State& state) {
    const PieScene scene(kPie2D);
    // The layout is done here, before the loop, so the baseline times the drawing of the wedges
    // alone.
    const std::vector<Wedge> wedges = Wedges(scene, false);
    zc_bench::Canvas canvas(kWidth, kHeight);
    ZcRenderDriver render(&canvas.text, &canvas.display);
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so the height of 1200 pixels becomes
    // 18000.
    render.SetFlatMapping({0, static_cast<float>(kHeight) * 15.0f}, {0, 0}, {96, 96});
    for (auto _ : state)
        for (const Wedge& w : wedges)
            benchmark::DoNotOptimize(render.DrawArc(w.arc, ZcArcPie, *w.brush, *w.pen));
    state.SetItemsProcessed(state.iterations() * kPies * kSlices);
}
BENCHMARK(BM_PieChart2D_Baseline)->Unit(benchmark::kMillisecond);

void BM_PieChart3D_Ours(benchmark::State& state) {
    Ours(state, kPie3D);
}
BENCHMARK(BM_PieChart3D_Ours)->Unit(benchmark::kMillisecond);

// One view for all the pies: the same solids, without the per-pie views, depth trees and labels.
void BM_PieChart3D_Baseline(benchmark::State& state) {
    const PieScene scene(kPie3D);
    const std::vector<Wedge> wedges = Wedges(scene, true);
    // The first wedge's radius sets one depth for all the wedges, so the list must not be empty.
    const float depth = scene.chart->GetPlot()->pieRatio * wedges.front().arc.radii.x;
    zc_bench::Canvas canvas(kWidth, kHeight);
    ZcRenderDriver render(&canvas.text, &canvas.display);
    // A single view, set once before timing, serves all the wedges because they were collected
    // around the origin.
    zc_bench::SetUpView(render, kWidth, kHeight, ZcBox3D({-1000, -1000, 0}, {1000, 1000, 330}));
    for (auto _ : state)
        for (const Wedge& w : wedges)
            benchmark::DoNotOptimize(render.DrawWedge(w.arc, depth, *w.brush, *w.pen, -1.0f, 0, -1, -1, 0));
    state.SetItemsProcessed(state.iterations() * kPies * kSlices);
}
BENCHMARK(BM_PieChart3D_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
