// ZcPointAttributes: drawing of the marker shapes in device units on the driver's direct driver.
#include <cstdint>

#include "graphics/attributes/brush.h"
#include "graphics/decorations/point_attributes.h"
#include "graphics/drivers/display_driver.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/point_list.h"
#include "graphics/pictures/pict.h"
#include "graphics/render/render_driver_base.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

// Null is allowed in: dynamic_cast of a null pointer gives null, and DrawMarker3D relies on that
// because it casts before the driver has been checked.
ZcRenderDriverBase* AsRender(ZcGraphicsDriver* d) {
    return dynamic_cast<ZcRenderDriverBase*>(d);
}

// The flat place of a point of the plot space: projected, then fitted to the plot's rectangle.
ZcPointF FlatPoint(ZcRenderDriverBase& r, const ZcPoint3D& p) {
    const ZcView3D& v = *r.GetView();
    const ZcPoint3D q = v.FitTransform().TransformPoint(v.ProjectionTransform().TransformPoint(p));
    return {q.x, q.y};
}

ZcEllipseF Disc(const ZcPointF& c, const ZcPointF& r) {
    return ZcEllipseF(c, r);
}

// A figure of device points; an outline is closed by repeating its first point.
int32_t DrawFigure(ZcGraphicsDriver& d, const ZcPoint* pts, int32_t n, bool filled, const ZcBrush& brush,
                   const ZcPen& pen) {
    // The float figure calls belong to ZcDisplayDriver, so another kind of driver gives 0, which
    // DrawMarker turns into ZC_E_DEVICE.
    auto* dd = dynamic_cast<ZcDisplayDriver*>(&d);
    if (!dd) return 0;
    ZcPointFList list;
    for (int32_t i = 0; i < n; ++i)
        if (list.Append(pts[i].ToPointF()) != ZC_OK) return 0;
    if (filled) return dd->DrawPolygon(list, brush, pen);
    // DrawPolyline leaves its ends open, so the 3 corners of a triangle go out as 4 points;
    // DrawPolygon closes the figure itself.
    if (list.Append(pts[0].ToPointF()) != ZC_OK) return 0;
    return dd->DrawPolyline(list, pen);
}

}  // namespace

// Turns the drawing calls' answers, where 0 means failure, into a status. A hidden marker counts
// as success unless force is set. For a ball or picture in 3D the method leaves 3D and calls
// itself with the flattened point; the nested call gets past this branch because Leave3D answers 0
// once the state has been left.
int32_t ZcPointAttributes::DrawMarker(ZcGraphicsDriver* driver, const ZcPointF& point, int32_t force) const {
    if (!driver || (!force && !shown)) return ZC_OK;
    const bool hasPicture = picture.GetKind() != 0;
    if (style == ZcMarkerBall || hasPicture) {
        // Drawn flat on the screen also in a 3D plot.
        if (ZcRenderDriverBase* r = AsRender(driver); r && r->Leave3D(0)) {
            const int32_t inner = DrawMarker(driver, FlatPoint(*r, {point.x, point.y, 0.0f}), force);
            // Has to run before the return, whether or not the nested call drew, or the caller
            // would be left in the flat state.
            ZcWaive(r->Enter3D(0), "the 3D state left above comes back");
            return inner == ZC_OK ? ZC_OK : ZC_E_DEVICE;
        }
    }
    ZcGraphicsDriver* d = driver->GetDirectDriver();
    if (!d) return ZC_E_DEVICE;
    // The driver passed in converts the point; from here on everything is in device units on the
    // direct driver.
    const ZcPoint c = driver->ToDevicePoint(ZcPoint(point));
    if (hasPicture) {
        const ZcPoint res = d->GetResolution();
        const ZcPoint r1{GetDeviceRadius(1.0f, res.x), GetDeviceRadius(1.0f, res.y)};
        // With a centre of 100 and a radius of 7 the picture spans 93 to 107. The radius is taken
        // per axis, so unequal x and y resolutions are each respected.
        return d->DrawPicture(picture.GetPict(), 1, ZcRect(c - r1, c + r1)) ? ZC_OK : ZC_E_DEVICE;
    }
    return DrawShape(*d, c) ? ZC_OK : ZC_E_DEVICE;
}

// Leaves 3D before calling DrawMarker, whose own Leave3D then answers 0, so the point is not
// projected twice. When the driver was not in 3D, or is no render driver, z is dropped.
int32_t ZcPointAttributes::DrawMarker3D(ZcGraphicsDriver* driver, const ZcPoint3D& point,
                                        int32_t force) const {
    ZcRenderDriverBase* r = AsRender(driver);
    const int32_t was3D = r ? r->Leave3D(0) : 0;
    const ZcPointF q = was3D ? FlatPoint(*r, point) : ZcPointF(point.x, point.y);
    const int32_t result = DrawMarker(driver, q, force);
    if (was3D) ZcWaive(r->Enter3D(0), "the 3D state left above comes back");
    return result;
}

