/*
 * Lets a chart label be dragged within the plot and stores where it was dropped. A press selects
 * the label and starts tracking, which records the plot's rectangle as limits. While the mouse
 * moves, the label's own outline is drawn at the limited offset; when the move ends, the same
 * limit is applied again, so the label lands where the outline stood. The drop point is then
 * turned into twips along the label's own, possibly rotated, axes.
 */
#include "interaction/selections/label_selection.h"

#include <cmath>

#include "graphics/drivers/ds_gdi2.h"
#include "interaction/mouse/chart_select_manager.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/series/series_label.h"
#include "support/error.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChBaseLabelSelection, 1, nullptr, &ZcChItemSelection::ClassInfo)

namespace {

constexpr float kTwipsPerInch = static_cast<float>(kZcTwipsPerInch);

int32_t Trunc(float v) {
    return ZcTruncToInt32(v);
}

// The unit vector from a to b; (0, 0) when they coincide.
ZcPointF Direction(const ZcPointF& a, const ZcPointF& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negated test so that a length that is not a number also gives (0, 0).
    if (!(length > 0.0f)) return {};
    return {dx / length, dy / length};
}

}  // namespace

void ZcChBaseLabelSelection::CopyLabelInto(ZcChBaseLabelSelection& copy) const {
    CopyInto(copy);
    copy.limits = limits;
}

int32_t ZcChBaseLabelSelection::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // Classes are compared first, so the cast below is reached only when both objects are of the
    // same class. Null sorts before any label.
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    return CompareLabelTo(static_cast<const ZcChBaseLabelSelection&>(*other));
}

int32_t ZcChBaseLabelSelection::CompareLabelTo(const ZcChBaseLabelSelection& other) const {
    return ZcChartItemSelection::Compare(&other);
}

// A single press both selects and begins the drag, provided that the chart allows user changes; a
// failed click returns before that.
int32_t ZcChBaseLabelSelection::OnClick() {
    const int32_t status = ZcChItemSelection::OnClick();
    if (status != ZC_OK) return status;
    ZcChart* chart = GetChart();
    return chart && chart->allowUserChanges ? BeginTracking() : ZC_OK;
}

void ZcChBaseLabelSelection::SetTrackingLimits() {
    ZcChart* chart = GetChart();
    ZcChartPlot* plot = chart ? chart->GetPlot() : nullptr;
    // Without a plot or drivers the earlier limits stay in force.
    if (!plot || chart->AttachDrivers() != ZC_OK) return;
    const ZcRectF& r = plot->GetStoredLocation().rect;
    limits = ZcRect(chart->ChartToWindowPoint(r.p1), chart->ChartToWindowPoint(r.p2));
    limits.Normalize();
    chart->DetachDrivers();
}

ZcPoint ZcChBaseLabelSelection::LimitOffset(const ZcPointFList& corners, ZcPoint offset) const {
    const uint32_t n = corners.Count();
    if (n == 0) return offset;
    // Each corner is tested with the offset the earlier ones have already cut down. With a right
    // limit of 100, corners at x 80 and 95 and an offset of 30, the first cuts it to 20 and the
    // second to 5. Fewer than four corners are simply visited again.
    for (uint32_t i = 0; i < 4; ++i) {
        const ZcPointF& p = corners[i % n];
        const float x = p.x + static_cast<float>(offset.x), y = p.y + static_cast<float>(offset.y);
        if (x < static_cast<float>(limits.p1.x))
            offset.x = Trunc(static_cast<float>(limits.p1.x) - p.x);
        else if (x > static_cast<float>(limits.p2.x))
            offset.x = Trunc(static_cast<float>(limits.p2.x) - p.x);
        if (y < static_cast<float>(limits.p1.y))
            offset.y = Trunc(static_cast<float>(limits.p1.y) - p.y);
        else if (y > static_cast<float>(limits.p2.y))
            offset.y = Trunc(static_cast<float>(limits.p2.y) - p.y);
    }
    return offset;
}

void ZcChBaseLabelSelection::DrawMoveFeedback(const ZcRect&, const ZcPoint& offset) {
    ZcPointFList corners;
    CollectOutline(corners);
    // Nothing to outline: no feedback, so nothing to erase either.
    if (corners.Count() == 0) return;
    const ZcPoint moved = LimitOffset(corners, offset);
    // The flag below follows this result, so an outline that never reached the screen is not
    // marked as shown.
    const bool drawn = WithDrivers(true, [&](ZcDsGdi2& display, ZcRenderDriver&) {
        ZcPointFList shape;
        for (uint32_t i = 0; i < 4; ++i)
            if (shape.Append(corners[i % corners.Count()] + moved.ToPointF()) != ZC_OK) return;
        ZcWaive(display.DrawPoly(shape, ZcDefaultBrush, GetFeedbackPen(), -1), kZcFeedbackWaiver);
    });
    if (drawn) trackingFeedback = -1;
}

int32_t ZcChBaseLabelSelection::OffsetToTwips(const ZcSeriesLabel& label, const ZcPointFList& corners,
                                              ZcPointF& offset) const {
    const uint32_t n = corners.Count();
    if (n == 0) return 0;
    const ZcPoint drag = currentPoint - pressPoint;
    // Measured from the label's anchor, not from the press, so a displacement the label already
    // has is included: corner 120, anchor 100 and a drag of 5 give 25.
    offset = {static_cast<float>(drag.x) + corners[0].x - static_cast<float>(label.deviceAnchor.x),
              static_cast<float>(drag.y) + corners[0].y - static_cast<float>(label.deviceAnchor.y)};
    if (offset.x == 0.0f && offset.y == 0.0f) return 0;
    const ZcPoint res = DisplayResolution();
    const float sx = static_cast<float>(res.x) / kTwipsPerInch,
                sy = static_cast<float>(res.y) / kTwipsPerInch;
    // The label's x axis runs along its first edge, its y axis from the first corner to the last.
    const ZcPointF u = Direction(corners[0], corners[1 % n]);
    const ZcPointF v = Direction(corners[0], corners[3 % n]);
    // The columns (a, c) and (b, e) are the device steps for one twip along the label's x and y
    // axes; the inverse of that matrix turns the device offset into twips. Unrotated at 96 units
    // per inch, a and e are 1/15, so (30, -15) becomes (450, -225).
    const float a = u.x * sx, c = u.y * sx, b = v.x * sy, e = v.y * sy;
    const float d = a * e - b * c;
    // Zero when an edge has no length or both edges are parallel. With three corners the last edge
    // wraps back to the first corner, so nothing is stored.
    if (d == 0.0f || !std::isfinite(d)) return 0;
    offset = {(e * offset.x - b * offset.y) / d, (-c * offset.x + a * offset.y) / d};
    return 1;
}

void ZcChBaseLabelSelection::EndMove() {
    ReturnMouseToSelecting();
    const ZcPoint drag = currentPoint - pressPoint;
    ZcPointFList corners;
    // Without a drag the corners stay empty, so the block is not looked up and its stored offset
    // is kept.
    if (drag.x != 0 || drag.y != 0) CollectOutline(corners);
    ZcSeriesLabel* block = corners.Count() ? GetLabelBlock() : nullptr;
    if (block) {
        // Must come before OffsetToTwips, which reads the drag back from currentPoint and would
        // otherwise store the unlimited one.
        currentPoint = pressPoint + LimitOffset(corners, drag);
        ZcPointF twips;
        if (OffsetToTwips(*block, corners, twips))
            StoreOffset(
                {static_cast<int32_t>(std::lround(twips.x)), static_cast<int32_t>(std::lround(twips.y))});
    }
    outline.RemoveAll();
}
