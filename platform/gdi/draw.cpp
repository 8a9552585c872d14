// The drawing primitives: lines, pixels, rectangles, ellipses, arcs, chords, pies and polygons.
//
// Outlines follow the one-pixel rules: a line leaves out its end pixel, a rectangle's outline lies on its
// first and last inside pixels, and without a pen a rectangle (or ellipse, chord, pie) fills one pixel
// less to the right and at the bottom.
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "platform/gdi/dc.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/recording.h"
#include "platform/gdi/shape_p.h"
#include "support/boundary.h"

namespace pl::gdi {
namespace {

// An ellipse in continuous device coordinates.
struct EllipseGeom {
    // Centre and half axes, where pixel k covers the span from k to k + 1.
    double cx, cy, rx, ry;
    // Takes the same amount off both half axes and stops at zero, so a figure one pixel wide (rx =
    // 0.5) shrunk by 1 collapses to a line and does not turn inside out.
    EllipseGeom Shrunk(double by) const { return {cx, cy, std::max(0.0, rx - by), std::max(0.0, ry - by)}; }
};

// A device rectangle with exclusive right and bottom, and the ellipses derived from it. For {10,
// 10, 20, 16}, Outer has centre (15, 13) and radii 5 and 3, and CentreLine has radii 4.5 and 2.5,
// so it runs from x = 10.5 to 19.5.
struct DeviceBox {
    int32_t left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
    // The ellipse that touches the box's outer edges.
    EllipseGeom Outer() const {
        return {(left + right) / 2.0, (top + bottom) / 2.0, (right - left) / 2.0, (bottom - top) / 2.0};
    }
    // The ellipse through the centres of the box's first and last pixels.
    EllipseGeom CentreLine() const { return Outer().Shrunk(0.5); }
    // Without a pen the figure fills one pixel less to the right and at the bottom.
    EllipseGeom NoPen() const {
        // Unlike CentreLine this moves the centre as well: {10, 10, 20, 16} gives centre (14.5,
        // 12.5) and radii 4.5 and 2.5, which spans x from 10 to 19.
        return {(left + right - 1) / 2.0, (top + bottom - 1) / 2.0, (right - left - 1) / 2.0,
                (bottom - top - 1) / 2.0};
    }
};

DeviceBox BoxOf(const Dc& dc, int l, int t, int r, int b) {
    const RECT box = DeviceRect(dc, l, t, r, b);
    return DeviceBox{box.left, box.top, box.right, box.bottom};
}

// Points along the ellipse from angle start through sweep (radians, counter-clockwise on screen). A
// whole ellipse gets a multiple of four points, so that its halves mirror.
std::vector<PointD> ArcPoints(const EllipseGeom& g, double start, double sweep) {
    // An approximation of the perimeter, good enough to choose the number of segments.
    const double perimeter = 2 * std::numbers::pi * std::sqrt((g.rx * g.rx + g.ry * g.ry) / 2);
    const double fraction = std::fabs(sweep) / (2 * std::numbers::pi);
    // Gives segments of about 1.5 pixels, between 8 and 4096 of them. A circle of radius 50 has a
    // perimeter of 314.2; a sixth is 52.4, rounded up to 53, so n = 212. The clamp comes before
    // the cast and keeps the value within int.
    const int n = 4 * static_cast<int>(std::clamp(std::ceil(perimeter * fraction / 6), 2.0, 1024.0));
    std::vector<PointD> pts;
    pts.reserve(std::size_t(n) + 1);
    // Runs through n inclusive, so both ends of the arc are present and a whole ellipse ends on
    // its starting point.
    for (int k = 0; k <= n; ++k) {
        const double a = start + sweep * k / n;
        // Device y grows downwards; subtracting the sine makes growing angles turn
        // counter-clockwise on screen.
        pts.push_back(PointD{g.cx + g.rx * std::cos(a), g.cy - g.ry * std::sin(a)});
    }
    return pts;
}

// Rounds to whole pixels and drops a point equal to the one before it, since short curve segments
// often land on the same pixel. A path that shrinks to one pixel keeps that single point.
std::vector<POINT> Rounded(const std::vector<PointD>& pts) {
    std::vector<POINT> out;
    out.reserve(pts.size());
    for (const PointD& p : pts) {
        const POINT q{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
        if (out.empty() || out.back().x != q.x || out.back().y != q.y) out.push_back(q);
    }
    return out;
}

// Dashed one-pixel pens walk their pattern along the curve as a polyline; solid ones draw a band.
bool Dashed(const PenUse& pen) {
    // Relies on the dash styles being consecutive, from PS_DASH to PS_DASHDOTDOT. Wide pens are
    // excluded whatever their style.
    return pen.pen && pen.thin && pen.pen->style >= PS_DASH && pen.pen->style <= PS_DASHDOTDOT;
}

// Continuous points moved onto the pixel indices they centre on.
std::vector<PointD> ToPixelIndices(std::vector<PointD> pts) {
    // Pixel k has its centre at k + 0.5, so 10.5 becomes index 10. Outlines are handed over as
    // pixel indices, while fills stay in continuous coordinates.
    for (PointD& p : pts) {
        p.x -= 0.5;
        p.y -= 0.5;
    }
    return pts;
}

// The pixel that holds a continuous point.
POINT PixelAt(PointD p) {
    // Floor and not a plain cast, which would move -0.5 to pixel 0 when it lies in pixel -1.
    return POINT{static_cast<LONG>(std::floor(p.x)), static_cast<LONG>(std::floor(p.y))};
}

std::vector<PointD> RectPolygon(double l, double t, double r, double b) {
    return {{l, t}, {r, t}, {r, b}, {l, b}};
}

// A solid one-pixel pen of the solid brush's pixel, copied onto the surface.
bool FrameOfBrushColour(const Dc& dc, const PenUse& pen, const BrushData* brush) {
    // Compares the pixel values and not the COLORREFs, so two colours that PixelOf maps to one
    // value also match. Other raster operations are left out because their result depends on what
    // is already on the surface.
    return pen.pen && pen.thin && (pen.pen->style == PS_SOLID || pen.pen->style == PS_INSIDEFRAME) && brush &&
           brush->style == BS_SOLID && dc.state.rop2 == R2_COPYPEN &&
           PixelOf(dc, pen.pen->color) == PixelOf(dc, brush->color);
}

// Adds an outline through pixel indices: one pixel wide, or a wide stroke.
void AddOutline(Shape& s, const PenUse& pen, const std::vector<PointD>& path, bool closed) {
    // thin and thin_closed, like wide and wide_closed, are parallel lists and must grow together.
    // Thin paths are rounded to pixels here, wide ones keep their fractions.
    if (!pen.pen) return;
    if (pen.thin) {
        s.thin.push_back(Rounded(path));
        s.thin_closed.push_back(closed);
    } else {
        s.wide.push_back(path);
        s.wide_closed.push_back(closed);
    }
}

// Copies what the DC's state says about the drawing, leaving the geometry to the caller. A null
// brush means that there is nothing to fill, and callers test shape.brush for that before they add
// fill paths.
Shape StartShape(const Dc& dc, const PenUse& pen, bool filled) {
    Shape s;
    s.pen = pen.pen;
    s.brush = filled ? CurrentBrush(dc) : nullptr;
    s.wide_width = pen.width;
    s.winding = dc.state.fill_mode == WINDING;
    s.miter_limit = dc.state.miter_limit;
    return s;
}

// Arc is the open curve without a fill, Chord joins its ends directly, and Pie joins them through
// the centre.
enum class ArcKind { Arc, Chord, Pie };

BOOL DrawArcFigure(HDC handle, Op op, ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe,
                   int ye) {
    Dc* dc = GetDc(handle);
    if (!dc) return FALSE;
    if (dc->recorder) return static_cast<BOOL>(Record(*dc, op, l, t, r, b, xs, ys, xe, ye));
    const DeviceBox box = BoxOf(*dc, l, t, r, b);
    // An empty box is not an error: the call succeeds and draws nothing.
    if (box.Empty()) return TRUE;
    const PenUse pen = CurrentPen(*dc);
    if (kind == ArcKind::Arc && !pen.pen) return TRUE;
    const EllipseGeom outer = box.Outer();
    // These points only give directions from the centre; they need not lie on the ellipse.
    const POINT s = ToDevice(*dc, xs, ys), e = ToDevice(*dc, xe, ye);
    auto angle = [&](POINT p) {
        // Measures from the pixel's centre and divides by the half axes, which turns the ellipse
        // into a circle. The result is the same parameter angle that ArcPoints uses, with y
        // negated for the same reason.
        return std::atan2(-(p.y + 0.5 - outer.cy) / std::max(outer.ry, 0.5),
                          (p.x + 0.5 - outer.cx) / std::max(outer.rx, 0.5));
    };
    const double start = angle(s);
    // fmod keeps the sign, so the difference can be negative. From a start at 90 degrees to an end
    // at 0 it is -90, and the next step makes it 270. Equal directions give 0 and so become a
    // whole turn.
    double sweep = std::fmod(angle(e) - start, 2 * std::numbers::pi);
    if (sweep <= 1e-12) sweep += 2 * std::numbers::pi;
    Shape shape = StartShape(*dc, pen, kind != ArcKind::Arc);
    // The fill's edge depends on the pen: without one, the smaller figure; with a thin pen, one
    // pixel inside the outer ellipse, which leaves room for the band; with a wide pen, the middle
    // of the stroke, moved in by the pen's inset.
    const EllipseGeom area = !pen.pen   ? box.NoPen()
                             : pen.thin ? outer.Shrunk(1)
                                        : box.CentreLine().Shrunk(pen.inset);
    std::vector<PointD> fill = ArcPoints(area, start, sweep);
    // With the centre in front, the polygon runs out to the arc and back to the centre, forming
    // the slice.
    if (kind == ArcKind::Pie) fill.insert(fill.begin(), PointD{area.cx, area.cy});
    if (Dashed(pen)) {
        std::vector<PointD> rim = ToPixelIndices(ArcPoints(box.CentreLine(), start, sweep));
        if (kind == ArcKind::Pie) rim.insert(rim.begin(), PointD{std::floor(outer.cx), std::floor(outer.cy)});
        AddOutline(shape, pen, rim, kind != ArcKind::Arc);
    } else if (pen.thin && pen.pen) {
        // The curve is the band between the outer ellipse and the fill, cut to the arc's wedge; the
        // straight sides are one-pixel lines.
        shape.pen_band = {ArcPoints(outer, 0, 2 * std::numbers::pi),
                          ArcPoints(area, 0, 2 * std::numbers::pi)};
        // A whole turn needs no wedge, since the band is then drawn uncut.
        if (sweep < 2 * std::numbers::pi - 1e-9) {
            // Large enough that the straight segments of the wedge's rim stay outside the outer
            // ellipse and cut nothing off the band.
            const EllipseGeom far{outer.cx, outer.cy, 2 * outer.rx + 4, 2 * outer.ry + 4};
            // Half a pixel wider at each end, so that the rim pixels where the arc ends are drawn.
            const double widen = 0.5 / std::max({outer.rx, outer.ry, 1.0});
            shape.pen_wedge =
                ArcPoints(far, start - widen, std::min(sweep + 2 * widen, 2 * std::numbers::pi));
            shape.pen_wedge.insert(shape.pen_wedge.begin(), PointD{outer.cx, outer.cy});
        }
        // The straight sides end on the pixels of the centre line, which lies in the middle of the
        // band.
        const std::vector<PointD> rim = ArcPoints(box.CentreLine(), start, sweep);
        const POINT first = PixelAt(rim.front()), last = PixelAt(rim.back());
        const POINT centre = PixelAt(PointD{outer.cx, outer.cy});
        if (kind == ArcKind::Chord) shape.thin.push_back({last, first});
        if (kind == ArcKind::Pie) shape.thin.push_back({last, centre, first});
        // Brings the parallel list up to length after the direct additions above; these lines are
        // open paths.
        shape.thin_closed.resize(shape.thin.size(), false);
    } else if (pen.pen) {
        // A wide stroke follows the same points as the fill, including a pie's centre. It must be
        // built before the fill is moved away below.
        AddOutline(shape, pen, ToPixelIndices(fill), kind != ArcKind::Arc);
    }
    if (shape.brush) shape.fill.push_back(std::move(fill));
    Paint(*dc, shape);
    return TRUE;
}

// A logical point in continuous device coordinates (whole pixels in MM_TEXT), kept within the range of
// device points.
PointD ExactDevice(const Dc& dc, int32_t x, int32_t y) {
    // Used for geometric pens, where rounding would shift the stroke. With extents 254 to 96 and
    // origins at zero, x = 100 becomes 37.795, where ToDevice would round to 38.
    const DcState& s = dc.state;
    if (s.map_mode == MM_TEXT) {
        const POINT d = ToDevice(dc, x, y);
        return PointD{double(d.x), double(d.y)};
    }
    auto axis = [](double v, double wo, double we, double vo, double ve) {
        // A zero window extent cannot be divided by, so every coordinate then falls on the
        // viewport origin.
        const double d = we == 0 ? vo : (v - wo) * ve / we + vo;
        return std::clamp(d, double(INT32_MIN), double(INT32_MAX));
    };
    return PointD{axis(x, s.window_org.x, s.window_ext.cx, s.viewport_org.x, s.viewport_ext.cx),
                  axis(y, s.window_org.y, s.window_ext.cy, s.viewport_org.y, s.viewport_ext.cy)};
}

BOOL DrawPolyFigure(HDC handle, Op op, const POINT* points, const INT* counts, int polygons, bool closed) {
    Dc* dc = GetDc(handle);
    if (!dc || !points || polygons <= 0) return FALSE;
    // Summed in 64 bits, as several large counts can exceed the range of INT.
    int64_t total = 0;
    for (int i = 0; i < polygons; ++i) {
        // Missing counts read as 0 and fail the test below. All counts are checked before anything
        // is recorded or drawn, so one bad polygon rejects the whole call.
        const int n = counts ? counts[i] : 0;
        if (n < 2) return FALSE;
        total += n;
    }
    if (dc->recorder) {
        // The recorded call holds spans and no copies: this array and the caller's arrays must
        // stay alive until RecordCall returns.
        const int32_t args[] = {polygons};
        RecordedCall call{op, args};
        call.points = std::span<const POINT>(points, std::size_t(total));
        call.counts = std::span<const INT>(counts, std::size_t(polygons));
        return static_cast<BOOL>(RecordCall(*dc, call));
    }
    const PenUse pen = CurrentPen(*dc);
    Shape shape = StartShape(*dc, pen, closed);
    if (!shape.pen && !shape.brush) return TRUE;
    // A geometric pen's wide outline runs where the mapping puts it, at the width it gives; a figure with
    // a fill keeps to whole pixels, so that fill and outline meet.
    const bool exact = pen.pen && pen.pen->geometric && !pen.thin && !shape.brush;
    // Replaces the width from StartShape by the unrounded one, scaled along x: 5 units with
    // extents 254 to 96 are 1.89 pixels. In MM_TEXT the pen's own width is already in pixels.
    if (exact) {
        const DcState& s = dc->state;
        shape.wide_width = s.map_mode == MM_TEXT || s.window_ext.cx == 0
                               ? double(pen.pen->width)
                               : std::fabs(double(pen.pen->width) * s.viewport_ext.cx / s.window_ext.cx);
    }
    // Walks on through all polygons without a reset, as their points lie one after another in a
    // single array.
    const POINT* p = points;
    if (shape.brush) shape.fill.reserve(std::size_t(polygons));
    for (int i = 0; i < polygons; ++i) {
        std::vector<PointD> path;
        path.reserve(std::size_t(counts[i]));
        for (int k = 0; k < counts[i]; ++k, ++p) {
            if (exact) {
                path.push_back(ExactDevice(*dc, p->x, p->y));
                continue;
            }
            const POINT d = ToDevice(*dc, p->x, p->y);
            path.push_back(PointD{double(d.x), double(d.y)});
        }
        // Comes before the move below, which empties the path.
        AddOutline(shape, pen, path, closed);
        if (shape.brush) shape.fill.push_back(std::move(path));
    }
    // All polygons are painted as one shape, under a single fill mode.
    Paint(*dc, shape);
    return TRUE;
}

}  // namespace
}  // namespace pl::gdi

using pl::gdi::Dc;
using pl::gdi::Op;

extern "C" {

BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT old) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::SetStatePoint(dc, &pl::gdi::DcState::position, Op::MoveToEx, x, y, old);
    });
}

