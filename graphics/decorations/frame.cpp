/*
 * Draws a border as one or three bands, working inward from the edge of a rectangle, and tells how
 * much room they take. Draw converts the rectangle to device units and passes it to DrawBand,
 * which shrinks it, so each band starts where the last one ended and the order of calls sets the
 * order of colours. GetInsets does not draw but counts line widths by style, so a change to the
 * bands in Draw must be matched in WidthsOfStyle. The width is held and stored in twips but
 * exported in points.
 */
#include "graphics/decorations/frame.h"

#include "framework/app/units.h"
#include "graphics/decorations/decoration_p.h"
#include "graphics/geometry/store.h"
#include "support/sat_math.h"

namespace {
// ReadBody ignores the version it is given, so a change to the stored fields needs a higher number
// here and a branch there.
constexpr int32_t kFrameVersion = 1;

// The two axes are converted separately because their resolutions may differ.
ZcPoint LineWidth(const ZcFrame& f, ZcGraphicsDriver& direct) {
    const ZcPoint res = direct.GetResolution();
    return {ZcDeviceLength(f.width, res.x), ZcDeviceLength(f.width, res.y)};
}

// Line widths taken on each side; a style only a stored form can give is drawn and counted as style 2.
int32_t WidthsOfStyle(int32_t style) {
    switch (style) {
        case ZcFrameNone:
            return 0;
        case ZcFrameSingle:
            return 1;
        case ZcFrameThickInside:
        case ZcFrameThickOutside:
            return 4;
        default:
            return 3;
    }
}
}  // namespace

void ZcFrame::Set(int32_t frameStyle, const ZcColor& first, const ZcColor& second, float twips) {
    style = frameStyle;
    color = first;
    secondColor = second;
    width = twips;
}

void ZcFrame::GetExported(ZcChFrame* out) const {
    out->style = style;
    color.GetExported(&out->color);
    secondColor.GetExported(&out->secondColor);
    out->width = static_cast<float>(ZcUnits::FromTwips(width, ZcLengthPoint));
}

void ZcFrame::SetExported(const ZcChFrame& in) {
    style = (in.style < ZcFrameNone || in.style > ZcFrameThickOutside) ? ZcFrameNone : in.style;
    color.SetExported(in.color);
    secondColor.SetExported(in.secondColor);
    width = static_cast<float>(ZcUnits::ToTwips(in.width, ZcLengthPoint));
}

ZcRect ZcFrame::GetInsets(ZcGraphicsDriver& driver) const {
    if (style == ZcFrameNone) return {};
    const ZcPoint w = LineWidth(*this, *driver.GetDirectDriver());
    const int64_t n = WidthsOfStyle(style);
    const ZcPoint room{ZcSat32(w.x * n), ZcSat32(w.y * n)};
    return {room, room};
}

int32_t ZcFrame::DrawBand(ZcGraphicsDriver& direct, ZcRect& r, const ZcColor& bandColor, const ZcPoint& t) {
    const int32_t x1 = r.p1.x, y1 = r.p1.y, x2 = r.p2.x, y2 = r.p2.y;
    const int64_t tx = t.x, ty = t.y;
    // Both edges belong to the band, hence the 1. With x from 10 to 50 and a thickness of 3, the
    // strips cover 10 to 12 and 48 to 50, and r goes on as 13 to 47.
    const int32_t ix1 = ZcSatAdd(x1, tx - 1), iy1 = ZcSatAdd(y1, ty - 1);
    const int32_t ix2 = ZcSatAdd(x2, 1 - tx), iy2 = ZcSatAdd(y2, 1 - ty);
    const ZcBrush brush(bandColor);
    // The strips overlap at the corners, which is harmless in a single solid colour; the first
    // failure skips the rest.
    const bool drawn = ZcFillDeviceRect(direct, {{x1, y1}, {ix1, y2}}, brush) &&
                       ZcFillDeviceRect(direct, {{ix2, y1}, {x2, y2}}, brush) &&
                       ZcFillDeviceRect(direct, {{x1, y1}, {x2, iy1}}, brush) &&
                       ZcFillDeviceRect(direct, {{x1, iy2}, {x2, y2}}, brush);
    r = {ZcSatAdd(r.p1, t), ZcSatSub(r.p2, t)};
    return drawn ? -1 : 0;
}

int32_t ZcFrame::Draw(ZcGraphicsDriver& driver, const ZcRect& rect) const {
    if (style == ZcFrameNone) return ZC_OK;
    ZcGraphicsDriver& direct = *driver.GetDirectDriver();
    ZcRect r = driver.ToDeviceRect(rect);
    const ZcPoint w = LineWidth(*this, direct);
    const ZcPoint w2{ZcSat32(int64_t{w.x} * 2), ZcSat32(int64_t{w.y} * 2)};
    bool ok = DrawBand(direct, r, color, style == ZcFrameThickOutside ? w2 : w) != 0;
    // Style 4 with a 2-unit line and a left edge at 10 gives bands at 10 to 13, 14 to 15 and 16 to
    // 17: 8 units, the four line widths GetInsets reserves.
    if (ok && style > ZcFrameSingle) {
        ok = DrawBand(direct, r, secondColor, w) != 0 &&
             DrawBand(direct, r, color, style == ZcFrameThickInside ? w2 : w) != 0;
    }
    return ok ? ZC_OK : ZC_E_DEVICE;
}

int32_t ZcFrame::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) color.Read(ar);
    if (ar.IsHealthy()) secondColor.Read(ar);
    ZcReadField(ar, width);
    // Unlike SetExported, this does not check the range: a stored 7 stays 7 and is drawn as three
    // equal bands.
    ZcReadField16(ar, style);
    return ZcEndLevel(ar);
}

int32_t ZcFrame::WriteBody(ZcArchive& ar) const {
    color.Write(ar);
    secondColor.Write(ar);
    ar.Write4(width).WriteInt16(style);
    return ZcEndLevel(ar);
}

int32_t ZcFrame::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kFrameVersion, *this);
}
int32_t ZcFrame::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kFrameVersion, *this);
}
