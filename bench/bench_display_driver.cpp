// A full repaint of a 1920 x 1080 chart window through the GDI display driver against the same primitives
// issued straight to Cairo: the driver's attribute caches, pixel mapping and point arrays must stay thin.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/scene.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/geometry/point_list.h"
#include "platform/gdi/dc.h"

namespace {

using zc_bench::kHeight;
using zc_bench::kSeries;
using zc_bench::kWidth;
using zc_bench::MakeScene;
using zc_bench::Primitive;
using zc_bench::SceneSurface;

// Both benchmarks build their scene from this one seed, so they draw the same primitives in the
// same order onto a surface of the same kind. Each walks the list and switches on the primitive's
// kind: 0 is a filled and outlined rectangle, 1 a line, 2 a filled polygon and the rest open
// polylines. The driver version passes raw coordinates with ready-made pens and brushes, while the
// Cairo version does its own rounding to pixels and sets its colours as it goes. Each pass ends by
// flushing the surface, inside the timing.
constexpr uint32_t kSeed = 4711;

// Indexed by a primitive's series in both benchmarks, so a series number must stay below kSeries.
const ZcColor kColours[kSeries] = {{200, 40, 20},  {20, 120, 200}, {30, 160, 60}, {220, 180, 0},
                                   {120, 60, 160}, {0, 150, 150},  {90, 90, 90},  {240, 110, 30}};

void BM_RepaintDisplayDriver10k_Ours(benchmark::State& state) {
    const std::vector<Primitive> scene = MakeScene(kSeed);
    SceneSurface t;
    HDC dc = pl::gdi::CreateDcForSurface(t.surface, 96, 96);
    ZcDsGdi2 driver;
    // Pens and brushes are made before the loop, which keeps their construction out of the timing.
    ZcBrush brushes[kSeries];
    ZcPen pens[kSeries];
    for (int s = 0; s < kSeries; ++s) {
        brushes[s] = ZcBrush(kColours[s]);
        pens[s] = ZcPen(kColours[s]);
    }
    const ZcPen outline(ZcColor(0, 0, 0));
    for (auto _ : state) {
        // Each repaint binds the window's DC afresh, as a paint does.
        ZcWaive(driver.SetHDC(dc, ZcDcWindow), "a benchmark scene is drawn as far as it goes");
        for (const Primitive& p : scene) {
            switch (p.kind) {
                case 0:
                    ZcWaive(driver.DrawRectangle(ZcRectF(p.a, p.b), brushes[p.series], outline),
                            "a benchmark scene is drawn as far as it goes");
                    break;
                case 1:
                    ZcWaive(driver.DrawLine(p.a, p.b, pens[p.series]),
                            "a benchmark scene is drawn as far as it goes");
                    break;
                case 2:
                    // Polygons and polylines take their vertices from points, which must not be
                    // null for these kinds; a and b serve only the rectangles and lines.
                    ZcWaive(driver.DrawPoly(*p.points, brushes[p.series], ZcDefaultPen, -1),
                            "a benchmark scene is drawn as far as it goes");
                    break;
                default:
                    ZcWaive(driver.DrawPoly(*p.points, ZcDefaultBrush, pens[p.series], 0),
                            "a benchmark scene is drawn as far as it goes");
                    break;
            }
        }
        // Pairs with the SetHDC at the top of the pass; the DC itself lives on until after the
        // loop.
        driver.ReleaseHDC();
        cairo_surface_flush(t.surface);
    }
    pl::gdi::ReleaseSurfaceDc(dc);
}
BENCHMARK(BM_RepaintDisplayDriver10k_Ours)->Unit(benchmark::kMillisecond);

// Scales channels of 0 to 255 to Cairo's 0 to 1, so 200 becomes about 0.784.
void SetColour(cairo_t* cr, const ZcColor& c) {
    cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0);
}

void BM_RepaintDisplayDriver10k_Baseline(benchmark::State& state) {
    const std::vector<Primitive> scene = MakeScene(kSeed);
    SceneSurface t;
    for (auto _ : state) {
        cairo_t* cr = cairo_create(t.surface);
        // A new context starts with Cairo's defaults, so antialiasing and line width have to be
        // set again on each pass.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1);
        for (const Primitive& p : scene) {
            const double x1 = std::floor(p.a.x), y1 = std::floor(p.a.y);
            const double x2 = std::floor(p.b.x), y2 = std::floor(p.b.y);
            switch (p.kind) {
                case 0:
                    // The + 1 takes in the far pixel: corners at x 10.7 and 14.3 floor to 10 and
                    // 14, and the fill covers the five columns 10 to 14.
                    cairo_rectangle(cr, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
                    SetColour(cr, kColours[p.series]);
                    cairo_fill(cr);
                    // The fill has consumed the path, so the outline needs its own. The half pixel
                    // centres the one-wide line on the edge pixels, here at 10.5 and 14.5.
                    cairo_rectangle(cr, x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1);
                    cairo_set_source_rgb(cr, 0, 0, 0);
                    cairo_stroke(cr);
                    break;
                case 1:
                    SetColour(cr, kColours[p.series]);
                    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
                    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
                    cairo_stroke(cr);
                    break;
                default: {
                    const ZcPointFList& list = *p.points;
                    // Fills run along pixel corners, strokes through pixel centres.
                    const double half = p.kind == 2 ? 0.0 : 0.5;
                    // With no current point, the first cairo_line_to acts as a move, so no
                    // separate start is needed. This relies on the earlier fill or stroke having
                    // cleared the path.
                    for (uint32_t k = 0; k < list.Count(); ++k)
                        cairo_line_to(cr, std::floor(list[k].x) + half, std::floor(list[k].y) + half);
                    SetColour(cr, kColours[p.series]);
                    if (p.kind == 2) {
                        cairo_close_path(cr);
                        cairo_fill(cr);
                    } else {
                        cairo_stroke(cr);
                    }
                    break;
                }
            }
        }
        cairo_destroy(cr);
        cairo_surface_flush(t.surface);
    }
}
BENCHMARK(BM_RepaintDisplayDriver10k_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
