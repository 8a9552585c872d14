#include "graphics/geometry/arc.h"

#include <cmath>

#include "graphics/geometry/angle.h"
#include "graphics/geometry/store.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZcPointF* ZcEllipseF::PointAt(float a, ZcPointF* out) const {
    *out = {centre.x + radii.x * ZcCosDeg(a), centre.y + radii.y * ZcSinDeg(a)};
    return out;
}

// The drivers' arc kinds (ZcArcKind of the display driver) that the point walk tells apart.
constexpr int32_t kChordKind = 0;
constexpr int32_t kPieKind = 2;
constexpr float kMaxArcSteps = 1 << 16;

int32_t ZcEllipseF::AppendPoints(ZcPointFList& list, int32_t step) const {
    const int32_t s = ZcArcSegmentCount(std::fmax(radii.x, radii.y), step);
    return ZcArcF(*this, 0.0f, static_cast<float>(360 - s)).AppendPoints(kChordKind, list, s);
}

int32_t ZcArcF::AppendPoints(int32_t kind, ZcPointFList& list, int32_t step) const {
    float from = start;
    float span = sweep;
    if (std::signbit(span) && span != 0.0f) {
        from = start + sweep;
        span = -sweep;
    }
    const int32_t s = ZcArcSegmentCount(std::fmax(radii.x, radii.y), step);
    // A step below 1 would never reach the sweep, and a non-finite sweep never ends; both give one point.
    const bool endless = s < 1 || !std::isfinite(span);
    // A sweep of many thousand turns is no outline anyone draws: refused before it fills memory.
    if (!endless && span / static_cast<float>(s) > kMaxArcSteps) return ZcError(ZC_E_RANGE);
    for (int64_t a = 0;; a += s) {
        const float fa = static_cast<float>(a);
        const float at = from + (fa < span ? fa : span);
        ZcPointF p;
        const int32_t st = list.Append(*PointAt(at, &p));
        if (st != ZC_OK) return st;
        if (endless || fa >= span) break;
    }
    if (kind == kPieKind) return list.Append(centre);
    return ZC_OK;
}

int32_t ZcEllipseF::ReadBody(ZcArchive& ar, int32_t) {
    return ZcReadParts(ar, centre, radii);
}

int32_t ZcEllipseF::WriteBody(ZcArchive& ar) const {
    return ZcWriteParts(ar, centre, radii);
}

int32_t ZcArcF::ReadBody(ZcArchive& ar, int32_t schema) {
    ZcReadField(ar, start);
    ZcReadField(ar, sweep);
    return ZcEllipseF::ReadBody(ar, schema);
}

int32_t ZcArcF::WriteBody(ZcArchive& ar) const {
    ar.Write4(start).Write4(sweep);
    return ZcEllipseF::WriteBody(ar);
}
