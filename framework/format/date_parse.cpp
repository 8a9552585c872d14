// ZcDateTime: reading dates and times from text through fixed element patterns.
#include <initializer_list>
#include <iterator>

#include "framework/app/intl.h"
#include "framework/format/date_time.h"
#include "framework/objects/number_scan.h"
#include "zcchart/zc_status.h"

namespace {

// Patterns are byte strings of these elements with no stored length, so each one must finish with
// kPatternEnd.
enum Element : uint8_t {
    kMonthNumber = 0,
    kMonthName = 1,
    kDay = 2,
    kYear = 3,
    kHour = 4,
    kMinute = 5,
    kSecondNumber = 6,
    kDayHalf = 7,
    kDateSep = 8,
    kTimeSep = 9,
    kComma = 10,
    kPatternEnd = 11,
};

// The row is chosen by ZcIntl::DateOrder: 0 is month first, 1 day first, 2 year first.
constexpr uint8_t kRegional[3][6] = {
    {kMonthNumber, kDateSep, kDay, kDateSep, kYear, kPatternEnd},
    {kDay, kDateSep, kMonthNumber, kDateSep, kYear, kPatternEnd},
    {kYear, kDateSep, kMonthNumber, kDateSep, kDay, kPatternEnd},
};
constexpr uint8_t kFixedDate1[] = {kDay, kDateSep, kMonthName, kDateSep, kYear, kPatternEnd};
constexpr uint8_t kFixedDate2[] = {kDay, kDateSep, kMonthName, kPatternEnd};
constexpr uint8_t kFixedDate3[] = {kMonthName, kDateSep, kYear, kPatternEnd};
constexpr uint8_t kFixedDate4[] = {kMonthName, kDay, kComma, kYear, kPatternEnd};
// The order matters: kFixedDate2 is the start of kFixedDate1, so if it were tried first,
// "5-Mar-2020" would match after "Mar" and leave "-2020" to be read as a time.
constexpr const uint8_t* kFixedDates[] = {kFixedDate1, kFixedDate2, kFixedDate3, kFixedDate4};

constexpr uint8_t kTime1[] = {kHour, kTimeSep, kMinute, kDayHalf, kPatternEnd};
constexpr uint8_t kTime2[] = {kHour, kTimeSep, kMinute, kTimeSep, kSecondNumber, kDayHalf, kPatternEnd};
constexpr uint8_t kTime3[] = {kHour, kTimeSep, kMinute, kPatternEnd};
constexpr uint8_t kTime4[] = {kHour, kTimeSep, kMinute, kTimeSep, kSecondNumber, kPatternEnd};
// Patterns with seconds first: the day-half mark never fails, so a pattern without seconds would
// accept a time with seconds and leave them unread.
constexpr const uint8_t* kTimes[] = {kTime2, kTime4, kTime1, kTime3};

// The position may already have moved when the range check fails, so each attempt works on its own
// copy of the position.
bool ReadNumber(const char** pos, int32_t low, int32_t high, int32_t* value) {
    return ZcScanUnsigned(pos, value) && *value >= low && *value <= high;
}

// Full month names before abbreviations, so "March" is not read as "Mar" followed by "ch".
bool ReadMonthName(const char** pos, int32_t* month) {
    for (const auto getName : {&ZcDateTime::GetMonthName, &ZcDateTime::GetMonthAbbrev}) {
        for (int32_t m = 1; m <= 12; ++m) {
            const char* name = getName(m);
            // Names are empty until they are loaded; skipping them keeps an empty string out of
            // the match.
            if (*name != '\0' && ZcMatchText(pos, name)) {
                *month = m;
                return true;
            }
        }
    }
    return false;
}

bool ReadSeparator(const char** pos, char a, char b, char regional) {
    const char c = **pos;
    // The end of the text is not consumed, so the position never runs past the terminator.
    if (c == '\0') return false;
    ++*pos;  // consumed even when it is not a separator
    return c == a || c == b || c == regional;
}

}  // namespace

