// ZcRenderDriver: the render driver's 3D primitives: lines and polygons of local 3D points, boxes and glyph
// outlines, mapped through the full transform and drawn on the target.
#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/quadratic_steps.h"
#include "graphics/render/render_driver.h"
#include "graphics/render/ribbon3d_p.h"
#include "graphics/render/wedge3d_p.h"

namespace {

// Line pieces per quadratic curve of a glyph already mapped to device units.
constexpr int32_t kDeviceCurveSteps = 3;

}  // namespace

// Block boundaries survive the mapping, so a chain of several outlines stays several outlines.
// What out held before is lost, even if the mapping fails part way.
int32_t ZcRenderDriver::ProjectList(const ZcPoint3DList& points, ZcPointFList& out) {
    return MapBlocks(points, out, [this](const ZcPoint3D& p) { return Map3D(p); });
}

int32_t ZcRenderDriver::DrawLine3D(const ZcPoint3D& p0, const ZcPoint3D& p1, const ZcPen& pen) {
    // A missing pen is a success with nothing to draw, hence -1; 0 is kept for failure.
    if (pen.style == ZcPenNone) return -1;
    return target_->DrawLine(Map3D(p0), Map3D(p1), pen);
}

int32_t ZcRenderDriver::DrawPolyline3D(const ZcPoint3DList& points, const ZcPen& pen) {
    if (pen.style == ZcPenNone) return -1;
    ZcPointFList mapped;
    if (!ProjectList(points, mapped)) return 0;
    return target_->DrawPoly(mapped, ZcDefaultBrush, pen, 0) ? 1 : 0;
}

// Draws one face whose shade is already known. A negative shade is what ShadeTriangle gives for a
// turned-away face, and is answered with -1: nothing drawn, no failure. The caller's scratch list
// is refilled on each call, so one list can serve many faces in turn.
int32_t ZcRenderDriver::DrawPolygon3D(const ZcPoint3DList& points, const ZcBrush& brush, const ZcPen& pen,
                                      int32_t shade, ZcPointFList& scratch) {
    if (shade < 0 || (brush.style == ZcBrushNone && pen.style == ZcPenNone)) return -1;
    if (!ProjectList(points, scratch)) return 0;
    ZcBrush fill;
    fill.Scale(brush, shade);
    // The outline takes the edge light; with the edge light off it is not drawn at all.
    ZcPen outline;
    outline.Scale(pen, EdgeShade());
    return target_->DrawPoly(scratch, fill, outline, -1) ? 1 : 0;
}

// The light comes from the plane of the first three points, so these must not lie on one line.
int32_t ZcRenderDriver::FillLitPolygon3D(const ZcPoint3DList& points, const ZcBrush& brush,
                                         const ZcPen& pen) {
    return FillFace3D(points, brush, pen, ZcFaceFromGeometry);
}

int32_t ZcRenderDriver::DrawBox(const ZcBox3D& box, const ZcBrush& brush, const ZcPen& pen) {
    const PlaneState s = ClassifyPlane();
    // Here z is dropped and two opposite corners give the whole figure. Other view modes go
    // through the six faces even when the plane is face-on.
    if (s == kPlane2D || (s == kPlaneFaceOn && View().mode == ZcViewFlat)) {
        const ZcPoint3D a = CurrentTransform().TransformPoint(box.p1);
        const ZcPoint3D b = CurrentTransform().TransformPoint(box.p2);
        ZcRectF r({a.x, a.y}, {b.x, b.y});
        // The mapping may mirror an axis and leave a beyond b; Normalize puts the corners back in
        // order.
        return target_->DrawRectangle(r.Normalize(), brush, pen);
    }
    // The faces follow the order of faceShades_: 0 to 2 lie at p1's x, y and z, 3 to 5 at p2's.
    // The winding points outward while p1 is the lower corner on each axis; one reversed axis
    // would turn all six inward.
    const float x1 = box.p1.x, y1 = box.p1.y, z1 = box.p1.z;
    const float x2 = box.p2.x, y2 = box.p2.y, z2 = box.p2.z;
    // Each face's corners run so that its outer side is the front.
    const ZcPoint3D faces[6][4] = {
        {{x1, y1, z1}, {x1, y1, z2}, {x1, y2, z2}, {x1, y2, z1}},
        {{x1, y1, z1}, {x2, y1, z1}, {x2, y1, z2}, {x1, y1, z2}},
        {{x1, y1, z1}, {x1, y2, z1}, {x2, y2, z1}, {x2, y1, z1}},
        {{x2, y1, z1}, {x2, y2, z1}, {x2, y2, z2}, {x2, y1, z2}},
        {{x1, y2, z1}, {x1, y2, z2}, {x2, y2, z2}, {x2, y2, z1}},
        {{x1, y1, z2}, {x2, y1, z2}, {x2, y2, z2}, {x1, y2, z2}},
    };
    const ZcTransformFrame* top = TopFrame();
    // The shade table holds for the view's own axes, so a face number may look up its light only
    // where no frame turns the box. Otherwise the light is worked out from the corners. Visibility
    // is tested on the corners either way.
    const bool byCode = !top || top->faceOn;
    int32_t result = -1;
    for (int32_t f = 0; f < 6; ++f) {
        ZcPoint3DList face;
        for (const ZcPoint3D& p : faces[f]) {
            if (face.Add(p) != ZC_OK) {
                SetError(ZC_E_NOMEMORY);
                return 0;
            }
        }
        const int32_t shade = ShadePolygon(face, byCode ? f : ZcFaceFromGeometry);
        // A skipped face gives -1, a drawn one 1, a failed one 0: -1 & 1 & -1 is 1, while a single
        // 0 keeps the result 0 although the remaining faces are still tried.
        result &= FillPolygon3D(face, brush, pen, shade);
    }
    return result;
}

