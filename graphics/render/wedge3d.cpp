/*
 * Draws pie wedges and revolved outlines as strips of shaded polygons, where the order of the
 * calls decides what covers what. A wedge goes out as end faces or seams, then side strips, then
 * caps. A revolved outline is split at fixed angles, and each piece is drawn strip by strip under
 * a pushed transform, with its caps last. A negative shade marks a face as turned away; it is
 * skipped, and its neighbours draw the edges it would have drawn. Results are nonzero for success
 * and 0 for failure.
 */
#include <cmath>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/angle.h"
#include "graphics/geometry/path.h"
#include "graphics/geometry/point_list.h"
#include "graphics/render/render_driver.h"
#include "graphics/render/wedge3d_p.h"
#include "zcchart/zc_status.h"

namespace {

// The pen that closes a seam in a face's own colour.
ZcPen SeamPen(const ZcBrush& brush, int32_t shade) {
    ZcPen p;
    p.Scale(ZcPen(brush.fillColor), shade);
    return p;
}

// Refills the reused list q and answers -1 when all four points went in, else 0. Corner order
// matters, because callers have the facing worked out from the winding.
int32_t Quad(ZcPoint3DList& q, const ZcPoint3D& a, const ZcPoint3D& b, const ZcPoint3D& c,
             const ZcPoint3D& e) {
    q.RemoveAll(0);
    return (q.Add(a) == ZC_OK && q.Add(b) == ZC_OK && q.Add(c) == ZC_OK && q.Add(e) == ZC_OK) ? -1 : 0;
}

int32_t Pair(ZcPoint3DList& q, const ZcPoint3D& a, const ZcPoint3D& b) {
    q.RemoveAll(0);
    return (q.Add(a) == ZC_OK && q.Add(b) == ZC_OK) ? -1 : 0;
}

// Returns 0 so that a caller can record the error and leave in one statement.
int32_t Failed(ZcRenderDriver& d) {
    d.SetError(ZC_E_NOMEMORY);
    return 0;
}

}  // namespace

ZcPen ZcEdgePen(const ZcRenderDriver& d, const ZcPen& pen) {
    ZcPen edge;
    if (d.GetLighting().IsEdgeOn()) edge.Scale(pen, d.GetLighting().GetEdgeFixed());
    return edge;
}

int32_t ZcDrawWedge(ZcRenderDriver& d, const ZcArcF& arc, float depth, const ZcBrush& brush, const ZcPen& pen,
                    float ratio, int32_t stepHint, int32_t startFace, int32_t endFace, int32_t edges) {
    // A solid seen face on in the flat mode with equal ends shows nothing but its front, so it is
    // drawn as a plain pie, as in 2D. Depth, step, faces and edges then have no effect.
    const ZcRenderDriver::PlaneState s = d.ClassifyPlane();
    const bool flat = s == ZcRenderDriver::kPlane2D ||
                      (s == ZcRenderDriver::kPlaneFaceOn && ratio == 1.0f && d.GetView()->mode == ZcViewFlat);
    if (flat) return d.DrawArc(arc, ZcArcPie, brush, pen);
    // The qualified name calls the base's own body without virtual dispatch, so an override in the
    // derived driver is not entered from here.
    return d.ZcRenderDriverBase::DrawWedge(arc, depth, brush, pen, ratio, stepHint, startFace, endFace,
                                           edges);
}

