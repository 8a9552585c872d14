#include "graphics/render/view3d.h"

#include <cmath>

#include "graphics/geometry/store.h"
#include "support/constants.h"

namespace {
constexpr int32_t kViewVersion = 1;
constexpr float kTwip = 1.0f / float(kZcTwipsPerInch);  // an inch in twips, inverted
}  // namespace

void ZcViewParams3D::Init(int32_t m, float rot, float elev, const ZcPoint3D& persp, float dist) {
    mode = m;
    rotation = rot;
    elevation = elev;
    perspective = persp;
    distance = dist;
}

int32_t ZcViewParams3D::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField16(ar, mode);
    ZcReadField(ar, rotation);
    ZcReadField(ar, elevation);
    if (ar.IsHealthy()) perspective.Read(ar);
    ZcReadField(ar, distance);
    return ZcEndLevel(ar);
}

int32_t ZcViewParams3D::WriteBody(ZcArchive& ar) const {
    ar.WriteInt16(mode).Write4(rotation).Write4(elevation);
    perspective.Write(ar);
    ar.Write4(distance);
    return ZcEndLevel(ar);
}

int32_t ZcViewParams3D::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kViewVersion, *this);
}
int32_t ZcViewParams3D::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kViewVersion, *this);
}

void ZcView3D::Orient() {
    ZcTransform3D& t0 = t_[0];
    switch (mode) {
        case ZcViewFlat:
            t0.SetIdentity();
            break;
        case ZcViewOblique: {
            // The front face stays as drawn (x and y keep unit scale) and depth only shears it: z moves
            // points up by the elevation and across by the rotation, and y and x add nothing to depth.
            ZcTransform3D rx = ZcTransform3D::RotationX(-elevation);
            rx.m[1][1] = 1.0f;
            rx.m[2][1] = 0.0f;
            ZcTransform3D ry = ZcTransform3D::RotationY(rotation);
            ry.m[0][0] = 1.0f;
            ry.m[2][0] = 0.0f;
            t0 = rx * ry;
            break;
        }
        case ZcViewPlan:
            t0.SetRotationX(-90.0f);
            break;
        default:
            // Turn about the vertical axis first, then tilt: the elevation is then seen from the turned
            // view, as a user turning the plot and raising the eye expects.
            t0 = ZcTransform3D::RotationX(-elevation) * ZcTransform3D::RotationY(-rotation);
            break;
    }
}

void ZcView3D::BoundBox(const ZcTransform3D& t, const ZcBox3D& box, ZcBox3D& out) {
    for (int i = 0; i < 8; ++i) {
        const ZcPoint3D c((i & 1 ? box.p2 : box.p1).x, (i & 2 ? box.p2 : box.p1).y,
                          (i & 4 ? box.p2 : box.p1).z);
        const ZcPoint3D q = t.TransformPoint(c);
        if (i == 0) {
            out = ZcBox3D(q, q);
            continue;
        }
        out.p1 = {std::fmin(out.p1.x, q.x), std::fmin(out.p1.y, q.y), std::fmin(out.p1.z, q.z)};
        out.p2 = {std::fmax(out.p2.x, q.x), std::fmax(out.p2.y, q.y), std::fmax(out.p2.z, q.z)};
    }
}

void ZcView3D::PrepareBoxes(float s, const ZcBox3D* margins, ZcBox3D& box, ZcBox3D& outer) const {
    box.p1 = box.p1 * s;
    box.p2 = box.p2 * s;
    outer = box;
    if (margins) {
        outer.p1 = box.p1 - margins->p1;
        outer.p2 = box.p2 + margins->p2;
    }
    const ZcPoint3D c = (outer.p1 + outer.p2) * -0.5f;
    outer.p1 += c;
    outer.p2 += c;
    box.p1 += c;
    box.p2 += c;
}

