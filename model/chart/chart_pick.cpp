// ZcChart: which part lies under a window point, found by drawing the chart through its pick driver: the
// whole chart first, then only the part found, so that its series, points and labels can name themselves.
#include "graphics/drivers/part_tag_object.h"
#include "graphics/render/pick_render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_section.h"
#include "model/parts/chart_item_selection.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {
constexpr float kPickReach = 6.0f;

ZcRectF PickRectAround(const ZcPoint& point) {
    const ZcPointF at = point.ToPointF();
    return ZcRectF({at.x - kPickReach, at.y - kPickReach}, {at.x + kPickReach, at.y + kPickReach});
}
}  // namespace

ZcChartItemSelection* ZcChart::PickSelectionAt(const ZcPoint& point) {
    if (!pick_ || !render_ || AttachDrivers() != ZC_OK) return nullptr;
    ZcPickDriver& picker = pick_->GetPickDriver();
    picker.SetPickRect(1, PickRectAround(point));
    // What no section claims is the chart's background.
    ZcPickTag background(chartSelection_, 0);
    pick_->SetPartTag(&ZcThePartTagObject(), &background);
    ZcWaive(DrawWith(*pick_, nullptr, bounds_), "a pick keeps its hit in the driver");
    // Every identity the part tag hands out is a part's selection.
    auto* identity = static_cast<ZcPartSelection*>(picker.GetHit().identity);
    ZcChartItemSelection* hit = identity ? static_cast<ZcChartItemSelection*>(identity) : nullptr;
    ZcWaive(picker.TakeHit(), "a pick with no hit answers none");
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
        // The picked part's own test names the handle under the point.
        if (hit) ZcWaive(hit->HitTest(point), "the part was picked at this point");
    }
    return hit ? static_cast<ZcSelection*>(hit->Clone()) : nullptr;
}

ZcSelection* ZcChart::FindSelectionAt(const ZcPoint& point) {
    ZcSelection* current = GetSelection();
    if (auto* part = dynamic_cast<ZcChartItemSelection*>(current);
        part && part->HitTest(point) && part->state)
        return current;
    hitSelection_ = nullptr;
    return PickSelectionAt(point);
}

ZcChartItemSelection* ZcChart::SelectionAt(const ZcPoint& point) {
    hitPoint_ = point;
    hitSelection_ = nullptr;
    if (AttachDrivers() != ZC_OK) return nullptr;
    ZcSelection* found = FindSelectionAt(point);
    auto* part = dynamic_cast<ZcChartItemSelection*>(found);
    hitSelection_ = part;
    auto* section = part ? dynamic_cast<ZcChartSection*>(part->GetPartObject()) : nullptr;
    if (section && part->state == 0 && pick_) {
        // Only the part is painted, fully, so that its series, points and labels name themselves.
        ZcPickDriver& picker = pick_->GetPickDriver();
        picker.SetPickRect(2, PickRectAround(point));
        invalidationEnabled = 0;
        noticesEnabled = 0;
        section->Paint(*pick_, *this);
        invalidationEnabled = kZcTrue;
        noticesEnabled = kZcTrue;
        if (auto* identity = static_cast<ZcPartSelection*>(picker.GetHit().identity))
            hitSelection_ = static_cast<ZcChartItemSelection*>(identity);
        ZcWaive(picker.TakeHit(), "a pick with no hit answers none");
    }
    DetachDrivers();
    auto* hit = static_cast<ZcChartItemSelection*>(hitSelection_);
    return hit ? dynamic_cast<ZcChartItemSelection*>(hit->Clone()) : nullptr;
}