int32_t ZcDrawUnitWedge(ZcRenderDriver& d, const ZcBrush& brush, const ZcPen& pen, float sweep, float ratio,
                        int32_t step, int32_t startFace, int32_t endFace, int32_t edges) {
    // A step below one degree would never reach the sweep: take the sweep in one step.
    const uint32_t du = step >= 1 ? static_cast<uint32_t>(step) : 360u;
    ZcPoint3DList arc0, arc1;
    if (arc0.Add({1, 0, 0}) != ZC_OK || arc1.Add({ratio, 0, 1}) != ZC_OK) return Failed(d);
    // Points follow at each multiple of the step, and the last is pulled back to the sweep: 90
    // degrees in steps of 40 gives 0, 40, 80 and 90. A point is added before the exit test, so n
    // is at least 2 and n - 2 below cannot wrap.
    for (uint32_t a = du;; a += du) {
        const float fa = static_cast<float>(a);
        const float at = fa < sweep ? fa : sweep;
        const float c = ZcCosDeg(at), s = ZcSinDeg(at);
        if (arc0.Add({c, s, 0}) != ZC_OK || arc1.Add({ratio * c, ratio * s, 1}) != ZC_OK) return Failed(d);
        if (!(fa < sweep)) break;
    }
    const uint32_t n = arc0.Count();
    const ZcPoint3D origin{0, 0, 0}, top{0, 0, 1};
    // One triangle in both windings, because the two caps face opposite ways along z.
    const int32_t s0 = d.ShadeTriangle({1, 1, 0}, {1, 0, 0}, origin, 0, 0);
    const int32_t s1 = d.ShadeTriangle(origin, {1, 0, 0}, {1, 1, 0}, 0, 0);
    const ZcPen edgePen = ZcEdgePen(d, pen);
    ZcDisplayDriver* target = d.GetTarget();
    // All bits are set, so each &= keeps a nonzero answer, while a single 0 clears the result for
    // good.
    int32_t result = -1;
    ZcPoint3DList face;

    // Start and end: the face, or the seam of the first or last strip in its own colour.
    auto endFaceOrSeam = [&](bool hasFace, const ZcPoint3D* faceCorners, uint32_t i0, uint32_t i1,
                             const ZcPoint3D& seamFrom, const ZcPoint3D& seamTo) {
        if (hasFace) {
            if (!Quad(face, faceCorners[0], faceCorners[1], faceCorners[2], faceCorners[3])) return Failed(d);
            return d.FillLitPolygon3D(face, brush, pen);
        }
        if (!Quad(face, arc0[i0], arc0[i1], arc1[i1], arc1[i0])) return Failed(d);
        const int32_t shade = d.ShadePolygon(face, ZcFaceFromGeometry);
        // A strip that is turned away or has shade 0 needs no seam; leaving it out counts as
        // success.
        if (shade <= 0) return -1;
        if (!Pair(face, seamFrom, seamTo)) return Failed(d);
        return d.DrawPolyline3D(face, SeamPen(brush, shade));
    };
    // The start corners run top, origin, rim and the end corners rim, origin, top. This gives both
    // faces the same winding seen from outside the solid, which the strips share.
    const ZcPoint3D startCorners[] = {top, origin, arc0[0], arc1[0]};
    result &= endFaceOrSeam(startFace != 0, startCorners, 0, 1, arc1[0], arc0[0]);
    const ZcPoint3D endCorners[] = {arc0[n - 1], origin, top, arc1[n - 1]};
    result &= endFaceOrSeam(endFace != 0, endCorners, n - 2, n - 1, arc0[n - 1], arc1[n - 1]);

    ZcPointFList run0, run1, scratch;
    int32_t runOpen = 0;
    // run0 and run1 gather the projected rims of neighbouring visible strips. A turned-away strip
    // closes the run, and a run still open after the last strip is left to the caps.
    for (uint32_t i = 1; i < n && result != 0; ++i) {
        if (!Quad(face, arc0[i - 1], arc0[i], arc1[i], arc1[i - 1])) return Failed(d);
        const int32_t s = d.ShadePolygon(face, ZcFaceFromGeometry);
        if (s < 0) {
            if (runOpen) {
                // The caps next to a turned-away cap are not drawn, so their arc edges must be.
                if (s0 < 0) result &= target->DrawPolyline(run0, edgePen);
                if (s1 < 0 && ratio > 0.0f) result &= target->DrawPolyline(run1, edgePen);
                runOpen = 0;
            }
            continue;
        }
        scratch.RemoveAll();  // a strip with nothing to fill projects nothing
        result &= d.DrawPolygon3D(face, brush, ZcDefaultPen, s, scratch);
        if (edgePen.style == ZcPenNone || scratch.Count() < 4) continue;
        // The projected corners keep the order of the quad: p0 and p1 lie on arc 0, p3 and p2 on
        // arc 1. So p0 and p3 begin the runs, and p1 and p2 extend them.
        const ZcPointF p0 = scratch[0], p1 = scratch[1], p2 = scratch[2], p3 = scratch[3];
        if (!runOpen) {
            if (run0.Start(p0) != ZC_OK || run1.Start(p3) != ZC_OK) result = 0;
            runOpen = -1;
        }
        if (run0.Append(p1) != ZC_OK || run1.Append(p2) != ZC_OK) result = 0;
        // Each strip draws its far side, so the near side is needed for the first strip alone.
        // Without `edges`, just the sides that touch an end face are outlined.
        if (i == 1 && (edges || startFace)) result &= target->DrawLine(p0, p3, edgePen);
        if (edges || (i == n - 1 && endFace)) result &= target->DrawLine(p2, p1, edgePen);
    }
    // The caps come after the strips because the strips decide whether a run is still open. At
    // ratio 0 arc 1 shrinks to a point, so there is no second cap.
    if (result != 0) {
        result &=
            ZcDrawWedgeCap(d, arc0, run0, brush, pen, edgePen, s0, sweep, 0.0f, runOpen, startFace, endFace);
        if (ratio > 0.0f)
            result &= ZcDrawWedgeCap(d, arc1, run1, brush, pen, edgePen, s1, sweep, 1.0f, runOpen, startFace,
                                     endFace);
    }
    if (result == 0) d.SetError(ZC_E_NOMEMORY);
    return result;
}

