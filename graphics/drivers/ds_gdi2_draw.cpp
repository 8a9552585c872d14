// ZcDsGdi2: the primitives as GDI calls, in pixels of floor(x) plus the drawing offset.
#include <cmath>
#include <cstring>

#include "framework/objects/string.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/geometry/arc.h"
#include "graphics/pictures/pict.h"
#include "graphics/pictures/picture_services.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"
#include "zcwin/font.h"

namespace {

bool HasNoLine(const ZcPen& pen) {
    return pen.style == ZcPenNone;
}

}  // namespace

// The sum saturates, so a far-off point stays at the edge of the integer range instead of wrapping
// to the opposite side.
POINT ZcDsGdi2::StoreDevicePoint(const ZcPoint& p) {
    return OffsetPoint(p, GetOffset());
}

POINT ZcDsGdi2::ToDevice(const ZcPointF& p) {
    return StoreDevicePoint(FloorPoint(p));
}

int32_t ZcDsGdi2::DrawLine(const ZcPointF& from, const ZcPointF& to, const ZcPen& pen) {
    if (!hdc_ || HasNoLine(pen)) return -1;
    if (!SelectPen(pen)) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    const POINT a = ToDevice(from);
    const POINT b = ToDevice(to);
    MoveToEx(hdc_, a.x, a.y, nullptr);
    LineTo(hdc_, b.x, b.y);
    // GDI leaves out the end pixel of a line; charts want both ends drawn.
    SetPixel(hdc_, b.x, b.y, MapColor(pen.color));
    return -1;
}

int32_t ZcDsGdi2::DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) {
    if (!hdc_ || (brush.style == ZcBrushNone && HasNoLine(pen))) return -1;
    if (!SelectBrush(brush) || !SelectPen(pen)) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    const POINT a = ToDevice(r.p1);
    const POINT b = ToDevice(r.p2);
    // Without a pen GDI fills one pixel short on the right and bottom.
    const int32_t grow = HasNoLine(pen) ? 2 : 1;
    // GDI stops before the right and bottom edges. For corners 0 and 9 the call gets 10 with a pen
    // and 11 without one, and both cover pixels 0 to 9.
    Rectangle(hdc_, a.x, a.y, ZcSatAdd(b.x, grow), ZcSatAdd(b.y, grow));
    // Filled figures answer 1 and lines -1; 0 is kept for failure, so callers should test against
    // 0 and not for a positive value.
    return 1;
}

int32_t ZcDsGdi2::DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) {
    if (!hdc_ || (brush.style == ZcBrushNone && HasNoLine(pen))) return -1;
    if (!SelectBrush(brush) || !SelectPen(pen)) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    // GDI takes the bounding box: centre (50,50) with radii (20,10) gives corners (30,40) and
    // (70,60).
    const POINT a = ToDevice(e.centre - e.radii);
    const POINT b = ToDevice(e.centre + e.radii);
    Ellipse(hdc_, a.x, a.y, b.x, b.y);
    return 1;
}

int32_t ZcDsGdi2::DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush, const ZcPen& pen) {
    if (!hdc_ || (brush.style == ZcBrushNone && HasNoLine(pen))) return -1;
    const POINT a = ToDevice(arc.centre - arc.radii);
    const POINT b = ToDevice(arc.centre + arc.radii + ZcPointF(1.0f, 1.0f));
    // Device y grows downward, so the angles turn the other way.
    ZcPointF p;
    // The result becomes a device point at once, so p can be used again on the next line. A start
    // of 30 with a sweep of 60 asks for the points at -30 and -90.
    const POINT s = ToDevice(*arc.PointAt(-arc.start, &p));
    const POINT e = ToDevice(*arc.PointAt(-(arc.start + arc.sweep), &p));
    if (a.x == b.x || a.y == b.y) return -1;
    // GDI draws the whole ellipse when both ends coincide. A sliver whose ends fall on one pixel
    // must therefore be dropped, while a sweep of 360 has equal ends too and is meant to be drawn
    // whole.
    if (s.x == e.x && s.y == e.y && std::fabs(arc.sweep) <= 180.0f) return -1;
    // An open arc has no area to fill, so it needs no brush and a brush that cannot be made does
    // not stop it.
    const int32_t selected = kind == ZcArcOpen                        ? SelectPen(pen)
                             : (SelectBrush(brush) && SelectPen(pen)) ? -1
                                                                      : 0;
    if (!selected) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    // From s to e GDI runs counter-clockwise, unless the context's arc direction was changed.
    switch (kind) {
        case ZcArcChord:
            Chord(hdc_, a.x, a.y, b.x, b.y, s.x, s.y, e.x, e.y);
            break;
        case ZcArcOpen:
            Arc(hdc_, a.x, a.y, b.x, b.y, s.x, s.y, e.x, e.y);
            break;
        case ZcArcPie:
            Pie(hdc_, a.x, a.y, b.x, b.y, s.x, s.y, e.x, e.y);
            break;
        default:
            break;
    }
    return kind == ZcArcOpen ? -1 : 1;
}

int32_t ZcDsGdi2::DrawText(const char* text, const ZcPointF& anchor, int32_t align, int32_t) {
    const ZcString* face = requestedFont_.GetFaceName();
    if (!hdc_ || !text || !face || face->GetLength() == 0) return -1;
    // The low four bits of align hold the horizontal choice and the next four the vertical one.
    const int32_t h = align & 0x0F;
    const int32_t v = align & 0xF0;
    UINT ta = h == ZcAlignLeft ? TA_LEFT : h == ZcAlignCenter ? TA_CENTER : TA_RIGHT;
    // Values not named here fall to the baseline, among them the two ascent alignments, which are
    // then shifted by hand below.
    ta |= v == ZcAlignBottom ? TA_BOTTOM : v == ZcAlignTop ? TA_TOP : TA_BASELINE;
    int32_t down = 0;
    // Moves the baseline below the anchor, since device y grows downward. An ascent of 9 gives 4
    // for the half, by integer division, and 9 for the full.
    if (v == ZcAlignHalfAscent) down = metrics_.typoAscent / 2;
    if (v == ZcAlignFullAscent) down = metrics_.typoAscent;
    SetTextAlign(hdc_, ta);
    SetBkMode(hdc_, TRANSPARENT);
    SetTextColor(hdc_, MapColor(requestedFont_.GetColor()));
    const POINT at = ToDevice(anchor);
    TextOutA(hdc_, at.x, ZcSatAdd(at.y, down), text, static_cast<int>(std::strlen(text)));
    return -1;
}

// A failure of the picture's own drawing is not the driver's: the answer is 1 whatever it drew.
int32_t ZcDsGdi2::DrawPicture(ZcPict* picture, int32_t option, const ZcRect& target) {
    // Metafile pictures are not nested into metafiles.
    if (!hdc_ || !picture || (mode_ == ZcDcMetafile && picture->GetKind() == ZcPictKindMetafile)) return 1;
    // The target is moved here because it goes straight to ZcDrawPicture and does not pass through
    // StoreDevicePoint, which adds the offset for the other figures.
    const ZcPoint offset = GetOffset();
    const ZcRect moved({ZcSatAdd(target.p1.x, offset.x), ZcSatAdd(target.p1.y, offset.y)},
                       {ZcSatAdd(target.p2.x, offset.x), ZcSatAdd(target.p2.y, offset.y)});
    ZcWaive(ZcDrawPicture(hdc_, deviceResolution_, picture, option, moved),
            "drawing goes on past a piece that failed");
    return 1;
}
