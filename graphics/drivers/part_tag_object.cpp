/*
 * Ties a hit to a chart part's selection: the record binds its selection when hit, and the winning
 * selection has its bounds updated.
 */
#include "graphics/drivers/part_tag_object.h"

#include "zcchart/zc_status.h"

int32_t ZcPartTagObject::MakeIdentity(void* record, void** identity) {
    auto* r = static_cast<ZcPickTagRecord*>(record);
    r->BindSelection();
    *identity = r->selection;
    return ZC_OK;
}

void ZcPartTagObject::ReleaseIdentity(void*) {}

void ZcPartTagObject::DeliverIdentity(void* identity) {
    // The identity is null when the hit carried no record or the record bound no selection.
    if (identity) static_cast<ZcPartSelection*>(identity)->UpdateBounds();
}

ZcPartTagObject& ZcThePartTagObject() {
    static ZcPartTagObject object;
    return object;
}
