/*
 * Checks the spans that stacking returns, one short sequence of values per test, and then the
 * totals left in the category records. Since each result depends on the values added before it,
 * the order of the calls inside a test is part of what is checked.
 */
#include "model/series/series_stack.h"

#include <gtest/gtest.h>

namespace {

// The two outputs of one stacking call, kept together so that expected spans can stand in a table.
struct Span {
    double base;
    double top;
};

TEST(SeriesStack, SignsPileApartWithABaseAndTogetherWithout) {
    ZcSeriesStack withBase;
    const double values[] = {5.0, -3.0, 2.0};
    // The -3 starts its own pile at 0, so the 2 continues from 5 and ends at 7.
    const Span spans[] = {{0.0, 5.0}, {0.0, -3.0}, {5.0, 7.0}};
    for (int i = 0; i < 3; ++i) {
        Span got{};
        withBase.Add(0, values[i], &got.base, got.top);
        EXPECT_EQ(got.base, spans[i].base) << i;
        EXPECT_EQ(got.top, spans[i].top) << i;
    }

    ZcSeriesStack topsOnly;
    // With no base the signs share one total: 5, then 5 - 3 = 2, then 2 + 2 = 4.
    const double tops[] = {5.0, 2.0, 4.0};
    for (int i = 0; i < 3; ++i) {
        double top = 0.0;
        topsOnly.Add(0, values[i], nullptr, top);
        EXPECT_EQ(top, tops[i]) << i;
    }
}

TEST(SeriesStack, ReversedZeroAndReset) {
    ZcSeriesStack stack;
    Span got{};
    stack.AddReversed(1, -3.0, got.base, got.top);
    EXPECT_EQ(got.base, -3.0);
    EXPECT_EQ(got.top, 0.0);
    // The earlier -3 went to the negative total, so the positive pile still starts at 0.
    stack.AddReversed(1, 2.0, got.base, got.top);
    EXPECT_EQ(got.base, 0.0);
    EXPECT_EQ(got.top, 2.0);

    // Zero counts with the non-negative side.
    stack.Add(1, 0.0, &got.base, got.top);
    EXPECT_EQ(got.base, 2.0);
    EXPECT_EQ(got.top, 2.0);

    stack.Add(2, 6.0, &got.base, got.top);
    stack.Reset();
    for (int32_t c = 1; c <= 2; ++c) {
        ASSERT_NE(stack.GetTotals(c), nullptr) << c;  // records outlive a reset
        EXPECT_EQ(stack.GetTotals(c)->negativeTotal, 0.0);
        EXPECT_EQ(stack.GetTotals(c)->nonNegativeTotal, 0.0);
    }
    // Category 0 has a slot, because the array grew past it, but no record, since nothing was
    // stacked there.
    EXPECT_EQ(stack.GetTotals(0), nullptr);
    stack.Add(2, 4.0, &got.base, got.top);
    EXPECT_EQ(got.base, 0.0);
    EXPECT_EQ(got.top, 4.0);
}

TEST(SeriesStack, NegativeCategoryLeavesTheValueUnstacked) {
    ZcSeriesStack stack;
    Span got{};
    stack.Add(-1, 7.0, &got.base, got.top);
    EXPECT_EQ(got.base, 7.0);
    EXPECT_EQ(got.top, 7.0);
    EXPECT_EQ(stack.GetTotals(-1), nullptr);
}

// Categories reached in any order keep their own totals, however far apart.
TEST(SeriesStack, FarAndEarlierCategoriesKeepTheirTotals) {
    ZcSeriesStack stack;
    Span got{};
    // Category 9000 forces a jump in size and 3 then fills a slot behind it. Categories 1 and 9000
    // get two values each, so their totals reach 2.
    for (const int32_t category : {0, 1, 2, 9000, 3, 9000, 1}) stack.Add(category, 1.0, &got.base, got.top);
    EXPECT_EQ(got.base, 1.0);  // the second value at category 1
    ASSERT_NE(stack.GetTotals(9000), nullptr);
    EXPECT_EQ(stack.GetTotals(9000)->nonNegativeTotal, 2.0);
    EXPECT_EQ(stack.GetTotals(3)->nonNegativeTotal, 1.0);
    EXPECT_EQ(stack.GetTotals(4), nullptr);
    // Past the end of the array, a lookup answers none and does not grow it.
    EXPECT_EQ(stack.GetTotals(20000), nullptr);
}

}  // namespace
