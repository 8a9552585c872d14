// ZcCategoryAxis: measuring, laying out and drawing the label rows and the ticks between categories.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <set>

#include "graphics/decorations/backdrop.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/text/text_layout.h"
#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_scale_block.h"
#include "model/data/chart_data_source.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/category_axis.h"
#include "support/constants.h"
#include "support/error.h"

namespace {

constexpr float kRowGap = 100.0f;  // twips between the axis, label rows and ticks
constexpr float kLeastTickPixels = 3.0f;

bool HasBackdrop(const ZcAxisScaleBlock& block) {
    return block.GetBackdrop() && block.GetBackdrop()->IsVisible();
}

// Turned text runs across a horizontal axis; horizontal text across a vertical one.
bool RunsAcross(int32_t direction, int32_t orientation) {
    const bool turned = orientation == ZcTextUp || orientation == ZcTextDown;
    return direction == 1 ? !turned : turned;
}

}  // namespace

// The floor of 1 lets callers divide by the result, even without an interval.
int32_t ZcCategoryAxis::DivisionCount() const {
    const ZcScaleInterval* interval = GetInterval();
    return interval ? std::max(interval->GetDivisionCount(), 1) : 1;
}

// The fallback walks back over display positions, not data indices. With the order {2, 0, 1},
// position 1 shows index 0; if that has no label, position 0 is tried, which is index 2. Without
// an order a missing label stays null.
ZcValue* ZcCategoryAxis::LabelAt(const ZcChartDataSource* source, int32_t position, int32_t level) const {
    if (!source) return nullptr;
    auto label = [&](int32_t index) {
        return labelKind_ == kSeriesLabels ? source->GetSeriesLabel(index, level)
                                           : source->GetPointLabel(index, level);
    };
    ZcValue* found = label(DisplayIndex(position));
    for (int32_t p = position - 1; !found && !order_.empty() && p >= 0; --p) found = label(DisplayIndex(p));
    return found;
}

int32_t ZcCategoryAxis::SpanAt(const ZcChartDataSource* source, int32_t position, int32_t level) const {
    if (!source) return 1;
    const int32_t* order = order_.empty() ? nullptr : order_.data();
    const int32_t span = labelKind_ == kSeriesLabels ? source->GetSeriesLabelSpan(position, level, order)
                                                     : source->GetPointLabelSpan(position, level, order);
    // The loops over categories advance by this span, so a span of 0 would keep them from ending.
    return std::max(span, 1);
}

// Records the largest extents per level with the text laid horizontally, stacked text excepted
// when automatic layout is off. LayoutLabels picks the final orientation later and swaps width and
// height where the text is turned, so the stored extents have to stay unturned.
void ZcCategoryAxis::MeasureLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) {
    // On the ticks there is one more position than divisions: 4 divisions carry 5 labels.
    const int32_t n = DivisionCount() + (OnTickMode(axis) ? 1 : 0);
    const int32_t frequency = std::max(axis.GetCategoryFirst(), 1);
    for (int32_t level = 0; level < static_cast<int32_t>(widths_.size()); ++level) {
        ZcAxisScaleBlock* block = axis.GetLabelBlock(source, level);
        if (!block) continue;
        const int32_t orientation = block->Layout().orientation;
        block->Invalidate();
        if (axis.GetLabelAutoLayout() || orientation != ZcTextStacked)
            block->Layout().orientation = ZcTextHorizontal;
        for (int32_t c = 0; c < n;) {
            const int32_t span = SpanAt(source, c, level);
            ZcValue* label = LabelAt(source, c, level);
            // In the first row just the labels that the current frequency would draw count; outer
            // rows are not thinned, so each of their labels is measured.
            if (label && (level > 0 || c % frequency == 0)) {
                block->SetValue(label);
                ZcWaiveDrawing(block->Measure(driver));
                const ZcPoint size = block->GetExtent();
                const auto w = static_cast<float>(size.x);
                const auto h = static_cast<float>(size.y);
                widths_[level] = std::max(widths_[level], w);
                heights_[level] = std::max(heights_[level], h);
                // A label shared by several categories needs less room for each: a width of 910
                // over a span of 4 counts as 227, after integer division.
                unitWidths_[level] =
                    std::max(unitWidths_[level], static_cast<float>(static_cast<int32_t>(w) / span));
                unitHeights_[level] =
                    std::max(unitHeights_[level], static_cast<float>(static_cast<int32_t>(h) / span));
            }
            c += span;
        }
        // With automatic layout the block stays horizontal, since LayoutLabels chooses anew;
        // otherwise the orientation saved above is put back.
        if (axis.GetLabelAutoLayout())
            block->Layout().vertical = ZcTextVCentre;
        else
            block->Layout().orientation = orientation;
    }
}

