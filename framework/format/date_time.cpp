/*
 * A date-time is held twice, as calendar fields and as a serial number whose whole part counts
 * days and whose fraction is the time of day. ComputeSerial goes from fields to serial and
 * SetSerial goes back, and both set the weekday; code that changes one side must call the matching
 * one. Day 1 is 1 January 1900. The month and day names are one set shared by all objects, empty
 * until LoadNames has run.
 */
#include "framework/format/date_time.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <string>

#include "framework/format/format_locale_p.h"
#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcDateTime, 1, &ZcMakeDefault<ZcDateTime>, &ZcValue::ClassInfo)

namespace {

constexpr int32_t kDaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int32_t kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Every fourth year counts, 1900 included, so serial 60 is 29 February 1900 and 61 is 1 March. The
// year formulas in ComputeSerial and SetSerial rely on this same rule.
bool IsLeap(int32_t year) {
    return year % 4 == 0;
}

// The four name lists; entry 0 is empty, the week is held twice.
struct NameLists {
    std::array<std::string, 13> months;
    std::array<std::string, 13> monthAbbrevs;
    std::array<std::string, 15> days;
    std::array<std::string, 15> dayAbbrevs;
    bool loaded = false;
};

NameLists& Names() {
    static NameLists lists;
    return lists;
}

template <std::size_t N>
const char* Entry(const std::array<std::string, N>& list, int32_t i) {
    // An index outside the list gives an empty string, never null. The pointer refers to the
    // shared list's own text, so callers must not free it.
    return i >= 0 && static_cast<std::size_t>(i) < N ? list[static_cast<std::size_t>(i)].c_str() : "";
}

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

ZcDateTime::ZcDateTime() {
    ZcWaive(SetSerial(), "a date out of range keeps serial 0");
}

// The month must be 1 to 12, since it indexes the table unchecked.
int32_t ZcDateTime::DaysInMonth(int32_t month, int32_t year) {
    return kDaysIn[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
}

// The base is default-constructed and the assignment copies only this class's fields, so nothing
// held by the base is carried over.
ZcDateTime::ZcDateTime(const ZcDateTime& other) : ZcValue() {
    *this = other;
}

ZcDateTime& ZcDateTime::operator=(const ZcDateTime& other) {
    serial_ = other.serial_;
    year_ = other.year_;
    month_ = other.month_;
    day_ = other.day_;
    weekday_ = other.weekday_;
    hour_ = other.hour_;
    hour12_ = other.hour12_;
    minute_ = other.minute_;
    second_ = other.second_;
    return *this;
}

void ZcDateTime::SetFields(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                           int32_t second) {
    year_ = year;
    month_ = month;
    day_ = day;
    SetHour(hour);
    minute_ = minute;
    second_ = second;
}

// Keeps the 12-hour value in step: 0 gives 12, 12 stays 12, 13 gives 1.
void ZcDateTime::SetHour(int32_t hour) {
    hour_ = hour;
    hour12_ = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
}

// Normalises the date fields in place, so out-of-range days and months are carried, but times are
// not: hour 24 is an error. Years 0 to 99 mean 1900 to 1999 here, unlike in Parse, which has
// already widened short years.
int32_t ZcDateTime::ComputeSerial() {
    if (year_ >= 0 && year_ <= 99) year_ += 1900;
    if (year_ < kFirstYear || year_ > kLastYear || hour_ < 0 || hour_ > 23 || minute_ < 0 || minute_ > 59 ||
        second_ < 0 || second_ > 59) {
        return ZcError(ZC_E_RANGE);
    }
    // Carrying stops as soon as the year leaves the calendar, so huge fields end quickly.
    while (month_ > 12) {
        month_ -= 12;
        if (++year_ > kLastYear) return ZcError(ZC_E_RANGE);
    }
    while (month_ < 1) {
        month_ += 12;
        if (--year_ < kFirstYear) return ZcError(ZC_E_RANGE);
    }
    // The month must already be 1 to 12 for the table lookup, hence the month loops above. 30
    // February 2023 becomes 2 March.
    while (day_ > DaysInMonth(month_, year_)) {
        day_ -= DaysInMonth(month_, year_);
        if (++month_ > 12) {
            month_ = 1;
            if (++year_ > kLastYear) return ZcError(ZC_E_RANGE);
        }
    }
    // The month steps back before its length is added: day 0 of March 2024 becomes 29 February.
    while (day_ < 1) {
        if (--month_ < 1) {
            month_ = 12;
            if (--year_ < kFirstYear) return ZcError(ZC_E_RANGE);
        }
        day_ += DaysInMonth(month_, year_);
    }
    // (year - 1897) / 4 counts the leap days of earlier years: 0 for 1900, 1 for 1901 to 1904. For
    // 1 March 2000 the sum is 59 + 25 + 36500 + 1 = 36585, and the leap day of 2000 itself, added
    // below, makes 36586.
    double serial = kDaysBefore[month_ - 1] + (year_ - 1897) / 4 + (year_ - 1900) * 365 + day_;
    if (IsLeap(year_) && month_ >= 3) serial += 1;
    serial += ((hour_ * 60 + minute_) * 60 + second_) * kSecond;
    serial_ = serial;
    if (!(serial >= 1.0 && serial <= kLastSerial)) return ZcError(ZC_E_RANGE);
    // Weekdays run from 1 for Sunday, as in tm_wday + 1: 36586 gives 36585 % 7 + 1 = 4, a
    // Wednesday.
    weekday_ = (static_cast<int32_t>(serial + kHalfSecond) - 1) % 7 + 1;
    return ZC_OK;
}

int32_t ZcDateTime::SetSerial(double serial) {
    serial_ = serial;
    return SetSerial();
}

int32_t ZcDateTime::SetSerial() {
    // Written as a negated test so that NaN is refused too. On failure the fields keep their old
    // values.
    if (!(serial_ >= 0.0 && serial_ < kLastSerial + 1.0)) return ZcError(ZC_E_RANGE);
    // The same offset goes into the day here and the seconds below, so a serial just short of
    // midnight becomes 0:00:00 of the next day in both. Serial 0 is accepted and gives day 0 of
    // January 1900 with weekday 0.
    const int32_t d = static_cast<int32_t>(serial_ + kHalfSecond);
    weekday_ = (d - 1) % 7 + 1;
    // Four years take 1461 days, the leap year first. Day 366 gives 1460 / 1461 = 0, still 1900,
    // and day 367 gives 1901.
    year_ = 1900 + (d - 1) * 4 / 1461;
    const int32_t dayOfYear = d - (year_ - 1900) * 365 - (year_ - 1897) / 4;
    int32_t month = 1;
    int32_t endBefore = 0;
    for (; month < 12; ++month) {
        // DaysInMonth already includes 29 February, so the extra day is added only for later
        // months. Day 61 of 2000 lies past February's end at 60, which makes it 1 March.
        const int32_t end = kDaysBefore[month - 1] + DaysInMonth(month, year_) + (month > 2 && IsLeap(year_));
        if (end >= dayOfYear) break;
        endBefore = end;
    }
    month_ = month;
    day_ = dayOfYear - endBefore;
    const auto seconds = static_cast<int32_t>((serial_ + kHalfSecond - d) * 86400.0);
    SetHour(seconds / 3600);
    minute_ = seconds / 60 % 60;
    second_ = seconds % 60;
    return ZC_OK;
}

int32_t ZcDateTime::DayNumber() const {
    return static_cast<int32_t>(serial_ + kHalfSecond);
}

int32_t ZcDateTime::CurrentYear() {
    return LocalNow().tm_year + 1900;
}

int32_t ZcDateTime::SetToday() {
    const std::tm now = LocalNow();
    SetFields(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    weekday_ = now.tm_wday + 1;
    return ComputeSerial();
}

int32_t ZcDateTime::SetNow() {
    const std::tm now = LocalNow();
    // tm_sec can be 60 in a leap second, which ComputeSerial would refuse.
    SetFields(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
              now.tm_sec > 59 ? 59 : now.tm_sec);
    weekday_ = now.tm_wday + 1;
    return ComputeSerial();
}

const char* ZcDateTime::GetMonthName(int32_t i) {
    return Entry(Names().months, i);
}
const char* ZcDateTime::GetMonthAbbrev(int32_t i) {
    return Entry(Names().monthAbbrevs, i);
}
const char* ZcDateTime::GetDayName(int32_t i) {
    return Entry(Names().days, i);
}
const char* ZcDateTime::GetDayAbbrev(int32_t i) {
    return Entry(Names().dayAbbrevs, i);
}

void ZcDateTime::LoadNames() {
    NameLists& lists = Names();
    if (lists.loaded) return;
    // Set before loading, so the strings are fetched once and a name that comes back empty is not
    // tried again.
    lists.loaded = true;
    constexpr int32_t kMax = 128;
    for (int32_t i = 1; i <= 12; ++i) {
        // The identifiers run on without gaps: months 3200 to 3211, their abbreviations 3212 to
        // 3223, then four runs of seven for the days, ending at 3251.
        lists.months[i] = ZcFormatLoadString(3199 + i, kMax);
        lists.monthAbbrevs[i] = ZcFormatLoadString(3211 + i, kMax);
    }
    for (int32_t i = 1; i <= 7; ++i) {
        lists.days[i] = ZcFormatLoadString(3223 + i, kMax);
        lists.dayAbbrevs[i] = ZcFormatLoadString(3230 + i, kMax);
        lists.days[i + 7] = ZcFormatLoadString(3237 + i, kMax);
        lists.dayAbbrevs[i + 7] = ZcFormatLoadString(3244 + i, kMax);
    }
}

int32_t ZcDateTime::GetNumber(double& number) const {
    number = serial_;
    return ZC_OK;
}

int32_t ZcDateTime::GetText(char* buffer, int32_t& size) const {
    return ZcPrintNumberText(buffer, size, "%04d %02d %02d %02d %02d %02d", year_, month_, day_, hour_,
                             minute_, second_);
}

int32_t ZcDateTime::ToString(ZcString& text) const {
    char printed[80];
    int32_t size = sizeof printed;
    const int32_t status = GetText(printed, size);
    if (status != ZC_OK) return status;
    // GetText received the buffer's capacity in size and has replaced it with the length of the
    // text.
    return text.Assign(printed, size);
}

// Only the sign of the result has meaning. Fields are compared, not serials, so differences below
// a second count as equal.
int32_t ZcDateTime::CompareValue(const ZcDateTime* other) const {
    if (year_ != other->year_) return year_ - other->year_;
    if (month_ != other->month_) return month_ - other->month_;
    if (day_ != other->day_) return day_ - other->day_;
    if (hour_ != other->hour_) return hour_ - other->hour_;
    if (minute_ != other->minute_) return minute_ - other->minute_;
    return second_ - other->second_;
}

int32_t ZcDateTime::Compare(const ZcObject* other) const {
    return CompareSameClass(other, &ZcDateTime::CompareValue);
}

int32_t ZcDateTime::IsEqual(const ZcObject* other) const {
    // The class check must come first, because the cast relies on it.
    return IsSameClass(other) && CompareValue(static_cast<const ZcDateTime*>(other)) == 0 ? 1 : 0;
}

ZcObject* ZcDateTime::Clone() const {
    return new (std::nothrow) ZcDateTime(*this);
}

// Stored form: 8 bytes serial, then the ZcValue level; the fields are recomputed from the serial.
int32_t ZcDateTime::WriteBody(ZcArchive& ar) {
    ar.Write8(serial_);
    return ZcEndLevel(ar, ZcValue::Write(ar));
}

int32_t ZcDateTime::ReadBody(ZcArchive& ar, int32_t) {
    ar.Read8(serial_);
    // A serial that was not read properly is not converted; one out of range puts its error on the
    // archive.
    if (ar.IsHealthy()) ar.SetError(SetSerial());
    return ZcEndLevel(ar, ZcValue::Read(ar));
}

int32_t ZcDateTime::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcDateTime::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
