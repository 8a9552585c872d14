// The axis's drawing: the edge and crossing passes of line, ticks and labels, grid lines, title, the
// axis segments and label placement, drawn at once or filed as elements of their own.
#include <utility>

#include "graphics/drivers/part_tag_object.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_element_sink.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_plane.h"
#include "model/axis/axis_scale_block.h"
#include "model/axis/axis_testhooks.h"
#include "support/error.h"

namespace {

// The hook lives in a function-local static, so it is built on first use. It is returned by
// reference so that SetAxisLabelHook can replace it in place, and it stays empty until then.
zc_testing::ZcAxisLabelHook& LabelHook() {
    static zc_testing::ZcAxisLabelHook hook;
    return hook;
}

enum Placement : int32_t { kNear = 1, kFar = 2, kCentre = 3 };

// Alignment 0 is near and 1 is far; any other value counts as centred.
int32_t PlacementOf(int32_t alignment) {
    return alignment == 0 ? kNear : (alignment == 1 ? kFar : kCentre);
}

// Mirrors near and far; a centred code has no mirror and passes through.
int32_t Swapped(int32_t code) {
    return code == kNear ? kFar : (code == kFar ? kNear : code);
}

// How far the first corner must move so that the aligned edge or midpoint stays put when a size
// changes. From 100 to 60, near gives 0, far 40 and centre 20; a block that grew gives a negative
// shift.
int32_t Shift(int32_t code, int32_t before, int32_t after) {
    if (code == kFar) return before - after;
    return code == kCentre ? (before - after) / 2 : 0;
}

float DepthOf(ZcRenderDriverBase& driver, const ZcPoint3D& p) {
    const ZcView3D* view = driver.GetView();
    return view ? view->DistanceTo(p) : 0.0f;
}
}  // namespace

// The result tells the caller whether it must call ClearPartTag, so an untagged part never clears
// a tag it did not set.
bool ZcAxis::TagPart(ZcGraphicsDriver& driver, ZcPickTagRecord* record) {
    if (!record) return false;
    driver.SetPartTag(&ZcThePartTagObject(), record);
    return true;
}

int32_t ZcAxis::TitleShown() const {
    return titleHidden_ ? 0 : kZcTrue;
}

// Reads painter_ unchecked, so callers test it first. Together with DrawsAtCrossing at least one
// pass applies: without a crossing axis it is this one. Both apply when crossingEdge_ is 0, a
// crossing axis is set and the crossing is fixed or the painter does not use the plot edge.
bool ZcAxis::DrawsOnEdge() const {
    return (!crossingFixed_ && painter_->UsesPlotEdge()) || crossingEdge_ == 0 || !crossingAxis_;
}

bool ZcAxis::DrawsAtCrossing() const {
    return (crossingFixed_ || !painter_->UsesPlotEdge()) && crossingAxis_;
}

template <class Draw>
void ZcAxis::DrawInPasses(ZcRenderDriverBase& driver, Draw draw) {
    if (hidden_ || !geometry_.laidOut || !painter_) return;
    ZcAxisGeometry& g = geometry_;
    if (DrawsOnEdge()) {
        // Cleared here because the mark from an earlier crossing pass is still set.
        g.labelsLeftOut = 0;
        if (driver.PushTransform(g.axisMatrix, g.axisPlane) == ZC_OK) {
            draw();
            driver.PopTransform();
        }
    }
    if (DrawsAtCrossing()) {
        // Drawn twice: the copy at the crossing carries no labels.
        g.labelsLeftOut = crossingEdge_ == 0 ? kZcTrue : 0;
        // The crossing pass works on axisMatrix itself. The edge matrix is put back afterwards,
        // even when the push fails, because DrawTitle and later passes start from it.
        const ZcTransform3D saved = g.axisMatrix;
        MoveToCrossing();
        if (driver.PushTransform(g.axisMatrix, g.axisPlane) == ZC_OK) {
            draw();
            driver.PopTransform();
        }
        g.axisMatrix = saved;
    }
}