BOOL WINAPI LineTo(HDC dc, int x, int y) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return FALSE;
        if (d->recorder) return static_cast<BOOL>(pl::gdi::Record(*d, Op::LineTo, x, y));
        // The starting point has to be read before the position is overwritten below.
        const POINT from = pl::gdi::ToDevice(*d, d->state.position.x, d->state.position.y);
        const POINT to = pl::gdi::ToDevice(*d, x, y);
        // Set before the pen test, so a DC without a pen still moves its position. It is kept in
        // logical units, so a later mapping change also applies to the next line's start.
        d->state.position = POINT{x, y};
        const pl::gdi::PenUse pen = pl::gdi::CurrentPen(*d);
        if (!pen.pen) return TRUE;
        pl::gdi::Shape shape = pl::gdi::StartShape(*d, pen, false);
        pl::gdi::AddOutline(shape, pen, {{double(from.x), double(from.y)}, {double(to.x), double(to.y)}},
                            false);
        pl::gdi::Paint(*d, shape);
        return TRUE;
    });
}

COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF color) {
    return ZcGuard<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return CLR_INVALID;
        if (d->recorder) return static_cast<COLORREF>(pl::gdi::Record(*d, Op::SetPixel, x, y, color));
        const POINT p = pl::gdi::ToDevice(*d, x, y);
        pl::gdi::Canvas c = pl::gdi::SurfaceCanvas(*d);
        if (!c.data || !c.Inside(p.x, p.y)) return CLR_INVALID;
        const uint32_t px = pl::gdi::PixelOf(*d, color);
        c.At(p.x, p.y) = px;
        // Reports the one written pixel as an exclusive rectangle, after the write.
        pl::gdi::Done(*d, RECT{p.x, p.y, p.x + 1, p.y + 1});
        // Converted back from the stored pixel, so the answer is the colour the surface really
        // holds, which may differ from the one asked for.
        return pl::gdi::ColorOf(px);
    });
}

