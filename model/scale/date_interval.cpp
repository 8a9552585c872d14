/*
 * Converts serial dates to day numbers counted from a base date and back, and tests which days
 * begin a week, month or other unit. SetDivisions ties the parts together: it clamps the limits,
 * moves the base date to the minimum and derives the division count, so it has to run again after
 * a limit or the weekend setting changes. Positions go through ToWorkdayNumber and ticks through
 * DayToSerial, its counterpart. IsTickAt keeps the last date it read in mutable members, so even
 * const calls on one object must not run at the same time.
 */
#include "model/scale/date_interval.h"

#include <cmath>
#include <new>

#include "model/scale/compare_to.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcDateInterval, 1, &ZcMakeDefault<ZcDateInterval>, &ZcScaleInterval::ClassInfo)

namespace {

constexpr int32_t kSunday = 1;
constexpr int32_t kMonday = 2;
constexpr int32_t kSaturday = 7;

// The whole day a serial falls on, as ZcDateTime::DayNumber counts it.
int64_t DayOf(double serial) {
    // The small addition lets a serial that rounding left just short of midnight count as the
    // following day.
    return ZcTruncToInt32(serial + ZcDateTime::kHalfSecond);
}

// 1 Sunday to 7 Saturday, as ZcDateTime numbers the weekdays of its serials.
int32_t WeekdayOf(int64_t day) {
    // The double remainder keeps days below 1 in range: day 1 gives 1, Sunday, and day 0 gives 7,
    // Saturday.
    return static_cast<int32_t>(((day - 1) % 7 + 7) % 7) + 1;
}

bool IsMultiple(int64_t value, int64_t n) {
    return value % n == 0;
}

bool InCalendar(double serial) {
    // The last day counts up to its final moment, and NaN fails the comparison.
    return serial >= 0.0 && serial < ZcDateTime::kLastSerial + 1.0;
}

}  // namespace

ZcDateInterval::ZcDateInterval() {
    minimum_ = 0.0;
    maximum_ = 1.0;
    step_ = 1.0;
    divisions_ = 1;
    minorCount_ = 1;
}

int32_t ZcDateInterval::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcDateInterval::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

// Limits and settings play no part, so two objects of this class compare as equal.
int32_t ZcDateInterval::CompareTo(const ZcDateInterval&) const {
    return 0;
}

ZcObject* ZcDateInterval::NewInstance() const {
    return new (std::nothrow) ZcDateInterval();
}

ZcObject* ZcDateInterval::Clone() const {
    auto* copy = static_cast<ZcDateInterval*>(NewInstance());
    if (!copy) return nullptr;
    if (copy->CopyFrom(*this) != ZC_OK) {
        ZcReleaseAndNull(copy);
        return nullptr;
    }
    // The cached date of IsTickAt is not copied; the new object starts with a serial outside the
    // calendar and reads its own.
    copy->baseDate_ = baseDate_;
    copy->skipWeekends_ = skipWeekends_;
    return copy;
}

int32_t ZcDateInterval::ToWorkdayNumber(double serial) const {
    const int64_t day = DayOf(serial);
    int64_t n = day - baseDate_.DayNumber();
    // Two days go for each full week, and two more when the weekday lies before the base's, which
    // means the partial week crossed a weekend. From a Thursday to the next Tuesday n is 5, less 2
    // gives 3. This counts on both dates being weekdays and the date not preceding the base.
    if (skipWeekends_) n -= 2 * (n / 7 + (WeekdayOf(day) < baseDate_.Weekday() ? 1 : 0));
    return ZcSat32(n);
}

double ZcDateInterval::DayToSerial(int32_t k) const {
    // Adds two days for each weekend passed. From a Thursday, weekday 5, k = 1 gives 4 / 5 = 0 and
    // Friday; k = 2 gives 5 / 5 = 1, so 4 days on, Monday.
    double serial = minimum_ + k;
    if (k > 0 && skipWeekends_)
        serial += 2.0 * static_cast<double>((static_cast<int64_t>(baseDate_.Weekday()) + k - 2) / 5);
    return serial;
}

double ZcDateInterval::SkipWeekend(double serial) const {
    if (!skipWeekends_ || !InCalendar(serial)) return serial;
    const int32_t weekday = WeekdayOf(DayOf(serial));
    if (weekday == kSaturday) return serial + 2.0;
    if (weekday == kSunday) return serial + 1.0;
    return serial;
}

void ZcDateInterval::AdvanceTick(ZcTickRecord& tick) const {
    tick.value = tick.index == 0 ? minimum_ : DayToSerial(tick.index);
}

int32_t ZcDateInterval::SetDivisions(int32_t) {
    // The negated tests also catch NaN. SetMin applies the weekend rule: serial 1 is a Sunday, so
    // it becomes 2 when weekends are skipped.
    if (!(minimum_ >= kFirstSerial)) SetMin(kFirstSerial);
    // Both ends stay inside the calendar and in order, whatever the data or a stored scale held.
    if (!(minimum_ <= kLastSerial)) minimum_ = kLastSerial;
    if (!(maximum_ <= minimum_ + kMaxSpan)) maximum_ = minimum_ + kMaxSpan;
    if (maximum_ > kLastSerial) maximum_ = kLastSerial;
    if (maximum_ < minimum_) maximum_ = minimum_;
    // The base date must be set before the count below, which is measured from it.
    ZcWaive(baseDate_.SetSerial(minimum_), "a date out of range keeps serial 0");
    divisions_ = ToWorkdayNumber(maximum_);
    minorCount_ = 1;
    step_ = 1.0;
    decimals_ = -1;
    return divisions_;
}

