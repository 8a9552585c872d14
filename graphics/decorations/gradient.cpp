#include "graphics/decorations/gradient.h"

#include <algorithm>

#include "graphics/decorations/decoration_p.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/store.h"
#include "support/sat_math.h"

namespace {
constexpr int32_t kGradientVersion = 1;

// Bands along one axis: band i covers from its start to the far edge and the next band overdraws it.
// An extent of 0 has no bands to divide into: the one row or column gets the first colour.
int32_t DrawBands(const ZcGradient& g, ZcGraphicsDriver& direct, const ZcRect& r, bool alongY,
                  int32_t forward) {
    const int64_t extent =
        alongY ? static_cast<int64_t>(r.p2.y) - r.p1.y : static_cast<int64_t>(r.p2.x) - r.p1.x;
    const int64_t n = std::min<int64_t>(extent, ZcGradient::kMaxBands);
    if (n <= 0) return ZcFillDeviceRect(direct, r, ZcBrush(g.firstColor)) ? ZC_OK : ZC_E_DEVICE;
    const int64_t h = n / 2;
    for (int64_t i = 0; i <= n; ++i) {
        ZcRect band = r;
        int32_t& start = alongY ? band.p1.y : band.p1.x;
        start = ZcSat32(start + (extent * i + h) / n);  // never beyond the far edge
        const ZcColor c = g.GetBandColor(forward, static_cast<uint32_t>(i), static_cast<uint32_t>(n));
        if (!ZcFillDeviceRect(direct, band, ZcBrush(c))) return ZC_E_DEVICE;
    }
    return ZC_OK;
}

// Nested rectangles or ellipses shrinking from the edge toward the inner box of half the size.
int32_t DrawNested(const ZcGradient& g, ZcGraphicsDriver& direct, const ZcRect& r) {
    // In 64 bits: the corners may lie anywhere in the int32 range.
    const int64_t cx = (int64_t{r.p1.x} + r.p2.x) / 2, cy = (int64_t{r.p1.y} + r.p2.y) / 2;
    const int64_t qx = (int64_t{r.p2.x} - r.p1.x) / 4, qy = (int64_t{r.p2.y} - r.p1.y) / 4;
    const int64_t sx = std::min(cx - qx - r.p1.x, r.p2.x - (cx + qx));
    const int64_t sy = std::min(cy - qy - r.p1.y, r.p2.y - (cy + qy));
    const uint32_t n = static_cast<uint32_t>(std::clamp<int64_t>(std::min(sx, sy), 0, ZcGradient::kMaxBands));
    const uint32_t h = n / 2;
    if (!ZcFillDeviceRect(direct, r, ZcBrush(g.secondColor))) return ZC_E_DEVICE;
    if (h == 0) return ZC_OK;
    for (uint32_t k = n; k-- > 0;) {
        const ZcBrush brush(g.GetBandColor(-1, k, n - 1));
        const int64_t ex = qx + (sx * k + h) / n, ey = qy + (sy * k + h) / n;
        const ZcRect shape{{ZcSat32(cx - ex), ZcSat32(cy - ey)}, {ZcSat32(cx + ex), ZcSat32(cy + ey)}};
        const ZcEllipseF ellipse({static_cast<float>(cx), static_cast<float>(cy)},
                                 {static_cast<float>(ex), static_cast<float>(ey)});
        const bool drawn = g.style == ZcGradientRectangles
                               ? ZcFillDeviceRect(direct, shape, brush)
                               : direct.DrawEllipse(ellipse, brush, ZcDefaultPen) != 0;
        if (!drawn) return ZC_E_DEVICE;
    }
    return ZC_OK;
}
}  // namespace

void ZcGradient::Set(int32_t gradientStyle, const ZcColor& first, const ZcColor& second) {
    style = gradientStyle;
    firstColor = first;
    secondColor = second;
}

void ZcGradient::GetExported(ZcChGradient* out) const {
    out->style = style;
    firstColor.GetExported(&out->firstColor);
    secondColor.GetExported(&out->secondColor);
}

void ZcGradient::SetExported(const ZcChGradient& in) {
    style = (in.style < ZcGradientDown || in.style > ZcGradientEllipses) ? ZcGradientDown : in.style;
    firstColor.SetExported(in.firstColor);
    secondColor.SetExported(in.secondColor);
}

ZcColor ZcGradient::GetBandColor(int32_t forward, uint32_t i, uint32_t n) const {
    return ZcColor::Blend(firstColor, secondColor, forward ? i : n - i, n);
}

int32_t ZcGradient::Draw(ZcGraphicsDriver& driver, const ZcRect& rect) const {
    ZcGraphicsDriver& direct = *driver.GetDirectDriver();
    const ZcRect r = driver.ToDeviceRect(rect);
    switch (style) {
        // On a y-up device the steps run backward so that the first colour is still at the top.
        case ZcGradientDown:
            return DrawBands(*this, direct, r, true, direct.IsYDown());
        case ZcGradientAcross:
            return DrawBands(*this, direct, r, false, -1);
        case ZcGradientRectangles:
        case ZcGradientEllipses:
            return DrawNested(*this, direct, r);
        default:
            return ZC_OK;
    }
}

int32_t ZcGradient::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) firstColor.Read(ar);
    if (ar.IsHealthy()) secondColor.Read(ar);
    ZcReadField16(ar, style);
    return ZcEndLevel(ar);
}

int32_t ZcGradient::WriteBody(ZcArchive& ar) const {
    firstColor.Write(ar);
    secondColor.Write(ar);
    ar.WriteInt16(style);
    return ZcEndLevel(ar);
}

int32_t ZcGradient::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kGradientVersion, *this);
}
int32_t ZcGradient::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kGradientVersion, *this);
}