// Fields are written as they are read, so a failure leaves earlier ones changed and the caller
// must reset them before another try. On success *pos stands after the last element, and any text
// beyond it is not looked at.
int32_t ZcDateTime::RunPattern(const char** pos, const uint8_t* pattern) {
    for (; *pattern != kPatternEnd; ++pattern) {
        ZcSkipBlanks(pos);
        int32_t n = 0;
        bool ok = true;
        switch (*pattern) {
            case kMonthNumber:
                ok = ReadNumber(pos, 1, 12, &n);
                if (ok) month_ = n;
                break;
            case kMonthName:
                ok = ReadMonthName(pos, &n);
                if (ok) month_ = n;
                break;
            case kDay:
                ok = ReadNumber(pos, 1, 31, &n);
                if (ok) day_ = n;
                break;
            case kYear:
                ok = ZcScanUnsigned(pos, &n);
                // Short years turn at 20: 19 becomes 2019, 20 becomes 1920, 99 becomes 1999, and
                // 100 or more stays as written.
                if (ok) year_ = n < 20 ? 2000 + n : (n < 100 ? 1900 + n : n);
                break;
            case kHour:
                ok = ReadNumber(pos, 0, 23, &n);
                if (ok) SetHour(n);
                break;
            case kMinute:
                ok = ReadNumber(pos, 0, 59, &n);
                if (ok) minute_ = n;
                break;
            case kSecondNumber:
                ok = ReadNumber(pos, 0, 59, &n);
                if (ok) second_ = n;
                break;
            // The mark is optional and adjusts the hour already read, so it must come after kHour
            // in a pattern. "1:05 PM" gives 13, "12:30 AM" gives 0, "12:30 PM" stays 12, and an
            // hour of 0 or above 12 is left alone.
            case kDayHalf: {
                const char c = **pos;
                if (c == 'A' || c == 'a' || c == 'P' || c == 'p') {
                    ++*pos;
                    if (**pos == 'M' || **pos == 'm') ++*pos;
                    if (hour_ >= 1 && hour_ <= 12) {
                        if ((c == 'P' || c == 'p') && hour_ < 12) SetHour(hour_ + 12);
                        if ((c == 'A' || c == 'a') && hour_ == 12) SetHour(0);
                    }
                }
                break;
            }
            case kDateSep:
                ok = ReadSeparator(pos, '-', '/', ZcIntl::DateSep);
                break;
            case kTimeSep:
                ok = ReadSeparator(pos, ':', ':', ZcIntl::TimeSep);
                break;
            case kComma:
                ok = ReadSeparator(pos, ',', ',', ',');
                break;
            default:
                ok = false;
                break;
        }
        if (!ok) return ZC_E_RANGE;
    }
    return ZC_OK;
}

int32_t ZcDateTime::ParseDate(const char** pos, const uint8_t* pattern) {
    const int32_t status = RunPattern(pos, pattern);
    if (status != ZC_OK) return status;
    // The day can only be checked once month and year are known, as a pattern may read it first.
    // 29 February 2023 is refused here, whereas ComputeSerial would carry it into 1 March. The
    // month test comes first because DaysInMonth uses it as a table index.
    if (month_ < 1 || month_ > 12 || day_ > DaysInMonth(month_, year_)) return ZC_E_RANGE;
    return ZC_OK;
}

int32_t ZcDateTime::ParseTime(const char** pos, const uint8_t* pattern) {
    return RunPattern(pos, pattern);
}

// Tries the regional date, then the fixed ones, then a time from where the date ended. Either part
// may be missing: "10:30" alone falls on 1 January of this year, and a date alone gets midnight.
int32_t ZcDateTime::Parse(const char* text) {
    if (!text) return ZC_E_RANGE;
    const int32_t thisYear = CurrentYear();
    const auto resetDate = [&] {
        day_ = 1;
        month_ = 1;
        year_ = thisYear;
    };
    const auto resetTime = [&] {
        SetHour(0);
        minute_ = 0;
        second_ = 0;
    };
    resetDate();
    resetTime();

    const char* timeStart = text;
    bool dateRead = false;
    // An order outside the three regional ones takes no regional pattern.
    if (ZcIntl::DateOrder >= 0 && ZcIntl::DateOrder <= 2) {
        const char* pos = text;
        dateRead = ParseDate(&pos, kRegional[ZcIntl::DateOrder]) == ZC_OK;
        if (dateRead) timeStart = pos;
    }
    for (std::size_t i = 0; !dateRead && i < std::size(kFixedDates); ++i) {
        // A failed attempt can leave fields behind: in "5-Mar-2020" the month-first pattern has
        // already stored 5 as the month. The reset also supplies day 1 for kFixedDate3 and the
        // current year for kFixedDate2, which do not read them.
        resetDate();
        const char* pos = text;
        dateRead = ParseDate(&pos, kFixedDates[i]) == ZC_OK;
        if (dateRead) timeStart = pos;
    }
    // The last failed attempt must not leak into the date given to a time that stands alone.
    if (!dateRead) resetDate();

    bool timeRead = false;
    for (const uint8_t* pattern : kTimes) {
        const char* pos = timeStart;
        if (ParseTime(&pos, pattern) == ZC_OK) {
            timeRead = true;
            break;
        }
        // After the last pattern this also leaves midnight for a text with only a date.
        resetTime();
    }
    if (!dateRead && !timeRead) return ZC_E_RANGE;
    return ComputeSerial();
}