void ZcAxis::DrawLineAndTicks(ZcRenderDriverBase& driver) {
    DrawInPasses(driver, [&] { painter_->DrawLineAndTicks(driver, *this); });
}

void ZcAxis::DrawLabels(ZcRenderDriverBase& driver, ZcChartDataSource* source) {
    DrawInPasses(driver, [&] { painter_->DrawLabels(driver, *this, source); });
}

void ZcAxis::DrawGridLines(ZcRenderDriverBase& driver) {
    // A hidden axis still draws its grid.
    if (!geometry_.laidOut || !painter_) return;
    const ZcTransform3D& m = geometry_.gridMatrix;
    if (ZcIsPlaneVisible(driver, m.TransformPoint({0, 0, 0}), m.TransformPoint({1, 0, 0}),
                         m.TransformPoint({1, -1, 0})) == kZcTrue)
        return;
    if (driver.PushTransform(m, geometry_.gridPlane) != ZC_OK) return;
    const bool tagged = TagPart(driver, geometry_.tags.grid);
    painter_->DrawGridLines(driver, *this);
    if (tagged) driver.ClearPartTag();
    driver.PopTransform();
}

void ZcAxis::DrawTitle(ZcRenderDriverBase& driver) {
    if (hidden_ || !TitleShown() || !geometry_.laidOut || !painter_ || !painter_->ShowsTitle() ||
        geometry_.drawnByPartner)
        return;
    if (driver.PushTransform(geometry_.axisMatrix, geometry_.axisPlane) != ZC_OK) return;
    const bool tagged = TagPart(driver, geometry_.tags.title);
    // The status is dropped on purpose, so the tag and the transform are still undone below.
    ZcWaive(title_.Paint(driver), "drawing goes on past a piece that failed");
    if (tagged) driver.ClearPartTag();
    driver.PopTransform();
}

void ZcAxis::DrawLine(ZcRenderDriverBase& driver, const ZcPointF& p1, const ZcPointF& p2) {
    const ZcAxisGeometry& g = geometry_;
    const ZcPoint3D a(p1.x, p1.y, 0.0f);
    const ZcPoint3D b(p2.x, p2.y, 0.0f);
    if (!g.elementSplit) {
        const bool tagged = TagPart(driver, g.tags.line);
        ZcWaiveDrawing(driver.DrawLine3D(a, b, axisPen_));
        if (tagged) driver.ClearPartTag();
        return;
    }
    if (!g.elements) return;
    // A filed segment is drawn later, outside the transform now pushed, so its box is turned into
    // world coordinates here.
    const ZcBox3D box = g.axisMatrix.TransformBox(ZcBox3D(a, b));
    // One corner stands for the whole segment's depth: signs 1 and 1 take p1, signs 1 and -1 take
    // p2.
    const float depth = DepthOf(driver, g.signs[0] * g.signs[2] >= 1 ? box.p1 : box.p2);
    ZcWaiveDrawing(g.elements->AddLine(*this, depth, box));
}

