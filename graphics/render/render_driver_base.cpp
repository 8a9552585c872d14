/*
 * Keeps the 3D state that solids are drawn under and breaks solids down into simpler shapes. A
 * stack of frames saves the view's orientation, projection and full transforms before a local
 * transform is composed onto them, so pushes and pops must pair up in reverse order. Shading
 * decides visibility from a face's corner order after projection, and its light from the oriented
 * but unprojected normal; -1 stands for turned away. Boxes and wedges become unit shapes under a
 * pushed frame, ribbons become quads or an extruded outline. Face shades depend on the
 * orientation, so setting a view also renews the lighting.
 */
#include "graphics/render/render_driver_base.h"

#include <new>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/angle.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/path.h"
#include "graphics/render/pen_stroker.h"
#include "support/error.h"

namespace {

// Cosine within which projected local axes count as the view's own.
constexpr float kFaceOnCos = 0.999f;
// Below this (projected normal z) a triangle faces the viewer.
constexpr float kFacingZ = -1e-10f;

ZcVector3D Between(const ZcPoint3D& from, const ZcPoint3D& to) {
    return ZcVector3D(to - from);
}

}  // namespace

ZcRenderDriverBase::ZcRenderDriverBase(ZcTextDriver* textDriver) : ZcDisplayDriver(textDriver) {}

// Frees frames still pushed. Each pop also writes saved transforms back to the view, which must
// therefore still exist here.
ZcRenderDriverBase::~ZcRenderDriverBase() {
    PopAll();
}

// The local transform applies to points first, then the enclosing ones. Each of the three
// transforms is built from the one set just before it, so their order matters. On failure the view
// is untouched and no frame exists: the caller must not pop, or it would remove an outer frame.
int32_t ZcRenderDriverBase::PushTransform(const ZcTransform3D& local, int32_t face) {
    auto* frame = new (std::nothrow) ZcTransformFrame;
    if (!frame) return ZC_E_NOMEMORY;
    ZcView3D& v = View();
    frame->previous = top_;
    frame->orientation = v.OrientationTransform();
    frame->projection = v.ProjectionTransform();
    frame->full = v.FullTransform();
    v.SetOrientationTransform(v.OrientationTransform() * local);
    top_ = frame;
    v.SetProjectionTransform(Perspective() * v.OrientationTransform());
    v.SetFullTransform(Placement() * v.ProjectionTransform());

    frame->faceOn = 0;
    if (v.mode != ZcViewPerspective) {
        const ZcTransform3D& t2 = v.ProjectionTransform();
        // Subtracting the mapped origin removes the shift, and normalizing removes the scale, so
        // only direction counts. A 2 degree turn about z has cosine 0.9994 and passes, 3 degrees
        // has 0.9986 and fails; a mirrored axis is negative and fails too.
        const ZcPoint3D o = t2.TransformPoint({0, 0, 0});
        ZcVector3D x, y;
        x.SetNormalized(Between(o, t2.TransformPoint({1, 0, 0})));
        y.SetNormalized(Between(o, t2.TransformPoint({0, 1, 0})));
        frame->faceOn = (x.x > kFaceOnCos && y.y > kFaceOnCos) ? 1 : 0;
    }
    // Must follow the transform updates, since the shade is worked out under the new frame.
    frame->shade = ShadeLocalPlane(face);
    return ZC_OK;
}

void ZcRenderDriverBase::PopTransform() {
    ZcTransformFrame* frame = top_;
    if (!frame) return;
    ZcView3D& v = View();
    v.SetOrientationTransform(frame->orientation);
    v.SetProjectionTransform(frame->projection);
    v.SetFullTransform(frame->full);
    top_ = frame->previous;
    delete frame;
}

void ZcRenderDriverBase::PopAll() {
    while (top_) PopTransform();
}

// Returns the former state so that a caller can put it back. Without popAll the frames stay on the
// stack.
int32_t ZcRenderDriverBase::Leave3D(int32_t popAll) {
    const int32_t was = View().is3D;
    if (popAll) PopAll();
    View().is3D = 0;
    return was;
}

