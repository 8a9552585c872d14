/*
 * Fits a numeric scale to an axis and labels its major ticks. SetUpScale allocates the per-level
 * extents and seeds level 0 from a sample label; LayoutLabels then settles the division count,
 * measures the real labels and asks the plot for room; DrawTickMark later places labels from those
 * same extents. The interval carries the count, range and decimals between these steps, while the
 * axis geometry carries the lengths. Before set-up the extent arrays are null, and the code that
 * reads them returns early or works with an extent of 0.
 */
#include "painters/axes/value_axis.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/compare_to.h"
#include "model/scale/scale_interval.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcValueAxis, 1, &ZcMakeDefault<ZcValueAxis>, &ZcAxisPainter::ClassInfo)

namespace {
constexpr int32_t kValueAxisNameId = 5487;  // "Value (%s) Axis"
// Widens only the opening guess in FitDivisions; the loop there tests the measured labels without
// it.
constexpr float kFitSpacing = 1.5f;         // a label's room along the axis, in label extents

// Answers null when memory runs out, so callers must test it. Levels that nobody measures keep the
// extent 1.
float* NewExtents() {
    float* extents = new (std::nothrow) float[ZcValueAxis::kLevels];
    if (extents) std::fill(extents, extents + ZcValueAxis::kLevels, 1.0f);
    return extents;
}

// Whole label extents that fit into the length; a label 0 long fits any number of times.
int32_t FitCount(float length, float extent) {
    // Written as a negation so that a NaN extent takes this way out together with zero and
    // negative ones.
    if (!(extent > 0.0f)) return ZcAxis::kMaxDivisions;
    const float n = length / extent;
    // The limit is applied while the quotient is still a float, because casting one too large for
    // int32_t is undefined. The cast cuts off the fraction: 1200 / 450 = 2.67 gives 2.
    return n >= static_cast<float>(ZcAxis::kMaxDivisions) ? ZcAxis::kMaxDivisions : static_cast<int32_t>(n);
}
}  // namespace

ZcValueAxis::~ZcValueAxis() {
    FreeExtents();
}

// Works in any state, since deleting null does nothing. The measuring record goes with the arrays;
// otherwise MeasureLabels could match an unchanged scale and bring back sizes taken with an
// earlier font.
void ZcValueAxis::FreeExtents() {
    delete[] widths_;
    delete[] heights_;
    widths_ = heights_ = nullptr;
    measured_ = Measured();
}

int32_t ZcValueAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcValueAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcValueAxis::NewInstance() const {
    return new (std::nothrow) ZcValueAxis();
}

// The copy needs arrays of its own because each painter deletes its arrays in the destructor. A
// painter that was not set up yields a copy without extents. The measuring record is not copied
// here.
ZcObject* ZcValueAxis::Clone() const {
    auto* copy = static_cast<ZcValueAxis*>(ZcAxisPainter::Clone());
    if (!copy || !widths_ || !heights_) return copy;
    copy->widths_ = NewExtents();
    copy->heights_ = NewExtents();
    if (!copy->widths_ || !copy->heights_) {
        ZcWaive(ZcError(ZC_E_NOMEMORY), "a clone answers null, not a status");
        // Dropping the half-made copy runs its destructor, which frees whichever of the two arrays
        // was made.
        copy->Release();
        return nullptr;
    }
    std::copy(widths_, widths_ + kLevels, copy->widths_);
    std::copy(heights_, heights_ + kLevels, copy->heights_);
    return copy;
}

int32_t ZcValueAxis::GetTypeNameId(int32_t, int32_t& id) const {
    id = kValueAxisNameId;
    return ZC_OK;
}

int32_t ZcValueAxis::GetScaleKind() const {
    return GetInterval() ? GetInterval()->GetKind() : ZcScaleInterval::kLinear;
}

// Direction 1 is the vertical axis, where labels stack by height. For a label 300 wide and 200
// high this gives 200 there and 300 on a horizontal axis; ExtentAcross gives the other one.
float ZcValueAxis::ExtentAlong(const ZcAxis& axis, int32_t level) const {
    if (!widths_ || !heights_) return 0.0f;
    return axis.GetDirection() == 1 ? heights_[level] : widths_[level];
}

