// The statistic lines of a 2D line: the record of a series' minimum, maximum, mean, sample standard
// deviations and least-squares regression, and the sums that fill it from a callback over the points.
#pragma once

#include <cstdint>

struct ZcStatRecord {
    static constexpr uint16_t kDeviationX = 1;
    static constexpr uint16_t kDeviationY = 2;
    static constexpr uint16_t kRegression = 4;

    double meanX = 0.0, meanY = 0.0;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    double deviationX = 0.0, deviationY = 0.0;
    double xStart = 0.0, xEnd = 0.0;                    // the X axis' ends, plot positions
    double regressionStart = 0.0, regressionEnd = 0.0;  // the regression's y at xStart and xEnd
    uint16_t request = 0;
    int32_t valid = 0;  // points that took part
};

// Point i: 0 with its X and Y values and plot position, ZC_E_NOTFOUND to skip it, another code to stop.
using ZcStatPointFn = int32_t (*)(int32_t point, void* context, double& x, double& y, double& px, double& py);

// 0, or the first callback answer other than 0 and ZC_E_NOTFOUND. Without a valid point every result
// stays 0; one point has deviation 0; equal plot x positions give no regression (slope 0, the mean y).
[[nodiscard]] int32_t ZcStatSums(int32_t count, ZcStatPointFn point, void* context, ZcStatRecord& record);
