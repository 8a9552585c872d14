/*
 * Exercises the day-based scale through its public calls: how limits are held within the calendar,
 * how weekends drop out of the day count, and which dates carry ticks. The local helper sets the
 * weekend flag, then both limits, then the divisions, and the tests read limits, day numbers and
 * tick dates from that state. The last test drives a tick record from start to end, with positions
 * written through a pointer that the test supplies.
 */
#include "model/scale/date_interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/scale/testing/date_serial.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::Serial;

// Gives the weekday number of a serial; callers take 2 to 6 as Monday to Friday. A serial the date
// refuses is reported as a test failure here, but the weekday is still read.
int32_t WeekdayOf(double serial) {
    ZcDateTime date;
    EXPECT_EQ(date.SetSerial(serial), ZC_OK);
    return date.Weekday();
}

// The weekend flag goes in before the limits because a limit set while weekends are skipped is
// moved off a Saturday or Sunday. The 10 asked of SetDivisions does not show in the results: the
// tests expect a step of one day and as many divisions as there are days.
void Scale(ZcDateInterval& s, double lo, double hi, int32_t skip = 0) {
    s.SetSkipWeekends(skip);
    s.SetMin(lo);
    s.SetMax(hi);
    static_cast<void>(s.SetDivisions(10));
}

}  // namespace

TEST(DateInterval, LimitsStayInTheCalendarAndSpan) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Expected results follow from a calendar of 1 to 65380 and a span of at most 32000 days. 100
    // to 40000 is cut at 100 + 32000 = 32100, while 40000 + 32000 = 72000 passes the calendar's
    // end, so 65380 wins and leaves 25380 divisions. Reversed limits collapse onto the minimum
    // with no divisions.
    struct Case {
        double lo, hi;
        double min, max;
        int32_t divisions;
    } cases[] = {
        {0.0, 10.0, 1.0, 10.0, 9},
        {100.0, 40000.0, 100.0, 32100.0, 32000},
        {40000.0, 80000.0, 40000.0, 65380.0, 25380},  // the span cut would leave the calendar
        {60000.0, 70000.0, 60000.0, 65380.0, 5380},
        {70000.0, 70010.0, 65380.0, 65380.0, 0},
        {nan, nan, 1.0, 32001.0, 32000},
        {500.0, 400.0, 500.0, 500.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " to " << c.hi);
        ZcDateInterval s;
        Scale(s, c.lo, c.hi);
        EXPECT_EQ(s.GetMinimum(), c.min);
        EXPECT_EQ(s.GetMaximum(), c.max);
        EXPECT_EQ(s.GetDivisionCount(), c.divisions);
        EXPECT_EQ(s.GetBaseDate().GetSerial(), c.min);
        EXPECT_EQ(s.GetStep(), 1.0);
        EXPECT_EQ(s.GetKind(), ZcScaleInterval::kDate);
    }
}

TEST(DateInterval, WorkingDaysAndTheirSerialsAgree) {
    // Every weekday as the base: working day k lands on a weekday and counts back to k.
    for (int32_t first = 5; first <= 9; ++first) {
        // 5 to 9 January 2009 run from Monday to Friday. From the Friday base, working day 39 is
        // Thursday 5 March, past the maximum that was set, so the two conversions must agree
        // beyond the limits too.
        ZcDateInterval s;
        Scale(s, Serial(2009, 1, first), Serial(2009, 3, 1), -1);
        SCOPED_TRACE(testing::Message() << "base weekday " << s.GetBaseDate().Weekday());
        for (int32_t k = 0; k < 40; ++k) {
            const double serial = s.DayToSerial(k);
            const int32_t weekday = WeekdayOf(serial);
            EXPECT_TRUE(weekday >= 2 && weekday <= 6) << k;
            EXPECT_EQ(s.ToWorkdayNumber(serial), k);
        }
    }
    // Without skipping, days count as they come.
    ZcDateInterval plain;
    Scale(plain, Serial(2009, 1, 1), Serial(2009, 2, 1));
    // Day 0 is the base itself, so day 10 after 1 January is 11 January.
    EXPECT_EQ(plain.DayToSerial(10), Serial(2009, 1, 11));
    EXPECT_EQ(plain.ToWorkdayNumber(Serial(2009, 1, 11)), 10);
    EXPECT_EQ(plain.GetDivisionCount(), 31);
}

TEST(DateInterval, WeekendValuesMoveToMonday) {
    const double saturday = Serial(2009, 3, 7), sunday = Serial(2009, 3, 8), monday = Serial(2009, 3, 9);
    ZcDateInterval s;
    Scale(s, Serial(2009, 3, 2), Serial(2009, 3, 20), -1);
    EXPECT_EQ(s.SkipWeekend(saturday), monday);
    EXPECT_EQ(s.SkipWeekend(sunday), monday);
    // Three days before the Monday is Friday 6 March, a working day, which must come back
    // unchanged.
    EXPECT_EQ(s.SkipWeekend(monday - 3.0), monday - 3.0);
    // The base, Monday 2 March, is day 0 and that Friday is day 4, so the Saturday, moved to
    // Monday 9 March, becomes day 5.
    EXPECT_EQ(s.ToWorkdayNumber(s.SkipWeekend(saturday)), 5);
    // The limit goes through the same shift as a data value, so a maximum on a Saturday ends up on
    // the Monday.
    s.SetMax(saturday);
    EXPECT_EQ(s.GetMaximum(), monday);
    ZcDateInterval plain;
    EXPECT_EQ(plain.SkipWeekend(saturday), saturday);
}

