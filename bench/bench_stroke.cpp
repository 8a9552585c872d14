// Wide dashed lines through the pen stroker against cairo's own stroker, and 3D point transforms against
// a plain 4x4 loop.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <sys/resource.h>

#include <cmath>
#include <vector>

#include "graphics/geometry/transform3d.h"
#include "graphics/render/pen_stroker.h"

namespace {

// Two pairs of benchmarks, each pair working on the same input. The stroke pair draws one wave
// onto a Surface: the first sends it through ZcPenStroker, whose polygons and ellipses CairoTarget
// gathers into the context's path for a single fill, the second hands it to cairo_stroke with
// matching width and dashes. The transform pair maps one cloud of points with the same matrix, by
// TransformPoint and by a written-out multiply. The wave, the cloud and the output vectors are
// made before the timed loops.
constexpr int kPoints = 10000;
constexpr float kWidth = 6.0f;

// A wave across a 2000 x 1000 surface.
std::vector<ZcPointF> Wave() {
    std::vector<ZcPointF> pts;
    for (int i = 0; i < kPoints; ++i) {
        const float t = static_cast<float>(i);
        // x runs from 0 to 1999.8 and y stays between 180 and 820, so the points of the line lie
        // within the surface.
        pts.push_back({t * 0.2f, 500.0f + 300.0f * std::sin(t * 0.01f) + 20.0f * std::sin(t * 0.37f)});
    }
    return pts;
}

// surface must stay declared before cr, because members are initialised in declaration order and
// cr is created from it.
struct Surface {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2000, 1000);
    cairo_t* cr = cairo_create(surface);
    Surface() {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, 0.1, 0.2, 0.3);
    }
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

// Collects the stroker's polygons into one cairo path, filled once at the end.
struct CairoTarget : ZcStrokeTarget {
    cairo_t* cr;
    explicit CairoTarget(cairo_t* c) : cr(c) {}
    void SetError(int32_t) override {}
    int32_t DrawPolygon(const ZcPointFList& p, const ZcBrush&, const ZcPen&) override {
        if (p.Count() == 0) return -1;
        cairo_move_to(cr, p[0].x, p[0].y);
        for (uint32_t i = 1; i < p.Count(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
        cairo_close_path(cr);
        return -1;
    }
    int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush&, const ZcPen&) override {
        // Without a new sub-path cairo would join the current point to the start of the arc with a
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, e.centre.x, e.centre.y, e.radii.x, 0, 2 * M_PI);
        return -1;
    }
};

// The peak belongs to the whole process and never falls, so a benchmark run later reports at least
// the figure of an earlier one.
double PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss);
}

void BM_StrokeDashedWide10k_Ours(benchmark::State& state) {
    const std::vector<ZcPointF> pts = Wave();
    ZcPath line;
    for (const ZcPointF& p : pts)
        ZcWaive(line.Append(ZcPathPoint(p)), "a benchmark scene is drawn as far as it goes");
    ZcPen pen(ZcColor(25, 50, 75));
    pen.style = 2;  // dashes of 3 widths, gaps of 1 width
    pen.width = kWidth;
    Surface s;
    CairoTarget target(s.cr);
    ZcPenStroker stroker(&target);
    for (auto _ : state) {
        ZcPath scratch;
        if (!stroker.StrokePolyline(line, pen, 0, scratch, -1)) state.SkipWithError("stroke failed");
        // Under the winding rule, pieces that overlap and turn the same way stay filled; even-odd
        // would leave holes there.
        cairo_set_fill_rule(s.cr, CAIRO_FILL_RULE_WINDING);
        // Filling also clears the path, so the next round does not draw these polygons again.
        cairo_fill(s.cr);
        cairo_surface_flush(s.surface);
    }
    state.counters["peak_rss_kb"] = PeakRssKb();
}
BENCHMARK(BM_StrokeDashedWide10k_Ours)->Unit(benchmark::kMillisecond);

void BM_StrokeDashedWide10k_Baseline(benchmark::State& state) {
    const std::vector<ZcPointF> pts = Wave();
    Surface s;
    const double dashes[] = {3 * kWidth, 1 * kWidth};
    for (auto _ : state) {
        cairo_set_line_width(s.cr, kWidth);
        cairo_set_line_join(s.cr, CAIRO_LINE_JOIN_MITER);
        // cairo bevels a join when 1 / sin(angle / 2) exceeds the limit, so 3 cuts off mitres
        // sharper than about 39 degrees.
        cairo_set_miter_limit(s.cr, 3.0);
        cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_dash(s.cr, dashes, 2, 0);
        cairo_move_to(s.cr, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(s.cr, pts[i].x, pts[i].y);
        cairo_stroke(s.cr);
        cairo_surface_flush(s.surface);
    }
    state.counters["peak_rss_kb"] = PeakRssKb();
}
BENCHMARK(BM_StrokeDashedWide10k_Baseline)->Unit(benchmark::kMillisecond);

constexpr int kTransformPoints = 1000000;

std::vector<ZcPoint3D> Cloud() {
    std::vector<ZcPoint3D> pts(kTransformPoints);
    // Point 123456 becomes (456, 123, 25).
    for (int i = 0; i < kTransformPoints; ++i)
        pts[i] = {static_cast<float>(i % 1000), static_cast<float>(i / 1000), static_cast<float>(i % 77)};
    return pts;
}

ZcTransform3D ViewLike() {
    return ZcTransform3D().SetPerspective({500, 500, 4000}, 0) * ZcTransform3D::RotationX(-30) *
           ZcTransform3D::RotationY(-30);
}

void BM_Transform1M_Ours(benchmark::State& state) {
    const std::vector<ZcPoint3D> in = Cloud();
    std::vector<ZcPoint3D> out(in.size());
    const ZcTransform3D t = ViewLike();
    for (auto _ : state) {
        for (size_t i = 0; i < in.size(); ++i) out[i] = t.TransformPoint(in[i]);
        // Together with the clobber below, this makes the compiler keep the stores into out, which
        // nothing else reads.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Transform1M_Ours)->Unit(benchmark::kMillisecond);

// A plain homogeneous 4x4 multiply with the divide by w.
void BM_Transform1M_Baseline(benchmark::State& state) {
    const std::vector<ZcPoint3D> in = Cloud();
    std::vector<ZcPoint3D> out(in.size());
    const ZcTransform3D t = ViewLike();
    float m[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = t.m[r][c];
    for (auto _ : state) {
        for (size_t i = 0; i < in.size(); ++i) {
            const ZcPoint3D& p = in[i];
            // The bottom row gives w; with 0, 0, 0, 1 there it would be 1 and the divisions would
            // change nothing.
            const float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
            out[i] = {(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w,
                      (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w,
                      (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) / w};
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Transform1M_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
