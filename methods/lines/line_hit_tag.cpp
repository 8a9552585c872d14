/*
 * Turns the fill brush of a hit outline into a bound selection: MakeIdentity searches the element
 * and the line elements below it for the series of that fill, binds it under the stored view, and
 * DeliverIdentity then updates that selection's bounds.
 */
#include "methods/lines/line_hit_tag.h"

#include "graphics/drivers/part_tag_object.h"
#include "methods/lines/polyline3d_element.h"
#include "model/series/method_views.h"
#include "zcchart/zc_status.h"

namespace {

ZcMethodSeries* Search(const ZcPolyline3dElement& e, const ZcBrush& fill) {
    ZcMethodSeries* series = e.GetSeries();
    if (series && series->GetPointFill(-1) == fill) return series;
    ZcPosition at = nullptr;
    for (ZcObject* o = e.GetChildren().GetHead(&at); o; o = e.GetChildren().GetNext(&at)) {
        if (!o->IsKindOf(&ZcPolyline3dElement::ClassInfo)) continue;
        if (ZcMethodSeries* found = Search(*static_cast<const ZcPolyline3dElement*>(o), fill)) return found;
    }
    return nullptr;
}

}  // namespace

ZcMethodSeries* ZcLineHitTag::FindSeries(const ZcBrush& fill) const {
    return element_ ? Search(*element_, fill) : nullptr;
}

int32_t ZcLineHitTag::MakeIdentity(void* record, void** identity) {
    *identity = nullptr;
    ZcMethodSeries* series = record ? FindSeries(*static_cast<const ZcBrush*>(record)) : nullptr;
    if (series) *identity = series->BindSeriesSelection(view_);
    // No record, no element or no matching fill is still ZC_OK; the null identity alone says that
    // nothing was bound.
    return ZC_OK;
}

void ZcLineHitTag::DeliverIdentity(void* identity) {
    if (identity) static_cast<ZcPartSelection*>(identity)->UpdateBounds();
}