void ZcAxis::PlaceLabelBlock(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, int32_t level,
                             int32_t flag) {
    // The block's present rectangle is the anchor. It is copied before measuring, since its size
    // is needed to keep the aligned edge in place: a far-aligned block 100 wide from x = 0 that
    // measures 60 starts at x = 40 and still ends at 100.
    const ZcRect anchor = block.GetRect();
    const ZcPoint before = anchor.p2 - anchor.p1;
    block.Invalidate();
    ZcWaiveDrawing(block.Measure(driver));
    const ZcPoint after = block.GetExtent();

    int32_t h = PlacementOf(block.Layout().horizontal);
    int32_t v = PlacementOf(block.Layout().vertical);
    const int32_t orientation = block.Layout().orientation;
    if (orientation == ZcTextStacked || (orientation == ZcTextHorizontal && flag)) {
        v = Swapped(v);
    } else if (orientation == ZcTextDown) {
        // Text running down is mirrored on both axes before they trade places: horizontal near
        // with vertical centre becomes horizontal centre with vertical far.
        h = Swapped(h);
        v = Swapped(v);
        std::swap(h, v);
    } else if (orientation == ZcTextUp) {
        // Text running up only trades the axes: horizontal near with vertical far becomes
        // horizontal far with vertical near.
        std::swap(h, v);
    }
    const ZcPoint first(anchor.p1.x + Shift(h, before.x, after.x), anchor.p1.y + Shift(v, before.y, after.y));
    block.Rect() = ZcRect(first, first + after);
    // Placed again where it now stands, so that the lines follow the rectangle.
    block.InvalidatePlacement();
    ZcWaiveDrawing(block.Measure(driver));
    block.NotifyDependents(0, 0);

    NoteLabelDrawn(driver, block, level);
    ZcAxisGeometry& g = geometry_;
    // All levels share this one record, so the level is set before each block is tagged and
    // painted.
    records_[2].labelSet = level;
    if (!g.elementSplit) {
        const bool tagged = TagPart(driver, g.tags.label);
        ZcWaiveDrawing(block.Paint(driver));
        if (tagged) driver.ClearPartTag();
        return;
    }
    if (!g.elements) return;
    const ZcRectF r = block.GetRect().ToRectF();
    ZcPoint3D at(r.p1.x, r.p1.y, 0.0f);
    // A 3D text is anchored at the middle of a side instead of the first corner. For a rectangle
    // from (0, 0) to (200, 80), horizontal or stacked text takes (0, 40); other text takes (100,
    // 0) when signs[1] is negative, else (100, 80).
    if (block.Get3DText()) {
        if (orientation == ZcTextHorizontal || orientation == ZcTextStacked)
            at = ZcPoint3D(r.p1.x, (r.p1.y + r.p2.y) / 2.0f, 0.0f);
        else
            at = ZcPoint3D((r.p1.x + r.p2.x) / 2.0f, g.signs[1] < 0 ? r.p1.y : r.p2.y, 0.0f);
    }
    const ZcPoint3D world = g.axisMatrix.TransformPoint(at);
    ZcWaiveDrawing(g.elements->AddLabel(*this, block.GetValue(), level, world, direction_, g.crossDirection,
                                        DepthOf(driver, world)));
}

// An axis drawn both on the edge and at the crossing adds points for both places to the same list.
void ZcAxis::DrawSelectionFeedback(ZcRenderDriverBase& driver, ZcPointFList& out) {
    DrawInPasses(driver, [&] { painter_->GetOutlinePoints(driver, *this, out); });
}

void ZcAxis::GetGridHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) {
    if (!geometry_.laidOut || !painter_) return;
    if (driver.PushTransform(geometry_.gridMatrix, geometry_.gridPlane) != ZC_OK) return;
    painter_->GetGridHandlePoints(driver, *this, out);
    driver.PopTransform();
}

void ZcAxis::GetTitleBounds(ZcRenderDriverBase& driver, ZcPointFList& out) {
    if (driver.PushTransform(geometry_.axisMatrix, geometry_.axisPlane) != ZC_OK) return;
    const ZcRectF& r = geometry_.titleRect;
    const ZcPoint3D corners[] = {
        {r.p1.x, r.p1.y, 0}, {r.p1.x, r.p2.y, 0}, {r.p2.x, r.p2.y, 0}, {r.p2.x, r.p1.y, 0}};
    // Leaves the loop rather than the method when an append fails, so the transform is still
    // popped; the list may then hold fewer than four corners.
    for (const ZcPoint3D& c : corners)
        if (out.Append(ZcProjectPoint(driver, c)) != ZC_OK) break;
    driver.PopTransform();
}

void ZcAxis::NoteLabelDrawn(ZcRenderDriverBase& driver, const ZcAxisScaleBlock& block, int32_t level) const {
    if (LabelHook()) LabelHook()(*this, driver, block, level);
}

// Replaces any earlier hook; passing an empty one turns the notices off.
void zc_testing::SetAxisLabelHook(ZcAxisLabelHook hook) {
    LabelHook() = std::move(hook);
}
