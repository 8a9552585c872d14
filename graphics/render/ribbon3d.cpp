/*
 * Draws polylines as ribbons and outlines as extruded solids. A ribbon seen face-on goes to the
 * target as plain transformed points or is stroked flat; a slanted one with depth has its stroke
 * turned into an outline, which is then extruded. The extrusion tests which caps are visible,
 * builds a face for each visible outline edge, orders the faces by depth, draws them and finishes
 * with the caps. Faces must be built before they are ordered and ordered before they are drawn,
 * because drawing uses up the links and the face list. The faces point into the outline's
 * sub-paths, so the outline must outlive them.
 */
#include <cmath>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/pick_driver.h"
#include "graphics/geometry/path.h"
#include "graphics/geometry/point_list.h"
#include "graphics/render/pen_stroker.h"
#include "graphics/render/render_driver.h"
#include "graphics/render/ribbon3d_p.h"
#include "zcchart/zc_status.h"

namespace {

// Depths closer than this at a crossing count as equal, so that pair of edges decides nothing and
// the search goes on.
constexpr float kDepthTolerance = 0.001f;

ZcPointF XY(const ZcPoint3D& p) {
    return {p.x, p.y};
}

// Depth along an edge at a point on it, interpolated by x, or by y for an edge of equal x.
float DepthAt(const ZcPoint3D& a, const ZcPoint3D& b, const ZcPointF& p) {
    // From (0, 0, 10) to (10, 0, 30), a point at x 5 gives t 0.5 and depth 20. The ends must
    // differ in x or y.
    const float t = a.x == b.x ? (p.y - a.y) / (b.y - a.y) : (p.x - a.x) / (b.x - a.x);
    return a.z + (b.z - a.z) * t;
}

// The point is already known to lie on the edge's line, so one coordinate is enough. Both ends
// count as inside, whichever way the edge runs.
bool WithinEdge(const ZcPoint3D& a, const ZcPoint3D& b, const ZcPointF& p) {
    const float v = a.x == b.x ? p.y : p.x;
    const float e1 = a.x == b.x ? a.y : a.x;
    const float e2 = a.x == b.x ? b.y : b.x;
    return (e1 <= v && v <= e2) || (e2 <= v && v <= e1);
}

// Exact comparison works for corners made from the same outline point, as they pass through the
// same projection.
bool SameCorner(const ZcPoint3D& a, const ZcPoint3D& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// A sub-path's attribute words: its own brush and pen (null: the call's) and its part-tag object.
const ZcBrush& BrushOf(const ZcPath& sp, const ZcBrush& brush) {
    const auto* own = reinterpret_cast<const ZcBrush*>(sp.Attribute(0));
    return own ? *own : brush;
}

const ZcPen& PenOf(const ZcPath& sp, const ZcPen& pen) {
    const auto* own = reinterpret_cast<const ZcPen*>(sp.Attribute(1));
    return own ? *own : pen;
}

// While picking, a sub-path with a tag object names itself by its brush; one without carries the call's
// tag, not the one the sub-path before it set.
void TagSubPath(ZcRenderDriver& d, const ZcPath& sp, const ZcBrush& brush, const ZcCallTag& call) {
    if (d.GetPickMode() == 0) return;
    auto* tag = reinterpret_cast<ZcTagObject*>(sp.Attribute(2));
    if (tag)
        d.SetPartTag(tag, const_cast<ZcBrush*>(&BrushOf(sp, brush)));
    else
        d.SetTag(call.object, call.record);
}

// Must be read before anything is drawn, since TagSubPath replaces the driver's tag. Empty when
// not picking.
ZcCallTag TagOf(ZcRenderDriver& d) {
    const auto* pick = d.GetPickMode() ? dynamic_cast<const ZcPickDriver*>(d.GetTarget()) : nullptr;
    return pick ? ZcCallTag{pick->GetTagObject(), pick->GetTagRecord()} : ZcCallTag{};
}

}  // namespace

// Takes the first corner of `other` that the two faces do not share and compares its z with this
// face's plane at the same x and y. Returns false, leaving `otherBehind` unset, when all corners
// are shared, the corner lies outside, or a step fails.
bool ZcExtrusionFace::CompareByContainment(const ZcExtrusionFace& other, bool& otherBehind) const {
    const ZcPoint3D* c = nullptr;
    for (uint32_t i = 0; i < other.corners.Count() && !c; ++i) {
        bool shared = false;
        for (uint32_t j = 0; j < corners.Count() && !shared; ++j)
            shared = SameCorner(other.corners[i], corners[j]);
        if (!shared) c = &other.corners[i];
    }
    if (!c) return false;
    ZcPointFList outline;
    for (uint32_t j = 0; j < corners.Count(); ++j)
        if (outline.Append(XY(corners[j])) != ZC_OK) return false;
    if (!outline.ContainsPoint(XY(*c), 0)) return false;
    ZcPoint3D q;
    if (!corners.PlaneZAt(XY(*c), &q)) return false;
    otherBehind = q.z < c->z;
    return true;
}

// Runs the cheap tests first: neighbours, overlap in x and y, separation in z. Only then does it
// compare edge crossings and, last, containment. Larger z is farther away.
int32_t ZcExtrusionFace::CompareDepth(const ZcExtrusionFace& b) const {
    const ZcExtrusionFace& a = *this;
    // Numbers one apart mean a common edge. The closing pair of a square, 0 and 3, is not caught
    // here and goes through the tests below.
    if (a.sequence - b.sequence == 1 || b.sequence - a.sequence == 1) return 0;
    if (!(a.bounds.p1.x < b.bounds.p2.x && a.bounds.p1.y < b.bounds.p2.y && b.bounds.p1.x < a.bounds.p2.x &&
          b.bounds.p1.y < a.bounds.p2.y))
        return 0;
    if (!(b.bounds.p1.z < a.bounds.p2.z)) return 2;
    if (!(a.bounds.p1.z < b.bounds.p2.z)) return 1;
    const uint32_t na = a.corners.Count(), nb = b.corners.Count();
    for (uint32_t i = 0; i < na; ++i) {
        const ZcPoint3D& a0 = a.corners[i];
        const ZcPoint3D& a1 = a.corners[(i + 1) % na];
        for (uint32_t j = 0; j < nb; ++j) {
            const ZcPoint3D& b0 = b.corners[j];
            const ZcPoint3D& b1 = b.corners[(j + 1) % nb];
            ZcPointF p;
            if (!ZcIntersectLines({XY(a0), XY(a1)}, {XY(b0), XY(b1)}, &p, 0)) continue;
            // The crossing must lie on both edges, not merely on the lines through them.
            if (!WithinEdge(a0, a1, p) || !WithinEdge(b0, b1, p)) continue;
            const float za = DepthAt(a0, a1, p), zb = DepthAt(b0, b1, p);
            if (std::fabs(za - zb) > kDepthTolerance) return zb > za ? 2 : 1;
        }
    }
    // No crossing decided, so one face may lie within the other. With a plane depth of 18 in `a`
    // under a corner of `b` at depth 5, `b` is nearer and the result is 1. The second call swaps
    // the roles, hence the swapped results.
    bool otherBehind = false;
    if (a.CompareByContainment(b, otherBehind)) return otherBehind ? 2 : 1;
    if (b.CompareByContainment(a, otherBehind)) return otherBehind ? 1 : 2;
    return 0;
}

// Pushes to the front, so the list runs newest first. The pool owns the face; it must not be
// deleted singly.
ZcExtrusionFace* ZcExtrusionBuilder::AddFace() {
    ZcExtrusionFace* f = facePool_.Alloc();
    if (!f) return nullptr;
    f->next = faces_;
    faces_ = f;
    return f;
}

int32_t ZcExtrusionBuilder::AddLink(ZcFaceLink*& list, ZcExtrusionFace* face) {
    ZcFaceLink* l = linkPool_.Alloc();
    if (!l) return 0;
    l->face = face;
    l->next = list;
    list = l;
    return -1;
}

void ZcExtrusionBuilder::RemoveLink(ZcFaceLink*& list, const ZcExtrusionFace* face) {
    // Walking the address of each pointer lets the head be unlinked like any other entry. The link
    // itself stays in the pool.
    for (ZcFaceLink** at = &list; *at; at = &(*at)->next) {
        if ((*at)->face == face) {
            *at = (*at)->next;
            return;
        }
    }
}

// Treats every sub-path as closed, joining its last point to its first. Returns 0 when memory runs
// out, else -1, even if no face is visible.
int32_t ZcExtrusionBuilder::BuildFaces(ZcRenderDriver& d, const ZcPath& outline, float depth) {
    const ZcTransform3D& projection = d.GetView()->ProjectionTransform();
    int32_t k = 0;
    for (const ZcPath* sp = &outline; sp; sp = sp->Next()) {
        const uint32_t m = sp->Count();
        if (m < 2) continue;
        for (uint32_t i = 0; i < m; ++i, ++k) {
            const ZcPathPoint& ei = (*sp)[i];
            const ZcPathPoint& ej = (*sp)[(i + 1) % m];
            // DrawFaces relies on this order: end and start at z 0, then start and end at `depth`.
            const ZcPoint3D quad[4] = {
                {ej.x, ej.y, 0}, {ei.x, ei.y, 0}, {ei.x, ei.y, depth}, {ej.x, ej.y, depth}};
            const int32_t shade = d.ShadeTriangle(quad[0], quad[1], quad[2], 0, 0);
            // The loop still advances k, so a dropped face leaves a gap. If face 1 is skipped, 0
            // and 2 are not mistaken for neighbours.
            if (shade < 0) continue;
            ZcExtrusionFace* f = AddFace();
            if (!f) return 0;
            f->shade = shade;
            f->startCorner = (ei.flags & ZcPathPoint::kKeep) ? -1 : 0;
            f->endCorner = (ej.flags & ZcPathPoint::kKeep) ? -1 : 0;
            f->sequence = k;
            f->subPath = sp;
            f->behind = f->inFront = nullptr;
            f->corners.RemoveAll(0);
            for (int c = 0; c < 4; ++c) {
                const ZcPoint3D p = projection.TransformPoint(quad[c]);
                if (f->corners.Add(p) != ZC_OK) return 0;
                if (c == 0) {
                    f->bounds = {p, p};
                    continue;
                }
                f->bounds.p1 = {std::fmin(f->bounds.p1.x, p.x), std::fmin(f->bounds.p1.y, p.y),
                                std::fmin(f->bounds.p1.z, p.z)};
                f->bounds.p2 = {std::fmax(f->bounds.p2.x, p.x), std::fmax(f->bounds.p2.y, p.y),
                                std::fmax(f->bounds.p2.z, p.z)};
            }
        }
        // Leaves a number unused between sub-paths: a square takes 0 to 3 and the next sub-path
        // starts at 5, so 3 and 5 are not neighbours.
        ++k;
    }
    return -1;
}

// Visits each pair once and records a decision on both faces: one side blocks drawing, the other
// is used to lift the block.
int32_t ZcExtrusionBuilder::OrderFaces() {
    for (ZcExtrusionFace* a = faces_; a; a = a->next) {
        for (ZcExtrusionFace* b = a->next; b; b = b->next) {
            const int32_t r = a->CompareDepth(*b);
            if (r == 1 && (!AddLink(a->inFront, b) || !AddLink(b->behind, a))) return 0;
            if (r == 2 && (!AddLink(a->behind, b) || !AddLink(b->inFront, a))) return 0;
        }
    }
    return -1;
}

int32_t ZcExtrusionBuilder::DrawFaces(ZcRenderDriver& d, const ZcBrush& brush, const ZcPen& pen,
                                      int32_t edgesAlongCap0, int32_t edgesAlongFarCap, int32_t edgeIntensity,
                                      const ZcCallTag& tag) {
    const ZcTransform3D& placement = d.GetView()->PlacementTransform();
    ZcDisplayDriver* target = d.GetTarget();
    bool drew = true;
    // Each pass draws the faces with nothing left behind them. A pass that draws nothing ends the
    // loop, so faces waiting on one another in a ring cannot keep it running.
    while (faces_ && drew) {
        drew = false;
        for (ZcExtrusionFace** at = &faces_; *at;) {
            ZcExtrusionFace* f = *at;
            if (f->behind) {
                at = &f->next;
                continue;
            }
            TagSubPath(d, *f->subPath, brush, tag);
            ZcPointFList scratch;
            ZcPointF p[4];
            for (uint32_t c = 0; c < 4 && c < f->corners.Count(); ++c) {
                // The corners hold projected coordinates, needed for the depth comparison;
                // placement is applied only now.
                const ZcPoint3D q = placement.TransformPoint(f->corners[c]);
                p[c] = {q.x, q.y};
                if (scratch.Append(p[c]) != ZC_OK) return 0;
            }
            ZcBrush shaded;
            shaded.Scale(BrushOf(*f->subPath, brush), f->shade);
            if (!target->DrawPoly(scratch, shaded, ZcDefaultPen, -1)) return 0;
            if (pen.style != ZcPenNone) {
                ZcPen edgePen;
                edgePen.Scale(PenOf(*f->subPath, pen), edgeIntensity);
                if (edgesAlongCap0 && !target->DrawLine(p[0], p[1], edgePen)) return 0;
                // Lines along the depth appear only at entries flagged as corners, so points
                // without the flag leave no line across the side.
                if (f->startCorner && !target->DrawLine(p[1], p[2], edgePen)) return 0;
                if (edgesAlongFarCap && !target->DrawLine(p[2], p[3], edgePen)) return 0;
                if (f->endCorner && !target->DrawLine(p[3], p[0], edgePen)) return 0;
            }
            // Releases the faces that waited for this one. Those further down the list can still
            // be drawn in this pass, earlier ones in the next.
            for (ZcFaceLink* l = f->inFront; l; l = l->next) RemoveLink(l->face->behind, f);
            *at = f->next;
            drew = true;
        }
    }
    return -1;
}

int32_t ZcDrawExtrusionCap(ZcRenderDriver& d, const ZcPath& outline, float z, const ZcBrush& brush,
                           const ZcPen& pen, int32_t testOnly, const ZcCallTag& tag) {
    // The far cap is wound the other way.
    const int32_t s = z == 0.0f ? d.ShadeTriangle({1, 0, 0}, {0, 0, 0}, {0, 1, 0}, testOnly, 0)
                                : d.ShadeTriangle({0, 1, z}, {0, 0, z}, {1, 0, z}, testOnly, 0);
    if (testOnly) return s != -1 ? 1 : 0;
    // A cap turned away is not an error, so the result stays non-zero.
    if (s == -1) return -1;
    int32_t result = -1;
    ZcPointFList scratch;
    for (const ZcPath* sp = &outline; sp && result != 0; sp = sp->Next()) {
        ZcPoint3DList cap;
        for (uint32_t i = 0; i < sp->Count(); ++i) {
            if (cap.Add({(*sp)[i].x, (*sp)[i].y, z}) != ZC_OK) {
                d.SetError(ZC_E_NOMEMORY);
                return 0;
            }
        }
        TagSubPath(d, *sp, brush, tag);
        result = d.DrawPolygon3D(cap, BrushOf(*sp, brush), PenOf(*sp, pen), s, scratch);
    }
    return result;
}

int32_t ZcDrawExtrudedPath(ZcRenderDriver& d, const ZcPath& outline, float depth, const ZcBrush& brush,
                           const ZcPen& pen, int32_t caps) {
    ZcExtrusionBuilder builder;
    const ZcCallTag tag = TagOf(d);
    // The flags are 1 when a cap is absent or turned away. The side faces then draw that rim
    // themselves; otherwise the cap's own outline covers it.
    const int32_t cap0Hidden = caps ? !ZcDrawExtrusionCap(d, outline, 0.0f, brush, pen, -1, tag) : 1;
    const int32_t farHidden = caps ? !ZcDrawExtrusionCap(d, outline, depth, brush, pen, -1, tag) : 1;
    const ZcLight3& light = d.GetLighting();
    bool ok = builder.BuildFaces(d, outline, depth) != 0;
    // While picking the faces are tested in list order, newest first.
    if (ok && d.GetPickMode() == 0) ok = builder.OrderFaces() != 0;
    if (ok)
        ok = builder.DrawFaces(d, brush, pen, cap0Hidden, farHidden,
                               light.IsEdgeOn() ? light.GetEdgeFixed() : -1, tag) != 0;
    if (ok && caps) {
        ok = ZcDrawExtrusionCap(d, outline, 0.0f, brush, pen, 0, tag) != 0 &&
             ZcDrawExtrusionCap(d, outline, depth, brush, pen, 0, tag) != 0;
    }
    if (!ok) d.SetError(ZC_E_NOMEMORY);
    // Runs after failure too, so no sub-path's tag outlives the call.
    d.ClearPartTag();
    return ok ? 1 : 0;
}

int32_t ZcDrawRibbon(ZcRenderDriver& d, const ZcPath& polyline, float depth, const ZcPen& pen,
                     const ZcPen& edgePen) {
    ZcPenStroker stroker(&d);
    const ZcRenderDriver::PlaneState state = d.ClassifyPlane();
    // A face-on plane still shows its depth in an oblique view, so it counts as slanted there.
    const bool slanted = state == ZcRenderDriver::kPlaneSlanted ||
                         state == ZcRenderDriver::kPlaneTurnedAway ||
                         (state == ZcRenderDriver::kPlaneFaceOn && d.GetView()->mode == ZcViewOblique);
    const bool wide = !slanted && d.ClassifyPen(pen, 0) == 0;
    const bool whole = wide && d.TargetStrokes(pen);
    // Without depth there are no sides to build, and a wide pen the target cannot stroke needs its
    // outline worked out here.
    if ((slanted && depth == 0.0f) || (wide && !whole)) {
        ZcPath scratch;
        return stroker.StrokePolylines(&polyline, pen, 0, scratch, -1);
    }
    if (slanted) {
        ZcPath outline;
        if (!stroker.StrokePolylines(&polyline, pen, 0, outline, 0)) return 0;
        // A stroke of width 0 encloses no area, so it becomes a tape without caps.
        return ZcDrawExtrudedPath(d, outline, depth, ZcBrush(pen.color), edgePen, pen.width != 0.0f ? 1 : 0)
                   ? 1
                   : 0;
    }
    const ZcView3D& v = *d.GetView();
    const ZcTransform3D& t = v.is3D ? v.FullTransform() : v.DeviceTransform();
    ZcPointFList list;
    for (const ZcPath* sp = &polyline; sp; sp = sp->Next()) {
        for (uint32_t i = 0; i < sp->Count(); ++i) {
            const ZcPoint3D q = t.TransformPointF((*sp)[i]);
            // Sub-paths after the first start a new block, so no line joins them.
            const int32_t st =
                i == 0 && sp != &polyline ? list.AppendChained({q.x, q.y}) : list.Append({q.x, q.y});
            if (st != ZC_OK) {
                d.SetError(ZC_E_NOMEMORY);
                return 0;
            }
        }
    }
    return whole ? d.GetTarget()->DrawWideLine(list, pen, 0)
                 : d.GetTarget()->DrawPoly(list, ZcDefaultBrush, pen, 0);
}
