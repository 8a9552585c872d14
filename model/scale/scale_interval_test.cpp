#include "model/scale/scale_interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "zcchart/zc_status.h"

namespace {

// An interval fed the values as the scaling pass feeds them, with zero included or not.
void Scan(ZcScaleInterval& s, std::initializer_list<double> values, int32_t includeZero = 0) {
    s.ResetRange();
    for (double v : values) s.ExtendRange(0, 0, v);
    s.IncludeZero(includeZero);
}

struct NiceCase {
    double lo, hi;
    int32_t asked;
    double min, max, step;
    int32_t divisions, decimals;
};

TEST(ScaleInterval, NiceScaleTable) {
    const NiceCase cases[] = {
        {0, 97, 10, 0, 100, 10, 10, -1},
        {0, 1, 10, 0, 1, 0.1, 10, 1},
        {0.5, 3.7, 10, 0.5, 4, 0.5, 7, 1},
        // Step 2 needs 6 divisions at 5 and at 4 asked, so the search goes on to 3.
        {-3.2, 7.9, 5, -5, 10, 5, 3, -1},
        {0.013, 0.0977, 10, 0.01, 0.1, 0.01, 9, 2},
        {-970, -3, 10, -1000, 0, 100, 10, -1},
        // One division asked: the search runs out of counts and keeps the nice step of one.
        {2, 7, 1, 0, 10, 5, 2, -1},
        {-15, 210, 1, -200, 400, 200, 3, -1},
    };
    for (const NiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " in " << c.asked);
        ZcScaleInterval s;
        Scan(s, {c.lo, c.hi});
        EXPECT_EQ(s.SetDivisions(c.asked), c.divisions);
        EXPECT_DOUBLE_EQ(s.GetMinimum(), c.min);
        EXPECT_DOUBLE_EQ(s.GetMaximum(), c.max);
        EXPECT_NEAR(s.GetStep(), c.step, 1e-12);
        EXPECT_EQ(s.GetDecimals(), c.decimals);
    }
}

// The fitting of labels asks for one count after another over the same data: each answer is the one a
// fresh search over the data gives, so the scale never widens from pass to pass.
TEST(ScaleInterval, SearchesAgainFromTheDataNotTheRoundedRange) {
    for (const int32_t asked : {10, 2, 1, 1, 2, 6}) {
        SCOPED_TRACE(asked);
        ZcScaleInterval again, fresh;
        Scan(again, {-15.0, 210.0});
        static_cast<void>(again.SetDivisions(10));  // answers the count
        static_cast<void>(again.SetDivisions(1));   // answers the count
        Scan(fresh, {-15.0, 210.0});
        EXPECT_EQ(again.SetDivisions(asked), fresh.SetDivisions(asked));
        EXPECT_DOUBLE_EQ(again.GetMinimum(), fresh.GetMinimum());
        EXPECT_DOUBLE_EQ(again.GetMaximum(), fresh.GetMaximum());
        EXPECT_DOUBLE_EQ(again.GetStep(), fresh.GetStep());
    }
    // A range set anew is the new data.
    ZcScaleInterval s;
    Scan(s, {-15.0, 210.0});
    static_cast<void>(s.SetDivisions(1));  // answers the count
    s.SetMin(0.0);
    s.SetMax(1000.0);
    static_cast<void>(s.SetDivisions(10));  // answers the count
    EXPECT_DOUBLE_EQ(s.GetMaximum(), 1000.0);
}

TEST(ScaleInterval, BoundNearAGridLineStaysAtTheData) {
    double lo = 2.99999, hi = 9, step = 0;
    int32_t n = 6;
    EXPECT_EQ(ZcScaleInterval::FindNiceScale(lo, hi, n, step, 0), -1);
    EXPECT_DOUBLE_EQ(lo, 2.99999);  // not rounded down to 2
    EXPECT_DOUBLE_EQ(hi, 9);
    EXPECT_DOUBLE_EQ(step, 1);
    EXPECT_EQ(n, 6);
}

TEST(ScaleInterval, SearchLeavesBadInputAlone) {
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        double lo, hi;
        int32_t n;
    } cases[] = {{5, 5, 10}, {7, 2, 10}, {0, 1, 0}, {0, 1, -3}, {-inf, 1, 10}, {-1e308, 1e308, 10}};
    for (const auto& c : cases) {
        double lo = c.lo, hi = c.hi, step = 3;
        int32_t n = c.n;
        EXPECT_EQ(ZcScaleInterval::FindNiceScale(lo, hi, n, step, -1), 0) << c.lo << ".." << c.hi;
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(step, 3);
    }
}

TEST(ScaleInterval, RangeFromValues) {
    ZcScaleInterval s;
    Scan(s, {});  // no values at all
    static_cast<void>(s.SetDivisions(10));
    EXPECT_DOUBLE_EQ(s.GetMinimum(), 0);
    EXPECT_DOUBLE_EQ(s.GetMaximum(), 1);
    EXPECT_EQ(s.GetDivisionCount(), 10);

    Scan(s, {5, 3, 8});
    EXPECT_EQ(s.GetMinimum(), 3);
    EXPECT_EQ(s.GetMaximum(), 8);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Scan(s, {nan, 4, inf, -inf, 9, nan});  // broken values are skipped
    EXPECT_EQ(s.GetMinimum(), 4);
    EXPECT_EQ(s.GetMaximum(), 9);
    static_cast<void>(s.SetDivisions(10));
    EXPECT_TRUE(std::isfinite(s.GetMinimum()) && std::isfinite(s.GetMaximum()) && std::isfinite(s.GetStep()));
}