int32_t ZcDrawWedgeCap(ZcRenderDriver& d, const ZcPoint3DList& arc, const ZcPointFList& run,
                       const ZcBrush& brush, const ZcPen& pen, const ZcPen& edgePen, int32_t capShade,
                       float sweep, float z, int32_t runOpen, int32_t startFace, int32_t endFace) {
    int32_t result = -1;
    // A cap that is turned away is not filled, but the rim of the last visible strips is still an
    // outline and is drawn from the open run.
    if (capShade < 0) {
        if (runOpen) result = d.GetTarget()->DrawPolyline(run, edgePen);
    } else if (sweep == 360.0f) {
        // At a full turn the arc closes by itself: steps of 30 give 13 points, the last back at
        // the first. Adding the centre would bring in radii that the disc does not have.
        result = d.FillPolygon3D(arc, brush, pen, capShade);
    } else {
        const uint32_t n = arc.Count();
        const ZcPoint3D centre{0, 0, z};
        ZcPoint3DList sector;
        int32_t added = -1;
        for (uint32_t i = 0; i < n && added; ++i)
            if (sector.Add(arc[i]) != ZC_OK) added = 0;
        if (added && sector.Add(centre) != ZC_OK) added = 0;
        // The fill has no outline of its own, since the arc and the two radii may need different
        // pens. A radius beside an end face is a real edge; otherwise it takes the cap's own
        // colour and disappears into it.
        result = added ? d.FillPolygon3D(sector, brush, ZcDefaultPen, capShade) : 0;
        if (edgePen.style != ZcPenNone && n > 0) {
            const ZcPen seam = SeamPen(brush, capShade);
            result &= d.DrawPolyline3D(arc, edgePen);
            result &= d.DrawLine3D(centre, arc[0], startFace ? edgePen : seam);
            result &= d.DrawLine3D(arc[n - 1], centre, endFace ? edgePen : seam);
        }
    }
    if (result == 0) d.SetError(ZC_E_NOMEMORY);
    return result;
}

ZcPoint3DList& ZcRotateProfile(const ZcPath& profile, ZcPoint3DList& out, float angle) {
    const float c = ZcCosDeg(angle), s = ZcSinDeg(angle);
    // Overwrites points that `out` already holds and never adds any, so the caller must size the
    // list first. At 90 degrees the entry (20, 30) becomes (0, 20, -30).
    for (uint32_t i = 0; i < profile.Count() && i < out.Count(); ++i) {
        const ZcPathPoint& e = profile[i];
        out[i] = ZcPoint3D(e.x * c, e.x * s, -e.y);
    }
    return out;
}

