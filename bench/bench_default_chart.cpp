// The default bar chart as a host draws it: laid out anew and painted into a 640 x 480 memory DC,
// against raw Cairo drawing the same bars, grid and axis lines, tick marks and label texts. Then the dense
// charts: 100 series x 160 points (the most the grid holds), a category axis of 10 000 categories (each
// against Cairo drawing its rectangles and ticks), and one pick at a point over the dense chart against
// painting it.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>

#include "bench/chart_scene.h"
#include "graphics/render/pick_render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "zcchart/zcchart.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr const char* kClass = "ZcBenchDefaultChart";
constexpr int32_t kDenseSeries = 100;
constexpr int32_t kDensePoints = 160;

// A chart in a host window with seeded data of rows x series, and a memory DC of the window's size. The
// grid holds at most 16 383 cells, labels included.
class Scene : public zc_bench::ChartScene {
  public:
    Scene(int32_t rows, int32_t series, int32_t rowLabels = 1) : ChartScene(kClass, kWidth, kHeight) {
        // Fewer series first, so that no step of the resize holds more cells than the grid allows.
        if (rows != 5 || series != 4) ZcChSetColumnCount(handle, series);
        if (rows != 5 || series != 4) ZcChSetSize(handle, rowLabels, 1, rows, series);
        std::srand(1);
        ZcChRandomFill(handle);
    }

    // Layout at the rectangle's size, then the whole drawing, as a host asks for it.
    int32_t LayOutAndPaint() const {
        const RECT r{0, 0, kWidth, kHeight};
        return ZcChDraw(handle, canvas.dc, 0, &r, 1, 0);
    }
};

// What the baselines draw: bars of the given count in clusters, the grid, both axis lines with their
// ticks, and a label text per labelled tick, placed by its measured extent.
struct CairoChart {
    int categories, series, labelledCategories;
};

void DrawWithCairo(cairo_t* cr, const CairoChart& c) {
    const double left = 40, right = kWidth - 20, top = 20, bottom = kHeight - 40;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i <= 10; ++i) {  // Y grid and ticks
        const double y = bottom - (bottom - top) * i / 10.0 + 0.5;
        cairo_move_to(cr, left - 4, y);
        cairo_line_to(cr, right, y);
    }
    const double cell = (right - left) / c.categories;
    for (int i = 0; i <= c.categories; ++i) {  // X grid and ticks
        const double x = left + cell * i + 0.5;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, bottom + 4);
    }
    cairo_stroke(cr);
    const double bar = cell / (c.series + 1.0);
    unsigned s = 1;
    for (int k = 0; k < c.categories; ++k)
        for (int j = 0; j < c.series; ++j) {
            s = s * 1103515245u + 12345u;
            const double h = (bottom - top) * ((s >> 8) % 100) / 100.0;
            cairo_set_source_rgb(cr, j % 2, (j / 2) % 2, j % 3 == 2 ? 1 : 0);
            cairo_rectangle(cr, left + cell * k + bar * (j + 0.5), bottom - h, bar, h);
            cairo_fill(cr);
        }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13.3);
    char text[16];
    cairo_text_extents_t e;
    for (int i = 0; i <= 10; ++i) {
        std::snprintf(text, sizeof text, "%d", i * 10);
        cairo_text_extents(cr, text, &e);
        cairo_move_to(cr, left - 6 - e.width, bottom - (bottom - top) * i / 10.0 + e.height / 2);
        cairo_show_text(cr, text);
    }
    const int step = c.categories / c.labelledCategories;
    for (int k = 0; k < c.categories; k += step) {
        std::snprintf(text, sizeof text, "R%d", k + 1);
        cairo_text_extents(cr, text, &e);
        cairo_move_to(cr, left + cell * (k + 0.5) - e.width / 2, bottom + 6 + e.height);
        cairo_show_text(cr, text);
    }
}

void Baseline(benchmark::State& state, const CairoChart& c) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        DrawWithCairo(cr, c);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
}

void BM_DefaultBarChart_Ours(benchmark::State& state) {
    const Scene scene(5, 4);
    for (auto _ : state) benchmark::DoNotOptimize(scene.LayOutAndPaint());
}
BENCHMARK(BM_DefaultBarChart_Ours)->Unit(benchmark::kMicrosecond);

void BM_DefaultBarChartPaint(benchmark::State& state) {
    const Scene scene(5, 4);
    scene.LayOutAndPaint();
    const RECT r{0, 0, kWidth, kHeight};
    for (auto _ : state) benchmark::DoNotOptimize(ZcChDraw(scene.handle, scene.canvas.dc, 0, &r, 0, 0));
}
BENCHMARK(BM_DefaultBarChartPaint)->Unit(benchmark::kMicrosecond);

void BM_DefaultBarChart_Baseline(benchmark::State& state) {
    Baseline(state, {5, 4, 5});
}
BENCHMARK(BM_DefaultBarChart_Baseline)->Unit(benchmark::kMicrosecond);

void BM_DenseBarChart_Ours(benchmark::State& state) {
    const Scene scene(kDensePoints, kDenseSeries);
    for (auto _ : state) benchmark::DoNotOptimize(scene.LayOutAndPaint());
}
BENCHMARK(BM_DenseBarChart_Ours)->Unit(benchmark::kMillisecond);

void BM_DenseBarChart_Baseline(benchmark::State& state) {
    Baseline(state, {kDensePoints, kDenseSeries, 40});
}
BENCHMARK(BM_DenseBarChart_Baseline)->Unit(benchmark::kMillisecond);

void BM_TenThousandCategories_Ours(benchmark::State& state) {
    const Scene scene(10000, 1, 0);  // no label column: the grid would not hold it
    for (auto _ : state) benchmark::DoNotOptimize(scene.LayOutAndPaint());
}
BENCHMARK(BM_TenThousandCategories_Ours)->Unit(benchmark::kMillisecond);

void BM_TenThousandCategories_Baseline(benchmark::State& state) {
    Baseline(state, {10000, 1, 40});
}
BENCHMARK(BM_TenThousandCategories_Baseline)->Unit(benchmark::kMillisecond);

// The pick pass of the plot over the laid-out dense chart: every element is drawn into the pick driver.
void BM_DenseChartPick_Ours(benchmark::State& state) {
    const Scene scene(kDensePoints, kDenseSeries);
    scene.LayOutAndPaint();
    ZcPickRenderDriver* pick = scene.chart->GetPickDriver();
    ZcChartPlot* plot = scene.chart->GetPlot();
    if (!pick || !plot) {
        state.SkipWithError("no pick driver");
        return;
    }
    const ZcRectF inner = plot->Location().rect;
    const ZcRectF at({4800, 3600}, {4830, 3630});
    for (auto _ : state) {
        pick->GetPickDriver().SetPickRect(1, at);
        plot->DrawContents(*pick, inner, *scene.chart);
        benchmark::DoNotOptimize(pick->GetPickDriver().TakeHit());
    }
}
BENCHMARK(BM_DenseChartPick_Ours)->Unit(benchmark::kMillisecond);

void BM_DenseChartPick_Baseline(benchmark::State& state) {
    const Scene scene(kDensePoints, kDenseSeries);
    scene.LayOutAndPaint();
    const RECT r{0, 0, kWidth, kHeight};
    // The paint alone, on the layout already made.
    for (auto _ : state) benchmark::DoNotOptimize(ZcChDraw(scene.handle, scene.canvas.dc, 0, &r, 0, 0));
}
BENCHMARK(BM_DenseChartPick_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
