// Painting a figure directly, or through a scratch image and a raster operation.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/gdi/raster.h"
#include "platform/gdi/shape_p.h"
#include "platform/gdi/solid_fill_p.h"

namespace pl::gdi {
namespace {

// Appends one subpath per polygon to the path of cr; nothing is drawn until the caller fills,
// strokes or clips. A null closed closes them all, as areas need. Otherwise it runs parallel to
// polygons and says which outlines get a closing segment.
void AddPolygons(cairo_t* cr, const std::vector<std::vector<PointD>>& polygons,
                 const std::vector<bool>* closed, double offset) {
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const auto& poly = polygons[i];
        if (poly.empty()) continue;
        cairo_move_to(cr, poly[0].x + offset, poly[0].y + offset);
        for (std::size_t k = 1; k < poly.size(); ++k)
            cairo_line_to(cr, poly[k].x + offset, poly[k].y + offset);
        if (!closed || (*closed)[i]) cairo_close_path(cr);
    }
}

// Cairo's unantialiased fill closes holes a pixel wide, the counters of small glyph outlines among
// them; a figure with polygons inside others is therefore filled as the spans of pixels whose centres
// lie inside it, under the figure's fill rule.
void AddCentreSpans(cairo_t* cr, const std::vector<std::vector<PointD>>& polygons, bool winding) {
    // With no points at all, top stays above bottom and the check after the clipping returns.
    double top = std::numeric_limits<double>::max(), bottom = -top;
    for (const auto& poly : polygons)
        for (const PointD& p : poly) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    // Rows outside the clip draw nothing: a figure far larger than the surface costs only its rows.
    double clip_left = 0, clip_top = 0, clip_right = 0, clip_bottom = 0;
    // The extents come back in user space, so on the translated scratch image of Paint they are
    // device coordinates like the polygons.
    cairo_clip_extents(cr, &clip_left, &clip_top, &clip_right, &clip_bottom);
    top = std::max(top, std::floor(clip_top));
    bottom = std::min(bottom, clip_bottom);
    if (!(top <= bottom)) return;
    std::vector<std::pair<double, int>> crossings;
    for (double y = std::floor(top); y < bottom; y += 1.0) {
        const double centre = y + 0.5;
        crossings.clear();
        for (const auto& poly : polygons)
            for (std::size_t i = 0; i < poly.size(); ++i) {
                const PointD& a = poly[i];
                const PointD& b = poly[(i + 1) % poly.size()];
                // An end exactly on the centre line counts as above it, so an outline passing
                // through a corner there crosses once, not twice. Horizontal edges never cross,
                // which keeps the division below from dividing by zero.
                if ((a.y <= centre) == (b.y <= centre)) continue;
                // An edge from (2, 0) down to (6, 4) meets the centre 1.5 at 2 + 1.5 * 4 / 4 =
                // 3.5, with direction 1.
                crossings.emplace_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1);
            }
        std::sort(crossings.begin(), crossings.end());
        int count = 0;
        double start = 0.0;
        for (const auto& [x, direction] : crossings) {
            const bool wasInside = winding ? count != 0 : (count & 1) != 0;
            count += winding ? direction : 1;
            const bool inside = winding ? count != 0 : (count & 1) != 0;
            if (!wasInside && inside) start = x;
            if (wasInside && !inside) {
                // A pixel belongs to the span when its centre is at or after start and before x:
                // from 2.5 to 5.5 gives first 2 and end 5, pixels 2 to 4. A span that holds no
                // centre gives end equal to first and adds nothing.
                const double first = std::ceil(start - 0.5), end = std::ceil(x - 0.5);
                if (end > first) cairo_rectangle(cr, first, y, end - first, 1.0);
            }
        }
    }
}

