/*
 * Maps values to positions by logarithm and produces the ticks of such an axis. The inherited
 * limits hold exponents of the base, and Transform and InverseTransform convert between them and
 * plain values. Either SetDivisions, which takes one division per decade, or Recalculate, which
 * fits a given division count, must set the step before a walk. AdvanceTick then moves a caller's
 * tick record one tick at a time and hands over to AdvanceDecadeSteps when a step spans several
 * decades.
 */
#include "model/scale/log_interval.h"

#include <cmath>
#include <new>

#include "model/scale/compare_to.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcLogInterval, 1, &ZcMakeDefault<ZcLogInterval>, &ZcScaleInterval::ClassInfo)

namespace {

// Guards against a bound that sits a rounding error off a whole exponent.
constexpr double kExponentTolerance = 0.000001;

// Negative numbers, zero and NaN all give 0, because the comparison is false for each of them.
int32_t ToCount(double v) {
    return v > 0.0 ? ZcTruncToInt32(v) : 0;
}

}  // namespace

int32_t ZcLogInterval::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcLogInterval::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

// Any two logarithmic scales compare as 0: base, limits and step are not looked at.
int32_t ZcLogInterval::CompareTo(const ZcLogInterval&) const {
    return 0;
}

ZcObject* ZcLogInterval::NewInstance() const {
    return new (std::nothrow) ZcLogInterval();
}

ZcObject* ZcLogInterval::Clone() const {
    auto* copy = static_cast<ZcLogInterval*>(NewInstance());
    if (!copy) return nullptr;
    // CopyFrom brings over the inherited part only; the two fields declared by this class follow
    // by hand. A new field here needs its own line below.
    if (copy->CopyFrom(*this) != ZC_OK) {
        ZcReleaseAndNull(copy);
        return nullptr;
    }
    copy->logOfBase_ = logOfBase_;
    copy->decadesPerStep_ = decadesPerStep_;
    return copy;
}

void ZcLogInterval::SetBase(double base) {
    // NaN has to be caught first: both comparisons of the clamp are false for it, so it would pass
    // through. The lower bound of 2 keeps logOfBase_ above zero, and Transform divides by it.
    if (std::isnan(base)) base = 10.0;
    base = base < kMinBase ? kMinBase : base > kMaxBase ? kMaxBase : base;
    logOfBase_ = std::log10(base);
}

double ZcLogInterval::GetBase() const {
    return std::pow(10.0, logOfBase_);
}

double ZcLogInterval::Transform(double value) const {
    // A value without a logarithm, NaN included, is placed at the minimum, so ValueToPosition
    // gives 0 for it.
    return value > 0.0 ? std::log10(value) / logOfBase_ : minimum_;
}

double ZcLogInterval::InverseTransform(double value) const {
    return std::pow(10.0, logOfBase_ * value);
}

void ZcLogInterval::ExtendRange(int32_t first, int32_t second, double value) {
    if (value > 0.0) ZcScaleInterval::ExtendRange(first, second, value);
}

float ZcLogInterval::ValueToPosition(double value) const {
    const double span = maximum_ - minimum_;
    if (!(span != 0.0)) return 0.0f;
    // With exponents 1 to 3, two divisions and a length of 100 each, the value 100 has exponent 2
    // and lands at (2 - 1) / 2 * 2 * 100 = 100.
    return ZcSatFloat((Transform(value) - minimum_) / span * divisions_ * divisionLength_);
}

// Zero cannot be on a logarithmic axis, so the flag is ignored and the range grows to whole
// exponents. Data from 50 to 500 has exponents 1.70 to 2.70 and gives 1 to 3; data at 100 alone
// gives 2 to 3.
void ZcLogInterval::IncludeZero(int32_t) {
    minimum_ = std::floor(minimum_);
    maximum_ = std::ceil(maximum_);
    if (maximum_ == minimum_) maximum_ = minimum_ + 1.0;
}

int32_t ZcLogInterval::SetDivisions(int32_t) {
    const int32_t decades = ToCount(maximum_ - minimum_);
    divisions_ = decades > 0 ? decades : 1;
    decadesPerStep_ = 1;  // the step below is one decade
    // GetBase returns through a power and may come out slightly under a whole number; the small
    // addition keeps truncation from losing one.
    minorCount_ = ToCount(GetBase() + 0.00001);
    // AdvanceTick divides this by minorCount_, which makes the first minor step the start of the
    // lowest decade: from 1 in base 10 the step is 10 and minors are 1 apart.
    step_ = InverseTransform(minimum_) * minorCount_;
    // A minimum exponent of -2 stands for 0.01 and needs two decimals.
    decimals_ = minimum_ > 0.0 ? -1 : ToCount(-minimum_);
    return 1;
}

