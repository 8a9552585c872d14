/*
 * Holds a part tag on the driver for one scope, and clears it only if setting it succeeded.
 */
#include "graphics/drivers/graphics_driver.h"
#include "methods/pies/pie_tags_p.h"
#include "model/series/series.h"

ZcSliceTag::ZcSliceTag(ZcGraphicsDriver& driver, ZcSeries* series, int32_t which, int32_t code, int32_t point)
    : driver_(driver) {
    set_ = series && tag_.Tag(driver, *series, which, point, code);
}

ZcSliceTag::~ZcSliceTag() {
    if (set_) driver_.ClearPartTag();
}
