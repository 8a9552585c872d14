// ZcChart: which part lies under a window point, found by drawing the chart through its pick driver.
#include "graphics/drivers/part_tag_object.h"
#include "graphics/render/pick_render_driver.h"
#include "model/chart/chart.h"
#include "model/parts/chart_item_selection.h"
#include "zcchart/zc_status.h"

namespace {
constexpr float kPickReach = 6.0f;
}  // namespace

ZcChartItemSelection* ZcChart::PickSelectionAt(const ZcPoint& point) {
    if (!pick_ || !render_ || AttachDrivers() != ZC_OK) return nullptr;
    ZcPickDriver& picker = pick_->GetPickDriver();
    const ZcPointF at = point.ToPointF();
    picker.SetPickRect(
        1, ZcRectF({at.x - kPickReach, at.y - kPickReach}, {at.x + kPickReach, at.y + kPickReach}));
    // What no section claims is the chart's background.
    ZcPickTag background(chartSelection_, 0);
    pick_->SetPartTag(&ZcThePartTagObject(), &background);
    DrawWith(*pick_, nullptr, bounds_);
    // Every identity the part tag hands out is a part's selection.
    auto* identity = static_cast<ZcPartSelection*>(picker.GetHit().identity);
    ZcChartItemSelection* hit = identity ? static_cast<ZcChartItemSelection*>(identity) : nullptr;
    picker.TakeHit();
    DetachDrivers();
    hitPoint_ = point;
    hitSelection_ = hit;
    return hit;
}

ZcSelection* ZcChart::GetSelectionAt(const ZcPoint& point) {
    ZcSelection* current = GetSelection();
    if (current && current->HitTest(point)) return current;
    return PickSelectionAt(point);
}

ZcSelection* ZcChart::CloneSelectionAt(const ZcPoint& point) {
    ZcSelection* hit = GetSelection();
    if (!hit || !hit->HitTest(point)) {
        hit = PickSelectionAt(point);
        if (hit) hit->HitTest(point);  // the picked part's own test names the handle under the point
    }
    return hit ? static_cast<ZcSelection*>(hit->Clone()) : nullptr;
}
