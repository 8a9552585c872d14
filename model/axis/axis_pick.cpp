/*
 * Makes the record's part the selection and hands it the axis, pick code and label level.
 */
#include "model/axis/axis_pick.h"

#include "model/axis/axis.h"
#include "model/parts/chart_item_selection.h"

void ZcAxisPickRecord::BindSelection() {
    selection = part;
    if (!part || !axis) return;
    part->subPart = page;
    if (auto* bound = dynamic_cast<ZcAxisPartSelection*>(part)) bound->BindAxisPart(*axis, page, labelSet);
}
