/*
 * Draws a value axis whose scale runs in days, with ticks at day, week, month or year steps and
 * several levels of date labels. SetUpScale settles the number of days, picks units and formats
 * for an automatic scale, and measures the labels. LayoutLabels uses the extents, overhangs and
 * depth left by that call to thin the major ticks and grow the place, so it has to come second.
 * While drawing, the tick itself carries the state: DrawTickMark sets its labelLevel and
 * minorCounter, and GetLevelValue reads them to decide which levels get a date.
 */
#include "painters/axes/date_axis.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/format/date_time.h"
#include "framework/objects/string.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/compare_to.h"
#include "model/scale/date_interval.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcDateAxis, 1, &ZcMakeDefault<ZcDateAxis>, &ZcValueAxis::ClassInfo)

namespace {

constexpr int32_t kDateAxisNameId = 5488;  // "Date (%s) Axis"
constexpr int32_t kDayFormatId = 8096;     // "m/d"
constexpr int32_t kMonthFormatId = 8097;   // "mmm"
constexpr int32_t kYearFormatId = 8098;    // "yyyy"

// A level without a format code is switched off: it is not measured and yields no label value.
bool HasCode(const ZcAxisScaleBlock* block) {
    const ZcString* code = block ? block->GetFormatCode() : nullptr;
    return code && code->GetLength() > 0;
}

ZcDateTime* NewDate(int32_t year, int32_t month, int32_t day) {
    auto* date = new (std::nothrow) ZcDateTime();
    if (!date) return nullptr;
    date->SetFields(year, month, day);
    ZcWaive(date->ComputeSerial(), "a date out of range keeps serial 0");
    return date;
}

// A minor grid pen left as the axis pen, as every new axis has it, draws no grid line at the minor
// date ticks: a line every day or every week would fill the plot.
bool HasOwnMinorGrid(const ZcAxis& axis) {
    const ZcAxis* owner =
        axis.Geometry().shareGridPens && axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    return owner->GetMinorGridPen().style != ZcPenNone && !(owner->GetMinorGridPen() == owner->GetAxisPen());
}

}  // namespace

// Picks longer steps as the span grows, to keep the major ticks few. 30 days get weekly majors
// with daily minors. From 1825 days on, the year step rises by one per 3650 days, in whole
// numbers: 20000 days give 20000 / 3650 + 1 = 6 years for majors and 6 / 5 + 1 = 2 years for
// minors.
ZcDateAxis::Units ZcDateAxis::ChooseUnits(int32_t days) {
    using I = ZcDateInterval;
    if (days < 11) return {I::kDay, 1, I::kDay, 1, kDayFormatId};
    if (days < 60) return {I::kWeek, 1, I::kDay, 1, kDayFormatId};
    if (days < 550) return {I::kMonth, 1, I::kWeek, 1, kMonthFormatId};
    if (days < 1825) return {I::kYear, 1, I::kMonth, 1, kYearFormatId};
    const int32_t years = days / 3650 + 1;
    return {I::kYear, std::clamp(years, 1, ZcAxis::kMaxDateCount), I::kYear,
            std::clamp(years / 5 + 1, 1, ZcAxis::kMaxDateCount), kYearFormatId};
}

int32_t ZcDateAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcDateAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcDateAxis::NewInstance() const {
    return new (std::nothrow) ZcDateAxis();
}

ZcObject* ZcDateAxis::Clone() const {
    auto* copy = static_cast<ZcDateAxis*>(ZcValueAxis::Clone());
    if (!copy) return nullptr;
    copy->firstOverhang_ = firstOverhang_;
    copy->lastOverhang_ = lastOverhang_;
    copy->labelDepth_ = labelDepth_;
    return copy;
}

int32_t ZcDateAxis::AcceptsInterval(int32_t kind) const {
    return kind == ZcScaleInterval::kDate ? kZcTrue : kZcFalse;
}

int32_t ZcDateAxis::GetTypeNameId(int32_t, int32_t& id) const {
    id = kDateAxisNameId;
    return ZC_OK;
}

int32_t ZcDateAxis::GetScaleKind() const {
    return ZcScaleInterval::kDate;
}

ZcDateInterval* ZcDateAxis::GetDateInterval() const {
    // AcceptsInterval lets nothing but a date interval in.
    return static_cast<ZcDateInterval*>(GetInterval());
}

// Tells how far a label centred on its tick juts out past the axis end, where days is the distance
// from tick to end. With a label 60 wide and 10 per day, a tick 2 days in gives 30 - 20 = 10; from
// 3 days on the result is 0. The date reference is used up here, so callers must not release it.
float ZcDateAxis::Overhang(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, ZcDateTime* date,
                           int32_t days) {
    if (!date) return 0.0f;
    block.SetValue(date);
    date->Release();
    ZcWaiveDrawing(block.Measure(driver));
    const float half = static_cast<float>(block.GetExtent().x) / 2.0f;
    const float room = std::fabs(GetDateInterval()->GetDivisionLength()) * static_cast<float>(days);
    return std::max(0.0f, half - room);
}