float ZcValueAxis::ExtentAcross(const ZcAxis& axis, int32_t level) const {
    if (!widths_ || !heights_) return 0.0f;
    return axis.GetDirection() == 1 ? widths_[level] : heights_[level];
}

void ZcValueAxis::SetDivisionLength(ZcAxis& axis) {
    ZcScaleInterval* interval = GetInterval();
    // At least 1, so an empty or missing scale makes the whole axis one division instead of
    // dividing by 0.
    const int32_t count = interval ? std::max(interval->GetDivisionCount(), 1) : 1;
    ZcAxisGeometry& g = axis.Geometry();
    g.divisionLength = g.length / static_cast<float>(count);
    // The interval gets the length with the axis's sign, the geometry without it. With a length of
    // 1200, 4 divisions and a sign of -1, the geometry holds 300 and the interval -300.
    if (interval) interval->SetDivisionLength(g.divisionLength * static_cast<float>(g.signs[0]));
}

void ZcValueAxis::CommitScale(ZcRenderDriverBase&, ZcAxis& axis, ZcChartDataSource*, ZcAxisPlace&) {
    // Done before publishing, so that PublishScale runs with the length that belongs to the
    // current count.
    SetDivisionLength(axis);
    PublishScale(axis);
}

// Leaves the painter without extents, so no labels are measured or drawn until SetUpScale runs
// again. A scale that is not fixed is asked for the largest fit count, 10; a fixed one is
// recalculated with its own count.
void ZcValueAxis::ResetScale(ZcRenderDriverBase*, ZcAxis& axis) {
    FreeExtents();
    if (ZcScaleInterval* interval = GetInterval()) {
        if (!axis.GetFixedScale()) {
            ZcWaive(interval->SetDivisions(kMaxFitDivisions), "the interval keeps the count it settles on");
        } else {
            interval->Recalculate();
            interval->SetDecimals(-1);
        }
    }
    SetDivisionLength(axis);
    PublishScale(axis);
}

// Leaves either both arrays or neither, so the null tests elsewhere never meet half a set-up.
int32_t ZcValueAxis::NewLabelExtents() {
    FreeExtents();
    widths_ = NewExtents();
    heights_ = NewExtents();
    if (widths_ && heights_) return ZC_OK;
    FreeExtents();
    return ZcError(ZC_E_NOMEMORY);
}

void ZcValueAxis::SetLabelExtent(int32_t level, float width, float height) {
    if (!widths_ || !heights_ || level < 0 || level >= kLevels) return;
    widths_[level] = width;
    heights_[level] = height;
}

int32_t ZcValueAxis::SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                ZcAxisPlace& place, int32_t, int32_t) {
    // Making the arrays anew also clears the measuring record, so the next MeasureLabels call
    // measures afresh.
    if (const int32_t status = NewLabelExtents(); status != ZC_OK) return status;
    ZcAxisScaleBlock* block = axis.GetLabelBlock(source, 0);
    // Without a label block this still succeeds, and every level keeps its extent of 1.
    if (!block) return ZC_OK;
    const int32_t orientation = block->Layout().orientation;
    // The sample is measured lying flat. The former orientation comes back below only when
    // automatic layout is off; otherwise the labels stay horizontal.
    block->Layout().orientation = ZcTextHorizontal;
    auto* sample = new (std::nothrow) ZcString("0");
    if (!sample) return ZcError(ZC_E_NOMEMORY);
    block->SetValue(sample);
    sample->Release();
    ZcWaiveDrawing(block->Measure(driver));
    const ZcPoint size = block->GetExtent();
    heights_[0] = static_cast<float>(size.y);
    widths_[0] = static_cast<float>(size.x);
    // On a vertical axis the text is aligned towards the axis line: with a negative cross sign the
    // labels end at it and are right-aligned, otherwise they start from it.
    if (axis.GetLabelAutoLayout()) {
        if (place.GetDirection() == 1)
            block->Layout().horizontal = place.GetSign(1) < 0 ? ZcTextRight : ZcTextLeft;
        else
            block->Layout().horizontal = ZcTextHCentre;
    } else {
        block->Layout().orientation = orientation;
    }
    // Orientation and alignment may have changed since Measure ran above.
    block->Invalidate();
    return ZC_OK;
}

