// Bubbles: 10 000 bubbles of one series scanned, built into the element tree (ordered by radius) and drawn
// into a 640 x 480 memory DC, against the same discs filled as plain Cairo circles in the same order.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/canvas.h"
#include "bench/scene.h"
#include "bench/series_scene.h"
#include "graphics/render/render_driver.h"
#include "methods/scatter/bubble2d_method.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBubbles = 10000;
constexpr float kTwipsPerPixel = 15.0f;

// X and Y values 0..100 over axes of 9600 and 7200 twips; sizes 1..100.
struct BubbleScene : zc_bench::SeriesScene<ZcBubble2dMethod> {
    BubbleScene() : SeriesScene({96.0f, 100}, {72.0f, 100}) {
        x.scale = 96.0;
        y.scale = 72.0;
        zc_bench::Lcg r{7};
        data.rows.resize(kBubbles);
        for (auto& row : data.rows) row = {r.Next(100), r.Next(100), 1.0 + r.Next(99)};
        series.fill = ZcBrush(ZcColor(200, 0, 0));
    }
};

void BM_Bubbles10k_Ours(benchmark::State& state) {
    zc_bench::FlatView view(kWidth, kHeight);
    ZcRenderDriver& render = view.render;
    BubbleScene scene;
    for (auto _ : state) scene.BuildAndDraw(render, true);
    state.SetItemsProcessed(state.iterations() * kBubbles);
}
BENCHMARK(BM_Bubbles10k_Ours)->Unit(benchmark::kMillisecond);

// The same discs in pixels, sorted larger first and filled one by one.
void BM_Bubbles10k_Baseline(benchmark::State& state) {
    BubbleScene scene;
    const zc_bench::PixelTarget target(kWidth, kHeight, 200.0 / 255.0, 0.0, 0.0);
    cairo_t* cr = target.cr;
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
    state.SetItemsProcessed(state.iterations() * kBubbles);
}
BENCHMARK(BM_Bubbles10k_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