int32_t ZcRenderDriverBase::Enter3D(int32_t popAll) {
    const int32_t was = View().is3D;
    if (popAll) PopAll();
    View().is3D = -1;
    return was;
}

void ZcRenderDriverBase::SetFlatMapping(const ZcPointF& chartOrigin, const ZcPointF& deviceOrigin,
                                        const ZcPointF& resolution) {
    LeaveAll3D();
    View().SetDeviceMapping(chartOrigin, deviceOrigin, resolution, 0);
}

ZcView3D* ZcRenderDriverBase::GetView() {
    return current_;
}

int32_t ZcRenderDriverBase::SetView(const ZcViewParams3D& params, const ZcRectF& target, float minSize,
                                    const ZcBox3D* margins, ZcBox3D& box, ZcBox3D& outer) {
    ZcView3D& v = View();
    v.Init(params.mode, params.rotation, params.elevation, params.perspective, params.distance);
    ZcWaive(Enter3D(-1), "a view enters 3D whatever the state was");
    const int32_t result = v.FitToTarget(target, minSize, margins, box, outer);
    // The lights are unchanged; the call is needed because the six face shades must be worked out
    // again for the new orientation.
    ZcWaive(SetLighting(lighting_), "the driver's own lighting stays where the copy fails");
    return result;
}

void ZcRenderDriverBase::SetDeviceMapping(const ZcPointF& chartOrigin, const ZcPointF& deviceOrigin,
                                          const ZcPointF& resolution, int32_t recompose) {
    View().SetDeviceMapping(chartOrigin, deviceOrigin, resolution, recompose);
}

int32_t ZcRenderDriverBase::SetLighting(const ZcLight3& lighting) {
    const int32_t status = (lighting_ = lighting);
    if (status != ZC_OK) SetError(status);
    // Three corners of each face of the unit box, in the order that makes its outer side the front.
    static constexpr ZcPoint3D kCorners[6][3] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}},
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}},
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
    };
    // Only direction matters here, so opposite faces can share the same plane through the origin
    // with opposite winding: entry 0 has normal -x, entry 3 +x. The shades hold for the
    // orientation in force at this call and say nothing about visibility.
    for (int32_t i = 0; i < 6; ++i)
        faceShades_[i] = ShadePlane(kCorners[i][0], kCorners[i][1], kCorners[i][2]);
    return status == ZC_OK ? 1 : 0;
}

int32_t ZcRenderDriverBase::GetTextMeasureFlag(int32_t) {
    return 0;
}

void ZcRenderDriverBase::SetTextMeasureFlag(int32_t) {}

// A code outside 0 to 5 gives the current local plane's shade, which can be -1 when that plane is
// turned away.
int32_t ZcRenderDriverBase::GetFaceShade(int32_t face) {
    if (face < 0 || face > 5) return ShadeLocalPlane(ZcFaceFromGeometry);
    return faceShades_[face];
}

// Returns -1 for a turned-away triangle, 1 for a visible one when only visibility is asked,
// otherwise its shade. Reverse swaps the end corners, which tests and lights the other side.
int32_t ZcRenderDriverBase::ShadeTriangle(const ZcPoint3D& p0, const ZcPoint3D& p1, const ZcPoint3D& p2,
                                          int32_t visibilityOnly, int32_t reverse) {
    const ZcPoint3D& a = reverse ? p2 : p0;
    const ZcPoint3D& c = reverse ? p0 : p2;
    const ZcTransform3D& t2 = View().ProjectionTransform();
    const ZcPoint3D b2 = t2.TransformPoint(p1);
    ZcVector3D n;
    n.SetCross(Between(b2, t2.TransformPoint(c)), Between(b2, t2.TransformPoint(a)));
    n.SetNormalized(ZcVector3D(n));
    // The negated comparison also rejects an edge-on triangle, whose z is 0, and a normal that
    // came out as NaN.
    if (!(n.z < kFacingZ)) return -1;
    if (visibilityOnly) return 1;
    return ShadePlane(a, p1, c);
}