int32_t ZcDateAxis::SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                               ZcAxisPlace& place, int32_t, int32_t) {
    if (const int32_t status = NewLabelExtents(); status != ZC_OK) return status;
    ZcDateInterval* interval = GetDateInterval();
    if (!interval) return ZC_OK;
    ZcWaive(interval->SetDivisions(0), "the count it settles on is read back next");
    const int32_t days = interval->GetDivisionCount();
    const ZcAxis* owner = axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    // A fixed scale keeps the units and formats already on the axis; an automatic one overwrites
    // them on every call, including codes set on the higher levels.
    if (!owner->GetFixedScale()) {
        const Units units = ChooseUnits(days);
        axis.SetDateMajor(units.major, units.majorCount);
        axis.SetDateMinor(units.minor, units.minorCount);
        if (ZcAxisScaleBlock* block = axis.GetLabelBlock(source, 0)) {
            auto* code = new (std::nothrow) ZcString();
            if (!code) return ZcError(ZC_E_NOMEMORY);
            ZcWaive(code->LoadString(units.formatId, kFormatMax),
                    "a text missing from the resources stays empty");
            ZcWaive(block->SetFormatCode(code, nullptr), "the built-in date codes are known to parse");
            code->Release();
        }
        for (int32_t level = 1; level < kLevels; ++level)
            if (ZcAxisScaleBlock* block = axis.GetStoredLabelBlock(level))
                ZcWaive(block->SetFormatCode(nullptr, nullptr), "the default code is known to parse");
    }
    // Cleared first, because a level 0 without a code or a major unit leaves the overhangs
    // unmeasured.
    firstOverhang_ = lastOverhang_ = 0.0f;
    labelDepth_ = axis.GetTickReach();
    for (int32_t level = 0; level < kLevels; ++level) {
        ZcAxisScaleBlock* block = axis.GetStoredLabelBlock(level);
        if (!HasCode(block)) continue;
        block->Invalidate();
        if (!axis.GetLabelAutoLayout()) {
            block->Layout().orientation = ZcTextHorizontal;
            block->Layout().horizontal = ZcTextHCentre;
            block->Layout().vertical = ZcTextVCentre;
        }
        const int32_t unit = axis.GetDateMajorUnit(), count = axis.GetDateMajorCount();
        if (level == 0 && unit != ZcDateInterval::kNone) {
            ZcDateTime* first = interval->FirstTickDate(unit, count);
            if (first)
                firstOverhang_ =
                    Overhang(driver, *block, first, interval->ToWorkdayNumber(first->GetSerial()));
            ZcDateTime* last = interval->LastTickDate(unit, count);
            if (last)
                lastOverhang_ =
                    Overhang(driver, *block, last, days - interval->ToWorkdayNumber(last->GetSerial()));
        }
        // Two wide dates stand for every label of the level.
        float width = 0.0f, height = 0.0f;
        for (int32_t month : {9, 12}) {
            ZcDateTime* sample = NewDate(2009, month, 30);
            if (!sample) return ZcError(ZC_E_NOMEMORY);
            block->SetValue(sample);
            sample->Release();
            ZcWaiveDrawing(block->Measure(driver));
            const ZcPoint size = block->GetExtent();
            width = std::max(width, static_cast<float>(size.x));
            height = std::max(height, static_cast<float>(size.y));
        }
        SetLabelExtent(level, width, height);
        // Levels stack away from the axis, so each adds its size across it: the width when the
        // direction is 1, otherwise the height.
        labelDepth_ += (place.GetDirection() == 1 ? width : height) + kLabelGap;
        block->Invalidate();
    }
    return ZC_OK;
}

// Lengthens the major step of an automatic scale, within the count limit, until it is as long as a
// label plus its gap. The step is worked out afresh from ChooseUnits, so a repeated call does not
// widen an already widened step.
void ZcDateAxis::SpaceMajorTicks(ZcAxis& axis) {
    const ZcDateInterval* interval = GetDateInterval();
    const ZcAxis* owner = axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    if (!interval || owner->GetFixedScale()) return;
    const Units units = ChooseUnits(interval->GetDivisionCount());
    // Days a unit spans, near enough to keep its labels apart.
    constexpr float kUnitDays[] = {0.0f, 1.0f, 7.0f, 15.2f, 30.44f, 365.25f};
    const float perDay = std::fabs(interval->GetDivisionLength());
    const float need = ExtentAlong(axis, 0) + kLabelGap;
    // Keeps the index into kUnitDays between the first real unit and the year and, by the negated
    // test, also stops a zero or NaN length from reaching the divisions below.
    if (units.major <= ZcDateInterval::kNone || units.major > ZcDateInterval::kYear || !(perDay > 0.0f))
        return;
    const float unitLength = kUnitDays[units.major] * perDay;
    int32_t count = units.majorCount;
    if (static_cast<float>(count) * unitLength >= need) return;
    int32_t unit = units.major;
    // At 0.5 per day a month is 15.22 long. A need of 70 gives ceil(70 / 15.22) = 5 months, which
    // is rounded up to 6 below. A need of 200 gives 14, more than a year, so years take over:
    // ceil(200 / 182.625) = 2.
    count = static_cast<int32_t>(std::ceil(need / unitLength));
    if (unit == ZcDateInterval::kMonth) {
        // Month counts that divide the year, so that the step stays even across a new year.
        int32_t step = 12;
        for (int32_t m : {2, 3, 4, 6, 12})
            if (m >= count) {
                step = m;
                break;
            }
        if (count > 12) {
            unit = ZcDateInterval::kYear;
            step = static_cast<int32_t>(std::ceil(need / (kUnitDays[ZcDateInterval::kYear] * perDay)));
        }
        count = step;
    }
    axis.SetDateMajor(unit, std::clamp(count, 1, ZcAxis::kMaxDateCount));
}