// Chooses label frequency and orientation, then asks the place for room along and across the axis.
// Returns -1 when the place had to grow, 0 when it did not, or an error code. It needs the extents
// from SetUpScale, and it leaves in across_ the row depths that DrawLabels works from.
int32_t ZcCategoryAxis::LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t grow) {
    if (!grow || !shown_ || axis.GetHidden()) return axis.SetLength(place, 0.0f);
    if (widths_.empty()) return 0;
    const bool onTick = OnTickMode(axis);
    const int32_t n = DivisionCount();
    const ZcAxisGeometry& g = axis.Geometry();
    // On the ticks the cell is one twip short of the division; the end label check below adds it
    // back.
    const float cell = g.length / static_cast<float>(n) - (onTick ? 1.0f : 0.0f);
    float depth = onTick ? std::max(axis.GetTickReach(), 0.0f) : 0.0f;
    ZcAxisScaleBlock* first = axis.GetLabelBlock(source, 0);
    // Labels with a visible backdrop may be packed without a gap.
    const float gap = first && HasBackdrop(*first) ? 0.0f : kLabelGap;
    const int32_t direction = axis.GetDirection();

    const bool automatic = axis.GetLabelAutoLayout() != 0;
    // Labels that are turned to fit are counted by their turned extent along the axis, so that no two
    // drawn labels of the first row overlap.
    auto orientationOf = [&](int32_t level, const ZcTextLayout& layout) -> int32_t {
        if (!automatic) return layout.orientation == ZcTextStacked ? ZcTextHorizontal : layout.orientation;
        // A flat view is always seen straight on.
        if (direction == 1 || unitWidths_[level] + gap < cell) return ZcTextHorizontal;
        return direction == 2 || direction == 0 ? ZcTextUp : ZcTextDown;
    };
    if (!axis.GetFixedScale() && first) {
        // Where the text runs across the axis, its height is what takes up room along it, so many
        // more turned labels fit than horizontal ones.
        const float along =
            RunsAcross(direction, orientationOf(0, first->Layout())) ? unitHeights_[0] : unitWidths_[0];
        const int32_t labels = LabelFrequency(g.length, along, gap, n);
        // Ticks and grid lines closer than a few pixels would paint the plot solid: they follow the labels.
        ZcGraphicsDriver* device = driver.GetDirectDriver();
        const ZcPoint res = device ? device->GetResolution() : ZcPoint(kZcTwipsPerInch, kZcTwipsPerInch);
        const float perInch = static_cast<float>(direction == 1 ? res.y : res.x);
        // Converts the division from twips to device pixels: 30 twips at 96 dots per inch make 2
        // pixels, below the limit of 3, so ticks are then thinned to the label frequency.
        const float pixels = g.length / static_cast<float>(n) * perInch / static_cast<float>(kZcTwipsPerInch);
        axis.SetCategoryCounts(labels, pixels < kLeastTickPixels ? labels : 1);
    }
    // Read after the counts are set, so that an automatic scale uses its new frequency and a fixed
    // scale keeps its own.
    int32_t frequency = std::max(axis.GetCategoryFirst(), 1);

    int32_t grew = 0;
    try {
        across_.assign(widths_.size(), 0.0f);
    } catch (const std::bad_alloc&) {
        // Emptying the extents as well makes a later layout return early and leaves DrawLabels
        // without rows.
        ClearLabelSizes();
        return ZcError(ZC_E_NOMEMORY);
    }
    for (int32_t level = 0; level < static_cast<int32_t>(widths_.size()); ++level) {
        ZcAxisScaleBlock* block = axis.GetLabelBlock(source, level);
        if (!block) continue;
        ZcTextLayout& layout = block->Layout();
        if (automatic) {
            layout.orientation = orientationOf(level, layout);
            if (layout.orientation == ZcTextUp && frequency > 1)
                layout.vertical = g.signs[0] > 0 ? ZcTextTop : ZcTextBottom;
            else if (layout.orientation == ZcTextDown && frequency > 1)
                layout.vertical = g.signs[0] > 0 ? ZcTextBottom : ZcTextTop;
        }
        const int32_t orientation =
            layout.orientation == ZcTextStacked ? ZcTextHorizontal : layout.orientation;
        float acrossExtent = heights_[level];
        float alongExtent = widths_[level];
        // The stored extents are unturned, so text running across the axis swaps them: a label 900
        // wide and 240 high takes 900 across and 240 along.
        if (RunsAcross(direction, orientation)) {
            std::swap(acrossExtent, alongExtent);
            if (automatic) layout.horizontal = orientation == ZcTextDown ? ZcTextLeft : ZcTextRight;
        } else if (automatic) {
            layout.horizontal = ZcTextHCentre;
        }
        if (onTick) {
            // A label centred on an end tick reaches half its extent past the end. Outer rows ask
            // for that much; the first row replaces it below with what its end labels really need.
            float overhang = alongExtent / 2.0f;
            if (level == 0) {
                EndLabels ends = EndLabelsOf(frequency, cell + 1.0f, alongExtent, direction == 1);
                // Only the two end labels are drawn: when they cannot both move inward, the axis is too
                // short for them to stand apart and the first stays alone.
                if (!axis.GetFixedScale() && ends.last > 0 && ends.every >= ends.last &&
                    !(EndInside(driver, g, *block, source, ends, 0) &&
                      EndInside(driver, g, *block, source, ends, ends.last))) {
                    // A frequency of n + 1 exceeds the last position n, so just position 0 is
                    // labelled. The ends are then worked out again with last at 0, which makes
                    // that label a lone one.
                    frequency = n + 1;
                    axis.SetCategoryCounts(frequency, axis.GetCategorySecond());
                    ends = EndLabelsOf(frequency, ends.division, alongExtent, ends.vertical);
                }
                // The end labels that move inward ask no room beyond the ends.
                overhang = EndOverhang(driver, g, *block, source, ends);
            }
            grew |= place.GrowBefore(overhang);
            grew |= place.GrowAfter(overhang);
        }
        across_[static_cast<size_t>(level)] = acrossExtent;
        depth += acrossExtent + kRowGap;
        const auto cellSize = static_cast<int32_t>(cell);
        const auto acrossSize = static_cast<int32_t>(acrossExtent);
        block->Rect().p2 = block->GetRect().p1 +
                           (direction == 1 ? ZcPoint(acrossSize, cellSize) : ZcPoint(cellSize, acrossSize));
    }
    // The full depth is requested before any narrowing below, so the place still learns what the
    // rows would need.
    grew |= axis.SetLength(place, depth);
    // A place that gives less room beside a vertical axis than its rows of labels ask (a small plot)
    // narrows the rows of horizontal labels to it; DrawLevel wraps them.
    const float cut = g.labelRoomShort;
    if (cut > 0.0f && direction == 1 && !g.elementSplit) {
        auto horizontal = [&](int32_t level) {
            ZcAxisScaleBlock* block = axis.GetLabelBlock(source, level);
            return block && RunsAcross(direction, block->Layout().orientation);
        };
        float wide = 0.0f;
        for (int32_t level = 0; level < static_cast<int32_t>(across_.size()); ++level)
            if (horizontal(level)) wide += across_[static_cast<size_t>(level)];
        // The shortfall is shared in proportion: rows 600 and 400 wide with a cut of 250 keep
        // three quarters, 450 and 300. Turned rows are left as they are, and no narrowed row drops
        // below 1.
        const float keep = wide > 0.0f ? std::max(0.0f, wide - cut) / wide : 1.0f;
        for (int32_t level = 0; level < static_cast<int32_t>(across_.size()); ++level)
            if (horizontal(level)) {
                float& a = across_[static_cast<size_t>(level)];
                a = std::max(a * keep, 1.0f);
            }
    }
    return grew ? -1 : 0;
}