// Whether one polygon lies within the bounds of another: a figure that may have holes. The boxes are
// swept by their left edges, so that a box is compared only with those still open across it.
bool HasNestedPolygon(const std::vector<std::vector<PointD>>& polygons) {
    struct Box {
        double x0, y0, x1, y1;
        // The comparisons include equality, so two polygons with the same box count as nested.
        bool Holds(const Box& o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
    };
    std::vector<Box> boxes;
    boxes.reserve(polygons.size());
    for (const auto& poly : polygons) {
        if (poly.empty()) continue;
        Box b{poly[0].x, poly[0].y, poly[0].x, poly[0].y};
        for (const PointD& p : poly) {
            b.x0 = std::min(b.x0, p.x);
            b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x);
            b.y1 = std::max(b.y1, p.y);
        }
        boxes.push_back(b);
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
    // A box that holds another starts at or before it and ends at or after its left edge.
    std::vector<const Box*> open;
    for (const Box& b : boxes) {
        // The strict comparison keeps a box that ends just where b starts, since it may still hold
        // a b of no width.
        std::erase_if(open, [&](const Box* o) { return o->x1 < b.x0; });
        // Both ways are tried because boxes with equal left edges sort in no particular order, so
        // the smaller may come first.
        for (const Box* o : open)
            if (o->Holds(b) || b.Holds(*o)) return true;
        open.push_back(&b);
    }
    return false;
}

// A device rectangle that takes in what the figure may draw, with room to spare; Paint cuts it to
// the clip and sizes its scratch image by it. The wedge is left out because it only cuts the band.
// A figure without points gives an empty rectangle, on which Paint stops.
RECT Bounds(const Shape& s) {
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    auto take = [&](double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    };
    for (const auto& p : s.fill)
        for (const PointD& q : p) take(q.x, q.y);
    for (const auto& p : s.thin)
        for (const POINT& q : p) take(q.x, q.y);
    for (const auto& p : s.pen_band)
        for (const PointD& q : p) take(q.x, q.y);
    // A miter reaches out to its limit's share of the width, a square cap or corner to the diagonal.
    const bool mitered = s.pen && s.pen->join == PS_JOIN_MITER;
    // A width of 4 with miter joins and a limit of 10 grows by 4 / 2 * 10 + 2 = 22 on each side,
    // with round joins by about 4.8. The last 2 also take in the half pixel by which DrawAreas
    // shifts wide outlines.
    const double grow = s.wide_width / 2 * std::max(std::numbers::sqrt2, mitered ? s.miter_limit : 0.0) + 2;
    for (const auto& p : s.wide)
        for (const PointD& q : p) {
            take(q.x - grow, q.y - grow);
            take(q.x + grow, q.y + grow);
        }
    if (x0 > x1) return RECT{};
    // Thin points are pixel indices, so the pixel at the largest one must fit too: x from 3 to 5
    // gives left 2 and right 7, exclusive.
    return RECT{static_cast<LONG>(std::floor(x0)) - 1, static_cast<LONG>(std::floor(y0)) - 1,
                static_cast<LONG>(std::ceil(x1)) + 2, static_cast<LONG>(std::ceil(y1)) + 2};
}

cairo_line_join_t JoinOf(const PenData& pen) {
    return pen.join == PS_JOIN_MITER   ? CAIRO_LINE_JOIN_MITER
           : pen.join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                       : CAIRO_LINE_JOIN_ROUND;
}

cairo_line_cap_t CapOf(const PenData& pen) {
    return pen.end_cap == PS_ENDCAP_FLAT     ? CAIRO_LINE_CAP_BUTT
           : pen.end_cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                             : CAIRO_LINE_CAP_ROUND;
}

// The top byte of px is ignored and the source is opaque, so what the pen covers on a scratch
// image has the full alpha that Paint looks for.
void SetPenSource(cairo_t* cr, uint32_t px) {
    cairo_set_source_rgb(cr, ((px >> 16) & 0xFF) / 255.0, ((px >> 8) & 0xFF) / 255.0, (px & 0xFF) / 255.0);
}

// A lone polygon in a solid brush lying inside the clip is filled straight into the surface's pixels.
bool FillDirectly(Dc& dc, const Shape& s, const RECT& area) {
    if (!s.brush || s.brush->style != BS_SOLID || s.fill.size() != 1) return false;
    const Canvas canvas = SurfaceCanvas(dc);
    // A refusal has written nothing, so DrawAreas can still fill the figure through Cairo.
    if (!FillSolidPolygon(canvas, s.fill[0], s.winding, PixelOf(dc, s.brush->color))) return false;
    Done(dc, area);
    return true;
}

// The Cairo part of the figure: the fill unless it is done, then the wide outline over it.
void DrawAreas(Dc& dc, cairo_t* cr, const Shape& s, bool filled = false) {
    if (s.brush && !s.fill.empty() && !filled) {
        if (cairo_pattern_t* source = BrushSource(dc, *s.brush)) {
            cairo_set_source(cr, source);
            // The context holds its own reference to the source, so ours can go at once.
            cairo_pattern_destroy(source);
            if (s.fill.size() > 1 && HasNestedPolygon(s.fill)) {
                AddCentreSpans(cr, s.fill, s.winding);
                // AddCentreSpans has already applied the figure's own rule; its rectangles do not
                // overlap, and the winding rule fills each of them.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            } else {
                AddPolygons(cr, s.fill, nullptr, 0);
                cairo_set_fill_rule(cr, s.winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
            }
            cairo_fill(cr);
        }
    }
    if (s.pen && !s.pen_band.empty()) {
        // The wedge clip must end with the band, or it would also cut the wide outline below.
        cairo_save(cr);
        if (!s.pen_wedge.empty()) {
            AddPolygons(cr, {s.pen_wedge}, nullptr, 0);
            cairo_clip(cr);
        }
        SetPenSource(cr, PixelOf(dc, s.pen->color));
        AddPolygons(cr, s.pen_band, nullptr, 0);
        // A point inside both polygons is enclosed twice and stays empty, which leaves just the
        // band between them.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (s.pen && !s.wide.empty()) {
        SetPenSource(cr, PixelOf(dc, s.pen->color));
        cairo_set_line_width(cr, s.wide_width);
        cairo_set_line_join(cr, s.square_joins ? CAIRO_LINE_JOIN_MITER : JoinOf(*s.pen));
        cairo_set_line_cap(cr, s.square_joins ? CAIRO_LINE_CAP_SQUARE : CapOf(*s.pen));
        cairo_set_miter_limit(cr, s.miter_limit);
        // The points are pixel indices; adding 0.5 puts the stroke on pixel centres, so a width of
        // 1 at index 10 covers 10 to 11.
        AddPolygons(cr, s.wide, &s.wide_closed, 0.5);
        cairo_stroke(cr);
    }
}

void DrawThin(Dc& dc, const Canvas& canvas, const Shape& s, int32_t rop) {
    if (!s.pen || s.thin.empty()) return;
    // One style serves all the polylines, and its dash position is not reset here between them.
    LineStyle style;
    style.pixel = PixelOf(dc, s.pen->color);
    style.style = s.pen->style;
    style.gaps_opaque = dc.state.bk_mode == OPAQUE;
    style.gap_pixel = PixelOf(dc, dc.state.bk_color);
    style.rop = rop;
    for (std::size_t i = 0; i < s.thin.size(); ++i)
        ThinPolyline(canvas, s.thin[i].data(), s.thin[i].size(), s.thin_closed[i], style);
}

}  // namespace

PenUse CurrentPen(const Dc& dc) {
    PenUse use;
    const GdiObject* o = GetObject(dc.state.pen, ObjectKind::Pen);
    if (!o || o->pen.style == PS_NULL) return use;
    use.pen = &o->pen;
    // A width that scales down to 0 still draws one pixel.
    use.width = std::max(1, ToDeviceLength(dc, o->pen.width));
    use.thin = use.width <= 1;
    // With a width of 5 the inset is 2: the line through index 2 is centred on 2.5 and covers 0 to
    // 5, flush with the box.
    if (o->pen.style == PS_INSIDEFRAME) use.inset = (use.width - 1) / 2.0;
    return use;
}

const BrushData* CurrentBrush(const Dc& dc) {
    const GdiObject* o = GetObject(dc.state.brush, ObjectKind::Brush);
    if (!o || o->brush.style == BS_NULL) return nullptr;
    return &o->brush;
}

// Draws the fill first and the outlines over it, within the figure's bounds cut by the clip.
// Without a Cairo context, a visible area or a scratch image it returns with the surface
// unchanged.
void Paint(Dc& dc, const Shape& s) {
    cairo_t* cr = PrepareCairo(dc);
    if (!cr) return;
    const int32_t rop = s.rop ? s.rop : dc.state.rop2;
    const RECT area = Intersect(Bounds(s), PixelClip(dc));
    if (area.right <= area.left || area.bottom <= area.top) return;
    if (rop == R2_COPYPEN) {
        // The argument is evaluated before the call, so a direct fill is in place before DrawAreas
        // puts outlines over it.
        DrawAreas(dc, cr, s, FillDirectly(dc, s, area));
        if (s.pen && !s.thin.empty()) {
            // The canvas is taken after Cairo has drawn, as it flushes the surface for the direct
            // writes that follow.
            DrawThin(dc, SurfaceCanvas(dc), s, R2_COPYPEN);
            Done(dc, area);
        }
        return;
    }
    const int32_t w = area.right - area.left, h = area.bottom - area.top;
    // A new image starts out transparent, so alpha later tells the covered pixels from the rest.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(scratch) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(scratch);
        return;
    }
    cairo_t* sc = cairo_create(scratch);
    cairo_translate(sc, -area.left, -area.top);
    // Without antialiasing a pixel is covered wholly or not at all; blended edge colours would
    // make no sense to a bitwise operation.
    cairo_set_antialias(sc, CAIRO_ANTIALIAS_NONE);
    DrawAreas(dc, sc, s);
    cairo_destroy(sc);
    cairo_surface_flush(scratch);
    Canvas layer;
    layer.data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(scratch));
    layer.stride = cairo_image_surface_get_stride(scratch) / 4;
    // With this origin the layer takes device coordinates: for an area starting at 100, x = 100 is
    // column 0.
    layer.origin_x = area.left;
    layer.origin_y = area.top;
    layer.clip = area;
    // Lines are copied here whatever the operation, because the loop below applies rop once to the
    // finished picture.
    DrawThin(dc, layer, s, R2_COPYPEN);
    const Canvas target = SurfaceCanvas(dc);
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x) {
            const uint32_t src = layer.At(x, y);
            if (src >> 24) {
                uint32_t& p = target.At(x, y);
                // For R2_XORPEN a white source over 0xFF123456 gives 0xFFEDCBA9, and a second pass
                // gives 0xFF123456 again.
                p = Rop2(rop, src, p);
            }
        }
    Done(dc, area);
    cairo_surface_destroy(scratch);
}

}  // namespace pl::gdi
