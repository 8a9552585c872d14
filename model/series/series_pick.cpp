/*
 * Decides which selection of a series a mouse hit takes and carries the hit into it. Tag fills the
 * record before a part is drawn and hands it to the driver; BindSelection later works from those
 * stored fields, while Bind fills and binds in one call without a driver. The two free functions
 * keep no state.
 */
#include "model/series/series_pick.h"

#include "graphics/drivers/graphics_driver.h"
#include "graphics/drivers/part_tag_object.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/series.h"

ZcSeriesPickChoice ZcChooseSeriesSelection(const ZcSeriesPickContext& context, int32_t legendKey) {
    ZcSeriesPickChoice choice;
    if (legendKey) return choice;
    if (!context.allowSeriesSelection) {
        choice.dataPoint = -1;
        return choice;
    }
    // With the whole series already selected the answer is dataPoint 0 and pointMode -1; with one
    // of its points selected it is dataPoint -1 and pointMode 0. A selection elsewhere leaves both
    // at 0.
    if (context.selectedIsThisSeries && context.selectedPart == ZcPartDataPoint)
        choice.dataPoint = -1;
    else if (context.selectedIsThisSeries && context.selectedPart == ZcPartSeries)
        choice.pointMode = -1;
    return choice;
}

int32_t ZcNearestVertex(const ZcPointFList& points, const ZcTransform3D& transform, const ZcPointF& mouse) {
    int32_t best = -1;
    float bestDistance = 0.0f;
    for (uint32_t i = 0; i < points.Count(); ++i) {
        const ZcPoint3D p = transform.TransformPoint({points[i].x, points[i].y, 0.0f});
        const float dx = p.x - mouse.x;
        const float dy = p.y - mouse.y;
        const float distance = dx * dx + dy * dy;
        // The test on best admits the first point at whatever distance; squared distances order
        // the same as true ones, so no root is taken.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int32_t>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void ZcSeriesPickRecord::BindSelection() {
    selection = nullptr;
    if (!series) return;
    ZcChartItemSelection* own = series->GetSelection(kind);
    if (auto* part = dynamic_cast<ZcSeriesPartSelection*>(own)) {
        selection = part->BindSeriesPart(binding);
    } else if (own) {
        own->subPart = binding.page;
        selection = own;
    }
}

namespace {
// Every binding field is written, so a reused record carries no view over from its last tag.
void Fill(ZcSeriesPickRecord& r, ZcSeries& s, int32_t kind, int32_t point, int32_t page) {
    r.series = &s;
    r.kind = kind;
    r.binding.series = &s;
    r.binding.point = point;
    r.binding.page = page;
    r.binding.legendKey = 0;
    r.binding.hasView = 0;
    r.binding.view = ZcTransform3D();
}
}  // namespace

bool ZcSeriesPickRecord::Tag(ZcGraphicsDriver& driver, ZcSeries& s, int32_t k, int32_t point, int32_t page,
                             bool keepView) {
    // Checked before Fill, so a refused tag leaves the record as it was.
    if (!s.GetSelection(k)) return false;
    Fill(*this, s, k, point, page);
    auto* render = keepView ? dynamic_cast<ZcRenderDriverBase*>(&driver) : nullptr;
    if (const ZcView3D* view = render ? render->GetView() : nullptr) {
        binding.hasView = -1;
        binding.view = view->FullTransform();
    }
    driver.SetPartTag(&ZcThePartTagObject(), this);
    return true;
}

ZcPartSelection* ZcSeriesPickRecord::Bind(ZcSeries& s, int32_t k, int32_t point, int32_t page) {
    Fill(*this, s, k, point, page);
    BindSelection();
    return selection;
}
