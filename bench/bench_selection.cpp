// Finding the selection under a point on a bar chart of 10 000 bars (1000 points of 10 series): the
// current selection's own test, then a pick through the chart, against painting the same chart once;
// the exact part there (both pick passes) against the first pass alone;
// and one feedback draw plus its erase in the not-xor mode against drawing the eight handle squares
// once in the copy mode.
#include <benchmark/benchmark.h>

#include "bench/chart_window.h"
#include "framework/data/data_grid.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/window/selection.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_section.h"
#include "model/chart/chart_text.h"
#include "zcchart/zcchart.h"
#include "zcwin/gdi.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPoints = 1000;
constexpr int kSeries = 10;
constexpr const char* kClass = "ZcBenchSelection";

class Scene : public zc_bench::ChartWindow {
  public:
    Scene() : ChartWindow(kClass, kWidth, kHeight) {
        ZcChSetSize(handle, 1, 1, kPoints, kSeries);
        ZcChRandomFillRows(handle, 1, kPoints);
        chart->layoutValid = 0;
        ZcWaive(chart->Layout(), "a benchmark scene is drawn as far as it goes");
    }
    // The middle of a section on the screen.
    ZcPoint Centre(const ZcChartSection& s) const {
        const ZcRectF& r = s.GetStoredLocation().rect;
        const ZcPoint a = chart->ChartToWindowPoint(r.p1), b = chart->ChartToWindowPoint(r.p2);
        return {(a.x + b.x) / 2, (a.y + b.y) / 2};
    }
};

void BM_SelectionAtPoint10k_Ours(benchmark::State& state) {
    Scene s;
    // The title is current; the point lies in the plot, so the title's test misses and the pick runs.
    s.chart->GetTitle()->Location().visible = -1;
    s.chart->GetTitle()->Unplace();
    s.chart->layoutValid = 0;
    ZcWaive(s.chart->Layout(), "a benchmark scene is drawn as far as it goes");
    if (ZcSelection* title = s.chart->GetSelectionAt(s.Centre(*s.chart->GetTitle())))
        ZcWaive(title->Select(), "a benchmark scene is drawn as far as it goes");
    const ZcPoint at = s.Centre(*s.chart->GetPlot());
    if (!s.chart->GetSelection()) state.SkipWithError("no title selected");
    for (auto _ : state) benchmark::DoNotOptimize(s.chart->GetSelectionAt(at));
    ZcWaive(s.chart->SetSelection(nullptr), "a benchmark scene is drawn as far as it goes");
}
BENCHMARK(BM_SelectionAtPoint10k_Ours)->Unit(benchmark::kMicrosecond);

void BM_SelectionAtPoint10k_Baseline(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        InvalidateRect(s.hwnd, nullptr, FALSE);
        UpdateWindow(s.hwnd);
    }
}
BENCHMARK(BM_SelectionAtPoint10k_Baseline)->Unit(benchmark::kMicrosecond);

// The exact part under a point: the whole-chart pick, then the plot painted alone in the second pass;
// against the whole-chart pick alone.
void BM_PartAt10k_Ours(benchmark::State& state) {
    Scene s;
    const ZcPoint at = s.Centre(*s.chart->GetPlot());
    int32_t code = -1;
    int32_t indices[4] = {};
    for (auto _ : state) benchmark::DoNotOptimize(s.chart->GetPartAt(at, &code, indices));
    if (code != 4) state.SkipWithError("the plot was not found");
}
BENCHMARK(BM_PartAt10k_Ours)->Unit(benchmark::kMicrosecond);

void BM_PartAt10k_Baseline(benchmark::State& state) {
    Scene s;
    const ZcPoint at = s.Centre(*s.chart->GetPlot());
    for (auto _ : state) benchmark::DoNotOptimize(s.chart->PickSelectionAt(at));
}
BENCHMARK(BM_PartAt10k_Baseline)->Unit(benchmark::kMicrosecond);

void BM_FeedbackDrawErase_Ours(benchmark::State& state) {
    Scene s;
    ZcSelection* plot = s.chart->GetSelectionAt(s.Centre(*s.chart->GetPlot()));
    if (plot) ZcWaive(plot->Select(), "a benchmark scene is drawn as far as it goes");
    ZcSelection* current = s.chart->GetSelection();
    if (!current) state.SkipWithError("no plot selected");
    for (auto _ : state) {
        current->HideFeedback();
        current->ShowFeedback();
    }
    ZcWaive(s.chart->SetSelection(nullptr), "a benchmark scene is drawn as far as it goes");
}
BENCHMARK(BM_FeedbackDrawErase_Ours)->Unit(benchmark::kMicrosecond);

void BM_FeedbackDrawErase_Baseline(benchmark::State& state) {
    Scene s;
    HDC dc = GetDC(s.hwnd);
    ZcDsGdi2 driver;
    ZcWaive(driver.SetHDC(dc, ZcDcWindow), "a benchmark scene is drawn as far as it goes");
    const ZcRectF& r = s.chart->GetPlot()->GetStoredLocation().rect;
    const ZcPoint a = s.chart->ChartToWindowPoint(r.p1), b = s.chart->ChartToWindowPoint(r.p2);
    const ZcPoint points[] = {{a.x, a.y},
                              {a.x, b.y},
                              {b.x, b.y},
                              {b.x, a.y},
                              {(a.x + b.x) / 2, a.y},
                              {(a.x + b.x) / 2, b.y},
                              {a.x, (a.y + b.y) / 2},
                              {b.x, (a.y + b.y) / 2}};
    for (auto _ : state)
        for (const ZcPoint& p : points)
            ZcWaive(driver.DrawRectangleInt(ZcRect({p.x - 3, p.y - 3}, {p.x + 3, p.y + 3}),
                                            ZcSelection::GetHandleBrush(), ZcDefaultPen),
                    "a benchmark scene is drawn as far as it goes");
    driver.ReleaseHDC();
    ReleaseDC(s.hwnd, dc);
}
BENCHMARK(BM_FeedbackDrawErase_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