int32_t ZcSplitRevolved(float start, float sweep, int32_t startCap, int32_t endCap, ZcRevolvedSpan out[2]) {
    // A backward sweep becomes a forward one from its other end, so the caps change places: 300
    // over -60 turns into 240 over 60.
    if (std::signbit(sweep) && sweep != 0.0f) {
        start += sweep;
        sweep = -sweep;
        const int32_t t = startCap;
        startCap = endCap;
        endCap = t;
    }
    if (sweep > 360.0f) sweep = 360.0f;
    const float s = ZcNormalizeDegrees(start);
    // Cuts at the first bound crossed and leaves the rest whole: 10 over 360 gives 10 to 90 and 90
    // to 370, and the second span still crosses 270. The cut itself gets no caps, as it lies
    // inside the solid. A start exactly on a bound is not cut there.
    for (const float at : {90.0f, 270.0f, 450.0f}) {
        if ((at == 450.0f || s < at) && s + sweep > at) {
            out[0] = {s, at - s, startCap, 0};
            out[1] = {at, s + sweep - at, 0, endCap};
            return 2;
        }
    }
    out[0] = {s, sweep, startCap, endCap};
    return 1;
}

int32_t ZcDrawRevolvedPath(ZcRenderDriver& d, const ZcPath& profile, const ZcBrush& brush, const ZcPen& pen,
                           float start, float sweep, int32_t stepHint, int32_t startCap, int32_t endCap) {
    const ZcRectF& b = profile.Bounds();
    // The value serves as the angle between strips in degrees, not as a count.
    const int32_t step = ZcArcSegmentCount(std::fmax(b.p2.x, b.p2.y), stepHint);
    ZcRevolvedSpan spans[2];
    if (ZcSplitRevolved(start, sweep, startCap, endCap, spans) == 2) {
        // Each span is split again by the nested call, which cuts any bound the first split left,
        // such as 270 in 90 to 370.
        for (const ZcRevolvedSpan& p : spans)
            if (!ZcDrawRevolvedPath(d, profile, brush, pen, p.start, p.sweep, step, p.startCap, p.endCap))
                return 0;
        return 1;
    }
    const ZcRevolvedSpan& p = spans[0];
    // The direction decides which strips are painted last. A piece of 300 over 30 goes out as
    // start 330 and sweep -30, with its caps exchanged to match.
    if (p.start >= 90.0f && p.start < 270.0f)
        return ZcDrawRevolvedPiece(d, profile, brush, pen, p.start, p.sweep, step, p.startCap, p.endCap);
    // Outside [90, 270) the piece is drawn from its end back to its start.
    return ZcDrawRevolvedPiece(d, profile, brush, pen, p.start + p.sweep, -p.sweep, step, p.endCap,
                               p.startCap);
}

