// ZcRenderDriverBase: the render driver base's 2D operations: figures in the local XY plane (z 0), shaded as
// one face.
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/arc.h"
#include "graphics/render/render_driver_base.h"

namespace {

// Step between polygon points of flat ellipses and arcs, degrees.
constexpr int32_t kFlatArcStep = 10;

// Appends the corners (x1, y1), (x1, y2), (x2, y2), (x2, y1) of r, inset by `inset`, as a new block.
int32_t AddCorners(ZcPoint3DList& list, const ZcRectF& r, float inset) {
    const float x1 = r.p1.x + inset, y1 = r.p1.y + inset;
    const float x2 = r.p2.x - inset, y2 = r.p2.y - inset;
    int32_t st = list.AddChained({x1, y1, 0});
    if (st == ZC_OK) st = list.Add({x1, y2, 0});
    if (st == ZC_OK) st = list.Add({x2, y2, 0});
    if (st == ZC_OK) st = list.Add({x2, y1, 0});
    return st;
}

}  // namespace

// Paints the fill first and the frame over it. A result of 0 means failure; a figure whose shade
// is negative draws nothing and still returns -1, so callers must not read a negative result as an
// error.
int32_t ZcRenderDriverBase::DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) {
    ZcPoint3DList outline;
    if (const int32_t st = AddCorners(outline, r, 0.0f); st != ZC_OK) {
        SetError(st);
        return 0;
    }
    // A shade held by top_ takes precedence; only without one is it worked out from the four
    // corners.
    const int32_t shade = top_ ? top_->shade : ShadePolygon(outline, ZcFaceFromGeometry);
    if (shade < 0) return -1;
    EdgeScope edge(*this, shade);
    ZcPointFList scratch;
    int32_t result = -1;
    if (brush.style != ZcBrushNone) {
        // A solid fill without a pen is outlined in its own colour so no gap shows at its border.
        const ZcPen border =
            (pen.style == ZcPenNone && brush.style == ZcBrushSolid) ? ZcPen(brush.fillColor) : pen;
        result = DrawPolygon3D(outline, brush, border, shade, scratch);
    }
    // Chains a second ring of corners, moved inwards by the pen width, to the ring already in the
    // list and paints both in the pen colour with one call. A rectangle from (0, 0) to (100, 50)
    // with width 5 gets an inner ring from (5, 5) to (95, 45). A failed fill skips this step.
    if (result != 0 && pen.style != ZcPenNone) {
        if (const int32_t st = AddCorners(outline, r, pen.width); st != ZC_OK) {
            SetError(st);
            return 0;
        }
        result = DrawPolygon3D(outline, ZcBrush(pen.color), ZcPen(pen.color), shade, scratch);
    }
    return result;
}

int32_t ZcRenderDriverBase::DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) {
    ZcPointFList points;
    if (e.AppendPoints(points, kFlatArcStep) != ZC_OK) {
        SetError(ZC_E_NOMEMORY);
        return 0;
    }
    return DrawPolyFlat(points, brush, pen, -1);
}

int32_t ZcRenderDriverBase::DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush, const ZcPen& pen) {
    ZcPointFList points;
    if (arc.AppendPoints(kind, points, kFlatArcStep) != ZC_OK) {
        SetError(ZC_E_NOMEMORY);
        return 0;
    }
    return DrawPolyFlat(points, brush, pen, kind == ZcArcOpen ? 0 : -1);
}

int32_t ZcRenderDriverBase::DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                     int32_t closed) {
    return DrawPolyFlat(points, brush, pen, closed);
}

int32_t ZcRenderDriverBase::DrawPicture(ZcPict*, int32_t, const ZcRect&) {
    return -1;
}

// Common path of ellipses, arcs and polygons. A non-zero `closed` gives a polygon with brush and
// pen, zero a polyline drawn with the pen alone.
int32_t ZcRenderDriverBase::DrawPolyFlat(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                         int32_t closed) {
    if (brush.style == ZcBrushNone && pen.style == ZcPenNone) return -1;
    ZcPoint3DList list;
    // The first point of each block opens a new chained block, so figures that are separate in 2D
    // stay separate in the 3D list. An empty block adds nothing.
    for (const ZcPointFList* b = &points; b; b = b->Next()) {
        for (uint32_t i = 0; i < b->Count(); ++i) {
            const ZcPoint3D p((*b)[i]);
            if (const int32_t st = i == 0 ? list.AddChained(p) : list.Add(p); st != ZC_OK) {
                SetError(st);
                return 0;
            }
        }
    }
    // Outside a 3D view the colours keep full shade and top_ is not consulted.
    int32_t shade = kZcFullShade;
    if (View().is3D) shade = top_ ? top_->shade : ShadePolygon(list, ZcFaceFromGeometry);
    if (shade < 0) return -1;
    EdgeScope edge(*this, shade);
    if (closed) {
        ZcPointFList scratch;
        return DrawPolygon3D(list, brush, pen, shade, scratch);
    }
    // DrawPolyline3D takes no shade, unlike DrawPolygon3D, so the pen is scaled beforehand.
    ZcPen shaded;
    shaded.Scale(pen, shade);
    return DrawPolyline3D(list, shaded);
}