ZcCategoryAxis::EndLabels ZcCategoryAxis::EndLabelsOf(int32_t labelEvery, float division, float alongMost,
                                                      bool vertical) const {
    const int32_t n = DivisionCount() + 1;
    // Rounds the last position down to a multiple of the frequency: 10 divisions have positions 0
    // to 10, and with every third one labelled the last is 9. The frequency must be at least 1, or
    // this divides by zero.
    return {labelEvery, (n - 1) / labelEvery * labelEvery, division, alongMost, vertical};
}

float ZcCategoryAxis::AlongExtent(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, bool vertical) {
    // The block may still hold the measurement of an earlier value, so it is invalidated before it
    // is measured again.
    block.Invalidate();
    ZcWaiveDrawing(block.Measure(driver));
    const ZcPoint size = block.GetExtent();
    return static_cast<float>(vertical ? size.y : size.x);
}

float ZcCategoryAxis::EndLabelReach(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block,
                                    ZcChartDataSource* source, const EndLabels& ends, int32_t c) const {
    // A lone label has no neighbour to keep clear of.
    if (ends.last == 0) return std::numeric_limits<float>::max();
    // With a division of 600, every second position labelled and a widest extent of 500, the next
    // label is 1200 away and takes 250 of that; less the gap of 60, the reach is 890.
    const float next = ends.division * static_cast<float>(ends.every);
    float reserve = ends.alongMost / 2.0f;
    if (ends.every >= ends.last) {
        // The other end's label, moved inward as well, takes its whole extent.
        ZcValue* other = LabelAt(source, c == 0 ? ends.last : 0, 0);
        block.SetValue(other);
        reserve = other ? AlongExtent(driver, block, ends.vertical) : 0.0f;
        // The block served to measure the other label; callers go on to measure or draw the one at
        // c, so that value is put back.
        block.SetValue(LabelAt(source, c, 0));
    }
    return next - reserve - kLabelGap;
}