void ZcValueAxis::MeasureLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcAxisScaleBlock& block) {
    ZcScaleInterval* interval = GetInterval();
    if (!interval || !widths_ || !heights_) return;
    const Measured now{&block,
                       interval,
                       interval->GetMinimum(),
                       interval->GetMaximum(),
                       interval->GetDivisionCount(),
                       interval->GetDecimals()};
    // The doubles are compared exactly on purpose: any change in the scale can change the label
    // texts. On a match the stored sizes are written back to level 0, and no text is measured.
    if (now.block == measured_.block && now.interval == measured_.interval &&
        now.minimum == measured_.minimum && now.maximum == measured_.maximum &&
        now.divisions == measured_.divisions && now.decimals == measured_.decimals) {
        widths_[0] = measured_.width;
        heights_[0] = measured_.height;
        return;
    }
    auto* value = new (std::nothrow) ZcDouble(0.0, interval->GetDecimals());
    if (!value) return;
    float width = 1.0f;
    float height = 1.0f;
    ZcTickRecord tick;
    float along = 0.0f;
    // The tick walk gets a local to hold the position; only the tick values matter here.
    tick.along = &along;
    // One value object serves the whole walk. The sizes start at 1, so the result stays positive
    // even when all texts are empty.
    for (ZcTickRecord* t = interval->BeginTicks(tick, 0); t; t = interval->NextTicks(tick, 0)) {
        value->SetValue(tick.value);
        block.SetValue(value);
        ZcWaiveDrawing(block.Measure(driver));
        const ZcPoint size = block.GetExtent();
        width = std::max(width, static_cast<float>(size.x));
        height = std::max(height, static_cast<float>(size.y));
    }
    value->Release();
    widths_[0] = width;
    heights_[0] = height;
    // Recorded after the walk, so an early return above cannot leave a record without sizes.
    measured_ = now;
    measured_.width = width;
    measured_.height = height;
}

// Opens with the count the current label extent allows and comes down until the measured labels
// fit. With a length of 1200 and a sample 100 wide it asks for 1200 / 150 = 8. If the interval
// settles on 10 and the labels turn out 300 wide, 4 fit, so it goes on with min(10, 8) - 1 = 7.
int32_t ZcValueAxis::FitDivisions(ZcRenderDriverBase& driver, ZcAxis& axis, ZcAxisScaleBlock& block) {
    ZcScaleInterval* interval = GetInterval();
    if (!interval) return ZC_OK;
    const float length = axis.Geometry().length;
    int32_t n = std::clamp(FitCount(length, ExtentAlong(axis, 0) * kFitSpacing), 1, kMaxFitDivisions);
    while (n > 0) {
        const int32_t settled = interval->SetDivisions(n);
        MeasureLabels(driver, axis, block);
        // One division cannot be reduced further, so it is accepted even when its labels are too
        // long.
        if (settled <= 1 || FitCount(length, ExtentAlong(axis, 0)) >= settled) break;
        // Below both the request and the answer, so that the search always comes down.
        n = std::min(settled, n) - 1;
    }
    return ZC_OK;
}

int32_t ZcValueAxis::LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                  ZcAxisPlace& place, int32_t grow) {
    ZcScaleInterval* interval = GetInterval();
    if (!interval || !widths_ || !heights_) return 0;
    ZcAxisScaleBlock* block = axis.GetLabelBlock(source, 0);
    if (!block) return 0;
    // With a shared scale the other axis decides whether the scale counts as fixed.
    const ZcAxis* owner = axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    if (axis.GetHidden() && owner != &axis) {
        // Nothing of it shows but the grid, and the layout gives it the other axis's divisions.
    } else if (owner->GetFixedScale()) {
        interval->Recalculate();
        interval->SetDecimals(-1);
        MeasureLabels(driver, axis, *block);
    } else {
        ZcWaive(FitDivisions(driver, axis, *block), "the fit leaves its count in the interval");
    }
    // Needed on each pass, since the count may just have changed; a pass that asks for no room
    // stops right after it.
    SetDivisionLength(axis);
    if (!grow || axis.GetHidden()) return 0;
    int32_t grew = axis.SetLength(place, axis.GetTickReach() + ExtentAcross(axis, 0) + kLabelGap);
    // End labels are centred on the end ticks, so half a label sticks out at both ends: 150 for
    // one 300 wide. The results are joined with |= so that both sides are asked even after the
    // first has grown.
    const float overhang = ExtentAlong(axis, 0) / 2.0f;
    grew |= place.GrowBefore(overhang);
    grew |= place.GrowAfter(overhang);
    return grew ? kZcTrue : 0;
}

