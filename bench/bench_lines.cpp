// Line charts: a 2D line of 100 000 points built by its method (placed, clipped, one element) and drawn
// into a 640 x 480 memory DC, against the same points stroked as one plain Cairo polyline; 10 000 points
// smoothed as a cubic B-spline at factor 50, against the same spline evaluated point by point.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <vector>

#include "bench/canvas.h"
#include "bench/scene.h"
#include "bench/series_scene.h"
#include "graphics/render/render_driver.h"
#include "methods/lines/line3d_method.h"
#include "methods/lines/polyline_smoother.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPoints = 100000;
constexpr int kSmoothed = 10000;
constexpr int kFactor = 50;
constexpr float kPenWidth = 40.0f;  // twips: the default line pen
constexpr float kTwipsPerPixel = 15.0f;

// One series of 100 000 values 0..100 over an X axis of 9600 twips and a value axis of 7200.
struct LineScene : zc_bench::SeriesScene<ZcLine2dMethod> {
    LineScene() : SeriesScene({1.0f, kPoints}, {7200.0f, 1}) {
        x.unitWidth = 9600.0f / kPoints;
        x.length = 9600.0f;
        y.minimum = 0.0;
        y.maximum = 100.0;
        y.scale = 72.0;
        zc_bench::Lcg r{5};
        data.rows.resize(kPoints);
        for (auto& row : data.rows) row.push_back(r.Next(100));
        series.linePen = ZcPen(ZcColor(200, 0, 0));
        series.linePen.width = kPenWidth;
    }
};

// As a chart draws a 2D plot: through a render driver in flat mode, twips up from the bottom left.
void BM_Line100k_Ours(benchmark::State& state) {
    zc_bench::FlatView view(kWidth, kHeight);
    ZcRenderDriver& render = view.render;
    LineScene scene;
    for (auto _ : state) scene.BuildAndDraw(render, false);
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_Line100k_Ours)->Unit(benchmark::kMillisecond);

// The same points in pixels, one Cairo path stroked with the pen's width.
void BM_Line100k_Baseline(benchmark::State& state) {
    LineScene scene;
    const zc_bench::PixelTarget target(kWidth, kHeight, 200.0 / 255.0, 0.0, 0.0);
    cairo_t* cr = target.cr;
    cairo_set_line_width(cr, kPenWidth / kTwipsPerPixel);
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            const double px = scene.x.unitWidth * float(i) / kTwipsPerPixel;
            const double py = kHeight - *scene.data.rows[size_t(i)][0] * scene.y.scale / kTwipsPerPixel;
            i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        cairo_stroke(cr);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_Line100k_Baseline)->Unit(benchmark::kMillisecond);

std::vector<ZcPathPoint> SmoothInput() {
    zc_bench::Lcg r{9};
    std::vector<ZcPathPoint> in;
    for (int i = 0; i < kSmoothed; ++i) in.emplace_back(ZcPointF(float(i) * 200.0f, r.Next(5000)), 1);
    return in;
}

void BM_Smooth10kFactor50_Ours(benchmark::State& state) {
    const std::vector<ZcPathPoint> in = SmoothInput();
    std::vector<ZcPathPoint> out;
    for (auto _ : state) {
        ZcWaive(ZcSmoothPolyline(in, out, ZcSmoothBSpline, kFactor, ZcSmoothPostByX, 0, 0),
                "a benchmark scene is drawn as far as it goes");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kSmoothed * kFactor);
}
BENCHMARK(BM_Smooth10kFactor50_Ours)->Unit(benchmark::kMillisecond);

// The same open spline's points, each evaluated from its window's cubic.
void BM_Smooth10kFactor50_Baseline(benchmark::State& state) {
    const std::vector<ZcPathPoint> in = SmoothInput();
    std::vector<ZcPointF> out;
    const int n = kSmoothed;
    for (auto _ : state) {
        out.clear();
        out.push_back(in[0]);
        for (int k = 1; k <= n + 1; ++k) {
            const ZcPointF q[4] = {in[size_t(std::clamp(k - 3, 0, n - 1))],
                                   in[size_t(std::clamp(k - 2, 0, n - 1))],
                                   in[size_t(std::clamp(k - 1, 0, n - 1))], in[size_t(std::min(k, n - 1))]};
            for (int j = 1; j <= kFactor; ++j) {
                const float t = float(j) / kFactor, t2 = t * t, t3 = t2 * t;
                const float b0 = (1 - t) * (1 - t) * (1 - t) / 6, b1 = (3 * t3 - 6 * t2 + 4) / 6;
                const float b2 = (-3 * t3 + 3 * t2 + 3 * t + 1) / 6, b3 = t3 / 6;
                out.push_back(q[0] * b0 + q[1] * b1 + q[2] * b2 + q[3] * b3);
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kSmoothed * kFactor);
}
BENCHMARK(BM_Smooth10kFactor50_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