bool ZcCategoryAxis::MovesInside(const ZcAxisGeometry& g, float extent, float reach) {
    return extent <= std::min(g.length, reach);
}

float ZcCategoryAxis::KeepInsideSpan(const ZcAxisGeometry& g, float start, float length, float extent,
                                     float reach) {
    // This test also protects the clamp below: an extent longer than the axis would put its lower
    // bound above its upper one, which std::clamp does not allow.
    if (!MovesInside(g, extent, reach)) return start;
    const float end = static_cast<float>(g.signs[0]) * g.length;
    const float low = std::min(0.0f, end), high = std::max(0.0f, end);
    // The label is centred on its cell: its centre moves just far enough to bring both ends inside.
    const float centre = std::clamp(start + length / 2.0f, low + extent / 2.0f, high - extent / 2.0f);
    return centre - length / 2.0f;
}

bool ZcCategoryAxis::EndInside(ZcRenderDriverBase& driver, const ZcAxisGeometry& g, ZcAxisScaleBlock& block,
                               ZcChartDataSource* source, const EndLabels& ends, int32_t c) const {
    ZcValue* label = LabelAt(source, c, 0);
    if (!label) return true;
    block.SetValue(label);
    // Measured before EndLabelReach is called, because that may load the other end's label into
    // the block for a while.
    const float extent = AlongExtent(driver, block, ends.vertical);
    return MovesInside(g, extent, EndLabelReach(driver, block, source, ends, c));
}

