// ZcSeriesLabel: placing and painting a label with its leader line.
#include <cmath>

#include "graphics/attributes/pen.h"
#include "graphics/drivers/display_driver.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "model/labels/label_geometry.h"
#include "model/series/series_label.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

constexpr float kLeaderWidth = 20.0f;  // twips

// Where the driver puts a label point. A render driver that maps as it draws (a 3D plot) leaves points
// as they are in ToDevicePoint: through its view they become device points there too.
ZcPointF Device(ZcGraphicsDriver& driver, int32_t x, int32_t y) {
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    // Only a render driver that is its own direct driver is mapped through its view; every other
    // driver, or one without a view, falls through to ToDevicePoint, which answers whole device
    // units.
    const ZcView3D* view = render && render->GetDirectDriver() == render ? render->GetView() : nullptr;
    if (view) {
        const ZcTransform3D& t = view->is3D ? view->FullTransform() : view->DeviceTransform();
        const ZcPoint3D q = t.TransformPointF(ZcPoint(x, y).ToPointF());
        return {q.x, q.y};
    }
    return driver.ToDevicePoint({x, y}).ToPointF();
}

}  // namespace

int32_t ZcSeriesLabel::PaintText(ZcGraphicsDriver& driver) {
    // The base Paint is named explicitly: a plain Paint call would come back here through the
    // override and never end.
    if (textColour.fourth != 0) return ZcTextBlock::Paint(driver);
    const ZcColor kept = Font().GetColor();
    Font().SetColor(ZcColor(textColour.red, textColour.green, textColour.blue, 0));
    const int32_t status = ZcTextBlock::Paint(driver);
    // Put back before the status is returned, so a failed paint doesn't leave the label's font in
    // the borrowed colour.
    Font().SetColor(kept);
    return status;
}

void ZcSeriesLabel::SetAnchor(ZcGraphicsDriver& driver, const ZcPoint& at) {
    anchor = at;
    const ZcPointF d = Device(driver, at.x, at.y);
    // Floor rounds down on both sides of zero: -0.5 becomes -1, where a bare cast would give 0.
    deviceAnchor = {static_cast<int32_t>(std::floor(d.x)), static_cast<int32_t>(std::floor(d.y))};
}

void ZcSeriesLabel::MoveTo(const ZcPoint& first) {
    // Taken before the first corner moves, so that the second is set from the old size.
    const ZcPoint extent = GetExtent();
    Rect().p1 = first;
    Rect().p2 = first + extent;
    Invalidate();
    NotifyDependents(0, 0);
}

void ZcSeriesLabel::BuildOutline(ZcGraphicsDriver& driver) {
    const ZcRect& r = GetRect();
    outline.RemoveAll();
    const ZcPoint corners[4] = {r.p1, {r.p2.x, r.p1.y}, r.p2, {r.p1.x, r.p2.y}};
    for (const ZcPoint& c : corners) {
        // The shift is in device units, so it is added after the mapping. If an append fails, the
        // outline keeps just the corners added so far.
        const ZcPointF d = Device(driver, c.x, c.y) + shift;
        if (outline.Append(d) != ZC_OK) return;
    }
}

int32_t ZcSeriesLabel::DrawWithLeader(ZcDisplayDriver& driver, int32_t lineStyle, const ZcPoint& at,
                                      const ZcPoint& offset, const ZcPoint& target, const ZcRect* bounds) {
    SetAnchor(driver, at);
    MoveTo(at + offset);
    const ZcRect r = GetRect();  // the leader leaves the placed, unshifted rectangle
    // Inverted start values, so the first corner replaces both. All four corners are measured
    // because under a rotating view two opposite ones need not enclose the label.
    ZcPointF lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    const ZcPoint corners[4] = {r.p1, {r.p2.x, r.p1.y}, r.p2, {r.p1.x, r.p2.y}};
    for (const ZcPoint& c : corners) {
        const ZcPointF d = Device(driver, c.x, c.y);
        lo = {d.x < lo.x ? d.x : lo.x, d.y < lo.y ? d.y : lo.y};
        hi = {d.x > hi.x ? d.x : hi.x, d.y > hi.y ? d.y : hi.y};
    }
    // Clears the shift of an earlier draw, which would otherwise survive a call without bounds.
    shift = {};
    if (bounds) {
        // The bounds' device corners in order: a mapping that turns y over must not push every label.
        const ZcPointF b1 = Device(driver, bounds->p1.x, bounds->p1.y);
        const ZcPointF b2 = Device(driver, bounds->p2.x, bounds->p2.y);
        // With device corners from 0 to 1000, a label spanning -50 to 150 across gets a shift of
        // 50. If y runs down, b1.y is 1000 and b2.y is 0, and the comparisons swap them.
        shift = ZcLabelShift(lo, hi, {b1.x < b2.x ? b1.x : b2.x, b1.y < b2.y ? b1.y : b2.y},
                             {b1.x < b2.x ? b2.x : b1.x, b1.y < b2.y ? b2.y : b1.y});
    }
    BuildOutline(driver);
    const ZcPoint move(shift);
    driver.MoveOffset(move);
    const int32_t status = PaintText(driver);
    // Undone with the same whole-number move, before the status is looked at: a failed paint
    // leaves no offset behind, and the leader is drawn unshifted.
    driver.MoveOffset({-move.x, -move.y});
    if (status != ZC_OK || lineStyle == ZcLabelLineNone) return status;
    const std::vector<ZcPoint> line = ZcLeaderLine(lineStyle, r.p1, r.p2, target);
    if (line.empty()) return status;
    ZcPointFList points;
    for (const ZcPoint& p : line) {
        // A leader that can't be built or drawn is dropped, and the caller still gets the status
        // of the text.
        if (points.Append(p.ToPointF()) != ZC_OK) return status;
    }
    ZcPen pen(ZcColor(0, 0, 0));
    pen.width = kLeaderWidth;
    ZcWaiveDrawing(driver.DrawPolyline(points, pen));
    return status;
}