// The base DrawBox works the other way round, through DrawUnitBox; without the DrawBox override
// above, the two would call each other without end.
int32_t ZcRenderDriver::DrawUnitBox(const ZcBrush& brush, const ZcPen& pen) {
    return DrawBox(ZcBox3D({0, 0, 0}, {1, 1, 1}), brush, pen);
}

int32_t ZcRenderDriver::DrawGlyphOutline(ZcGlyphOutline& glyph, int32_t dx) {
    if (glyph.contourCount == 0) return -1;
    const float fdx = static_cast<float>(dx);
    ZcPointFList list;
    int32_t ok = -1;
    for (int32_t i = 0; i < glyph.contourCount && ok; ++i) {
        ZcGlyphContour& contour = glyph.GetContour(i);
        if (contour.curveCount == 0) continue;
        ZcPointF p = Map3D(ZcPoint3D(contour.GetStartPoint(fdx)));
        // Each contour opens a new block, so the holes and separate parts of a glyph stay apart
        // within one polygon call.
        ok = list.AppendChained(p) == ZC_OK ? -1 : 0;
        for (int32_t j = 0; j < contour.curveCount && ok; ++j) {
            ZcGlyphCurve& curve = contour.GetCurve(j);
            const int32_t m = curve.pointCount;
            // A spline needs two points; a lone one is taken as a line to it.
            if (curve.GetType() == ZcGlyphCurveLine || m < 2) {
                for (int32_t k = 0; k < m && ok; ++k) {
                    p = Map3D(ZcPoint3D(curve.GetPoint(fdx, k)));
                    ok = list.Append(p) == ZC_OK ? -1 : 0;
                }
                continue;
            }
            // Mapped before flattening: midpoints and curve points are worked out in device units.
            ZcPointF q = Map3D(ZcPoint3D(curve.GetPoint(fdx, 0)));
            for (int32_t k = 0; k < m - 1 && ok; ++k) {
                const ZcPointF next = Map3D(ZcPoint3D(curve.GetPoint(fdx, k + 1)));
                // All points but the last are control points, with an implied curve end halfway
                // between neighbours. For m = 3 the curves are p, P0, (P0+P1)/2 and then that
                // midpoint, P1, P2; for m = 2 there is just p, P0, P1.
                const ZcPointF r = k + 2 < m ? (q + next) * 0.5f : next;
                ok = AddQuadraticCurve(list, p, q, r, kDeviceCurveSteps);
                p = r;
                q = next;
            }
        }
    }
    if (!ok) {
        SetError(ZC_E_NOMEMORY);
        return 0;
    }
    return target_->DrawPolygon(list, ZcBrush(GetFont().GetColor()), ZcDefaultPen);
}

int32_t ZcRenderDriver::AddQuadraticCurve(ZcPointFList& list, const ZcPointF& p0, const ZcPointF& p1,
                                          const ZcPointF& p2, int32_t steps) {
    return ZcStepQuadratic(p0, p1, p2, steps, [&list](const ZcPointF& p) { return list.Append(p) == ZC_OK; });
}

int32_t ZcRenderDriver::DrawWedge(const ZcArcF& arc, float depth, const ZcBrush& brush, const ZcPen& pen,
                                  float ratio, int32_t stepHint, int32_t startFace, int32_t endFace,
                                  int32_t edges) {
    return ZcDrawWedge(*this, arc, depth, brush, pen, ratio, stepHint, startFace, endFace, edges);
}

int32_t ZcRenderDriver::DrawUnitWedge(const ZcBrush& brush, const ZcPen& pen, float sweep, float ratio,
                                      int32_t step, int32_t startFace, int32_t endFace, int32_t edges) {
    return ZcDrawUnitWedge(*this, brush, pen, sweep, ratio, step, startFace, endFace, edges);
}

int32_t ZcRenderDriver::DrawRevolvedPath(const ZcPath& profile, const ZcBrush& brush, const ZcPen& pen,
                                         float start, float sweep, int32_t stepHint, int32_t startCap,
                                         int32_t endCap) {
    return ZcDrawRevolvedPath(*this, profile, brush, pen, start, sweep, stepHint, startCap, endCap);
}

int32_t ZcRenderDriver::DrawRibbon(const ZcPath& path, float depth, const ZcPen& pen, const ZcPen& edgePen) {
    return ZcDrawRibbon(*this, path, depth, pen, edgePen);
}

int32_t ZcRenderDriver::DrawExtrudedPath(const ZcPath& outline, float depth, const ZcBrush& brush,
                                         const ZcPen& pen, int32_t caps) {
    return ZcDrawExtrudedPath(*this, outline, depth, brush, pen, caps);
}
