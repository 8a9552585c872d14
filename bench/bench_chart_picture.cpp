// The default chart taken as a bitmap picture at a page size at 300 dpi (8 x 6 inches, 2400 x 1800
// pixels) through ZcChGetBitmap, against the floor cost of any picture of that size: a blank bitmap of
// the same size filled and turned into the same packed DIB.
#include <benchmark/benchmark.h>

#include "bench/chart_window.h"
#include "graphics/pictures/picture_services.h"
#include "model/chart/chart.h"
#include "zcchart/zcchart.h"
#include "zcwin/dib.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"

namespace {

constexpr int kWidth = 8 * 300;
constexpr int kHeight = 6 * 300;
constexpr const char* kClass = "ZcBenchChartPicture";

void BM_ChartPicture300Dpi_Ours(benchmark::State& state) {
    const zc_bench::ChartWindow window(kClass, kWidth, kHeight);
    const ZcChHandle handle = window.handle;
    ZcChart* chart = window.chart;
    chart->Backdrop().Fill().SetStyle(ZcFillBrush);
    chart->Backdrop().Fill().Brush() = ZcBrush(ZcColor(230, 240, 255));
    for (auto _ : state) {
        HGLOBAL dib = nullptr;
        benchmark::DoNotOptimize(ZcChGetBitmap(handle, 0, &dib));
        if (const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib))) {
            state.counters["width"] = header->biWidth;
            GlobalUnlock(dib);
        }
        GlobalFree(dib);
    }
}
BENCHMARK(BM_ChartPicture300Dpi_Ours)->Unit(benchmark::kMillisecond);

void BM_ChartPicture300Dpi_Baseline(benchmark::State& state) {
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
        HGDIOBJ old = SelectObject(memory, bitmap);
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SelectObject(memory, old);
        HGLOBAL dib = ZcBitmapToDib(memory, bitmap);
        benchmark::DoNotOptimize(dib);
        GlobalFree(dib);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    DeleteDC(screen);
}
BENCHMARK(BM_ChartPicture300Dpi_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