// The caller owns the new value and must release it.
ZcValue* ZcValueAxis::GetLevelValue(const ZcAxisTick& tick, int32_t level) const {
    if (level != 0) return nullptr;
    const ZcScaleInterval* interval = GetInterval();
    return new (std::nothrow) ZcDouble(tick.value, interval ? interval->GetDecimals() : -1);
}

void ZcValueAxis::DrawTickMark(ZcAxisTick& tick) {
    ZcAxisPainter::DrawTickMark(tick);
    // LabelEvery answers at least 1, which keeps the remainder defined. Tick 0 passes for whatever
    // spacing it gives.
    if (tick.minorCounter == 0 && !tick.axis->Geometry().labelsLeftOut &&
        tick.index % LabelEvery(*tick.axis) == 0)
        DrawTickLabel(tick);
}

int32_t ZcValueAxis::LabelEvery(const ZcAxis& axis) const {
    // A scale the user fixed shows every label asked for; dates space their own.
    const ZcAxis* owner = axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    if (owner->GetFixedScale() || GetScaleKind() == ZcScaleInterval::kDate) return 1;
    const float division = std::fabs(axis.Geometry().divisionLength);
    const float extent = widths_ && heights_ ? ExtentAlong(axis, 0) : 0.0f;
    if (!(division > 0.0f) || !(extent > division)) return 1;
    // Rounded up so that labels clear each other: an extent of 500 over divisions of 200 gives 3,
    // or 600 between labels. The limit comes before the cast because a tiny division makes the
    // quotient huge.
    return static_cast<int32_t>(
        std::min(std::ceil(extent / division), static_cast<float>(ZcAxis::kMaxDivisions)));
}

// Places the levels outwards from the axis, with offset as the running distance of the next row. A
// level whose block has no format code does not advance it, so the level after it starts at the
// same distance.
void ZcValueAxis::DrawTickLabel(ZcAxisTick& tick) {
    if (!widths_ || !heights_ || !GetInterval()) return;
    ZcAxis& axis = *tick.axis;
    const ZcAxisGeometry& g = axis.Geometry();
    float offset = axis.GetTickReach() + kLabelGap;
    const ZcPoint box(static_cast<int32_t>(widths_[0]), static_cast<int32_t>(heights_[0]));
    for (int32_t level = 0; level < kLevels; ++level) {
        ZcAxisScaleBlock* block = axis.GetStoredLabelBlock(level);
        if (!block) continue;
        const ZcString* code = block->GetFormatCode();
        const bool coded = code && code->GetLength() > 0;
        const float side = ExtentAcross(axis, level);
        ZcValue* value = GetLevelValue(tick, level);
        if (!value) {
            // A level without a label here still keeps its room, so the next level stays in its row.
            if (coded) offset += side + kLabelGap;
            continue;
        }
        block->SetValue(value);
        value->Release();
        ZcWaiveDrawing(block->Measure(*tick.driver));
        const ZcPoint measured = block->GetExtent();

        // Both pointers lead into tick.point, which is read below, so the coordinates are saved
        // here and put back after placing. Level 0 moves back by half its extent: a box 300 wide
        // on a tick at 500 starts at 350. On the negative side the box's own size is added, so its
        // near edge keeps the distance.
        const float along = *tick.along;
        const float across = *tick.across;
        *tick.along -= level == 0 ? ExtentAlong(axis, 0) / 2.0f : static_cast<float>(block->GetMargin());
        *tick.across = g.signs[1] > 0 ? offset : -(side + offset);
        const ZcPoint at(static_cast<int32_t>(tick.point.x), static_cast<int32_t>(tick.point.y));
        block->Rect() = ZcRect(at, at + box);  // every label of the axis gets the same box
        axis.PlaceLabelBlock(*tick.driver, *block, level, 0);
        *tick.along = along;
        *tick.across = across;
        // Placement used the common box; afterwards the rectangle takes the size of this label's
        // own text.
        block->Rect().p2 = block->GetRect().p1 + measured;

        if (coded) offset += side + kLabelGap;
    }
}
