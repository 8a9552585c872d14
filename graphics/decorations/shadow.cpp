/*
 * Draws a part's drop shadow as two filled strips along the edges of a rectangle that holds both
 * part and shadow. The offset is kept in twips and turned into device steps on each use, so
 * GetInsets, which tells how much room to leave, and Draw, which fills that room, agree for the
 * same driver. The rest converts to and from the exported record, which uses points, and stores
 * the shadow under a version number.
 */
#include "graphics/decorations/shadow.h"

#include <algorithm>

#include "framework/app/units.h"
#include "graphics/decorations/decoration_p.h"
#include "graphics/geometry/store.h"
#include "support/sat_math.h"

namespace {
// Handed to both Read and Write. ReadBody ignores its schema argument, so a change of field order
// or width needs a new number and a branch there.
constexpr int32_t kShadowVersion = 1;

// dx and dy are used as plain lengths; the direction comes from the sign of offset.x and from
// towardLowY.
struct ShadowSteps {
    int32_t dx = 0;
    int32_t dy = 0;
    bool towardLowY = false;  // the shadow moves toward low device y
};

ShadowSteps StepsOf(const ZcShadow& s, ZcGraphicsDriver& direct) {
    const ZcPoint res = direct.GetResolution();
    ShadowSteps out;
    out.dx = ZcDeviceLength(s.offset.x, res.x);
    out.dy = ZcDeviceLength(s.offset.y, res.y);
    // Positive offsets move the shadow down the picture, whichever way device y grows.
    out.towardLowY = direct.IsYDown() ? s.offset.y < 0.0f : s.offset.y > 0.0f;
    return out;
}
}  // namespace

void ZcShadow::Set(int32_t shadowStyle, const ZcBrush& shadowBrush, const ZcPoint& twips) {
    style = shadowStyle;
    brush = shadowBrush;
    offset = twips.ToPointF();
}

// Twips become points at 20 to the point: the default offset of 100 is exported as 5.
void ZcShadow::GetExported(ZcChShadow* out) const {
    out->style = style;
    brush.GetExported(&out->brush);
    float points[2];
    offset.FromTwips(points, ZcLengthPoint);
    out->offsetX = points[0];
    out->offsetY = points[1];
}

void ZcShadow::SetExported(const ZcChShadow& in) {
    // An unknown style turns the shadow off instead of failing.
    style = (in.style < ZcShadowNone || in.style > ZcShadowDrawn) ? ZcShadowNone : in.style;
    brush.SetExported(in.brush);
    const float points[2] = {in.offsetX, in.offsetY};
    offset.ToTwips(points, ZcLengthPoint);
}

// On each axis only the side the shadow falls on gets room.
ZcRect ZcShadow::GetInsets(ZcGraphicsDriver& driver) const {
    ZcRect insets;
    if (style == ZcShadowNone) return insets;
    const ShadowSteps d = StepsOf(*this, *driver.GetDirectDriver());
    (offset.x < 0.0f ? insets.p1.x : insets.p2.x) = d.dx;
    (d.towardLowY ? insets.p1.y : insets.p2.y) = d.dy;
    return insets;
}

int32_t ZcShadow::Draw(ZcGraphicsDriver& driver, const ZcRect& rect) const {
    if (style == ZcShadowNone) return ZC_OK;
    ZcGraphicsDriver& direct = *driver.GetDirectDriver();
    const ZcRect whole = driver.ToDeviceRect(rect);
    const ShadowSteps d = StepsOf(*this, direct);
    const int32_t x1 = whole.p1.x, y1 = whole.p1.y, x2 = whole.p2.x, y2 = whole.p2.y;
    ZcRect r = whole;  // the strip along the x axis
    ZcRect s = whole;  // the strip along the y axis
    if (offset.x > 0.0f) {
        r.p1.x = ZcSatAdd(x1, d.dx);
        s.p1.x = std::max(ZcSatAdd(x2, -d.dx), r.p1.x);
    } else {
        r.p2.x = ZcSatAdd(x2, -d.dx);
        s.p2.x = std::min(ZcSatAdd(x1, d.dx), r.p2.x);
    }
    if (d.towardLowY) {
        r.p2.y = std::min(ZcSatAdd(y1, d.dy), ZcSatAdd(y2, -d.dy));
        s.p2.y = ZcSatAdd(y2, -d.dy);
    } else {
        // The max matters when the rectangle is thinner than two steps: with a height of 10 and a
        // step of 7 the strip starts at 7, not 3, and so stays inside the shifted shadow.
        r.p1.y = std::max(ZcSatAdd(y2, -d.dy), ZcSatAdd(y1, d.dy));
        s.p1.y = ZcSatAdd(y1, d.dy);
    }
    if (!ZcFillDeviceRect(direct, r, brush) || !ZcFillDeviceRect(direct, s, brush)) return ZC_E_DEVICE;
    return ZC_OK;
}

// Reads in the order WriteBody writes: brush, x, y, then the style in 16 bits.
int32_t ZcShadow::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) brush.Read(ar);
    ZcReadField(ar, offset.x);
    ZcReadField(ar, offset.y);
    ZcReadField16(ar, style);
    return ZcEndLevel(ar);
}

int32_t ZcShadow::WriteBody(ZcArchive& ar) const {
    brush.Write(ar);
    offset.WriteBody(ar);
    ar.WriteInt16(style);
    return ZcEndLevel(ar);
}

int32_t ZcShadow::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kShadowVersion, *this);
}
int32_t ZcShadow::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kShadowVersion, *this);
}