int32_t ZcDateAxis::LayoutLabels(ZcRenderDriverBase&, ZcAxis& axis, ZcChartDataSource*, ZcAxisPlace& place,
                                 int32_t grow) {
    if (!GetInterval()) return 0;
    // Has to precede the spacing, which reads the length of a day from the interval.
    SetDivisionLength(axis);
    // Major labels that would overprint each other are thinned out to a longer step of their unit.
    SpaceMajorTicks(axis);
    // Thinning is done even for a hidden axis or a pass that may not grow; only the growing is
    // skipped.
    if (!grow || axis.GetHidden()) return 0;
    int32_t grew = place.GrowAfter(lastOverhang_);
    // Joined with |= so that every side is grown even when an earlier one already reported a
    // change.
    grew |= place.GrowBefore(firstOverhang_);
    grew |= axis.SetLength(place, labelDepth_);
    return grew ? kZcTrue : 0;
}

ZcValue* ZcDateAxis::GetLevelValue(const ZcAxisTick& tick, int32_t level) const {
    if (level < 0 || level >= kLevels || !tick.axis || !HasCode(tick.axis->GetStoredLabelBlock(level)))
        return nullptr;
    // Level 0 belongs to major ticks only. Higher levels appear on the extra pass of DrawTickMark:
    // with labelLevel 2, levels 1 and 2 return a date and level 0 does not, so the major label is
    // not repeated.
    const bool shows = level == 0 ? tick.labelLevel == 0 && tick.minorCounter == 0 : level <= tick.labelLevel;
    if (!shows) return nullptr;
    auto* date = new (std::nothrow) ZcDateTime();
    if (date) ZcWaive(date->SetSerial(tick.value), "a date out of range keeps serial 0");
    return date;
}

void ZcDateAxis::DrawGridLine(ZcAxisTick& tick) {
    const ZcDateInterval* interval = GetDateInterval();
    if (!interval) return;
    const ZcAxis& axis = *tick.axis;
    // Major is tested first, so a day that is both kinds gets one line, drawn as major.
    if (interval->IsTickAt(axis.GetDateMajorUnit(), axis.GetDateMajorCount(), tick.value)) {
        ZcValueAxis::DrawGridLine(tick);
    } else if (interval->IsTickAt(axis.GetDateMinorUnit(), axis.GetDateMinorCount(), tick.value) &&
               HasOwnMinorGrid(axis)) {
        // Marks the tick as minor for the base class; it is put back to 0 afterwards because the
        // caller's tick is changed in place.
        tick.minorCounter = 1;
        ZcValueAxis::DrawGridLine(tick);
        tick.minorCounter = 0;
    }
}

void ZcDateAxis::DrawTickMark(ZcAxisTick& tick) {
    const ZcDateInterval* interval = GetDateInterval();
    if (!interval) return;
    const ZcAxis& axis = *tick.axis;
    // GetLevelValue must see a plain tick on the first pass, whatever labelLevel was there before.
    tick.labelLevel = 0;
    if (interval->IsTickAt(axis.GetDateMajorUnit(), axis.GetDateMajorCount(), tick.value)) {
        ZcValueAxis::DrawTickMark(tick);
    } else if (interval->IsTickAt(axis.GetDateMinorUnit(), axis.GetDateMinorCount(), tick.value)) {
        tick.minorCounter = 1;
        ZcValueAxis::DrawTickMark(tick);
        tick.minorCounter = 0;
    }
    // A month start (a year start in January) shows the highest level below it that has a format.
    if (!HasCode(axis.GetStoredLabelBlock(1)) && !HasCode(axis.GetStoredLabelBlock(2))) return;
    if (!interval->IsTickAt(ZcDateInterval::kMonth, 1, tick.value)) return;
    ZcDateTime date;
    if (date.SetSerial(tick.value) != ZC_OK) return;
    // 1 January starts at level 2 and falls back to level 1 if level 2 has no code; other months
    // try level 1 only.
    for (int32_t level = date.Month() == 1 ? 2 : 1; level >= 1; --level) {
        if (!HasCode(axis.GetStoredLabelBlock(level))) continue;
        tick.labelLevel = level;
        ZcValueAxis::DrawTickMark(tick);
        break;
    }
    tick.labelLevel = 0;
}