COLORREF WINAPI GetPixel(HDC dc, int x, int y) {
    return ZcGuard<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d || d->recorder || !d->surface) return CLR_INVALID;
        const POINT p = pl::gdi::ToDevice(*d, x, y);
        const RECT clip = pl::gdi::PixelClip(*d);
        // A point outside the clip answers CLR_INVALID, and this test also guards the memory read
        // below.
        if (p.x < clip.left || p.x >= clip.right || p.y < clip.top || p.y >= clip.bottom) return CLR_INVALID;
        // Cairo may hold back drawing; flushing brings the image memory up to date before it is
        // read directly.
        cairo_surface_flush(d->surface);
        const auto* row = cairo_image_surface_get_data(d->surface) +
                          std::ptrdiff_t(p.y) * cairo_image_surface_get_stride(d->surface);
        return pl::gdi::ColorOf(reinterpret_cast<const uint32_t*>(row)[p.x]);
    });
}

BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        using namespace pl::gdi;
        Dc* d = GetDc(dc);
        if (!d) return FALSE;
        if (d->recorder) return static_cast<BOOL>(Record(*d, Op::Rectangle, left, top, right, bottom));
        const DeviceBox box = BoxOf(*d, left, top, right, bottom);
        if (box.Empty()) return TRUE;
        const PenUse pen = CurrentPen(*d);
        Shape s = StartShape(*d, pen, true);
        if (!pen.pen) {
            // A box from 10 to 20 is filled from 10 to 19, so pixel 19 stays untouched.
            if (s.brush) s.fill.push_back(RectPolygon(box.left, box.top, box.right - 1, box.bottom - 1));
        } else if (FrameOfBrushColour(*d, pen, s.brush)) {
            // The frame's pixels are the fill's: one fill covers both.
            s.pen = nullptr;
            s.fill.push_back(RectPolygon(box.left, box.top, box.right, box.bottom));
        } else {
            // The outline runs through the first and last pixel rows and columns (inset for inside-frame
            // pens).
            const double l = box.left + pen.inset, t = box.top + pen.inset;
            // The max keeps the right edge from crossing the left when the inset is larger than
            // the box allows. For a box from 10 to 20 with inset 2, the outline runs from 12 to
            // 17.
            const double r = std::max(l, box.right - 1 - pen.inset),
                         b = std::max(t, box.bottom - 1 - pen.inset);
            AddOutline(s, pen, RectPolygon(l, t, r, b), true);
            s.square_joins = true;
            if (s.brush) {
                // For a box from 10 to 20 without inset the outline lies on pixels 10 and 19. A
                // thin pen leaves the fill 11 to 19, which is pixels 11 to 18, so nothing is
                // painted twice. Under a wide pen the fill reaches the middle of the stroke, 10.5
                // to 19.5, so no gap shows between them.
                if (pen.thin)
                    s.fill.push_back(RectPolygon(l + 1, t + 1, r, b));
                else
                    s.fill.push_back(RectPolygon(l + 0.5, t + 0.5, r + 0.5, b + 0.5));
            }
        }
        Paint(*d, s);
        return TRUE;
    });
}

