// Bubbles: 10 000 bubbles of one series scanned, built into the element tree (ordered by radius) and drawn
// into a 640 x 480 memory DC, against the same discs filled as plain Cairo circles in the same order.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/canvas.h"
#include "bench/scene.h"
#include "graphics/render/render_driver.h"
#include "methods/elements/element_tree.h"
#include "methods/scatter/bubble2d_method.h"
#include "methods/testing/method_doubles.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBubbles = 10000;
constexpr float kTwipsPerPixel = 15.0f;

// X and Y values 0..100 over axes of 9600 and 7200 twips; sizes 1..100.
struct BubbleScene {
    BubbleScene() {
        x.scale = 96.0;
        y.scale = 72.0;
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        chart.data = &data;
        zc_bench::Lcg r{7};
        data.rows.resize(kBubbles);
        for (auto& row : data.rows) row = {r.Next(100), r.Next(100), 1.0 + r.Next(99)};
        series.fill = ZcBrush(ZcColor(200, 0, 0));
        series.method = &method;
        chart.drawnSeries.push_back(&series);
    }
    ~BubbleScene() { chart.Reset(); }

    zc_test::FakeAxis x{0, 0, 96.0f, 100};
    zc_test::FakeAxis y{1, 1, 72.0f, 100};
    zc_test::FakePlot plot;
    zc_test::FakeData data;
    ZcBubble2dMethod method;
    zc_test::FakeSeries series;
    zc_test::FakeChart chart;
};

void BM_Bubbles10k_Ours(benchmark::State& state) {
    zc_bench::Canvas canvas(kWidth, kHeight);
    ZcRenderDriver render(&canvas.text, &canvas.display);
    render.SetDeviceMapping({0.0f, kHeight * kTwipsPerPixel}, {0.5f, 0.5f}, {96.0f, 96.0f}, -1);
    render.Leave3D(-1);
    BubbleScene scene;
    for (auto _ : state) {
        scene.chart.Reset();
        scene.method.ScanValues(scene.plot, scene.series, scene.data, 0);
        scene.method.BuildElements(render, scene.plot, scene.chart, scene.series, 0);
        ZcDrawElements(scene.chart.tree, render, ZcRectF(), scene.plot);
    }
    state.SetItemsProcessed(state.iterations() * kBubbles);
}
BENCHMARK(BM_Bubbles10k_Ours)->Unit(benchmark::kMillisecond);

// The same discs in pixels, sorted larger first and filled one by one.
void BM_Bubbles10k_Baseline(benchmark::State& state) {
    BubbleScene scene;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 200.0 / 255.0, 0.0, 0.0);
    struct Disc {
        double x, y, r;
    };
    std::vector<Disc> discs;
    const double extent = 7200.0 * 0.1 / kTwipsPerPixel;
    for (auto _ : state) {
        discs.clear();
        double largest = 0.0;
        for (const auto& row : scene.data.rows) largest = std::max(largest, std::fabs(*row[2]));
        for (const auto& row : scene.data.rows)
            discs.push_back({*row[0] * 96.0 / kTwipsPerPixel, kHeight - *row[1] * 72.0 / kTwipsPerPixel,
                             extent * std::sqrt(std::fabs(*row[2]) / largest)});
        std::stable_sort(discs.begin(), discs.end(), [](const Disc& a, const Disc& b) { return a.r > b.r; });
        for (const Disc& d : discs) {
            cairo_arc(cr, d.x, d.y, d.r, 0.0, 2.0 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    state.SetItemsProcessed(state.iterations() * kBubbles);
}
BENCHMARK(BM_Bubbles10k_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
