// The statistic sums against values worked out by hand, and the cases with too few points.
#include "methods/lines/stat_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "zcchart/zc_status.h"

namespace {

// A sample with valid false makes the callback answer ZC_E_NOTFOUND, so its x and y never reach
// the sums.
struct Sample {
    bool valid;
    double x, y;
};

int32_t FromSamples(int32_t i, void* context, double& x, double& y, double& px, double& py) {
    const auto& s = (*static_cast<std::vector<Sample>*>(context))[static_cast<size_t>(i)];
    if (!s.valid) return ZC_E_NOTFOUND;
    x = s.x;
    y = s.y;
    // The two axes scale differently, so a result computed from values instead of plot positions,
    // or with the axes swapped, shows up in the expectations.
    px = s.x * 100.0;
    py = s.y * 10.0;
    return ZC_OK;
}

TEST(StatSums, MeanSampleDeviationAndRegression) {
    // The skipped sample sits mid-list with outlying values: counted by mistake, it would raise
    // maxY to 99 and valid to 6.
    std::vector<Sample> samples{{true, 1, 2}, {true, 2, 4}, {false, 9, 99},
                                {true, 3, 5}, {true, 4, 4}, {true, 5, 5}};
    ZcStatRecord r;
    r.request = ZcStatRecord::kDeviationX | ZcStatRecord::kDeviationY | ZcStatRecord::kRegression;
    r.xStart = 0.0;
    r.xEnd = 600.0;
    ASSERT_EQ(ZcStatSums(6, &FromSamples, &samples, r), ZC_OK);
    EXPECT_EQ(r.valid, 5);
    EXPECT_DOUBLE_EQ(r.meanX, 3.0);
    EXPECT_DOUBLE_EQ(r.meanY, 4.0);
    EXPECT_DOUBLE_EQ(r.minY, 2.0);
    EXPECT_DOUBLE_EQ(r.maxY, 5.0);
    EXPECT_DOUBLE_EQ(r.minX, 1.0);
    EXPECT_DOUBLE_EQ(r.maxX, 5.0);
    // The squares of 1 to 5 sum to 55 and the mean is 3, so the variance is (55 - 45) / 4 = 2.5.
    EXPECT_NEAR(r.deviationX, std::sqrt(2.5), 1e-12);
    EXPECT_NEAR(r.deviationY, std::sqrt(1.5), 1e-12);
    // Over the plot positions (100x, 10y): slope 0.06, intercept 22.
    EXPECT_NEAR(r.regressionStart, 22.0, 1e-9);
    // 0.06 * 600 + 22 = 58.
    EXPECT_NEAR(r.regressionEnd, 58.0, 1e-9);
    // The axis ends must survive the reset of the record at the start of the sums.
    EXPECT_DOUBLE_EQ(r.xEnd, 600.0);
}

TEST(StatSums, FewPointsGiveQuietResults) {
    ZcStatRecord r;
    r.request = ZcStatRecord::kDeviationY | ZcStatRecord::kRegression;
    std::vector<Sample> none{{false, 0, 0}, {false, 0, 0}};
    ASSERT_EQ(ZcStatSums(2, &FromSamples, &none, r), ZC_OK);
    EXPECT_EQ(r.valid, 0);
    EXPECT_DOUBLE_EQ(r.meanY, 0.0);
    // With no valid point the function returns before dividing by the count, so no NaN can appear.
    EXPECT_TRUE(std::isfinite(r.regressionStart));

    std::vector<Sample> one{{true, 2, 7}};
    // The same record is used again: its request bits are kept, while results of the previous call
    // are cleared.
    ASSERT_EQ(ZcStatSums(1, &FromSamples, &one, r), ZC_OK);
    EXPECT_DOUBLE_EQ(r.meanY, 7.0);
    EXPECT_DOUBLE_EQ(r.deviationY, 0.0);
    // One x position: no slope, the line runs at the mean.
    EXPECT_DOUBLE_EQ(r.regressionStart, 70.0);
    EXPECT_DOUBLE_EQ(r.regressionEnd, 70.0);

    std::vector<Sample> flat{{true, 3, 4}, {true, 3, 4}, {true, 3, 4}};
    // The squares sum to 48 and 4 * 4 * 3 is also 48, so the deviation is exactly 0.
    ASSERT_EQ(ZcStatSums(3, &FromSamples, &flat, r), ZC_OK);
    EXPECT_DOUBLE_EQ(r.deviationY, 0.0);
    EXPECT_DOUBLE_EQ(r.minY, r.maxY);
}

TEST(StatSums, ACallbackErrorStopsTheSums) {
    const auto failing = [](int32_t i, void*, double& x, double& y, double&, double&) -> int32_t {
        x = y = 1.0;
        // Point 2 would succeed again, so the error is returned only if the loop stops at point 1.
        return i == 1 ? ZC_E_RANGE : ZC_OK;
    };
    ZcStatRecord r;
    EXPECT_EQ(ZcStatSums(3, failing, nullptr, r), ZC_E_RANGE);
}

}  // namespace