// Fits the step to the division count already stored. The range is measured in decades, with the
// first and last counted by the share of them it covers, and the divisions are spread over that
// measure.
void ZcLogInterval::Recalculate() {
    if (maximum_ == minimum_) maximum_ = minimum_ + 1.0;
    const double b = GetBase();
    const double lo = InverseTransform(std::floor(minimum_));
    const double hi1 = lo * b;
    double top = InverseTransform(std::floor(maximum_));
    const double vmax = InverseTransform(maximum_);
    double upper = top;
    // Picks the decade in which the maximum ends. A maximum of 450 ends in 100 to 1000, while
    // exactly 100 closes the decade from 10 to 100; the tenth of lo absorbs rounding in that
    // second case.
    if (lo / 10.0 + top < vmax)
        upper = top * b;
    else
        top /= b;
    const double nd = std::ceil(maximum_ - kExponentTolerance) - std::floor(minimum_ + kExponentTolerance);
    const double vmin = InverseTransform(minimum_);
    const double t1 = (vmax - top) / (upper - top);
    const double t2 = (hi1 - vmin) / (hi1 - lo);
    double parts = t1 + t2 + nd - 2.0;
    // A range inside one decade can leave no whole decade to share out: count the decades touched.
    if (!(parts > 0.0) || !std::isfinite(parts)) parts = nd > 1.0 ? nd : 1.0;
    const double d = divisions_ / parts;
    // Fewer divisions than decades: each step takes whole decades. From 1 to 1e6 with 2 divisions,
    // d is 1/3, decadesPerStep_ is ceil(6 / 2) = 3 and the step is 1000.
    if (d < 1.0) {
        const int32_t count = divisions_ > 0 ? divisions_ : 1;
        decadesPerStep_ = ToCount(std::ceil(nd / count));
        if (decadesPerStep_ < 1) decadesPerStep_ = 1;
        step_ = std::pow(b, std::floor(minimum_) + decadesPerStep_);
        return;
    }
    decadesPerStep_ = 1;
    // Tries to divide the decade's unit into q equal parts. In base 10 with d = 9, q is 1 and the
    // step is hi1 / 10, the unit itself; with d = 11, 10 is less than 11 and the decade's end is
    // divided by 11 instead. d is at least 1 here, so that divisor is not zero.
    const int32_t q = ToCount(d / (b - 1.0));
    if (!((b - 1.0) * q > d) && !(q * b < d))
        step_ = hi1 / (q * b);
    else
        step_ = hi1 / ToCount(d);
}

void ZcLogInterval::AdvanceTick(ZcTickRecord& tick) const {
    if (decadesPerStep_ > 1) {
        AdvanceDecadeSteps(tick);
        return;
    }
    const double tolerance = InverseTransform(std::floor(minimum_)) * 0.1;
    // A zero minorCounter asks for a major tick, anything else for a minor one. The first minor
    // takes the aligned value left in pending, and later ones add minorStep.
    if (tick.minorCounter != 0) {
        if (tick.pending > 0.0) {
            tick.value = tick.pending;
            tick.pending = 0.0;
        } else {
            tick.value += tick.minorStep;
        }
        // When another minor step would reach the next major, the counter jumps to its end. From 1
        // to 10 this happens at 9.
        if (!(tick.minorStep + tick.value + tolerance < tick.nextValue)) tick.minorCounter = minorCount_;
        return;
    }
    if (tick.index == 0) {
        tick.value = InverseTransform(minimum_);
        const double whole = std::floor(minimum_);
        tick.nextDecade = InverseTransform(whole == minimum_ ? minimum_ + 1.0 : std::ceil(minimum_));
        tick.decadeStep = step_;
        tick.minorStep = minorCount_ > 0 ? step_ / minorCount_ : step_;
    } else {
        tick.value = tick.nextValue;
        if (!(tick.value + tolerance < tick.nextDecade)) {
            const double p = std::pow(GetBase(), decadesPerStep_);
            // On entering a new decade, its end and both steps grow together, so minors go from 1
            // apart to 10 apart after the tick at 10.
            tick.nextDecade *= p;
            tick.decadeStep *= p;
            tick.minorStep *= p;
        }
    }
    const double n = tick.decadeStep > 0.0 ? std::trunc((tick.value + tolerance) / tick.decadeStep) : 0.0;
    tick.pending = n * tick.decadeStep;
    tick.nextValue = tick.pending + tick.decadeStep;
    const double top = InverseTransform(maximum_);
    if (tick.nextValue > top) {
        tick.nextValue = top;
        // One more major tick reaches the maximum, as long as the walk still moves towards it.
        if (tick.index == divisions_ && tick.value + tolerance < top && tick.value < top) --tick.index;
    }
    if (tick.minorStep > 0.0) {
        // Moves the first minor to a multiple of minorStep counted from pending, so that minors
        // stay on round values when the axis starts between them.
        const double after =
            (std::trunc((tick.value - tick.pending) / tick.minorStep) + 1.0) * tick.minorStep + tick.pending;
        tick.pending = after > tick.nextValue ? tick.nextValue : after;
    }
}

void ZcLogInterval::AdvanceDecadeSteps(ZcTickRecord& tick) const {
    const double next = Transform(tick.nextValue);
    if (tick.minorCounter != 0) {
        // The next decade; with none left before the next major the tick lies on that major.
        double e = std::floor(Transform(tick.value) + kExponentTolerance) + 1.0;
        if (!(e < next - kExponentTolerance)) e = next;
        tick.value = InverseTransform(e);
        // The tick just placed is the last minor if the decade after it is already the next major:
        // with majors at 1 and 1000, that is 100.
        if (!(e + 1.0 < next - kExponentTolerance)) tick.minorCounter = minorCount_;
        return;
    }
    const double first = std::floor(minimum_ + kExponentTolerance);
    const double at = tick.index == 0 ? minimum_ : next;
    tick.value = InverseTransform(at);
    // Steps are counted from the whole decade at or below the minimum, not from the minimum.
    // Starting at exponent 1.7 with two decades per step, the next major is at 1 + 2 = 3.
    const double steps = std::floor((at - first + kExponentTolerance) / decadesPerStep_) + 1.0;
    double following = first + steps * decadesPerStep_;
    if (following > maximum_ + kExponentTolerance) {
        following = maximum_;
        // One more major tick reaches the maximum, as long as the walk still moves towards it.
        if (tick.index == divisions_ && at + kExponentTolerance < maximum_) --tick.index;
    }
    tick.nextValue = InverseTransform(following);
}