int32_t ZcDrawRevolvedPiece(ZcRenderDriver& d, const ZcPath& profile, const ZcBrush& brush, const ZcPen& pen,
                            float start, float sweep, int32_t step, int32_t startCap, int32_t endCap) {
    const uint32_t m = profile.Count();
    if (m < 3) return -1;  // no face to draw
    ZcPoint3DList lists[2];
    // ZcRotateProfile only overwrites, so both lists receive their m points here.
    for (uint32_t i = 0; i < m; ++i)
        if (lists[0].Add({0, 0, 0}) != ZC_OK || lists[1].Add({0, 0, 0}) != ZC_OK) return Failed(d);
    // Turns the frame so that the piece starts at local angle 0. A negative sweep also mirrors y,
    // which lets the loop count upwards; mirroring reverses the windings, so the shading is told
    // through `mirrored`.
    ZcTransform3D t = ZcTransform3D::RotationZ(-start);
    int32_t mirrored = 0;
    if (std::signbit(sweep) && sweep != 0.0f) {
        t = t * ZcTransform3D::Scaling({1, -1, 1});
        mirrored = -1;
        sweep = -sweep;
    }
    // Once this has succeeded, each way out must pop the transform again, including the early
    // return in the loop.
    if (d.PushTransform(t, ZcFaceFromGeometry) != ZC_OK) return 0;
    ZcPoint3DList* prev = &ZcRotateProfile(profile, lists[0], 0.0f);
    // The end profile is needed here for the shade of its cap, and the loop then overwrites the
    // list, so c0 and c1 must be taken first. c1 reads the outline backwards because the end cap
    // faces the other way.
    ZcPoint3DList* cur = &ZcRotateProfile(profile, lists[1], sweep);
    const ZcPoint3DList& a = *prev;
    const ZcPoint3DList& bl = *cur;
    const int32_t c0 = d.ShadeTriangle(a[0], a[1], a[2], 0, mirrored);
    const int32_t c1 = d.ShadeTriangle(bl[0], bl[m - 1], bl[m - 2], 0, mirrored);
    const ZcPen edgePen = ZcEdgePen(d, pen);
    const uint32_t du = step >= 1 ? static_cast<uint32_t>(step) : 360u;
    const uint32_t last = static_cast<uint32_t>(sweep);
    int32_t result = -1;
    ZcPoint3DList quad;
    for (uint32_t at = du; result != 0; at += du) {
        const float fa = static_cast<float>(at);
        ZcRotateProfile(profile, *cur, fa < sweep ? fa : sweep);
        const bool first = at == du;
        const bool lastStep = !(at < last) || !(fa < sweep);
        for (uint32_t i = 0; i < m && result != 0; ++i) {
            // The last point joins the first and closes the outline: with m = 4, i = 3 pairs with
            // j = 0.
            const uint32_t j = (i + 1) % m;
            const ZcPoint3D& pi = (*prev)[i];
            const ZcPoint3D& ci = (*cur)[i];
            const ZcPoint3D& cj = (*cur)[j];
            const ZcPoint3D& pj = (*prev)[j];
            const int32_t shade = d.ShadeTriangle(pi, ci, cj, 0, mirrored);
            if (shade < 0) continue;
            if (!Quad(quad, pi, ci, cj, pj)) return d.PopTransform(), Failed(d);
            result &= d.FillPolygon3D(quad, brush, ZcDefaultPen, shade);
            if (edgePen.style == ZcPenNone) continue;
            // Kept points get a line along the sweep, smooth ones do not. Both ends are tried
            // because the neighbouring quad that shares a point may be turned away and skipped.
            if (profile[i].flags & ZcPathPoint::kKeep) result &= d.DrawLine3D(pi, ci, edgePen);
            if (profile[j].flags & ZcPathPoint::kKeep) result &= d.DrawLine3D(pj, cj, edgePen);
            // A visible cap outlines itself later; one that is turned away does not, so the strip
            // beside it draws that edge.
            if (first && startCap && c0 < 0) result &= d.DrawLine3D(pi, pj, edgePen);
            if (lastStep && endCap && c1 < 0) result &= d.DrawLine3D(ci, cj, edgePen);
        }
        // Leaves before the swap, so cur still holds the end profile for the end cap. Otherwise
        // the far side of this strip becomes the near side of the next.
        if (!(fa < sweep)) break;
        ZcPoint3DList* t2 = prev;
        prev = cur;
        cur = t2;
    }
    if (result != 0 && startCap && c0 >= 0) {
        // The start profile may have been overwritten by the swaps. It is computed again in the
        // list that cur does not use, as cur is still needed for the end cap.
        ZcPoint3DList& free = (cur == &lists[0]) ? lists[1] : lists[0];
        result &= d.FillPolygon3D(ZcRotateProfile(profile, free, 0.0f), brush, pen, c0);
    }
    if (result != 0 && endCap && c1 >= 0) result &= d.FillPolygon3D(*cur, brush, pen, c1);
    d.PopTransform();
    return result;
}
