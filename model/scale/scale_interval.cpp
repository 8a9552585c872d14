/*
 * Collects a data range, rounds it to readable steps and walks the ticks along it. For a range
 * taken from data the order is ResetRange, ExtendRange for each value, IncludeZero, then
 * SetDivisions; ComputeStep instead divides the range as it stands. Range ends are kept in the
 * space of Transform, so values pass through it on the way in and ticks through InverseTransform
 * on the way out. The walk state lives in the caller's record, so walking leaves the interval
 * unchanged.
 */
#include "model/scale/scale_interval.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/objects/archive.h"
#include "framework/objects/value.h"
#include "model/data/chart_data_source.h"
#include "model/scale/compare_to.h"
#include "support/constants.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcScaleInterval, 1, &ZcMakeDefault<ZcScaleInterval>, &ZcObject::ClassInfo)

namespace {

// Geometric means of the neighbouring multipliers 1, 2, 5 and 10.
constexpr double kBelowTwo = 1.414214;
constexpr double kBelowFive = 3.162278;
constexpr double kBelowTen = 7.071068;
// A bound this close to a grid line (in steps) counts as on it.
constexpr double kGridTolerance = 2e-05;

double NiceMultiplier(double mantissa) {
    if (mantissa < kBelowTwo) return 1.0;
    if (mantissa < kBelowFive) return 2.0;
    if (mantissa < kBelowTen) return 5.0;
    return 10.0;
}

// 1, 2 or 5 times a power of ten (or the next power) near raw; 0 when raw gives no usable step.
double NiceStep(double raw) {
    // trunc rounds towards zero, so below 1 the exponent comes out one too high: 0.32 has log10
    // -0.49, which truncates to 0 and becomes -1, giving mantissa 3.2 and step 0.5. An exact 0.1
    // ends at mantissa 10 and still gives 0.1.
    double e = std::trunc(std::log10(raw));
    if (raw < 1.0) e -= 1.0;
    const double step = std::pow(10.0, e) * NiceMultiplier(raw * std::pow(0.1, e));
    return std::isfinite(step) && step > 0.0 ? step : 0.0;
}

}  // namespace

int32_t ZcScaleInterval::ReadBody(ZcArchive&, int32_t) {
    return ZC_OK;
}
int32_t ZcScaleInterval::WriteBody(ZcArchive&) {
    return ZC_OK;
}

int32_t ZcScaleInterval::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcScaleInterval::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

int32_t ZcScaleInterval::CompareTo(const ZcScaleInterval&) const {
    return 0;
}

