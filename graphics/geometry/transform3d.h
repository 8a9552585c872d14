// ZcTransform3D: a 4x4 float matrix m[row][column] acting on column vectors (x, y, z, 1); a product A*B
// applies B first. Every Set operation overwrites the whole matrix and answers this.
#pragma once

#include "graphics/geometry/box3d.h"

struct ZcTransform3D {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    ZcTransform3D& SetIdentity();
    ZcTransform3D& SetTranslation(const ZcPoint3D& t);
    ZcTransform3D& SetScale(const ZcPoint3D& s);
    // Degrees; x and y turn counter-clockwise seen from the positive axis, z the other way.
    ZcTransform3D& SetRotationX(float degrees);
    ZcTransform3D& SetRotationY(float degrees);
    ZcTransform3D& SetRotationZ(float degrees);
    // Points on the plane z = front keep x and y; farther ones shrink toward (eye.x, eye.y).
    ZcTransform3D& SetPerspective(const ZcPoint3D& eye, float front);
    // x and y of `from`'s corners onto `to`'s corners; z unchanged.
    ZcTransform3D& SetRectMapping(const ZcRectF& from, const ZcRectF& to);
    // Turns the local drawing plane onto the plane of world axes a and b (0 x, 1 y, 2 z) at origin; writes
    // the face code that the plane's front shows.
    ZcTransform3D& SetPlaneOrientation(const ZcPoint3D& origin, int32_t a, int32_t b, int32_t* face,
                                       int32_t flip);
    // Turns the local plane's front toward the face's normal (face codes 0-5) at origin.
    ZcTransform3D& SetFaceOrientation(const ZcPoint3D& origin, int32_t face);

    ZcTransform3D& operator*=(const ZcTransform3D& b);
    ZcTransform3D operator*(const ZcTransform3D& b) const {
        ZcTransform3D r = *this;
        return r *= b;
    }

    // w from the fourth row; a w of 0 or less (behind the eye, or not a number) counts as 1.
    ZcPoint3D TransformPoint(const ZcPoint3D& p) const {
        const float w0 = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
        const float w = w0 > 0.0f ? w0 : 1.0f;
        return {(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w,
                (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w,
                (m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]) / w};
    }
    ZcPoint3D TransformPointF(const ZcPointF& p) const { return TransformPoint(ZcPoint3D(p.x, p.y, 0.0f)); }
    ZcBox3D TransformBox(const ZcBox3D& b) const { return {TransformPoint(b.p1), TransformPoint(b.p2)}; }

    static ZcTransform3D Translation(const ZcPoint3D& t) { return ZcTransform3D().SetTranslation(t); }
    static ZcTransform3D Scaling(const ZcPoint3D& s) { return ZcTransform3D().SetScale(s); }
    static ZcTransform3D RotationX(float d) { return ZcTransform3D().SetRotationX(d); }
    static ZcTransform3D RotationY(float d) { return ZcTransform3D().SetRotationY(d); }
    static ZcTransform3D RotationZ(float d) { return ZcTransform3D().SetRotationZ(d); }
};

static_assert(sizeof(ZcTransform3D) == 64);