TEST(ScaleInterval, IncludeZero) {
    struct {
        double lo, hi;
        int32_t flag;
        double min, max;
    } cases[] = {{3, 8, -1, 0, 8}, {-8, -3, -1, -8, 0}, {-2, 5, -1, -2, 5},
                 {3, 8, 0, 3, 8},  {4, 4, 0, 4, 5},     {0, 0, -1, 0, 1}};
    for (const auto& c : cases) {
        ZcScaleInterval s;
        Scan(s, {c.lo, c.hi}, c.flag);
        EXPECT_EQ(s.GetMinimum(), c.min) << c.lo << ".." << c.hi;
        EXPECT_EQ(s.GetMaximum(), c.max) << c.lo << ".." << c.hi;
    }
}

TEST(ScaleInterval, PositionsAndStep) {
    ZcScaleInterval s;
    s.SetMin(10);
    s.SetMax(50);
    s.SetDivisionCount(4);
    s.Recalculate();
    EXPECT_EQ(s.GetStep(), 10);
    s.SetDivisionLength(-720.0f);
    EXPECT_FLOAT_EQ(s.ValueToPosition(35), -1800.0f);
    EXPECT_FLOAT_EQ(s.ScaleUnits(2.5), -1800.0f);
    EXPECT_FLOAT_EQ(s.ValueToPosition(1e300), -FLT_MAX);  // saturates instead of overflowing the float

    s.SetMin(60);  // reversed: the step falls back to 1
    s.Recalculate();
    EXPECT_EQ(s.GetStep(), 1);
    s.SetDivisionCount(0);
    s.SetMax(90);
    s.Recalculate();
    EXPECT_EQ(s.GetStep(), 1);
}

// Positions of the walk: (major index, minor counter, position).
struct Tick {
    int32_t index, minor;
    float at;
};
std::vector<Tick> Walk(const ZcScaleInterval& s, int32_t minor) {
    std::vector<Tick> ticks;
    float along = 0;
    ZcTickRecord t;
    t.along = &along;
    for (ZcTickRecord* r = s.BeginTicks(t, minor); r; r = s.NextTicks(t, minor))
        ticks.push_back({r->index, r->minorCounter, along});
    return ticks;
}

TEST(ScaleInterval, TickWalk) {
    ZcScaleInterval s;
    s.SetMin(0);
    s.SetMax(100);
    s.SetDivisionCount(4);
    s.SetMinorCount(5);
    s.Recalculate();
    s.SetDivisionLength(1000.0f);

    const std::vector<Tick> all = Walk(s, -1);
    int majors = 0, minors = 0;
    for (const Tick& t : all) (t.minor == 0 ? majors : minors)++;
    EXPECT_EQ(majors, 5);
    EXPECT_EQ(minors, 16);
    ASSERT_EQ(all.size(), 21u);
    EXPECT_FLOAT_EQ(all[1].at, 200.0f);  // first minor tick: a fifth of a division
    EXPECT_EQ(all.back().index, 4);
    EXPECT_EQ(all.back().minor, 0);  // no minor ticks after the last major one
    EXPECT_FLOAT_EQ(all.back().at, 4000.0f);

    const std::vector<Tick> major = Walk(s, 0);
    ASSERT_EQ(major.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(major[i].at, 1000.0f * i);

    s.SetMinorCount(0);  // a broken minor count still walks the majors
    EXPECT_EQ(Walk(s, -1).size(), 5u);
    s.SetDivisionLength(0.0f);
    for (const Tick& t : Walk(s, 0)) EXPECT_EQ(t.at, 0.0f);
}

TEST(ScaleInterval, CloneCopiesEveryField) {
    ZcScaleInterval s;
    Scan(s, {0.5, 3.7});
    static_cast<void>(s.SetDivisions(10));
    s.SetMinorCount(3);
    s.SetDivisionLength(250.0f);
    ZcObject* made = s.Clone();
    ASSERT_NE(made, nullptr);
    auto* c = static_cast<ZcScaleInterval*>(made);
    EXPECT_EQ(c->GetClass(), &ZcScaleInterval::ClassInfo);
    EXPECT_EQ(c->GetMinimum(), 0.5);
    EXPECT_EQ(c->GetMaximum(), 4);
    EXPECT_EQ(c->GetStep(), 0.5);
    EXPECT_EQ(c->GetDivisionCount(), 7);
    EXPECT_EQ(c->GetMinorCount(), 3);
    EXPECT_EQ(c->GetDivisionLength(), 250.0f);
    EXPECT_EQ(c->GetDecimals(), 1);
    EXPECT_EQ(c->IsRangeEmpty(), 0);
    EXPECT_EQ(s.IsEqual(c), 1);
    EXPECT_EQ(s.Compare(c), 0);
    EXPECT_EQ(s.IsStorable(), 0);
    made->Release();
}

}  // namespace
