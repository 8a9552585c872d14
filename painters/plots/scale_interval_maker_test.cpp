/*
 * Checks that the interval factory picks the kind by the axis's scale type and copies the log base
 * and percent basis into the interval. Each test makes its own axis on the heap and gives back the
 * axis and the intervals with Release.
 */
#include <gtest/gtest.h>

#include "model/axis/axis.h"
#include "model/scale/log_interval.h"
#include "model/scale/percent_interval.h"
#include "painters/plots/scale_interval_maker_p.h"

namespace {

TEST(ScaleIntervalMaker, IntervalFollowsTheScaleType) {
    ZcAxis* axis = new ZcAxis;
    const int32_t kinds[][2] = {{ZcAxisScaleLinear, ZcScaleInterval::kLinear},
                                {ZcAxisScaleLog, ZcScaleInterval::kLogarithmic},
                                {ZcAxisScalePercent, ZcScaleInterval::kPercent}};
    for (const auto& k : kinds) {
        axis->SetScaleType(k[0]);
        ZcScaleInterval* interval = ZcCreateScaleInterval(*axis);
        ASSERT_NE(interval, nullptr);
        EXPECT_EQ(interval->GetKind(), k[1]) << "scale type " << k[0];
        interval->Release();
    }
    axis->Release();
}

TEST(ScaleIntervalMaker, IntervalTakesTheAxisBaseAndBasis) {
    ZcAxis* axis = new ZcAxis;
    axis->SetScaleType(ZcAxisScaleLog);
    axis->SetLogBase(2);
    // The cast holds only because the scale type was set to logarithmic just before, which makes
    // the factory return a ZcLogInterval. The percent cast below depends on its scale type in the
    // same way.
    auto* log = static_cast<ZcLogInterval*>(ZcCreateScaleInterval(*axis));
    ASSERT_NE(log, nullptr);
    EXPECT_DOUBLE_EQ(log->GetBase(), 2.0);
    EXPECT_EQ(log->GetDecadesPerStep(), 1);
    log->Release();
    axis->SetScaleType(ZcAxisScalePercent);
    axis->SetPercentBasis(2);
    auto* percent = static_cast<ZcPercentInterval*>(ZcCreateScaleInterval(*axis));
    ASSERT_NE(percent, nullptr);
    EXPECT_TRUE(percent->IsPerSeries());
    EXPECT_FALSE(percent->IsSum());
    percent->Release();
    axis->Release();
}

}  // namespace
