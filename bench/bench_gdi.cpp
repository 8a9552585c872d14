// The drawing layer against the same drawing issued straight to Cairo on the same surface (antialiasing
// off): the bookkeeping of DCs, objects and pixel rules must stay thin.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/scene.h"
#include "platform/gdi/dc.h"
#include "zcwin/gdi.h"

namespace {

using zc_bench::kHeight;
using zc_bench::kWidth;
using zc_bench::SceneSurface;

// A deterministic sequence, the same for both sides.
struct Lcg {
    // The fixed seed makes each new generator repeat the same sequence, so both sides of a pair
    // draw identical shapes.
    uint32_t s = 12345;
    // Returns 0 to n - 1; n must be positive. The unsigned arithmetic wraps by design, and the
    // shift drops the low bits, which repeat with short periods in such a generator. From the
    // seed, the first Next(41) gives 34.
    int Next(int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 8) % static_cast<uint32_t>(n));
    }
};

// A DC over a scene surface with one object selected while it lives; the object is deleted with it.
class SurfaceDc {
  public:
    // The initializers depend on the member order: target must exist before dc is made on its
    // surface, and dc before the object is selected into it.
    explicit SurfaceDc(HGDIOBJ object)
        : dc(pl::gdi::CreateDcForSurface(target.surface, 96, 96)),
          object_(object),
          old_(SelectObject(dc, object)) {}
    ~SurfaceDc() {
        // The old object goes back first, because GDI does not delete an object that is still
        // selected. The DC is released here while its surface still lives, since target is
        // destroyed after this body.
        SelectObject(dc, old_);
        DeleteObject(object_);
        pl::gdi::ReleaseSurfaceDc(dc);
    }
    // A copy would restore, delete and release the same handles a second time.
    SurfaceDc(const SurfaceDc&) = delete;
    SurfaceDc& operator=(const SurfaceDc&) = delete;

    SceneSurface target;
    HDC dc;

  private:
    HGDIOBJ object_;
    HGDIOBJ old_;
};

// The caller owns the context and must destroy it.
cairo_t* BaselineContext(cairo_surface_t* s) {
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    return cr;
}

// A line series across the whole width.
std::vector<POINT> SeriesPoints() {
    std::vector<POINT> pts(10000);
    Lcg r;
    int y = kHeight / 2;
    for (int i = 0; i < 10000; ++i) {
        // Each step moves y by -20 to 20, and the clamp keeps the line on the surface. A first
        // draw of 34 moves it down by 14.
        y = std::clamp(y + r.Next(41) - 20, 0, kHeight - 1);
        // Multiplying before dividing matters: i / 10000 alone would be 0 for every point.
        pts[std::size_t(i)] = POINT{i * kWidth / 10000, y};
    }
    return pts;
}

// Small quadrilaterals all over the surface, as markers and bars of a chart.
std::vector<POINT> SmallPolygons() {
    std::vector<POINT> pts;
    pts.reserve(40000);
    Lcg r;
    for (int i = 0; i < 10000; ++i) {
        // No corner lies more than 13 pixels right of or below this origin, so the margin of 16
        // keeps every shape inside the surface.
        const int x = r.Next(kWidth - 16), y = r.Next(kHeight - 16);
        // Corners run round the shape from the top left. Each shape takes four consecutive points,
        // and both polygon benches step through the list by four on that basis.
        pts.push_back({x, y});
        pts.push_back({x + 4 + r.Next(10), y + r.Next(4)});
        pts.push_back({x + 10 + r.Next(4), y + 8 + r.Next(6)});
        pts.push_back({x + r.Next(4), y + 6 + r.Next(8)});
    }
    return pts;
}

// Each 8-pixel row takes two bytes, because CreateBitmap expects rows padded to 16 bits; the
// baseline therefore reads row y at index 2 * y.
const uint8_t kPattern[16] = {0x88, 0, 0x00, 0, 0x22, 0, 0x00, 0, 0x88, 0, 0x00, 0, 0x22, 0, 0x00, 0};

void BM_GdiPolyline10k_Ours(benchmark::State& state) {
    const SurfaceDc t(CreatePen(PS_SOLID, 1, RGB(20, 40, 200)));
    const std::vector<POINT> pts = SeriesPoints();
    for (auto _ : state) Polyline(t.dc, pts.data(), static_cast<int>(pts.size()));
}
BENCHMARK(BM_GdiPolyline10k_Ours)->Unit(benchmark::kMicrosecond);