float ZcView3D::Project(const ZcPointF& a, const ZcBox3D& box) {
    ZcBox3D q;
    BoundBox(t_[0], box, q);
    if (mode == ZcViewPerspective) {
        // Distances are in box depths, so a view looks the same at any box size: the eye stands depthRef
        // in front of the box's front face, at the perspective point's fractions across the box.
        const float d = distance != 0.0f ? distance : perspective.z;
        depthRef = (q.p2.z - q.p1.z) * d;
        eye = {q.p1.x + (q.p2.x - q.p1.x) * perspective.x, q.p1.y + (q.p2.y - q.p1.y) * perspective.y,
               q.p1.z - depthRef};
        t_[1].SetPerspective({eye.x, eye.y, depthRef}, q.p1.z);
        t_[2] = t_[1] * t_[0];
        BoundBox(t_[2], box, q);
    } else {
        t_[1].SetIdentity();
        t_[2] = t_[0];
        depthRef = -q.p1.z;
    }
    projected = ZcRectF({q.p1.x, q.p1.y}, {q.p2.x, q.p2.y});
    // Widen the projection to the target's aspect, so one scale fits both ways and nothing is stretched.
    const float w = projected.p2.x - projected.p1.x;
    const float h = projected.p2.y - projected.p1.y;
    if (a.y * w < a.x * h) {
        const float t = 0.5f * (a.x / a.y * h - w);
        projected.p1.x -= t;
        projected.p2.x += t;
    } else {
        const float t = 0.5f * (a.y / a.x * w - h);
        projected.p1.y -= t;
        projected.p2.y += t;
    }
    return a.x / (projected.p2.x - projected.p1.x);
}

int32_t ZcView3D::SetUp(const ZcPointF& a, float minSize, const ZcBox3D* margins, ZcBox3D& box,
                        ZcBox3D& outer) {
    Orient();
    PrepareBoxes(1.0f, nullptr, box, outer);
    const float first = Project(a, outer);
    // A target of no size, or a box that gives no finite scale, keeps the box as it is.
    const bool fits = std::isfinite(first) && a.x > 0.0f && a.y > 0.0f;
    PrepareBoxes(fits ? first : 1.0f, nullptr, box, outer);

    // The margins (room for labels) keep their size while the box scales, so each round shrinks the box
    // by less; a scale near 1 means it has settled. A box that would fall below minSize keeps the
    // margin-free fit instead.
    const ZcBox3D savedBox = box;
    const ZcView3D saved = *this;
    int32_t result = 0;
    if (fits) {
        PrepareBoxes(1.0f, margins, box, outer);
        for (int32_t round = 0; round < kMaxFitRounds; ++round) {
            const float s = Project(a, outer);
            if (!std::isfinite(s)) break;
            PrepareBoxes(s, margins, box, outer);
            const ZcPoint3D side = box.p2 - box.p1;
            if (side.x < minSize || side.y < minSize || side.z < minSize) break;
            if (s > 0.99f) {
                result = -1;
                break;
            }
        }
    }
    if (result == 0) {
        box = savedBox;
        outer = savedBox;
        *this = saved;
    }
    Project(a, outer);
    return result;
}

int32_t ZcView3D::FitToTarget(const ZcRectF& target, float minSize, const ZcBox3D* margins, ZcBox3D& box,
                              ZcBox3D& outer) {
    const int32_t result = SetUp(target.p2 - target.p1, minSize, margins, box, outer);
    if (mode == ZcViewPerspective && distance != 0.0f)
        t_[0] =
            ZcTransform3D::Translation({0.0f, 0.0f, (perspective.z / distance - 1.0f) * depthRef}) * t_[0];
    t_[4].SetRectMapping(projected, target);
    t_[5] = t_[3] * t_[4];
    t_[2] = t_[1] * t_[0];
    t_[6] = t_[5] * t_[2];
    return result;
}

void ZcView3D::SetDeviceMapping(const ZcPointF& o, const ZcPointF& g, const ZcPointF& res,
                                int32_t recompose) {
    // Chart twips to device pixels: y is flipped, since twips grow upward and device rows downward.
    deviceScale = {res.x * kTwip, res.y * kTwip};
    t_[3] = ZcTransform3D::Translation({g.x, g.y, 0.0f}) *
            ZcTransform3D::Scaling({deviceScale.x, -deviceScale.y, 0.0f}) *
            ZcTransform3D::Translation({-o.x, -o.y, 0.0f});
    if (recompose) {
        t_[5] = t_[3] * t_[4];
        t_[6] = t_[5] * t_[2];
    }
}

float ZcView3D::DistanceTo(const ZcPoint3D& p) const {
    const ZcPoint3D q = t_[0].TransformPoint(p);
    if (mode == ZcViewPerspective) {
        const ZcPoint3D d = q - eye;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    return depthRef + q.z;
}
