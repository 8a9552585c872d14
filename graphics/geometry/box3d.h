// 3D boxes of two corners (float, plot space).
#pragma once

#include "graphics/geometry/point3d.h"
#include "graphics/geometry/rect.h"
#include "support/constants.h"

struct ZcBox3D {
    ZcPoint3D p1;
    ZcPoint3D p2;

    constexpr ZcBox3D() = default;
    constexpr ZcBox3D(const ZcPoint3D& a, const ZcPoint3D& b) : p1(a), p2(b) {}

    // Works in place and returns the same box, so calls can be chained.
    ZcBox3D& Normalize();
    // Drops z and keeps the corners as they stand: a box not normalized first can give a rectangle
    // with p1 beyond p2.
    ZcRectF GetRectF() const { return {{p1.x, p1.y}, {p2.x, p2.y}}; }

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};

static_assert(sizeof(ZcBox3D) == 24);