void BM_GdiPolyline10k_Baseline(benchmark::State& state) {
    SceneSurface t;
    cairo_t* cr = BaselineContext(t.surface);
    const std::vector<POINT> pts = SeriesPoints();
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 200 / 255.0, 40 / 255.0, 20 / 255.0);
        cairo_set_line_width(cr, 1);
        // The half-pixel shift puts a one-pixel line on pixel centres instead of on the edge
        // between two pixels.
        cairo_move_to(cr, pts[0].x + 0.5, pts[0].y + 0.5);
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x + 0.5, pts[i].y + 0.5);
        // Stroking also clears the path, so the next pass starts from an empty one.
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
}
BENCHMARK(BM_GdiPolyline10k_Baseline)->Unit(benchmark::kMicrosecond);

void BM_GdiPolygons10k_Ours(benchmark::State& state) {
    const SurfaceDc t(CreateSolidBrush(RGB(200, 100, 0)));
    const std::vector<POINT> pts = SmallPolygons();
    for (auto _ : state)
        for (std::size_t i = 0; i < pts.size(); i += 4) Polygon(t.dc, &pts[i], 4);
}
BENCHMARK(BM_GdiPolygons10k_Ours)->Unit(benchmark::kMicrosecond);

void BM_GdiPolygons10k_Baseline(benchmark::State& state) {
    SceneSurface t;
    cairo_t* cr = BaselineContext(t.surface);
    const std::vector<POINT> pts = SmallPolygons();
    cairo_set_line_width(cr, 1);
    for (auto _ : state)
        for (std::size_t i = 0; i < pts.size(); i += 4) {
            cairo_move_to(cr, pts[i].x, pts[i].y);
            for (std::size_t k = 1; k < 4; ++k) cairo_line_to(cr, pts[i + k].x, pts[i + k].y);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0, 100 / 255.0, 200 / 255.0);
            cairo_fill(cr);
            // The fill consumed the path, so the outline is traced again, now shifted to pixel
            // centres. Polygon likewise fills with the brush and outlines with the pen.
            cairo_move_to(cr, pts[i].x + 0.5, pts[i].y + 0.5);
            for (std::size_t k = 1; k < 4; ++k) cairo_line_to(cr, pts[i + k].x + 0.5, pts[i + k].y + 0.5);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_stroke(cr);
        }
    cairo_destroy(cr);
}
BENCHMARK(BM_GdiPolygons10k_Baseline)->Unit(benchmark::kMicrosecond);

void BM_GdiPatternFill1080p_Ours(benchmark::State& state) {
    HBITMAP bits = CreateBitmap(8, 8, 1, 1, kPattern);
    {
        const SurfaceDc t(CreatePatternBrush(bits));
        // A monochrome pattern brush takes its two colours from the DC when it paints, so they are
        // set before the first PatBlt.
        SetTextColor(t.dc, RGB(0, 0, 255));
        SetBkColor(t.dc, RGB(255, 255, 0));
        for (auto _ : state) PatBlt(t.dc, 0, 0, kWidth, kHeight, PATCOPY);
    }
    // The inner block has ended by now, so the DC and the brush are gone before the bitmap they
    // came from.
    DeleteObject(bits);
}
BENCHMARK(BM_GdiPatternFill1080p_Ours)->Unit(benchmark::kMicrosecond);

void BM_GdiPatternFill1080p_Baseline(benchmark::State& state) {
    SceneSurface t;
    cairo_t* cr = BaselineContext(t.surface);
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    // Cairo wants a flush before its pixels are touched directly and a mark_dirty afterwards.
    cairo_surface_flush(tile);
    for (int y = 0; y < 8; ++y) {
        // Rows are found by the stride Cairo chose, which need not equal the pixel width.
        auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile) +
                                                y * cairo_image_surface_get_stride(tile));
        // The top bit is the leftmost pixel. A set bit takes the background colour and a clear bit
        // the text colour, as in GDI.
        for (int x = 0; x < 8; ++x) row[x] = (kPattern[2 * y] & (0x80 >> x)) ? 0xFFFFFF00u : 0xFF0000FFu;
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // Without repeat, everything outside the first 8 x 8 tile would stay unpainted.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    for (auto _ : state) {
        cairo_set_source(cr, pattern);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(tile);
    cairo_destroy(cr);
}
BENCHMARK(BM_GdiPatternFill1080p_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
