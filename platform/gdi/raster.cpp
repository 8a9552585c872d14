// Pixels, raster operations, one-pixel lines and brush sources.
#include "platform/gdi/raster.h"

#include <algorithm>
#include <cstdlib>

namespace pl::gdi {
namespace {

// Cosmetic dash patterns in pixels: on, off, on, off ...
struct Dash {
    // Even entries are drawn and odd ones are gaps; entries from count on are unused.
    uint8_t lengths[6];
    uint8_t count;
    // Must equal the sum of the lengths in use, as in 9 + 6 + 3 + 6 = 24, because DashOn reduces
    // positions by it.
    uint8_t period;
};

// Null means no dash pattern, and Segment then draws a solid line.
const Dash* DashFor(UINT style) {
    static const Dash kDash{{18, 6}, 2, 24};
    static const Dash kDot{{3, 3}, 2, 6};
    static const Dash kDashDot{{9, 6, 3, 6}, 4, 24};
    static const Dash kDashDotDot{{9, 3, 3, 3, 3, 3}, 6, 24};
    switch (style) {
        case PS_DASH:
            return &kDash;
        case PS_DOT:
            return &kDot;
        case PS_DASHDOT:
            return &kDashDot;
        case PS_DASHDOTDOT:
            return &kDashDotDot;
        default:
            return nullptr;
    }
}

// Takes the position within one period and walks the runs. In the dash-dot pattern, position 40
// becomes 16; less 9 and 6 it is 1, which lies in the third run, so the pixel is drawn.
bool DashOn(const Dash& d, int64_t position) {
    int32_t p = static_cast<int32_t>(position % d.period);
    for (uint8_t i = 0; i < d.count; ++i) {
        if (p < d.lengths[i]) return (i & 1) == 0;
        p -= d.lengths[i];
    }
    return true;
}

// The pixels of a -> b without b: step i of n along the major axis, the minor coordinate rounded.
void Segment(const Canvas& c, POINT a, POINT b, LineStyle& st, const Dash* dash) {
    // 64 bits keep the differences of far-apart points, and the products formed from them below,
    // from overflowing.
    const int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
    const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const int64_t n = std::max(adx, ady);
    // A segment of no length draws nothing and leaves the dash position alone.
    if (n == 0) return;
    const bool x_major = adx >= ady;
    const int64_t major_step = x_major ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    const int64_t minor_step = x_major ? (dy >= 0 ? 1 : -1) : (dx >= 0 ? 1 : -1);
    const int64_t major0 = x_major ? a.x : a.y;
    const int64_t minor0 = x_major ? a.y : a.x;
    const int64_t minor_len = x_major ? ady : adx;
    // Only the steps whose major coordinate lies inside the clip are walked.
    const int64_t lo = x_major ? c.clip.left : c.clip.top;
    const int64_t hi = x_major ? c.clip.right : c.clip.bottom;
    int64_t i0, i1;
    // Solves for the steps i whose pixel lies in lo <= pixel < hi. Walking down from 10 with a
    // clip of 0 to 8, i0 is 3 (pixel 7) and i1 is 11, so the last step, 10, reaches pixel 0.
    if (major_step > 0) {
        i0 = lo - major0;
        i1 = hi - major0;
    } else {
        i0 = major0 - hi + 1;
        i1 = major0 - lo + 1;
    }
    i0 = std::max<int64_t>(i0, 0);
    // Stopping before n leaves out the end point. Joined segments thus touch a shared corner once,
    // which matters for operations such as XOR that would undo themselves.
    i1 = std::min<int64_t>(i1, n);
    if (minor_len == 0 && !dash && st.rop == R2_COPYPEN) {
        // A solid straight line along a pixel row or column, the common case of grids, axes and frames.
        const int64_t minor_lo = x_major ? c.clip.top : c.clip.left;
        const int64_t minor_hi = x_major ? c.clip.bottom : c.clip.right;
        if (i0 < i1 && minor0 >= minor_lo && minor0 < minor_hi) {
            // On a line running backwards the last step has the lowest coordinate, so the fill
            // starts at the smaller of the two and always moves forward.
            const int64_t first = major0 + i0 * major_step, last = major0 + (i1 - 1) * major_step;
            const int32_t from = static_cast<int32_t>(std::min(first, last));
            const int32_t count = static_cast<int32_t>(i1 - i0);
            const int32_t m = static_cast<int32_t>(minor0);
            uint32_t* p = x_major ? &c.At(from, m) : &c.At(m, from);
            const std::ptrdiff_t step = x_major ? 1 : c.stride;
            for (int32_t k = 0; k < count; ++k, p += step) *p = st.pixel;
        }
        // Advances by the full length, not the visible part, so the dashes do not shift when the
        // clip changes.
        st.position += n;
        return;
    }
    for (int64_t i = i0; i < i1; ++i) {
        const int64_t major = major0 + i * major_step;
        // Rounds i * minor_len / n to the nearest integer, with halves away from the start. For n
        // = 4 and minor_len = 2, steps 0 to 3 give offsets 0, 1, 1, 2.
        const int64_t minor = minor0 + minor_step * ((2 * i * minor_len + n) / (2 * n));
        const int32_t x = static_cast<int32_t>(x_major ? major : minor);
        const int32_t y = static_cast<int32_t>(x_major ? minor : major);
        // The step range was limited along the major axis only, so the minor coordinate still has
        // to be tested.
        if (!c.Inside(x, y)) continue;
        uint32_t pixel = st.pixel;
        if (dash && !DashOn(*dash, st.position + i)) {
            if (!st.gaps_opaque) continue;
            pixel = st.gap_pixel;
        }
        uint32_t& p = c.At(x, y);
        p = Rop2(st.rop, pixel, p);
    }
    st.position += n;
}

}  // namespace

uint32_t PixelOf(const Dc& dc, COLORREF color) {
    const uint32_t r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    // The weights add up to 100, hence the threshold of 128 * 100. Pure green gives 15045 and
    // turns white; pure red gives 7650 and turns black.
    if (dc.monochrome) return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? 0xFFFFFFFFu : 0xFF000000u;
    // A COLORREF has red in its lowest byte, while the pixel has it in bits 16 to 23 below a full
    // alpha.
    return 0xFF000000u | r << 16 | g << 8 | b;
}

COLORREF ColorOf(uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

RECT PixelClip(const Dc& dc) {
    const SIZE size = SurfaceSize(dc);
    RECT r{0, 0, size.cx, size.cy};
    if (dc.state.clipped) {
        r.left = std::max(r.left, dc.state.clip.left);
        r.top = std::max(r.top, dc.state.clip.top);
        r.right = std::min(r.right, dc.state.clip.right);
        r.bottom = std::min(r.bottom, dc.state.clip.bottom);
    }
    // An empty intersection becomes zero wide rather than negative: a clip starting at 500 on a
    // surface 300 wide yields left and right both 500.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// Without a surface the canvas comes back with no data, which ThinPolyline tests for. After
// writing pixels, pass the changed area to Done.
Canvas SurfaceCanvas(Dc& dc) {
    Canvas c;
    if (!dc.surface) return c;
    // Cairo must complete its pending drawing before the pixels are accessed directly.
    cairo_surface_flush(dc.surface);
    c.data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(dc.surface));
    // Cairo counts the stride in bytes; the canvas counts it in 32-bit pixels.
    c.stride = cairo_image_surface_get_stride(dc.surface) / 4;
    c.clip = PixelClip(dc);
    dc.drawn = true;
    return c;
}

// Tells Cairo that pixels changed behind its back, so that it does not go on using stale copies.
// The right and bottom edges are exclusive, and an empty area is ignored.
void Done(Dc& dc, const RECT& touched) {
    if (!dc.surface || touched.right <= touched.left || touched.bottom <= touched.top) return;
    cairo_surface_mark_dirty_rectangle(dc.surface, touched.left, touched.top, touched.right - touched.left,
                                       touched.bottom - touched.top);
}

// The dash position lives in style and carries on from one segment to the next, so the pattern
// runs around corners. An open line leaves out its last point, and a single point draws nothing.
void ThinPolyline(const Canvas& canvas, const POINT* points, std::size_t count, bool closed,
                  LineStyle& style) {
    if (!canvas.data || count == 0) return;
    const Dash* dash = DashFor(style.style);
    for (std::size_t i = 1; i < count; ++i) Segment(canvas, points[i - 1], points[i], style, dash);
    if (closed && count > 1) Segment(canvas, points[count - 1], points[0], style, dash);
}

// The caller owns the returned pattern and must destroy it. Null means that the brush style has
// nothing to paint with.
cairo_pattern_t* BrushSource(const Dc& dc, const BrushData& brush) {
    auto solid = [](uint32_t px) {
        return cairo_pattern_create_rgb(((px >> 16) & 0xFF) / 255.0, ((px >> 8) & 0xFF) / 255.0,
                                        (px & 0xFF) / 255.0);
    };
    switch (brush.style) {
        case BS_SOLID:
            return solid(PixelOf(dc, brush.color));
        case BS_HATCHED:
        case BS_PATTERN:
            break;
        default:
            return nullptr;
    }
    cairo_surface_t* tile = nullptr;
    if (brush.style == BS_PATTERN && brush.color_pattern) {
        // The added reference balances the destroy further down, which also releases a tile made
        // here.
        tile = cairo_surface_reference(brush.color_pattern.get());
    } else {
        tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
        if (cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(tile);
            return nullptr;
        }
        uint8_t* data = cairo_image_surface_get_data(tile);
        const int stride = cairo_image_surface_get_stride(tile);
        const uint32_t bk = PixelOf(dc, dc.state.bk_color);
        // Pattern brushes: 0 bits in the text colour, 1 bits in the background colour. Hatches: the
        // hatch in the brush colour on the background, which a transparent mode leaves untouched.
        const uint32_t fore =
            brush.style == BS_PATTERN ? PixelOf(dc, dc.state.text_color) : PixelOf(dc, brush.color);
        // Zero is a fully transparent ARGB32 pixel, so what lies beneath shows through between the
        // hatch lines.
        const uint32_t back = (brush.style == BS_HATCHED && dc.state.bk_mode == TRANSPARENT) ? 0 : bk;
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < 8; ++x) {
                bool on;
                if (brush.style == BS_PATTERN) {
                    // The highest bit is the leftmost pixel: a row of 0xF0 gives four background
                    // pixels, then four in the text colour.
                    on = (brush.rows[y] & (0x80 >> x)) == 0;
                } else {
                    switch (brush.hatch) {
                        case HS_HORIZONTAL:
                            on = y == 0;
                            break;
                        case HS_VERTICAL:
                            on = x == 0;
                            break;
                        case HS_FDIAGONAL:
                            on = x == y;
                            break;
                        case HS_BDIAGONAL:
                            on = x + y == 7;
                            break;
                        case HS_CROSS:
                            on = x == 0 || y == 0;
                            break;
                        default:
                            // Any hatch value not listed above is drawn as a diagonal cross.
                            on = x == y || x + y == 7;
                            break;
                    }
                }
                row[x] = on ? fore : back;
            }
        }
        cairo_surface_mark_dirty(tile);
    }
    cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
    // The pattern keeps its own reference to the tile, so this one can go.
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    // Keeps tile pixels exact instead of blending neighbours.
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
    // Patterns are aligned to the brush origin in device pixels.
    cairo_matrix_t m;
    // The matrix leads from device space to the tile, hence the minus signs: with the origin at x
    // = 3, device column 3 reads tile column 0.
    cairo_matrix_init_translate(&m, -dc.state.brush_org.x, -dc.state.brush_org.y);
    cairo_pattern_set_matrix(p, &m);
    return p;
}

}  // namespace pl::gdi
