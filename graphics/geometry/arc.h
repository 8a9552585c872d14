// Float ellipses and arcs, turned into point lists for the drivers.
#pragma once

#include "graphics/geometry/point_list.h"
#include "support/constants.h"

// Kinds of arc: the closing of its points, and of the drivers' DrawArc.
enum ZcArcKind : int32_t { ZcArcChord = 0, ZcArcOpen = 1, ZcArcPie = 2 };

struct ZcEllipseF {
    ZcPointF centre;
    ZcPointF radii;

    constexpr ZcEllipseF() = default;
    constexpr ZcEllipseF(const ZcPointF& c, const ZcPointF& r) : centre(c), radii(r) {}

    ZcPointF* PointAt(float degrees, ZcPointF* out) const;
    // The whole ellipse; the last point does not repeat the first.
    [[nodiscard]] int32_t AppendPoints(ZcPointFList& list, int32_t step) const;

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};

struct ZcArcF : ZcEllipseF {
    float start = 0.0f;
    float sweep = 360.0f;

    constexpr ZcArcF() = default;
    constexpr ZcArcF(const ZcEllipseF& e, float s, float w) : ZcEllipseF(e), start(s), sweep(w) {}

    // The kind is that of the drivers' arc operation (ZcArcKind: 0 chord, 1 open arc, 2 pie); a pie also
    // gets the centre after the arc points.
    [[nodiscard]] int32_t AppendPoints(int32_t kind, ZcPointFList& list, int32_t step) const;

    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};
