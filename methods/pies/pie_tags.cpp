#include "methods/pies/pie_tags.h"

#include "graphics/drivers/graphics_driver.h"
#include "model/series/series.h"

namespace {
ZcChartItemSelection* SelectionOf(ZcSeries* series, int32_t which) {
    return series ? series->GetSelection(which) : nullptr;
}
}  // namespace

ZcSliceTag::ZcSliceTag(ZcGraphicsDriver& driver, ZcSeries* series, int32_t which, int32_t code)
    : driver_(driver), tag_(SelectionOf(series, which), code) {
    if (!SelectionOf(series, which)) return;
    driver_.SetPartTag(&ZcThePartTagObject(), &tag_);
    set_ = true;
}

ZcSliceTag::~ZcSliceTag() {
    if (set_) driver_.ClearPartTag();
}