int32_t ZcRenderDriverBase::ShadePlane(const ZcPoint3D& p0, const ZcPoint3D& p1, const ZcPoint3D& p2) {
    const ZcTransform3D& t0 = View().OrientationTransform();
    const ZcPoint3D b = t0.TransformPoint(p1);
    ZcVector3D u, w, n;
    u.SetNormalized(Between(b, t0.TransformPoint(p2)));
    w.SetNormalized(Between(b, t0.TransformPoint(p0)));
    n.SetCross(u, w);
    n.SetNormalized(ZcVector3D(n));
    return lighting_.ComputeShade(n);
}

int32_t ZcRenderDriverBase::ShadePolygon(const ZcPoint3DList& points, int32_t face) {
    const uint32_t n = points.Count();
    const ZcPoint3D origin;
    // The modulo keeps short lists in range: two points give p2 = p0 and one point gives three
    // equal corners. Such a triangle has no area and counts as turned away.
    const ZcPoint3D& p0 = n ? points[0] : origin;
    const ZcPoint3D& p1 = n ? points[1 % n] : origin;
    const ZcPoint3D& p2 = n ? points[2 % n] : origin;
    // Codes outside the table are worked out from the geometry rather than read past it.
    if (face < 0 || face > 5) return ShadeTriangle(p0, p1, p2, 0, 0);
    return ShadeTriangle(p0, p1, p2, -1, 0) == -1 ? -1 : faceShades_[face];
}

// Tests the local xy plane. With an identity projection, (1,0,0), (0,0,0), (0,1,0) give the normal
// (0,0,-1), which faces the viewer. Running out of memory also yields -1, so it reads as turned
// away.
int32_t ZcRenderDriverBase::ShadeLocalPlane(int32_t face) {
    ZcPoint3DList plane;
    if (plane.Add({1, 0, 0}) != ZC_OK || plane.Add({0, 0, 0}) != ZC_OK || plane.Add({0, 1, 0}) != ZC_OK) {
        SetError(ZC_E_NOMEMORY);
        return -1;
    }
    return ShadePolygon(plane, face);
}

int32_t ZcRenderDriverBase::FillPolygon3D(const ZcPoint3DList& points, const ZcBrush& brush, const ZcPen& pen,
                                          int32_t shade) {
    ZcPointFList scratch;
    return DrawPolygon3D(points, brush, pen, shade, scratch);
}

int32_t ZcRenderDriverBase::FillFace3D(const ZcPoint3DList& points, const ZcBrush& brush, const ZcPen& pen,
                                       int32_t face) {
    const int32_t shade = ShadePolygon(points, face);
    ZcPointFList scratch;
    return DrawPolygon3D(points, brush, pen, shade, scratch);
}

int32_t ZcRenderDriverBase::DrawBox(const ZcBox3D& box, const ZcBrush& brush, const ZcPen& pen) {
    // Scales first, then shifts, so local 0 lands on p1 and local 1 on p2: with x from 2 to 5, 1
    // becomes 3 and then 5.
    const ZcTransform3D m = ZcTransform3D::Translation(box.p1) * ZcTransform3D::Scaling(box.p2 - box.p1);
    if (PushTransform(m, ZcFaceMinusX) != ZC_OK) return 0;
    const int32_t result = DrawUnitBox(brush, pen);
    PopTransform();
    return result;
}