ZcObject* ZcScaleInterval::Clone() const {
    auto* copy = static_cast<ZcScaleInterval*>(NewInstance());
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcScaleInterval::NewInstance() const {
    return new (std::nothrow) ZcScaleInterval();
}

int32_t ZcScaleInterval::CopyFrom(const ZcScaleInterval& other) {
    minimum_ = other.minimum_;
    maximum_ = other.maximum_;
    step_ = other.step_;
    divisions_ = other.divisions_;
    minorCount_ = other.minorCount_;
    divisionLength_ = other.divisionLength_;
    decimals_ = other.decimals_;
    rangeEmpty_ = other.rangeEmpty_;
    // The mark belongs with the four values below; together they let the copy's next SetDivisions
    // restart from the same data.
    fitted_ = other.fitted_;
    dataMinimum_ = other.dataMinimum_;
    dataMaximum_ = other.dataMaximum_;
    fittedMinimum_ = other.fittedMinimum_;
    fittedMaximum_ = other.fittedMaximum_;
    return ZC_OK;
}

void ZcScaleInterval::ResetRange() {
    rangeEmpty_ = kZcTrue;
    minimum_ = maximum_ = 0.0;
    fitted_ = kZcFalse;
}

// Counts steps from the minimum and multiplies by the division length: with minimum 10, step 10
// and length -720, the value 35 is 2.5 steps and lands at -1800.
float ZcScaleInterval::ValueToPosition(double value) const {
    if (step_ == 0.0) return 0.0f;
    return ZcSatFloat((Transform(value) - minimum_) / step_ * divisionLength_);
}

double ZcScaleInterval::ScaleUnits(double count) const {
    return divisionLength_ * count;
}

void ZcScaleInterval::SetTickPosition(ZcTickRecord& tick) const {
    if (tick.along) *tick.along = ValueToPosition(tick.value);
}

void ZcScaleInterval::AdvanceTick(ZcTickRecord& tick) const {
    if (tick.minorCounter != 0) {
        tick.value += tick.minorStep;
        return;
    }
    // Major ticks are computed from the minimum, not from the last minor tick, so rounding in the
    // repeated additions does not build up across divisions.
    tick.value = tick.index == 0 ? InverseTransform(minimum_) : tick.nextValue;
    if (divisions_ > tick.index) {
        tick.nextValue = InverseTransform(minimum_ + (tick.index + 1.0) * step_);
        tick.minorStep = (tick.nextValue - tick.value) / (minorCount_ > 0 ? minorCount_ : 1);
    }
}

ZcTickRecord* ZcScaleInterval::BeginTicks(ZcTickRecord& tick, int32_t) const {
    tick.index = 0;
    tick.minorCounter = 0;
    AdvanceTick(tick);
    SetTickPosition(tick);
    return &tick;
}

ZcTickRecord* ZcScaleInterval::NextTicks(ZcTickRecord& tick, int32_t minor) const {
    // At the last major tick the limit is 1, so no minor ticks follow it. With 4 divisions of 5
    // the walk gives 5 major and 16 minor ticks.
    const int32_t limit = minor != 0 && tick.index < divisions_ ? minorCount_ : 1;
    if (++tick.minorCounter >= limit) {
        if (tick.index >= divisions_) return nullptr;  // past the last major tick
        ++tick.index;
        tick.minorCounter = 0;
    }
    AdvanceTick(tick);
    SetTickPosition(tick);
    return &tick;
}

int32_t ZcScaleInterval::FindNiceScale(double& lo, double& hi, int32_t& n, double& step, int32_t adjust) {
    // Negated so that NaN bounds are refused as well; the difference is tested because two finite
    // bounds can overflow it, as -1e308 and 1e308 do.
    if (!(hi > lo) || n <= 0 || !std::isfinite(hi - lo)) return 0;
    int32_t k = n;
    double low = lo, high = hi, s = 0.0;
    // Lowering k coarsens the step, but the fit is tested against the n asked for. For -3.2 to 7.9
    // in 5, k of 5 and 4 both give step 2 and -4 to 8, six divisions; k of 3 gives step 5 and -5
    // to 10, three divisions.
    do {
        s = NiceStep((hi - lo) / k);
        if (s == 0.0) return 0;
        const double t = lo / s;
        double a = std::trunc(t);
        if (t < 0.0) a -= 1.0;
        // Also undoes the subtraction above for an exact negative multiple: t of -2 becomes -3
        // there and returns to -2 here.
        if (std::fabs(a + 1.0 - t) < kGridTolerance) a += 1.0;
        low = a * s;
        const double u = hi / s;
        double b = std::trunc(u + 1.0);
        if (u < -1.0) b -= 1.0;
        if (std::fabs(u - b + 1.0) < kGridTolerance) b -= 1.0;
        high = b * s;
        // A bound within the tolerance of a grid line stays at the data value.
        if (lo < low) low = lo;
        if (hi > high) high = hi;
        if (!adjust || !(n < (high - low) / s)) break;
    } while (--k > 0);
    lo = low;
    hi = high;
    // Even when no count down to one fits, the step stays 1, 2 or 5 times a power of ten: a single
    // division as wide as the whole rounded range would label nothing readable.
    step = s;
    n = std::max(ZcTruncToInt32((high - low) / s + kGridTolerance), 1);
    return kZcTrue;
}

int32_t ZcScaleInterval::SetDivisions(int32_t count) {
    // A range left as the last search rounded it is searched again from the data it was rounded from,
    // so asking for other counts never widens the scale step by step.
    if (fitted_ && minimum_ == fittedMinimum_ && maximum_ == fittedMaximum_) {
        minimum_ = dataMinimum_;
        maximum_ = dataMaximum_;
    }
    dataMinimum_ = minimum_;
    dataMaximum_ = maximum_;
    divisions_ = count;
    ZcWaive(FindNiceScale(minimum_, maximum_, divisions_, step_, kZcTrue),
            "a range without a nice scale keeps the one it had");
    fitted_ = kZcTrue;
    fittedMinimum_ = minimum_;
    fittedMaximum_ = maximum_;
    // Step 0.5 has log10 -0.3, floored to -1, so one decimal; steps of 1 and above get -1.
    const double places = step_ > 0.0 ? -std::floor(std::log10(step_)) : 0.0;
    decimals_ = places > 0.0 ? ZcTruncToInt32(places) : -1;
    return divisions_;
}

void ZcScaleInterval::ExtendRange(int32_t, int32_t, double value) {
    const double v = Transform(value);
    if (!std::isfinite(v)) return;  // a missing or broken value must not poison the scale
    // The first usable value sets both ends, so the 0 to 0 left by ResetRange never counts as
    // data.
    if (rangeEmpty_) {
        minimum_ = maximum_ = v;
        rangeEmpty_ = kZcFalse;
    } else if (minimum_ > v) {
        minimum_ = v;
    } else if (maximum_ < v) {
        maximum_ = v;
    }
}

void ZcScaleInterval::BeginScaling(const ZcChartDataSource*) {}

int32_t ZcScaleInterval::GetDataValue(const ZcChartDataSource* source, int32_t point, int32_t series,
                                      double& value, double* copy) const {
    const ZcValue* cell = source ? source->ValueAt(point, series) : nullptr;
    value = 0.0;
    // A cell that gives no number reads as 0.0 but still counts as present in the result.
    if (cell && cell->GetNumber(value) != ZC_OK) value = 0.0;
    if (copy) *copy = value;
    return cell ? kZcTrue : kZcFalse;
}

void ZcScaleInterval::IncludeZero(int32_t flag) {
    if (flag) {
        if (minimum_ > 0.0)
            minimum_ = 0.0;
        else if (maximum_ < 0.0)
            maximum_ = 0.0;
    }
    // Runs with or without the flag: FindNiceScale refuses a flat range, so 4 to 4 becomes 4 to 5.
    if (maximum_ == minimum_) maximum_ = minimum_ + 1.0;
}

void ZcScaleInterval::ComputeStep() {
    step_ = maximum_ > minimum_ && divisions_ > 0 ? (maximum_ - minimum_) / divisions_ : 1.0;
}