BOOL WINAPI Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        using namespace pl::gdi;
        Dc* d = GetDc(dc);
        if (!d) return FALSE;
        if (d->recorder) return static_cast<BOOL>(Record(*d, Op::Ellipse, left, top, right, bottom));
        const DeviceBox box = BoxOf(*d, left, top, right, bottom);
        if (box.Empty()) return TRUE;
        const PenUse pen = CurrentPen(*d);
        Shape s = StartShape(*d, pen, true);
        const EllipseGeom outer = box.Outer();
        // The same choice of fill edge as in DrawArcFigure. With a thin pen and a box at most two
        // pixels wide, the inner half axis is zero and the band covers the whole ellipse.
        const EllipseGeom area = !pen.pen   ? box.NoPen()
                                 : pen.thin ? outer.Shrunk(1)
                                            : box.CentreLine().Shrunk(pen.inset);
        std::vector<PointD> fill = ArcPoints(area, 0, 2 * std::numbers::pi);
        if (Dashed(pen)) {
            AddOutline(s, pen, ToPixelIndices(ArcPoints(box.CentreLine(), 0, 2 * std::numbers::pi)), true);
        } else if (pen.thin && pen.pen) {
            s.pen_band = {ArcPoints(outer, 0, 2 * std::numbers::pi), fill};
        } else if (pen.pen) {
            AddOutline(s, pen, ToPixelIndices(fill), true);
        }
        // The fill is moved last, since the band and the wide outline above are built from the
        // same points.
        if (s.brush) s.fill.push_back(std::move(fill));
        Paint(*d, s);
        return TRUE;
    });
}

