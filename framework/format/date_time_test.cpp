/*
 * Checks conversions between calendar fields, serial day numbers and text, mostly by running
 * tables of cases through fresh objects. The fields go in through SetFields and ComputeSerial, the
 * serials through SetSerial, and the texts through Parse or, for a single pattern, ParseDate.
 * Parsing depends on process-wide regional settings, so a test that changes them has to put them
 * back before the next one runs. The name lists and format tables are loaded once, before the
 * first test of the suite.
 */
#include "framework/format/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/app/intl.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/string.h"
#include "zcchart/zc_status.h"

namespace {

class DateTime : public ::testing::Test {
  protected:
    // Runs once for the whole suite, because the tables are shared static data that the tests
    // read.
    static void SetUpTestSuite() { ZcLoadFormatTablesForTest(); }
    // DateOrder is a static shared by the whole process; without this reset the last row of a
    // parse table would decide how later tests read "3/4/95".
    void TearDown() override { ZcIntl::DateOrder = 0; }
};

// One row for ComputeSerial: six input fields, the status, and what the object should hold
// afterwards. The output fields are compared for failing rows too.
struct FieldCase {
    int32_t year, month, day, hour, minute, second;
    int32_t status;
    double serial;                      // expected when status is 0
    int32_t outYear, outMonth, outDay;  // the fields after normalisation
};

TEST_F(DateTime, SerialsFromFields) {
    // 1 January 2000 is 100 * 365 days plus 25 leap days (1900 to 1996) plus 1, which is 36526.
    // Month 13 of 1999 carries into January 2000, and day 0 of March 1995 goes back to 28
    // February. On 31 December 2078 midnight is accepted but noon is refused, as 65380.5 lies
    // above kLastSerial.
    const FieldCase cases[] = {
        {1900, 1, 1, 0, 0, 0, ZC_OK, 1.0, 1900, 1, 1},
        {1900, 2, 29, 0, 0, 0, ZC_OK, 60.0, 1900, 2, 29},
        {1900, 3, 1, 0, 0, 0, ZC_OK, 61.0, 1900, 3, 1},
        {2000, 1, 1, 0, 0, 0, ZC_OK, 36526.0, 2000, 1, 1},
        {2078, 12, 31, 0, 0, 0, ZC_OK, 65380.0, 2078, 12, 31},
        {95, 3, 4, 12, 0, 0, ZC_OK, 34762.5, 1995, 3, 4},  // years 0-99 are 1900-1999
        {1999, 13, 1, 0, 0, 0, ZC_OK, 36526.0, 2000, 1, 1},
        {1995, 3, 0, 0, 0, 0, ZC_OK, 34758.0, 1995, 2, 28},
        {2078, 12, 31, 12, 0, 0, ZC_E_RANGE, 0, 2078, 12, 31},
        {2079, 1, 1, 0, 0, 0, ZC_E_RANGE, 0, 2079, 1, 1},
        {1899, 12, 31, 0, 0, 0, ZC_E_RANGE, 0, 1899, 12, 31},
        {2000, 1, 1, 24, 0, 0, ZC_E_RANGE, 0, 2000, 1, 1},
        {2000, 1, 1, 0, 60, 0, ZC_E_RANGE, 0, 2000, 1, 1},
        {1900, 1, 0, 0, 0, 0, ZC_E_RANGE, 0, 1899, 12, 0},
        {2000, 1, 2147483647, 0, 0, 0, ZC_E_RANGE, 0, 2079, 1, 0},  // carrying ends at the calendar's end
    };
    for (const FieldCase& c : cases) {
        ZcDateTime date;
        date.SetFields(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(date.ComputeSerial(), c.status) << c.year << "-" << c.month << "-" << c.day;
        if (c.status == ZC_OK) {
            EXPECT_DOUBLE_EQ(date.GetSerial(), c.serial) << c.year;
        }
        // Checked whatever the status, since carrying happens before the range is refused:
        // 1900-1-0 fails but leaves 1899-12.
        EXPECT_EQ(date.Year(), c.outYear) << c.year;
        EXPECT_EQ(date.Month(), c.outMonth) << c.year;
        // For the row with the largest day value, the day left when carrying stops is not
        // compared, so its table entry has no effect.
        if (c.day != 2147483647) {
            EXPECT_EQ(date.Day(), c.outDay) << c.year;
        }
    }
}

struct SerialCase {
    double serial;
    int32_t status;
    int32_t year, month, day, weekday, hour, minute, second;
};

TEST_F(DateTime, FieldsFromSerials) {
    // The weekday is the serial modulo 7 with 7 in place of 0, so 60 gives 4 and 36526 gives 7;
    // serial 0 is the exception and gives 0. 100.99999999 is under a millisecond short of day 101,
    // and half a second of rounding takes it to 10 April. NAN compares false with everything, so
    // it is refused only if the range check treats a false comparison as a failure.
    const SerialCase cases[] = {
        {0.0, ZC_OK, 1900, 1, 0, 0, 0, 0, 0},           {1.0, ZC_OK, 1900, 1, 1, 1, 0, 0, 0},
        {60.0, ZC_OK, 1900, 2, 29, 4, 0, 0, 0},         {61.0, ZC_OK, 1900, 3, 1, 5, 0, 0, 0},
        {366.0, ZC_OK, 1900, 12, 31, 2, 0, 0, 0},       {367.0, ZC_OK, 1901, 1, 1, 3, 0, 0, 0},
        {36526.5, ZC_OK, 2000, 1, 1, 7, 12, 0, 0},      {65380.0, ZC_OK, 2078, 12, 31, 7, 0, 0, 0},
        {100.99999999, ZC_OK, 1900, 4, 10, 3, 0, 0, 0},  // rounds to the next midnight
        {-0.5, ZC_E_RANGE, 0, 0, 0, 0, 0, 0, 0},        {65381.0, ZC_E_RANGE, 0, 0, 0, 0, 0, 0, 0},
        {NAN, ZC_E_RANGE, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const SerialCase& c : cases) {
        ZcDateTime date;
        ASSERT_EQ(date.SetSerial(c.serial), c.status) << c.serial;
        // The fields of a refused serial are not compared, so the zeros in those rows are not
        // expectations.
        if (c.status != ZC_OK) continue;
        EXPECT_EQ(date.Year(), c.year) << c.serial;
        EXPECT_EQ(date.Month(), c.month) << c.serial;
        EXPECT_EQ(date.Day(), c.day) << c.serial;
        EXPECT_EQ(date.Weekday(), c.weekday) << c.serial;
        EXPECT_EQ(date.Hour(), c.hour) << c.serial;
        EXPECT_EQ(date.Minute(), c.minute) << c.serial;
        EXPECT_EQ(date.Second(), c.second) << c.serial;
    }
}

TEST_F(DateTime, TwelveHourClockAtNoonAndMidnight) {
    // Hour, minute -> the hour on the 12-hour clock, from fields, from a serial and from a parsed text.
    const struct {
        int32_t hour, minute, hour12;
        const char* text;
    } cases[] = {
        {0, 15, 12, "12:15 AM"},  {1, 0, 1, "1:00 AM"},  {11, 59, 11, "11:59 AM"},
        {12, 30, 12, "12:30 PM"}, {13, 5, 1, "1:05 PM"}, {23, 0, 11, "11:00 PM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ZcDateTime fields;
        fields.SetFields(1995, 3, 4, c.hour, c.minute, 0);
        // SetFields alone must set the 12-hour value; ComputeSerial is not called here.
        EXPECT_EQ(fields.Hour12(), c.hour12);
        ZcDateTime serial;
        // The time is the day's fraction in minutes of 1440: 13:05 is 785 / 1440. Such fractions
        // are seldom exact in binary, so the fields come out right only through rounding.
        ASSERT_EQ(serial.SetSerial(35000 + (c.hour * 60 + c.minute) / 1440.0), ZC_OK);
        EXPECT_EQ(serial.Hour(), c.hour);
        EXPECT_EQ(serial.Hour12(), c.hour12);
        ZcDateTime parsed;
        ASSERT_EQ(parsed.Parse(c.text), ZC_OK);
        EXPECT_EQ(parsed.Hour(), c.hour);
        EXPECT_EQ(parsed.Minute(), c.minute);
        EXPECT_EQ(parsed.Hour12(), c.hour12);
    }
}

struct ParseCase {
    int32_t order;
    const char* text;
    int32_t status;
    int32_t year, month, day, hour, minute, second;  // year 0: the current year
};

TEST_F(DateTime, ParseTexts) {
    // Orders 0, 1 and 2 read month-day-year, day-month-year and year-month-day; a month name makes
    // orders 0 and 1 agree. Two-digit years turn at 20: "19" is 2019 and "20" is 1920. A missing
    // day becomes 1, and a time alone falls on 1 January of the current year.
    const ParseCase cases[] = {
        {0, "3/4/95", ZC_OK, 1995, 3, 4, 0, 0, 0},
        {1, "3/4/95", ZC_OK, 1995, 4, 3, 0, 0, 0},
        {2, "95-3-4", ZC_OK, 1995, 3, 4, 0, 0, 0},
        {0, "4-Mar-05", ZC_OK, 2005, 3, 4, 0, 0, 0},
        {1, "4-Mar-05", ZC_OK, 2005, 3, 4, 0, 0, 0},
        {0, "Mar 4, 1995", ZC_OK, 1995, 3, 4, 0, 0, 0},
        {0, "4-mar", ZC_OK, 0, 3, 4, 0, 0, 0},
        {0, "4-March-1995", ZC_OK, 1995, 3, 4, 0, 0, 0},
        {0, "March-1995", ZC_OK, 1995, 3, 1, 0, 0, 0},
        {0, "1/2/1995 3:30 pm", ZC_OK, 1995, 1, 2, 15, 30, 0},
        {1, "1/2/1995 3:30 pm", ZC_OK, 1995, 2, 1, 15, 30, 0},
        {0, "12:15 AM", ZC_OK, 0, 1, 1, 0, 15, 0},
        {0, "1/2/95 10:20:30", ZC_OK, 1995, 1, 2, 10, 20, 30},
        {0, "1/2/95 10:20:30 PM", ZC_OK, 1995, 1, 2, 22, 20, 30},
        {0, "1/2/19", ZC_OK, 2019, 1, 2, 0, 0, 0},
        {0, "1/2/20", ZC_OK, 1920, 1, 2, 0, 0, 0},
        {0, "2/29/1996", ZC_OK, 1996, 2, 29, 0, 0, 0},
        {0, "2/29/1995", ZC_E_RANGE, 0, 0, 0, 0, 0, 0},
        {0, "13/1/95", ZC_E_RANGE, 0, 0, 0, 0, 0, 0},  // no pattern reads it
        {0, "hello", ZC_E_RANGE, 0, 0, 0, 0, 0, 0},
        {0, "", ZC_E_RANGE, 0, 0, 0, 0, 0, 0},
        {7, "3/4/95", ZC_E_RANGE, 0, 0, 0, 0, 0, 0},  // an unknown order takes no regional pattern
        {7, "4-Mar-95", ZC_OK, 1995, 3, 4, 0, 0, 0},
        {0, "1/1/1899", ZC_E_RANGE, 0, 0, 0, 0, 0, 0},
    };
    for (const ParseCase& c : cases) {
        ZcIntl::DateOrder = c.order;
        ZcDateTime date;
        EXPECT_EQ(date.Parse(c.text), c.status) << c.text << " order " << c.order;
        if (c.status != ZC_OK) continue;
        // A 0 in the table is replaced by the year at run time, so rows without a year do not go
        // stale.
        EXPECT_EQ(date.Year(), c.year ? c.year : ZcDateTime::CurrentYear()) << c.text;
        EXPECT_EQ(date.Month(), c.month) << c.text;
        EXPECT_EQ(date.Day(), c.day) << c.text;
        EXPECT_EQ(date.Hour(), c.hour) << c.text;
        EXPECT_EQ(date.Minute(), c.minute) << c.text;
        EXPECT_EQ(date.Second(), c.second) << c.text;
    }
}

TEST_F(DateTime, ParseDateChecksTheMonthsDays) {
    // Calling ParseDate with one pattern keeps the other patterns Parse might try out of the
    // result. 30 April is a real day, so the last row fails because of its dots.
    static constexpr uint8_t kDayMonthYear[] = {2, 8, 0, 8, 3, 11};
    const struct {
        const char* text;
        int32_t status;
    } cases[] = {{"29/2/1996", ZC_OK},
                 {"29/2/1995", ZC_E_RANGE},
                 {"31/4/1995", ZC_E_RANGE},
                 {"30.4.1995", ZC_E_RANGE}};
    for (const auto& c : cases) {
        ZcDateTime date;
        const char* pos = c.text;
        EXPECT_EQ(date.ParseDate(&pos, kDayMonthYear), c.status) << c.text;
    }
}

TEST_F(DateTime, RegionalSeparators) {
    // Both separators are saved because TearDown restores DateOrder alone.
    const char oldDate = ZcIntl::DateSep;
    const char oldTime = ZcIntl::TimeSep;
    ZcIntl::DateSep = '.';
    ZcIntl::TimeSep = 'h';
    ZcDateTime date;
    // EXPECT rather than ASSERT: a failed ASSERT would return at once and skip the lines that
    // restore the separators.
    EXPECT_EQ(date.Parse("3.4.95 10h30"), ZC_OK);
    EXPECT_EQ(date.Month(), 3);
    EXPECT_EQ(date.Minute(), 30);
    ZcIntl::DateSep = oldDate;
    ZcIntl::TimeSep = oldTime;
}

TEST_F(DateTime, ValueSlotsAndComparisons) {
    ZcDateTime a;
    a.SetFields(1995, 3, 4, 5, 6, 7);
    ASSERT_EQ(a.ComputeSerial(), ZC_OK);
    ZcString text;
    ASSERT_EQ(a.ToString(text), ZC_OK);
    EXPECT_STREQ(text.CStr(), "1995 03 04 05 06 07");
    // The full text takes 19 characters and a terminator, so 8 bytes cannot hold it; the call then
    // reports -1 as the size.
    char small[8];
    int32_t size = sizeof small;
    EXPECT_EQ(a.GetText(small, size), ZC_E_FULL);
    EXPECT_EQ(size, -1);

    ZcDateTime jan;
    jan.SetFields(1995, 1, 1);
    ASSERT_EQ(jan.ComputeSerial(), ZC_OK);
    ZcDateTime mar;
    mar.SetFields(1995, 3, 1);
    ASSERT_EQ(mar.ComputeSerial(), ZC_OK);
    // The difference is the argument minus the object: 31 days of January plus 28 of February.
    // CompareValue goes the other way, so month 1 against 3 gives -2.
    EXPECT_EQ(jan.DaysBetween(mar), 59);
    EXPECT_EQ(jan.CompareValue(&mar), -2);
    EXPECT_EQ(jan.IsEqual(&mar), 0);
    ZcObject* copy = a.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(a.IsEqual(copy), 1);
    // The clone belongs to the caller, who gives it up with Release.
    copy->Release();
    EXPECT_EQ(a.IsDate(), -1);

    // The name lists count from 1, and the day list has an entry 8 that repeats Sunday after
    // Saturday. Indexes outside a list give an empty text, not a null pointer.
    EXPECT_STREQ(ZcDateTime::GetMonthName(3), "March");
    EXPECT_STREQ(ZcDateTime::GetDayAbbrev(5), "Thur");
    EXPECT_STREQ(ZcDateTime::GetDayName(8), "Sunday");
    EXPECT_STREQ(ZcDateTime::GetMonthName(13), "");
    EXPECT_STREQ(ZcDateTime::GetMonthName(-1), "");
}

}  // namespace
