// The charts other charting tools are timed on, at 640 x 480: an 8 000-point 2D line chart repainted
// into a memory DC against a plain Cairo polyline of the same points and pen; a 50 x 50 3D surface
// repainted against Cairo filling and edging the same 4 802 triangles; and 8 000 values and labels put
// into the grid through the exports against copying them into plain arrays.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/chart_scene.h"
#include "zcchart/zcchart.h"
#include "zcchart/zcchart_data.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int32_t kLinePoints = 8000;
constexpr int32_t kSide = 50;
constexpr int32_t kLineType = 3;      // 2D line
constexpr int32_t kSurfaceType = 23;  // 3D surface

double LineValue(int32_t i) {
    return std::sin(i / 500.0) * 50 + 50 + ((i * 7919) % 1000) / 100.0 - 5;
}

double SurfaceValue(int32_t row, int32_t column) {
    const double x = -2 + 4.0 * column / (kSide - 1), y = -2 + 4.0 * row / (kSide - 1);
    return std::sin(x * x + y * y) * std::exp(-0.1 * (x * x + y * y));
}

std::vector<std::string> Labels(int32_t n) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < n; ++i) out.push_back(std::to_string(i));
    return out;
}

// A chart of rows x columns from the exports, in the type, laid out once at the DC's size.
class Scene : public zc_bench::ChartScene {
  public:
    template <class Value>
    Scene(int32_t rows, int32_t columns, int32_t type, Value value)
        : ChartScene("ZcBenchPeerCharts", kWidth, kHeight) {
        ZcChSetSize(handle, 1, 1, rows, columns);
        const std::vector<std::string> labels = Labels(std::max(rows, columns));
        for (int32_t c = 0; c < columns; ++c) ZcChSetColumnLabel(handle, c + 1, 1, labels[c].c_str());
        for (int32_t r = 0; r < rows; ++r) {
            ZcChSetRowLabel(handle, r + 1, 1, labels[r].c_str());
            for (int32_t c = 0; c < columns; ++c) ZcChSetData(handle, r + 1, c + 1, value(r, c), 0);
        }
        ZcChSetChartType(handle, type);
        const RECT rect{0, 0, kWidth, kHeight};
        ZcChDraw(handle, canvas.dc, 0, &rect, 1, 0);
    }
    // The drawing again on the layout made.
    int32_t Repaint() const {
        const RECT rect{0, 0, kWidth, kHeight};
        return ZcChDraw(handle, canvas.dc, 0, &rect, 0, 0);
    }
};

struct CairoImage {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    ~CairoImage() { cairo_surface_destroy(surface); }
    cairo_t* Begin() const {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        return cr;
    }
    void End(cairo_t* cr) const {
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
};

void BM_LineRepaint8000_Ours(benchmark::State& state) {
    const Scene scene(kLinePoints, 1, kLineType, [](int32_t r, int32_t) { return LineValue(r); });
    for (auto _ : state) benchmark::DoNotOptimize(scene.Repaint());
}
BENCHMARK(BM_LineRepaint8000_Ours)->Unit(benchmark::kMillisecond);

// The points over a plot of 580 x 400 pixels in the default line pen (40 twips: 2.67 pixels).
void BM_LineRepaint8000_Baseline(benchmark::State& state) {
    const CairoImage image;
    for (auto _ : state) {
        cairo_t* cr = image.Begin();
        cairo_set_source_rgb(cr, 0, 0, 0.5);
        cairo_set_line_width(cr, 40.0 / 15.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        for (int32_t i = 0; i < kLinePoints; ++i) {
            const double x = 40 + 580.0 * i / (kLinePoints - 1), y = 440 - 4.0 * LineValue(i);
            i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
        image.End(cr);
    }
}
BENCHMARK(BM_LineRepaint8000_Baseline)->Unit(benchmark::kMillisecond);

void BM_SurfaceRepaint50_Ours(benchmark::State& state) {
    const Scene scene(kSide, kSide, kSurfaceType, SurfaceValue);
    for (auto _ : state) benchmark::DoNotOptimize(scene.Repaint());
}
BENCHMARK(BM_SurfaceRepaint50_Ours)->Unit(benchmark::kMillisecond);

// The grid's 4 802 triangles in an oblique view, each filled and edged.
void BM_SurfaceRepaint50_Baseline(benchmark::State& state) {
    const CairoImage image;
    auto at = [](int32_t r, int32_t c, double& x, double& y) {
        x = 120 + 8.0 * c + 4.0 * r;
        y = 380 - 3.0 * r - 60.0 * SurfaceValue(r, c);
    };
    for (auto _ : state) {
        cairo_t* cr = image.Begin();
        cairo_set_line_width(cr, 1);
        for (int32_t r = 0; r + 1 < kSide; ++r)
            for (int32_t c = 0; c + 1 < kSide; ++c)
                for (int half = 0; half < 2; ++half) {
                    double x0, y0, x1, y1, x2, y2;
                    at(r, c, x0, y0);
                    at(r + half, c + 1 - half, x1, y1);
                    at(r + 1, c + 1, x2, y2);
                    cairo_move_to(cr, x0, y0);
                    cairo_line_to(cr, x1, y1);
                    cairo_line_to(cr, x2, y2);
                    cairo_close_path(cr);
                    cairo_set_source_rgb(cr, 0.2, 0.4 + 0.3 * half, 0.8);
                    cairo_fill_preserve(cr);
                    cairo_set_source_rgb(cr, 0, 0, 0);
                    cairo_stroke(cr);
                }
        image.End(cr);
    }
}
BENCHMARK(BM_SurfaceRepaint50_Baseline)->Unit(benchmark::kMillisecond);

void BM_FillGrid8000_Ours(benchmark::State& state) {
    zc_bench::ChartScene scene("ZcBenchPeerGrid", kWidth, kHeight);
    ZcChSetColumnCount(scene.handle, 1);
    ZcChSetSize(scene.handle, 1, 1, kLinePoints, 1);
    const std::vector<std::string> labels = Labels(kLinePoints);
    for (auto _ : state)
        for (int32_t r = 0; r < kLinePoints; ++r) {
            ZcChSetData(scene.handle, r + 1, 1, LineValue(r), 0);
            ZcChSetRowLabel(scene.handle, r + 1, 1, labels[r].c_str());
        }
}
BENCHMARK(BM_FillGrid8000_Ours)->Unit(benchmark::kMicrosecond);

void BM_FillGrid8000_Baseline(benchmark::State& state) {
    const std::vector<std::string> labels = Labels(kLinePoints);
    std::vector<double> values(kLinePoints);
    std::vector<std::string> names(kLinePoints);
    for (auto _ : state) {
        for (int32_t r = 0; r < kLinePoints; ++r) {
            values[r] = LineValue(r);
            names[r] = labels[r];
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_FillGrid8000_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
