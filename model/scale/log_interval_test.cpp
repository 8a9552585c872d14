/*
 * Checks the logarithmic scale in its two modes. The automatic one feeds data through Scan, which
 * ends in SetDivisions; the fixed one sets limits and a division count and calls Recalculate. Both
 * leave a step behind that WalkTicks follows, collecting major and minor ticks for comparison with
 * listed values. Base clamping, values without a logarithm and cloning are covered alongside.
 */
#include "model/scale/log_interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "zcchart/zc_status.h"

namespace {

// The automatic pass: data in, zero rule, then the divisions.
void Scan(ZcLogInterval& s, std::initializer_list<double> values) {
    s.ResetRange();
    for (double v : values) s.ExtendRange(0, 0, v);
    // Must come before SetDivisions, which counts the whole decades between the limits that this
    // call rounds outwards.
    s.IncludeZero(-1);
    static_cast<void>(s.SetDivisions(10));
}

struct Walk {
    std::vector<double> majors, minors;
};

// Runs a full walk and sorts the ticks by minorCounter, which is 0 on a major tick.
Walk WalkTicks(const ZcLogInterval& s) {
    Walk w;
    ZcTickRecord t;
    for (ZcTickRecord* r = s.BeginTicks(t, -1); r; r = s.NextTicks(t, -1))
        (r->minorCounter == 0 ? w.majors : w.minors).push_back(r->value);
    return w;
}

void ExpectValues(const std::vector<double>& got, const std::vector<double>& want) {
    // Stops this helper when the counts differ, because the loop below indexes both lists by the
    // length of want. The tolerance is relative, as tick values range over many powers of ten.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9 * want[i]) << "tick " << i;
}

// lo and hi are data values, while min and max are the expected exponents. Data from 0.02 to 5 has
// exponents -1.70 to 0.70, so the limits become -2 and 1, with three divisions and two decimals.
struct ScaleCase {
    double base, lo, hi;
    double min, max;
    int32_t divisions, minorCount, decimals;
};

TEST(LogInterval, AutomaticScaleTable) {
    const ScaleCase cases[] = {
        {10, 3, 450, 0, 3, 3, 10, 0},
        {10, 0.02, 5, -2, 1, 3, 10, 2},
        {2, 1, 8, 0, 3, 3, 2, 0},
        {10, 20, 30, 1, 2, 1, 10, -1},  // inside one decade: one whole decade
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " over " << c.lo << ".." << c.hi);
        ZcLogInterval s;
        s.SetBase(c.base);
        Scan(s, {c.lo, c.hi});
        EXPECT_DOUBLE_EQ(s.GetMinimum(), c.min);
        EXPECT_DOUBLE_EQ(s.GetMaximum(), c.max);
        EXPECT_EQ(s.GetDivisionCount(), c.divisions);
        EXPECT_EQ(s.GetMinorCount(), c.minorCount);
        EXPECT_EQ(s.GetDecimals(), c.decimals);
        EXPECT_EQ(s.GetKind(), ZcScaleInterval::kLogarithmic);
    }
}

TEST(LogInterval, BaseIsClampedToTwoToAHundred) {
    ZcLogInterval s;
    EXPECT_DOUBLE_EQ(s.GetBase(), 10.0);
    // Pairs of the base given and the base expected.
    const double cases[][2] = {{1, 2}, {-5, 2}, {1000, 100}, {16, 16}, {std::nan(""), 10}};
    for (const auto& c : cases) {
        s.SetBase(c[0]);
        EXPECT_NEAR(s.GetBase(), c[1], 1e-12) << c[0];
    }
}

TEST(LogInterval, NonPositiveValuesNeverWidenTheRange) {
    ZcLogInterval s;
    s.ResetRange();
    for (double v : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN()}) s.ExtendRange(0, 0, v);
    EXPECT_TRUE(s.IsRangeEmpty());  // nothing plottable yet
    for (double v : {50.0, 0.0, 500.0, -1.0}) s.ExtendRange(0, 0, v);
    // Before the zero rule runs, the limits are the bare exponents of 50 and 500.
    EXPECT_NEAR(s.GetMinimum(), std::log10(50.0), 1e-12);
    EXPECT_NEAR(s.GetMaximum(), std::log10(500.0), 1e-12);
    // ... and sit at the minimum of the axis.
    s.IncludeZero(0);
    // The zero rule has widened the exponents to 1 and 3, and the 1 passed here is ignored in
    // favour of two divisions. 100 is therefore one division along and 1000 two.
    static_cast<void>(s.SetDivisions(1));
    s.SetDivisionLength(100.0f);
    EXPECT_FLOAT_EQ(s.ValueToPosition(0.0), 0.0f);
    EXPECT_FLOAT_EQ(s.ValueToPosition(-7.0), 0.0f);
    EXPECT_FLOAT_EQ(s.ValueToPosition(100.0), 100.0f);
    EXPECT_FLOAT_EQ(s.ValueToPosition(1000.0), 200.0f);
}