int32_t ZcPointAttributes::DrawShape(ZcGraphicsDriver& d, const ZcPoint& c) const {
    const ZcPoint res = d.GetResolution();
    const ZcPoint r1{GetDeviceRadius(1.0f, res.x), GetDeviceRadius(1.0f, res.y)};
    const ZcPoint r2{GetDeviceRadius(0.75f, res.x), GetDeviceRadius(0.75f, res.y)};
    // Half base and base distance of the triangles. 0.87 and 0.5 put the base corners about as far
    // from the centre as the apex, since 0.87² + 0.5² is close to 1, so the triangle is nearly
    // equilateral.
    const ZcPoint r3{GetDeviceRadius(0.87f, res.x), GetDeviceRadius(0.5f, res.y)};
    int32_t s = style;
    // An up triangle points up on the screen whichever way the device's y runs.
    if (d.IsYDown()) {
        // The sum of the two styles less one of them is the other, so this swaps up and down. Only
        // the local copy changes, not the stored style.
        if (s == ZcMarkerUpTriangle || s == ZcMarkerDownTriangle)
            s = ZcMarkerUpTriangle + ZcMarkerDownTriangle - s;
        if (s == ZcMarkerFilledUpTriangle || s == ZcMarkerFilledDownTriangle)
            s = ZcMarkerFilledUpTriangle + ZcMarkerFilledDownTriangle - s;
    }
    const ZcBrush fill(fillColor);
    // Depends on the enum order: the filled styles must stay at or above ZcMarkerFilledCircle. The
    // swap above stays within its own group, so it cannot change the answer.
    const bool filled = s >= ZcMarkerFilledCircle;
    const ZcBrush& brush = filled ? fill : ZcDefaultBrush;
    auto line = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        return d.DrawLineInt({x1, y1}, {x2, y2}, pen);
    };
    auto plus = [&] {
        const int32_t h = line(c.x - r1.x, c.y, c.x + r1.x, c.y);
        // The & does not short-circuit, so the vertical stroke is drawn even when the horizontal
        // one failed.
        return h & line(c.x, c.y - r1.y, c.x, c.y + r1.y);
    };
    auto cross = [&] {
        if (!line(c.x - r2.x, c.y - r2.y, c.x + r2.x, c.y + r2.y)) return 0;
        return line(c.x - r2.x, c.y + r2.y, c.x + r2.x, c.y - r2.y) ? 1 : 0;
    };
    switch (s) {
        case ZcMarkerDash:
            return line(c.x - r1.x, c.y, c.x + r1.x, c.y);
        case ZcMarkerPlus:
            return plus();
        case ZcMarkerX:
            return cross();
        case ZcMarkerStar:
            plus();
            return cross();
        case ZcMarkerCircle:
        case ZcMarkerFilledCircle:
            return d.DrawEllipse(Disc(c.ToPointF(), r1.ToPointF()), brush, pen);
        case ZcMarkerSquare:
        case ZcMarkerFilledSquare: {
            auto* dd = dynamic_cast<ZcDisplayDriver*>(&d);
            // The square uses the smaller r2: a radius of 5 gives a side of 10, and its corners
            // lie about as far out as a circle of radius r1.
            return dd ? dd->DrawRectangle({(c - r2).ToPointF(), (c + r2).ToPointF()}, brush, pen) : 0;
        }
        case ZcMarkerDiamond:
        case ZcMarkerFilledDiamond: {
            const ZcPoint pts[] = {
                {c.x - r1.x, c.y}, {c.x, c.y - r1.y}, {c.x + r1.x, c.y}, {c.x, c.y + r1.y}};
            return DrawFigure(d, pts, 4, filled, brush, pen);
        }
        case ZcMarkerUpTriangle:
        case ZcMarkerFilledUpTriangle: {
            // The apex lies toward high y, which is up only where y grows upward. A y-down device
            // gets here with a down style, swapped above.
            const ZcPoint pts[] = {{c.x, c.y + r1.y}, {c.x - r3.x, c.y - r3.y}, {c.x + r3.x, c.y - r3.y}};
            return DrawFigure(d, pts, 3, filled, brush, pen);
        }
        case ZcMarkerDownTriangle:
        case ZcMarkerFilledDownTriangle: {
            const ZcPoint pts[] = {{c.x, c.y - r1.y}, {c.x - r3.x, c.y + r3.y}, {c.x + r3.x, c.y + r3.y}};
            return DrawFigure(d, pts, 3, filled, brush, pen);
        }
        case ZcMarkerBall:
            return DrawBall(d, c, r1);
        default:
            // Being nonzero, this counts as success in DrawMarker.
            return -1;  // nothing to draw
    }
}

// Paints the full disc in the fill colour, then up to eight highlight discs over it, the smallest
// last. The first failure ends the loop and gives 0.
int32_t ZcPointAttributes::DrawBall(ZcGraphicsDriver& d, const ZcPoint& c, const ZcPoint& r1) const {
    const ZcPointF r = r1.ToPointF();
    int32_t result = d.DrawEllipse(Disc(c.ToPointF(), r), ZcBrush(fillColor), ZcDefaultPen);
    const bool yDown = d.IsYDown() != 0;
    ZcPointF centre = c.ToPointF();
    if (yDown) centre += ZcPointF(1.0f, 1.0f);
    // Smaller, lighter discs shifted toward the upper left give the highlight.
    for (uint32_t k = 1; k <= 8 && result; ++k) {
        // The radius shrinks from 3/4 of the full one at k = 1 to 3/11 at k = 8.
        const ZcPointF rk = r * (3.0f / static_cast<float>(k + 3));
        // Moving by r - rk along the diagonal (0.707 on each axis) keeps a disc touching the rim
        // from inside. For r = 7 and k = 8, rk is about 1.9 and each axis moves about 3.6.
        ZcPointF o = (r - rk) * 0.707f;
        if (!yDown) o.y = -o.y;
        // Goes k eighths of the way to 255, so it cannot overflow a byte: 0 becomes 127 at k = 4,
        // and any value becomes 255 at k = 8.
        auto lighten = [k](uint8_t v) { return static_cast<uint8_t>(v + ((255u - v) * k) / 8u); };
        const ZcColor shade(lighten(fillColor.red), lighten(fillColor.green), lighten(fillColor.blue));
        result = d.DrawEllipse(Disc(centre - o, rk), ZcBrush(shade), ZcDefaultPen);
    }
    return result;
}