float ZcCategoryAxis::EndOverhang(ZcRenderDriverBase& driver, const ZcAxisGeometry& g,
                                  ZcAxisScaleBlock& block, ZcChartDataSource* source,
                                  const EndLabels& ends) const {
    float most = 0.0f;
    // EndInside has to come first: it leaves the block holding the label at c, which AlongExtent
    // then measures. A missing label counts as inside and adds nothing. With a lone label both
    // entries are position 0, which does not change the maximum.
    for (const int32_t c : {0, ends.last})
        if (!EndInside(driver, g, block, source, ends, c))
            most = std::max(most, AlongExtent(driver, block, ends.vertical) / 2.0f);
    return most;
}

// Draws one row of labels with its ticks. tickEnd and rowStart carry the running depth from row to
// row, so the levels have to be drawn in order from the innermost outwards, starting from the
// values DrawLabels sets.
void ZcCategoryAxis::DrawLevel(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                               int32_t level, float& tickEnd, float& rowStart) {
    ZcAxisScaleBlock* block = axis.GetLabelBlock(source, level);
    if (!block) return;
    const ZcAxisGeometry& g = axis.Geometry();
    const bool onTick = OnTickMode(axis);
    const bool vertical = axis.GetDirection() == 1;
    const int32_t levels = static_cast<int32_t>(across_.size());
    const float across = across_[static_cast<size_t>(level)];
    const float sign0 = g.signs[0];
    const float sign1 = g.signs[1];
    const int32_t n = DivisionCount() + (onTick ? 1 : 0);
    const int32_t labelEvery = std::max(axis.GetCategoryFirst(), 1);
    const int32_t tickEvery = std::max(axis.GetCategorySecond(), 1);
    const float division = std::abs(g.divisionLength);
    // Lets the rest of the method work in along and across terms; x and y change places on a
    // vertical axis.
    auto plane = [vertical](float along, float acrossAt) {
        return vertical ? ZcPointF(acrossAt, along) : ZcPointF(along, acrossAt);
    };

    if (!onTick) {
        const float previous = level > 0 ? across_[static_cast<size_t>(level) - 1] : 0.0f;
        // Moves the tick end to the middle of this row. For rows 200 and 300 deep it is 100 + 100
        // = 200 at first, then 200 + 100 + 100 + 150 = 550, the middle of the second row, which
        // spans 400 to 700.
        tickEnd += previous / 2.0f + kRowGap + across / 2.0f;
    }
    // Where the outer level's labels begin: the outer level draws the longer tick there.
    std::set<int32_t> outerStarts;
    if (!onTick && level + 1 < levels)
        for (int32_t c = 0; c < n; c += SpanAt(source, c, level + 1)) outerStarts.insert(c);

    // Labels wider than the row the layout left them wrap inside their cell, cut where they run past it.
    const int32_t orientation = block->Layout().orientation;
    // The half twip of tolerance keeps rounding alone from counting as a narrowed row.
    const bool narrowed =
        vertical && RunsAcross(1, orientation) && across + 0.5f < widths_[static_cast<size_t>(level)];
    const ZcTextLayout saved = block->Layout();
    const int32_t autoSize = block->GetAutoSize();
    const float alongMost =
        RunsAcross(vertical ? 1 : 0, orientation == ZcTextStacked ? ZcTextHorizontal : orientation)
            ? heights_[static_cast<size_t>(level)]
            : widths_[static_cast<size_t>(level)];

    // The lower edge of the row on either side of the axis: with rowStart 0 and a depth of 200,
    // the row spans 100 to 300, or -300 to -100 when the second sign is negative.
    const float rowLow = sign1 < 0 ? -(rowStart + kRowGap + across) : rowStart + kRowGap;
    // On the ticks each cell starts half a division early, so that a label centred in it sits on
    // its tick.
    float along = onTick ? -division / 2.0f * sign0 : 0.0f;
    float tickAt = 0.0f;
    for (int32_t c = 0; c < n;) {
        const int32_t span = SpanAt(source, c, level);
        // Where an outer label begins, this row leaves the tick to the outer level, whose line
        // starts at the axis too and covers the same stretch.
        const bool outerDraws = !onTick && level + 1 < levels && (c == 0 || outerStarts.count(c));
        if (!outerDraws && axis.GetTickStyle() != 0 && (!onTick || level == 0) && c % tickEvery == 0)
            axis.DrawLine(driver, plane(tickAt, 0.0f),
                          plane(tickAt, sign1 * (onTick ? axis.GetTickReach() : tickEnd)));
        const float length = division * static_cast<float>(span);
        ZcValue* label = nullptr;
        if (!g.labelsLeftOut && (level > 0 || c % labelEvery == 0)) label = LabelAt(source, c, level);
        float start = along;
        // On an axis running backwards the cell lies before the current position, so start is
        // moved to its lower edge.
        if (sign0 < 0) start -= length;
        if (label) {
            block->SetValue(label);
            // An end label moved inward must stay clear of the next label drawn, centred on its tick
            // (or moved inward too when it is the other end's).
            const EndLabels ends = EndLabelsOf(labelEvery, division, alongMost, vertical);
            if (onTick && level == 0 && (c == 0 || c == ends.last)) {
                const float reach = EndLabelReach(driver, *block, source, ends, c);
                start = KeepInsideSpan(g, start, length, AlongExtent(driver, *block, vertical), reach);
            }
            const ZcPointF low = plane(start, rowLow);
            const ZcPointF high = plane(start + length, rowLow + across);
            block->Rect() = ZcRect(ZcPoint(low), ZcPoint(high));
            bool clipped = false;
            if (narrowed) {
                const ZcRect cell = block->GetRect();
                block->SetAutoSize(0);
                // An earlier label in this row may have switched to top alignment, so each one
                // begins again from the saved layout.
                block->Layout() = saved;
                block->Layout().wrap = kZcTrue;
                block->Invalidate();
                ZcWaiveDrawing(block->Measure(driver));
                if (block->GetTextSize().y > std::abs(cell.p2.y - cell.p1.y)) {
                    block->Layout().vertical = ZcTextTop;
                    // The clip is popped after drawing just when this push succeeded, which keeps
                    // the two balanced.
                    clipped = driver.PushClipRectInt(cell) == ZC_OK;
                }
            }
            axis.PlaceLabelBlock(driver, *block, level, vertical ? -1 : 0);
            if (clipped) driver.PopClip();
        }
        along += sign0 * length;
        tickAt += sign0 * length;
        c += span;
    }
    // The wrapping and the fixed size apply to this drawing pass alone; left in place, they would
    // distort the next measuring of the block.
    if (narrowed) {
        block->SetAutoSize(autoSize);
        block->Layout() = saved;
        block->Invalidate();
    }
    rowStart += across + kRowGap;
}

