#include "graphics/geometry/transform3d.h"

#include <cmath>

#include "support/constants.h"

namespace {

// The degree factor as stored; the sine and cosine are worked in extended precision.
constexpr long double kDegree = kZcRadiansPerDegree;

void CosSin(float degrees, float* c, float* s) {
    const long double r = static_cast<long double>(degrees) * kDegree;
    *c = static_cast<float>(std::cos(r));
    *s = static_cast<float>(std::sin(r));
}

}  // namespace

ZcTransform3D& ZcTransform3D::SetIdentity() {
    return *this = ZcTransform3D();
}

ZcTransform3D& ZcTransform3D::SetTranslation(const ZcPoint3D& t) {
    SetIdentity();
    m[0][3] = t.x;
    m[1][3] = t.y;
    m[2][3] = t.z;
    return *this;
}

ZcTransform3D& ZcTransform3D::SetScale(const ZcPoint3D& s) {
    SetIdentity();
    m[0][0] = s.x;
    m[1][1] = s.y;
    m[2][2] = s.z;
    return *this;
}

ZcTransform3D& ZcTransform3D::SetRotationX(float d) {
    float c, s;
    CosSin(d, &c, &s);
    SetIdentity();
    m[1][1] = c, m[1][2] = -s, m[2][1] = s, m[2][2] = c;
    return *this;
}

ZcTransform3D& ZcTransform3D::SetRotationY(float d) {
    float c, s;
    CosSin(d, &c, &s);
    SetIdentity();
    m[0][0] = c, m[0][2] = s, m[2][0] = -s, m[2][2] = c;
    return *this;
}

ZcTransform3D& ZcTransform3D::SetRotationZ(float d) {
    float c, s;
    CosSin(d, &c, &s);
    SetIdentity();
    m[0][0] = c, m[0][1] = s, m[1][0] = -s, m[1][1] = c;
    return *this;
}

// Column vectors, applied right to left: the eye's x and y and the front plane move to the origin, w
// becomes 1 + depth behind the front plane / the eye's distance (m[3][2]), so the divide by w keeps a
// point on the front plane as it is and shrinks deeper ones toward the eye's x and y, which move back.
ZcTransform3D& ZcTransform3D::SetPerspective(const ZcPoint3D& eye, float front) {
    ZcTransform3D p;
    p.m[3][2] = 1.0f / eye.z;
    return *this = Translation({eye.x, eye.y, 0.0f}) * p * Translation({-eye.x, -eye.y, -front});
}

ZcTransform3D& ZcTransform3D::SetRectMapping(const ZcRectF& from, const ZcRectF& to) {
    const ZcPointF sa = from.p2 - from.p1;
    const ZcPointF sb = to.p2 - to.p1;
    return *this = Translation({to.p1.x, to.p1.y, 0.0f}) * Scaling({sb.x / sa.x, sb.y / sa.y, 1.0f}) *
                   Translation({-from.p1.x, -from.p1.y, 0.0f});
}

ZcTransform3D& ZcTransform3D::SetPlaneOrientation(const ZcPoint3D& origin, int32_t a, int32_t b,
                                                  int32_t* face, int32_t flip) {
    ZcTransform3D r;
    if (b == 0 && a == 2)
        r = RotationZ(flip ? -90.0f : 90.0f);
    else if (b == 2)
        r = a == 0 ? RotationX(90.0f) : RotationY(90.0f);
    switch (a) {
        case 0:
            *face = b == 1 ? 2 : 4;
            break;
        case 1:
            r *= RotationZ(-90.0f);
            *face = b == 0 ? 2 : 0;
            break;
        case 2:
            r *= RotationY(flip ? -90.0f : 90.0f);
            *face = b == 0 ? 4 : (flip ? 3 : 0);
            break;
        default:
            break;
    }
    return *this = Translation(origin) * r;
}

ZcTransform3D& ZcTransform3D::SetFaceOrientation(const ZcPoint3D& origin, int32_t face) {
    ZcTransform3D r;
    switch (face) {
        case 0:
            r = RotationY(90.0f);
            break;
        case 1:
            r = RotationX(-90.0f);
            break;
        case 3:
            r = RotationY(-90.0f);
            break;
        case 4:
            r = RotationX(90.0f);
            break;
        case 5:
            r = RotationY(180.0f);
            break;
        default:
            break;
    }
    return *this = Translation(origin) * r;
}

ZcTransform3D& ZcTransform3D::operator*=(const ZcTransform3D& other) {
    const ZcTransform3D a = *this;
    const ZcTransform3D& b = &other == this ? a : other;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] =
                a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c] + a.m[r][3] * b.m[3][c];
    return *this;
}
