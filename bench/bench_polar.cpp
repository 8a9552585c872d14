// A polar chart of 800 x 600 pixels whose angle axis asks for 3600 minor spokes (4 sectors of 900; the
// one-degree floor leaves 90 per sector) and whose radius axis has 100 rings, drawn whole into a memory DC
// (layout, plot circle, spokes, rings, labels and the series). Baseline: the same spokes and rings as
// plain Cairo lines and circles on an image surface, antialiasing off as the device contexts draw.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>

#include "bench/chart_window.h"
#include "bench/scene.h"
#include "graphics/drivers/ds_gdi2.h"
#include "model/axis/axis.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "zcwin/gdi.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kSectors = 4;
constexpr int kMinorsAsked = 900;
constexpr int kRings = 100;
constexpr const char* kClass = "ZcBenchPolar";

class Scene : public zc_bench::ChartWindow {
  public:
    Scene() : ChartWindow(kClass, kWidth, kHeight) {
        chart->SetChartType(17);
        ZcChartPlot* plot = chart->GetPlot();
        ZcAxis* angle = plot->GetAxis(ZcAxisX);
        angle->SetAutoScale(0);
        angle->SetMajorDivisions(kSectors);
        angle->SetMinorDivisions(kMinorsAsked);
        ZcAxis* radius = plot->GetAxis(ZcAxisY);
        radius->SetAutoScale(0);
        ZcWaive(radius->SetMinimum(0.0), "a benchmark scene is drawn as far as it goes");
        ZcWaive(radius->SetMaximum(static_cast<double>(kRings)),
                "a benchmark scene is drawn as far as it goes");
        radius->SetMajorDivisions(kRings);
        chart->layoutValid = 0;
    }
};

void BM_PolarGrid_Ours(benchmark::State& state) {
    const Scene scene;
    zc_bench::MemoryDc target(kWidth, kHeight);
    ZcDsGdi2 display;
    ZcWaive(display.SetHDC(target.dc, ZcDcWindow), "a benchmark scene is drawn as far as it goes");
    for (auto _ : state) {
        scene.chart->layoutValid = 0;
        benchmark::DoNotOptimize(
            scene.chart->DrawToDC(display, {96, 96}, ZcRect({0, 0}, {kWidth, kHeight}), 0, 0));
    }
    display.ReleaseHDC();
}
BENCHMARK(BM_PolarGrid_Ours)->Unit(benchmark::kMillisecond);

void BM_PolarGrid_Baseline(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    const double cx = kWidth / 2.0, cy = kHeight / 2.0, outer = kHeight / 2.0 - 40.0;
    const double first = outer / kRings;
    const int spokes = 360;
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        for (int i = 0; i < spokes; ++i) {
            const double a = i * 3.14159265358979 / 180.0;
            cairo_move_to(cr, cx + first * std::cos(a), cy - first * std::sin(a));
            cairo_line_to(cr, cx + outer * std::cos(a), cy - outer * std::sin(a));
        }
        cairo_stroke(cr);
        for (int r = 1; r <= kRings; ++r) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, first * r, 0.0, 2.0 * 3.14159265358979);
        }
        cairo_stroke(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_PolarGrid_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