int32_t ZcRenderDriverBase::DrawWedge(const ZcArcF& arc, float depth, const ZcBrush& brush, const ZcPen& pen,
                                      float ratio, int32_t stepHint, int32_t startFace, int32_t endFace,
                                      int32_t edges) {
    const float rx = arc.radii.x;
    const float ry = arc.radii.y;
    const int32_t step = ZcArcSegmentCount(rx > ry ? rx : ry, stepHint);
    float a = arc.start;
    float w = arc.sweep;
    ZcTransform3D m = ZcTransform3D::Translation({arc.centre.x, arc.centre.y, 0});
    if (ratio < 0.0f) {
        // Turned over about x: the local z 0 face lies at the depth, y mirrored.
        m = m * ZcTransform3D::Translation({0, 0, depth}) * ZcTransform3D::RotationX(180.0f);
        a = -a;
        w = -w;
    }
    // The unit wedge takes only a positive sweep. Start 30 with sweep -90 becomes start -60 with
    // sweep 90; the start is now the other end, so the end faces trade places.
    if (w < 0.0f) {
        a += w;
        w = -w;
        const int32_t s = startFace;
        startFace = endFace;
        endFace = s;
    }
    // A full turn has no cut ends, so neither end face is drawn.
    if (w >= 360.0f) {
        w = 360.0f;
        startFace = endFace = 0;
    }
    a = ZcNormalizeDegrees(a);
    // The turn to the start angle acts on the unit circle before the radii stretch it. In the
    // other order, unequal radii would give a tilted ellipse.
    m = m * ZcTransform3D::Scaling({rx, ry, depth}) * ZcTransform3D::RotationZ(-a);
    if (PushTransform(m, ZcFaceFromGeometry) != ZC_OK) return 0;
    const int32_t result =
        DrawUnitWedge(brush, pen, w, ratio < 0.0f ? -ratio : ratio, step, startFace, endFace, edges);
    PopTransform();
    return result;
}

int32_t ZcRenderDriverBase::DrawRibbon(const ZcPath& path, float depth, const ZcPen& pen,
                                       const ZcPen& edgePen) {
    const ZcBrush fill(pen.color);
    if (pen.width > 0.0f) {
        ZcPath outline;
        ZcPenStroker stroker(this);
        if (!stroker.StrokePolylines(&path, pen, 0, outline, 0)) return 0;
        return DrawExtrudedPath(outline, depth, fill, edgePen, -1) ? 1 : 0;
    }
    int32_t result = -1;
    // Starting at 1 makes a path of fewer than two points succeed with nothing drawn, without
    // computing Count() - 1 on an unsigned zero.
    for (uint32_t i = 1; i < path.Count() && result != 0; ++i) {
        const ZcPointF& p = path[i - 1];
        const ZcPointF& q = path[i];
        ZcPoint3DList quad;
        if (quad.Add({p.x, p.y, 0}) != ZC_OK || quad.Add({p.x, p.y, depth}) != ZC_OK ||
            quad.Add({q.x, q.y, depth}) != ZC_OK || quad.Add({q.x, q.y, 0}) != ZC_OK) {
            SetError(ZC_E_NOMEMORY);
            return 0;
        }
        result &= FillFace3D(quad, fill, edgePen, ZcFaceFromGeometry);
    }
    return result;
}

// The initializers save the view's state before the body replaces it, and the old flag is kept so
// that scopes can nest. A frame pushed inside must be popped inside: a later pop would bring the
// flat transforms back.
ZcRenderDriverBase::FlatOutlineScope::FlatOutlineScope(ZcRenderDriverBase& d)
    : d_(d),
      orientation_(d.View().OrientationTransform()),
      projection_(d.View().ProjectionTransform()),
      full_(d.View().FullTransform()),
      is3D_(d.View().is3D),
      flat_(d.flatOutline_) {
    ZcView3D& v = d.View();
    d.flatOutline_ = 1;
    v.SetOrientationTransform(d.identity_);
    v.SetProjectionTransform(d.identity_);
    v.SetFullTransform(v.DeviceTransform());
    // The frames of the text are then drawn through the full transform, bands included.
    v.is3D = -1;
}

ZcRenderDriverBase::FlatOutlineScope::~FlatOutlineScope() {
    ZcView3D& v = d_.View();
    v.SetOrientationTransform(orientation_);
    v.SetProjectionTransform(projection_);
    v.SetFullTransform(full_);
    v.is3D = is3D_;
    d_.flatOutline_ = flat_;
}

// Saves both the flag and the shade, so an inner scope hands the outer one's edge light back when
// it ends.
ZcRenderDriverBase::EdgeScope::EdgeScope(ZcRenderDriverBase& d, int32_t shade)
    : d_(d), on_(d.edgeOverride_), shade_(d.edgeShade_) {
    d.edgeOverride_ = 1;
    d.edgeShade_ = shade;
}

ZcRenderDriverBase::EdgeScope::~EdgeScope() {
    d_.edgeOverride_ = on_;
    d_.edgeShade_ = shade_;
}