TEST(LogInterval, DecadeWalkBaseTen) {
    ZcLogInterval s;
    Scan(s, {1, 100});
    s.Recalculate();
    const Walk w = WalkTicks(s);
    ExpectValues(w.majors, {1, 10, 100});
    // Minor ticks are 1 apart below 10 and 10 apart above it, and none repeats a major.
    ExpectValues(w.minors, {2, 3, 4, 5, 6, 7, 8, 9, 20, 30, 40, 50, 60, 70, 80, 90});
}

TEST(LogInterval, DecadeWalkBaseTwo) {
    ZcLogInterval s;
    s.SetBase(2);
    Scan(s, {1, 8});
    s.Recalculate();
    const Walk w = WalkTicks(s);
    ExpectValues(w.majors, {1, 2, 4, 8});
    // In base 2 each decade doubles its start and is cut in two, which leaves one minor tick
    // halfway: 1.5, 3 and 6.
    ExpectValues(w.minors, {1.5, 3, 6});
}

TEST(LogInterval, FixedScaleWithFewerDivisionsThanDecadesSpansSeveral) {
    ZcLogInterval s;
    s.SetMin(1);
    s.SetMax(1e6);
    // The count is set directly, because SetDivisions on this class would ignore the 2 and take
    // one division per decade.
    s.SetDivisionCount(2);
    s.Recalculate();
    EXPECT_EQ(s.GetDecadesPerStep(), 3);
    // Six decades over two divisions make three per step, and the step is the value one step above
    // the minimum, 10 to the power 3.
    EXPECT_DOUBLE_EQ(s.GetStep(), 1000.0);
    ExpectValues(WalkTicks(s).majors, {1, 1e3, 1e6});
}

TEST(LogInterval, StepSearchInsideOneDecade) {
    ZcLogInterval s;
    s.SetMin(2);
    s.SetMax(3);  // exponents 0.30 to 0.48: no whole decade to share out
    s.SetDivisionCount(4);
    // From 2 to 3 the range covers (3 - 2) / 9 of its decade, so four divisions amount to about 36
    // for the whole decade and the step stays finite and positive.
    s.Recalculate();
    EXPECT_TRUE(std::isfinite(s.GetStep()));
    EXPECT_GT(s.GetStep(), 0.0);
    const Walk w = WalkTicks(s);
    ASSERT_FALSE(w.majors.empty());
    EXPECT_NEAR(w.majors.front(), 2.0, 1e-9);
    // The walk may not run past the maximum, however the step falls.
    EXPECT_LE(w.majors.back(), 3.0 + 1e-9);
}

TEST(LogInterval, CloneKeepsBaseAndDecades) {
    ZcLogInterval s;
    s.SetBase(2);
    Scan(s, {1, 64});
    // Set after Scan, whose SetDivisions would put it back to 1.
    s.SetDecadesPerStep(4);
    auto* copy = static_cast<ZcLogInterval*>(s.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->GetBase(), 2.0);
    EXPECT_EQ(copy->GetDecadesPerStep(), 4);
    // 64 is 2 to the power 6, so the automatic pass made six divisions.
    EXPECT_EQ(copy->GetDivisionCount(), 6);
    EXPECT_EQ(copy->IsEqual(&s), 1);
    // A scale of another class must not count as equal, even though two logarithmic scales do.
    ZcScaleInterval linear;
    EXPECT_EQ(copy->IsEqual(&linear), 0);
    copy->Release();
}

TEST(LogInterval, StepsOfSeveralDecadesTickAtTheirDecades) {
    // The third row starts below 1: exponents -2 to 4 in two divisions give majors at -2, 1 and 4,
    // with a minor at each whole exponent between.
    struct Case {
        double lo, hi;
        int32_t divisions;
        std::vector<double> majors, minors;
    } cases[] = {
        {1, 1e6, 2, {1, 1e3, 1e6}, {10, 100, 1e4, 1e5}},
        {1, 1e6, 3, {1, 100, 1e4, 1e6}, {10, 1e3, 1e5}},
        {0.01, 1e4, 2, {0.01, 10, 1e4}, {0.1, 1, 100, 1e3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " in " << c.divisions);
        // Scaled automatically first: the fixed scale's step must not carry over the walk before it.
        ZcLogInterval s;
        Scan(s, {c.lo, c.hi});
        s.SetDivisionCount(c.divisions);
        s.Recalculate();
        const Walk w = WalkTicks(s);
        ExpectValues(w.majors, c.majors);
        ExpectValues(w.minors, c.minors);
    }
    // Back to the automatic scale: one decade per step again.
    ZcLogInterval s;
    s.SetMin(1);
    s.SetMax(1e4);
    s.SetDivisionCount(2);
    s.Recalculate();
    ASSERT_EQ(s.GetDecadesPerStep(), 2);
    // The automatic pass has to reset the two decades per step left by Recalculate, or the walk
    // below would skip 10 and 1000.
    Scan(s, {1, 1e4});
    EXPECT_EQ(s.GetDecadesPerStep(), 1);
    ExpectValues(WalkTicks(s).majors, {1, 10, 100, 1e3, 1e4});
}

}  // namespace