TEST(DateInterval, TickDaysByUnit) {
    // The scale starts on Thursday 1 January 2009. 1 March and 15 February 2009 are Sundays.
    struct Case {
        // By the rows below, unit 1 counts days, 2 ticks on Mondays, 3 on the 1st and 15th, 4 on
        // the 1st of a month and 5 on 1 January. With skipping, a tick on a weekend moves to
        // Monday instead of being recounted in working days: every third day from 1 January gives
        // Sunday the 4th, hence Monday the 5th and not Tuesday the 6th.
        int32_t unit, count, skip;
        double date;
        int32_t tick;
    } cases[] = {
        {1, 1, 0, Serial(2009, 1, 10), 1},
        {1, 3, 0, Serial(2009, 1, 4), 1},
        {1, 3, 0, Serial(2009, 1, 5), 0},
        {1, 3, -1, Serial(2009, 1, 5), 1},
        {1, 3, -1, Serial(2009, 1, 6), 0},
        {2, 1, 0, Serial(2009, 1, 5), 1},
        {2, 1, 0, Serial(2009, 1, 6), 0},
        {2, 2, 0, Serial(2009, 1, 5), 1},
        {2, 2, 0, Serial(2009, 1, 12), 0},
        {2, 2, 0, Serial(2009, 1, 19), 1},
        {3, 1, 0, Serial(2009, 1, 15), 1},
        {3, 1, 0, Serial(2009, 1, 14), 0},
        {3, 2, 0, Serial(2009, 1, 15), 0},
        {3, 2, 0, Serial(2009, 2, 1), 1},
        {3, 1, 0, Serial(2009, 2, 16), 0},
        {3, 1, -1, Serial(2009, 2, 16), 1},
        {4, 1, 0, Serial(2009, 3, 1), 1},
        {4, 1, 0, Serial(2009, 3, 2), 0},
        {4, 1, -1, Serial(2009, 3, 2), 1},
        {4, 1, -1, Serial(2009, 4, 2), 0},
        {4, 3, 0, Serial(2009, 4, 1), 1},
        {4, 3, 0, Serial(2009, 3, 1), 0},
        {5, 1, 0, Serial(2010, 1, 1), 1},
        {5, 1, 0, Serial(2010, 1, 4), 0},
        {5, 2, 0, Serial(2010, 1, 1), 0},
        {5, 2, 0, Serial(2011, 1, 1), 1},
        {5, 1, -1, Serial(2011, 1, 3), 1},
        {0, 1, 0, Serial(2009, 1, 1), 0},
        {1, 0, 0, Serial(2009, 1, 1), 0},
        {9, 1, 0, Serial(2009, 1, 1), 0},
        {1, 1, 0, 70000.0, 0},
    };
    // The last rows hold the refusals: unit 0, unit 9, a count of 0 and a date beyond the scale
    // must all answer 0, not fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "unit " << c.unit << " x" << c.count << " skip " << c.skip << " at " << c.date);
        ZcDateInterval s;
        Scale(s, Serial(2009, 1, 1), Serial(2011, 12, 31), c.skip);
        EXPECT_EQ(s.IsTickAt(c.unit, c.count, c.date), c.tick);
    }
}

TEST(DateInterval, FirstAndLastTickDates) {
    ZcDateInterval s;
    Scale(s, Serial(2009, 1, 3), Serial(2009, 3, 20));
    ZcDateTime* first = s.FirstTickDate(ZcDateInterval::kMonth, 1);
    ZcDateTime* last = s.LastTickDate(ZcDateInterval::kMonth, 1);
    ASSERT_TRUE(first && last);
    // 1 January lies before the minimum of 3 January, so the first month start inside the range is
    // 1 February.
    EXPECT_EQ(first->GetSerial(), Serial(2009, 2, 1));
    EXPECT_EQ(last->GetSerial(), Serial(2009, 3, 1));
    // Each search hands its caller a reference, which has to be released here.
    first->Release();
    last->Release();
    // No 1 January falls between 3 January and 20 March, and an empty search gives null.
    EXPECT_EQ(s.FirstTickDate(ZcDateInterval::kYear, 1), nullptr);
    EXPECT_EQ(s.LastTickDate(ZcDateInterval::kNone, 1), nullptr);

    // Limits that never went through the divisions: the search still ends.
    ZcDateInterval wild;
    wild.SetMin(1.0);
    // In a double 1e300 - 1 equals 1e300, so a search stepping back one day at a time from there
    // would not move.
    wild.SetMax(1e300);
    EXPECT_EQ(wild.LastTickDate(ZcDateInterval::kDay, 1), nullptr);
}

TEST(DateInterval, WalkVisitsEveryWorkingDay) {
    ZcDateInterval s;
    Scale(s, Serial(2009, 3, 2), Serial(2009, 3, 16), -1);
    // The length per division must be set before the walk, since the positions checked below are
    // multiples of it.
    s.SetDivisionLength(100.0f);
    ASSERT_EQ(s.GetDivisionCount(), 10);
    ZcTickRecord t;
    float along = 0.0f;
    // The walk writes each tick's position through this pointer, so the float has to outlive the
    // loop.
    t.along = &along;
    int32_t visited = 0;
    for (ZcTickRecord* r = s.BeginTicks(t, -1); r; r = s.NextTicks(t, -1), ++visited) {
        const int32_t weekday = WeekdayOf(r->value);
        EXPECT_TRUE(weekday >= 2 && weekday <= 6) << r->value;
        EXPECT_EQ(along, 100.0f * static_cast<float>(visited));
    }
    // Ten divisions have eleven ticks, as both ends, Monday 2 and Monday 16 March, carry one.
    EXPECT_EQ(visited, 11);
}