// Draws the axis line, then each row that the last layout recorded in across_, and finally the
// closing ticks. Nothing is drawn when the set-up switched the labels off or the partner draws
// this axis.
void ZcCategoryAxis::DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) {
    const ZcAxisGeometry& g = axis.Geometry();
    if (!shown_ || g.drawnByPartner) return;
    DrawAxisLine(driver, axis);
    const bool onTick = OnTickMode(axis);
    float tickEnd = 0.0f;
    float rowStart = onTick ? std::max(axis.GetTickReach(), 0.0f) : 0.0f;
    for (int32_t level = 0; level < static_cast<int32_t>(across_.size()); ++level)
        DrawLevel(driver, axis, source, level, tickEnd, rowStart);
    // Between-tick categories still need lines that close both ends. They come last because
    // tickEnd reaches its full depth only after the outermost row has been handled.
    if (onTick || axis.GetTickStyle() == 0) return;
    // Both ends reach as far as the outermost row's ticks.
    const float reach = static_cast<float>(g.signs[1]) * tickEnd;
    const float end = static_cast<float>(g.signs[0]) * g.length;
    const bool vertical = axis.GetDirection() == 1;
    for (float at : {0.0f, end})
        axis.DrawLine(driver, vertical ? ZcPointF(0.0f, at) : ZcPointF(at, 0.0f),
                      vertical ? ZcPointF(reach, at) : ZcPointF(at, reach));
}
