// Painting a chart of 800 x 600 pixels with its title, footnote and backdrop: the whole drawing into a
// memory DC; a window repaint in DrawMode 1, which copies the cached drawing, against the same repaint
// in DrawMode 0, which draws it all again; and the layout alone.
#include <benchmark/benchmark.h>

#include "bench/chart_window.h"
#include "framework/objects/string.h"
#include "graphics/drivers/ds_gdi2.h"
#include "model/chart/chart.h"
#include "model/chart/chart_text.h"
#include "zcchart/zcchart.h"
#include "zcwin/gdi.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr const char* kClass = "ZcBenchChartPaint";

void Show(ZcChartText& text, const char* words) {
    auto* s = new ZcString;
    ZcWaive(s->Assign(words), "a benchmark scene is drawn as far as it goes");
    text.Block().SetText(s);
    s->Release();
    text.Location().visible = 1;
}

// A chart in a host window of 800 x 600 with its title and footnote shown and a filled backdrop.
class Scene : public zc_bench::ChartWindow {
  public:
    Scene() : ChartWindow(kClass, kWidth, kHeight) {
        Show(*chart->GetTitle(), "Quarterly Sales by Region");
        Show(*chart->GetFootnote(), "Figures in thousands");
        chart->Backdrop().Fill().SetStyle(ZcFillBrush);
        chart->Backdrop().Fill().Brush() = ZcBrush(ZcColor(230, 240, 255));
        chart->layoutValid = 0;
    }
};

void BM_ChartPaintIntoMemoryDc(benchmark::State& state) {
    const Scene scene;
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    HGDIOBJ old = SelectObject(memory, bitmap);
    ZcDsGdi2 display;
    ZcWaive(display.SetHDC(memory, ZcDcWindow), "a benchmark scene is drawn as far as it goes");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            scene.chart->DrawToDC(display, {96, 96}, ZcRect({0, 0}, {kWidth, kHeight}), 0, 0));
    display.ReleaseHDC();
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(screen);
}
BENCHMARK(BM_ChartPaintIntoMemoryDc)->Unit(benchmark::kMicrosecond);

void Repaint(benchmark::State& state, int32_t drawMode) {
    const Scene scene;
    scene.chart->drawMode = drawMode;
    scene.Paint();
    for (auto _ : state) scene.Paint();
}

void BM_ChartRepaint_Ours(benchmark::State& state) {
    Repaint(state, 1);
}
BENCHMARK(BM_ChartRepaint_Ours)->Unit(benchmark::kMicrosecond);

void BM_ChartRepaint_Baseline(benchmark::State& state) {
    Repaint(state, 0);
}
BENCHMARK(BM_ChartRepaint_Baseline)->Unit(benchmark::kMicrosecond);

void BM_ChartLayout(benchmark::State& state) {
    const Scene scene;
    for (auto _ : state) {
        scene.chart->layoutValid = 0;
        for (ZcChartSection* s : {static_cast<ZcChartSection*>(scene.chart->GetTitle()),
                                  static_cast<ZcChartSection*>(scene.chart->GetFootnote())})
            s->Unplace();
        benchmark::DoNotOptimize(scene.chart->Layout());
    }
}
BENCHMARK(BM_ChartLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
