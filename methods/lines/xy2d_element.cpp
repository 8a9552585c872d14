/*
 * The label pass and the guide lines of an XY line. Markers are drawn through the base class,
 * wrapped in the plot's clip when one is set, and guide lines are taken from the element's stored
 * point records.
 */
#include "graphics/drivers/display_driver.h"
#include "methods/lines/xy2d_element_p.h"
#include "model/series/method_views.h"

ZC_IMPLEMENT_CLASS(ZcXY2dElement, 1, &ZcMakeDefault<ZcXY2dElement>, &ZcPolyline2dElement::ClassInfo)

ZcObject* ZcXY2dElement::NewInstance() const {
    return new (std::nothrow) ZcXY2dElement;
}

void ZcXY2dElement::DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    DrawVertexLabels(driver, plotRect);
}

void ZcXY2dElement::DrawMarker(ZcGraphicsDriver& driver, int32_t point, const ZcPointF& position) {
    // Clipping and statistic lines need a display driver; with another kind of driver the marker
    // is drawn alone and uncut.
    auto* display = dynamic_cast<ZcDisplayDriver*>(&driver);
    if (!display) {
        ZcPolyline2dElement::DrawMarker(driver, point, position);
        return;
    }
    // A clip that cannot be pushed skips the marker, as it skips an element.
    if (clipped_ && display->PushClipRect(clip_) != 0) return;
    DrawStatLines(*display);
    ZcPolyline2dElement::DrawMarker(driver, point, position);
    if (clipped_) display->PopClip();
}

void ZcXY2dElement::DrawGuideLines(ZcDisplayDriver& driver) {
    const ZcMethodSeries* series = GetSeries();
    if (!series || !series->guideLines) return;
    const ZcPointF& origin = GetOrigin();
    for (const ZcPathPoint& p : Geometry().points) {
        if (p.flags & ZcPathPoint::kMissing) continue;
        // With the origin at (50, 400), a point at (120, 300) gets lines from (120, 400) and (50,
        // 300).
        DrawGuideLine(driver, ZcPointF(p.x, origin.y), p);
        DrawGuideLine(driver, ZcPointF(origin.x, p.y), p);
    }
}
