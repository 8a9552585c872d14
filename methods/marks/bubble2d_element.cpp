/*
 * Draws one data point as a disc, with optional guide lines and a label around it, and offers four
 * handles on the rim. Shape, guide lines, label and handles are worked out from the same stored
 * disc, whose radii.x serves as the radius in both directions. Handles computes the positions for
 * both listing and hit-testing, so what is shown and what can be grabbed agree.
 */
#include "methods/marks/bubble2d_element.h"

#include <cmath>

#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcBubble2dElement, 1, &ZcMakeDefault<ZcBubble2dElement>, &ZcDataElement::ClassInfo)

ZcObject* ZcBubble2dElement::NewInstance() const {
    return new (std::nothrow) ZcBubble2dElement;
}

// The sign decides the drawing order: radius 30 against another's 10 gives d = -20 and the answer
// -1, which puts this one first. Only equal radii fall through to the serial comparison.
int32_t ZcBubble2dElement::CompareData(const ZcDataElement& other) const {
    const auto* bubble = dynamic_cast<const ZcBubble2dElement*>(&other);
    if (!bubble) return ZcDataElement::CompareData(other);
    if (bubble == this) return 0;
    const float d = bubble->disc_.radii.x - disc_.radii.x;
    if (d != 0.0f) return d < 0.0f ? -1 : 1;
    return CompareSerial(other);
}

void ZcBubble2dElement::DrawShape(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    if (!series) return;
    const int32_t point = GetPointIndex();
    // The tag stays set until the guide lines are drawn, so they belong to the data point as the
    // disc does.
    series->TagDataPoint(driver, GetOwner(), point);
    ZcWaiveDrawing(driver.DrawEllipse(disc_, series->GetPointFill(point), series->GetPointPen(point)));
    DrawGuideLines(driver);
    driver.ClearPartTag();
}

void ZcBubble2dElement::DrawGuideLines(ZcDisplayDriver& driver) {
    const ZcMethodSeries* series = GetSeries();
    if (!series || !series->guideLines) return;
    const ZcPointF c = disc_.centre;
    const float r = disc_.radii.x;
    // The lines start at the rim and not at the centre. With centre (50, 100), radius 10 and
    // origin (5, 7) they run from (40, 100) to (5, 100) and from (50, 90) to (50, 7).
    DrawGuideLine(driver, ZcPointF(c.x - r, c.y), ZcPointF(origin_.x, c.y));
    DrawGuideLine(driver, ZcPointF(c.x, c.y - r), ZcPointF(c.x, origin_.y));
}

void ZcBubble2dElement::DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    DrawLabelAround(driver, GetPointIndex(), disc_.centre, disc_.radii.x, plotRect);
}

void ZcBubble2dElement::Handles(ZcDisplayDriver& driver, ZcPointF (&out)[4]) const {
    const ZcPointF c = disc_.centre;
    const float r = disc_.radii.x;
    out[0] = ZcPointF(c.x, c.y + r);
    out[1] = ZcPointF(c.x, c.y - r);
    out[2] = ZcPointF(c.x + r, c.y);
    out[3] = ZcPointF(c.x - r, c.y);
    // Only a render driver with a view moves the points, as if they lay at depth 0; with other
    // drivers they stay in plot positions.
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    const ZcView3D* view = render ? render->GetView() : nullptr;
    if (!view) return;
    for (ZcPointF& p : out) {
        const ZcPoint3D q = view->FullTransform().TransformPoint(ZcPoint3D(p.x, p.y, 0.0f));
        p = ZcPointF(q.x, q.y);
    }
}

void ZcBubble2dElement::GetHandlePoints(ZcDisplayDriver& driver, int32_t, ZcPointFList& out) {
    ZcPointF handles[4];
    Handles(driver, handles);
    // A failed append ends the loop, and the list keeps the handles it already has.
    for (const ZcPointF& p : handles)
        if (out.Append(p) != 0) return;
}

int32_t ZcBubble2dElement::HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                          int32_t tolerance) {
    ZcPointF handles[4];
    Handles(driver, handles);
    // The first handle within tolerance wins; on a miss, point is left as it was.
    for (const ZcPointF& p : handles) {
        if (ZcNearHandle(mouse, p, static_cast<float>(tolerance))) {
            point = GetPointIndex();
            return 1;
        }
    }
    return 0;
}
