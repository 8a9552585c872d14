/*
 * Draws one data point as a marker at its 3D position, with an optional guide line to the base
 * level, and reports its handle and mouse hits. Both handle queries go through Projected, so the
 * handle shown and the place that reacts agree. The guide line and the projection need a render
 * driver.
 */
#include "methods/lines/marker3d_element.h"

#include <cmath>

#include "graphics/render/render_driver_base.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcMarker3dElement, 1, &ZcMakeDefault<ZcMarker3dElement>, &ZcDataElement::ClassInfo)

ZcObject* ZcMarker3dElement::NewInstance() const {
    return new (std::nothrow) ZcMarker3dElement;
}

void ZcMarker3dElement::DrawShape(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    const int32_t point = GetPointIndex();
    series->TagDataPoint(driver, GetOwner(), point);
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    if (render && series->guideLines)
        ZcWaiveDrawing(
            render->DrawLine3D(position_, ZcPoint3D(position_.x, baseLevel, position_.z), series->guidePen));
    ZcWaive(series->GetPointMarker(point).DrawMarker3D(&driver, position_, 0),
            "drawing goes on past a piece that failed");
    // Without this, whatever is drawn next would still carry this point's tag.
    driver.ClearPartTag();
}

ZcPointF ZcMarker3dElement::Projected(ZcDisplayDriver& driver) const {
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    ZcView3D* view = render ? render->GetView() : nullptr;
    // With no view to project through, x and y serve as screen coordinates and the depth is
    // dropped.
    if (!view) return ZcPointF(position_.x, position_.y);
    const ZcPoint3D p = view->FullTransform().TransformPoint(position_);
    return ZcPointF(p.x, p.y);
}

void ZcMarker3dElement::GetHandlePoints(ZcDisplayDriver& driver, int32_t, ZcPointFList& out) {
    ZcWaive(out.Append(Projected(driver)), "a shape short of memory draws short");
}

int32_t ZcMarker3dElement::HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                          int32_t tolerance) {
    const ZcPointF p = Projected(driver);
    const auto tol = static_cast<float>(tolerance);
    // The two axes are tested apart, so the target is a square whose edges count as hits.
    if (std::fabs(static_cast<float>(mouse.x) - p.x) > tol ||
        std::fabs(static_cast<float>(mouse.y) - p.y) > tol)
        return 0;
    point = GetPointIndex();
    return 1;
}