int32_t ZcDateInterval::GetDataValue(const ZcChartDataSource* source, int32_t point, int32_t series,
                                     double& value, double* copy) const {
    const int32_t found = ZcScaleInterval::GetDataValue(source, point, series, value, copy);
    if (found) {
        // A weekend point is moved like the limits are, so it shares the position of the following
        // Monday.
        value = SkipWeekend(value);
        if (copy) *copy = value;
    }
    return found;
}

float ZcDateInterval::ValueToPosition(double value) const {
    // Only whole days count, so values at different times of one day share a position.
    return ZcSatFloat(ScaleUnits(ToWorkdayNumber(value)));
}

int32_t ZcDateInterval::IsTickAt(int32_t unit, int32_t count, double serial) const {
    if (unit == kNone || count < 1 || !InCalendar(serial)) return 0;
    // The painter asks about one day for several units in a row: the day's fields are read once.
    if (serial != fieldsSerial_) {
        if (fields_.SetSerial(serial) != 0) return 0;
        fieldsSerial_ = serial;
    }
    const ZcDateTime& date = fields_;
    const int64_t n = count;
    const bool monday = date.Weekday() == kMonday;
    // With weekends skipped a unit that begins on a Saturday or Sunday begins on the Monday after.
    auto begins = [&](int32_t first) {
        const int32_t day = date.Day();
        return day == first || (skipWeekends_ && monday && (day == first + 1 || day == first + 2));
    };
    switch (unit) {
        case kDay: {
            // Counted in calendar days from the base date. With weekends skipped, a Monday also
            // takes a tick due on the Saturday or Sunday: for a count of 10 from a Thursday, day
            // 10 is a Sunday, and Monday, day 11, has rest 1.
            const int64_t past = (date.DayNumber() - static_cast<int64_t>(baseDate_.DayNumber())) % n;
            const int64_t rest = past < 0 ? past + n : past;
            return rest == 0 || (skipWeekends_ && monday && rest <= 2) ? 1 : 0;
        }
        case kWeek: {
            if (!monday) return 0;
            if (n == 1) return 1;
            const int32_t base = baseDate_.Weekday();
            // The offset makes the first Monday on or after the base date number 0. For a Thursday
            // base that Monday is 4 days on, and 4 - 9 + 5 = 0; for a Monday base it is 0 - 2 + 2
            // = 0.
            const int64_t k = base < 3 ? 2 : 9;
            return IsMultiple(date.DayNumber() - static_cast<int64_t>(baseDate_.DayNumber()) - k + base,
                              7 * n)
                       ? 1
                       : 0;
        }
        case kHalfMonth: {
            const bool second = begins(15);
            if (!second && !begins(1)) return 0;
            // Half months are numbered 0 to 23 within the year, so a count of 3 gives 1 January,
            // 15 February, 1 April and so on, starting afresh each January.
            return IsMultiple(2 * (date.Month() - 1) + (second ? 1 : 0), n) ? 1 : 0;
        }
        case kMonth:
            return begins(1) && IsMultiple(date.Month() - 1, n) ? 1 : 0;
        case kYear:
            // Years count from the base date's year: a count of 5 from 2003 gives 2003, 2008 and
            // so on.
            return date.Month() == 1 && begins(1) && IsMultiple(date.Year() - baseDate_.Year(), n) ? 1 : 0;
        default:
            return 0;
    }
}

// A positive direction walks up from the minimum, any other walks down from the maximum. Null also
// stands for limits that are not finite, limits in reverse order or a failed allocation.
ZcDateTime* ZcDateInterval::FindTick(int32_t unit, int32_t count, int32_t direction) const {
    if (unit == kNone || !std::isfinite(minimum_) || !std::isfinite(maximum_)) return nullptr;
    const int64_t first = DayOf(minimum_);
    const int64_t last = DayOf(maximum_);
    // Never more days than a scale may span, whatever the limits hold.
    const int64_t days = last - first < kMaxSpan ? last - first : kMaxSpan;
    for (int64_t i = 0; i <= days; ++i) {
        const double serial =
            direction > 0 ? minimum_ + static_cast<double>(i) : maximum_ - static_cast<double>(i);
        if (!IsTickAt(unit, count, serial)) continue;
        auto* date = new (std::nothrow) ZcDateTime();
        if (date) ZcWaive(date->SetSerial(serial), "a date out of range keeps serial 0");
        return date;
    }
    return nullptr;
}

ZcDateTime* ZcDateInterval::FirstTickDate(int32_t unit, int32_t count) const {
    return FindTick(unit, count, 1);
}

ZcDateTime* ZcDateInterval::LastTickDate(int32_t unit, int32_t count) const {
    return FindTick(unit, count, -1);
}
