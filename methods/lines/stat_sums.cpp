/*
 * One pass over the callback's points gathers extremes and running sums, and the results are
 * derived from them after the loop. Means, extremes and deviations come from the data values,
 * while the regression is fitted to plot positions. Deviation and regression results stay 0 unless
 * their request bit is set.
 */
#include "methods/lines/stat_sums.h"

#include <algorithm>
#include <cmath>

#include "zcchart/zc_status.h"

namespace {

double SampleDeviation(double sumSquares, double mean, int32_t n) {
    if (n < 2) return 0.0;
    // For 2, 4, 5, 4, 5 the squares sum to 86 and the mean is 4, so v = (86 - 80) / 4 = 1.5.
    const double v = (sumSquares - mean * mean * n) / (n - 1);
    return v > 0.0 ? std::sqrt(v) : 0.0;  // rounding can leave a tiny negative
}

}  // namespace

int32_t ZcStatSums(int32_t count, ZcStatPointFn point, void* context, ZcStatRecord& r) {
    // The request and the X axis' ends are the caller's; every result starts at 0.
    const uint16_t request = r.request;
    const double xStart = r.xStart, xEnd = r.xEnd;
    r = ZcStatRecord();
    r.request = request;
    r.xStart = xStart;
    r.xEnd = xEnd;
    double sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, spx = 0.0, spy = 0.0, spxpy = 0.0, spxx = 0.0;
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        double x = 0.0, y = 0.0, px = 0.0, py = 0.0;
        const int32_t st = point(i, context, x, y, px, py);
        if (st == ZC_E_NOTFOUND) continue;
        // On this exit the extremes may already be set, but valid is still 0.
        if (st != ZC_OK) return st;
        // The first valid point seeds the extremes; starting from 0 would pin the minimum of
        // all-positive data at 0.
        if (n == 0) {
            r.minX = r.maxX = x;
            r.minY = r.maxY = y;
        } else {
            r.minX = std::min(r.minX, x);
            r.maxX = std::max(r.maxX, x);
            r.minY = std::min(r.minY, y);
            r.maxY = std::max(r.maxY, y);
        }
        ++n;
        sx += x;
        sy += y;
        if (request & ZcStatRecord::kRegression) {
            spx += px;
            spy += py;
            spxpy += px * py;
            spxx += px * px;
        }
        if (request & ZcStatRecord::kDeviationX) sxx += x * x;
        if (request & ZcStatRecord::kDeviationY) syy += y * y;
    }
    r.valid = n;
    if (n < 1) return ZC_OK;
    r.meanX = sx / n;
    r.meanY = sy / n;
    if (request & ZcStatRecord::kDeviationX) r.deviationX = SampleDeviation(sxx, r.meanX, n);
    if (request & ZcStatRecord::kDeviationY) r.deviationY = SampleDeviation(syy, r.meanY, n);
    if (request & ZcStatRecord::kRegression) {
        // Plot points (100, 20), (200, 40), (300, 50), (400, 40), (500, 50) give 5 * 550000 -
        // 1500² = 500000 here, then slope 30000 / 500000 = 0.06 and intercept 40 - 18 = 22.
        const double denominator = n * spxx - spx * spx;
        const double slope = denominator != 0.0 ? (n * spxpy - spy * spx) / denominator : 0.0;
        const double intercept = spy / n - slope * spx / n;
        r.regressionStart = slope * r.xStart + intercept;
        r.regressionEnd = slope * r.xEnd + intercept;
    }
    return ZC_OK;
}