BOOL WINAPI Arc(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::DrawArcFigure(dc, Op::Arc, pl::gdi::ArcKind::Arc, l, t, r, b, xs, ys, xe, ye);
    });
}

BOOL WINAPI Chord(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::DrawArcFigure(dc, Op::Chord, pl::gdi::ArcKind::Chord, l, t, r, b, xs, ys, xe, ye);
    });
}

BOOL WINAPI Pie(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::DrawArcFigure(dc, Op::Pie, pl::gdi::ArcKind::Pie, l, t, r, b, xs, ys, xe, ye);
    });
}

BOOL WINAPI Polygon(HDC dc, const POINT* points, int count) {
    // A single polygon is passed as a list of one count, so the address of the parameter serves as
    // the array.
    return ZcGuard<BOOL>(
        FALSE, [&]() -> BOOL { return pl::gdi::DrawPolyFigure(dc, Op::Polygon, points, &count, 1, true); });
}

BOOL WINAPI Polyline(HDC dc, const POINT* points, int count) {
    // Open, which in DrawPolyFigure also means without a brush: a polyline is not filled.
    return ZcGuard<BOOL>(
        FALSE, [&]() -> BOOL { return pl::gdi::DrawPolyFigure(dc, Op::Polyline, points, &count, 1, false); });
}

BOOL WINAPI PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::DrawPolyFigure(dc, Op::PolyPolygon, points, counts, polygons, true);
    });
}

}  // extern "C"
