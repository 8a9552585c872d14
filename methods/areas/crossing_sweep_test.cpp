// The crossing sweep against the pair scan on random outlines: the same crossings in the same order and
// the same outline, point for point, including touching vertices, shared edges and repeated points.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "methods/areas/area_outline.h"

namespace {

// An area-like outline: a line over the categories (or wandering freely), then a base back to the start.
std::vector<ZcPathPoint> RandomOutline(std::mt19937& rng, int n, bool wander, bool grid, bool closed) {
    std::uniform_real_distribution<float> y(-50.0f, 50.0f), x(0.0f, 400.0f);
    std::uniform_int_distribution<int> cell(-5, 5);
    std::vector<ZcPathPoint> out;
    for (int i = 0; i < n; ++i) {
        ZcPointF p(wander ? x(rng) : 10.0f * static_cast<float>(i), y(rng));
        if (grid)
            p = ZcPointF(static_cast<float>(wander ? cell(rng) * 4 : i * 4),
                         static_cast<float>(cell(rng) * 2));
        out.push_back(ZcPathPoint(p, 1));
    }
    if (rng() % 4 == 0) out.push_back(out.back());  // a repeated point
    const float end = out.back().x, start = out.front().x;
    out.push_back(ZcPathPoint(ZcPointF(end, 0.0f), 1));
    out.push_back(ZcPathPoint(ZcPointF(start, 0.0f), 1));
    if (closed) out.push_back(out.front());
    return out;
}

TEST(CrossingSweep, FindsWhatThePairScanFinds) {
    std::mt19937 rng(20261228);
    int withCrossings = 0;
    for (int round = 0; round < 2000; ++round) {
        const bool wander = round % 2 == 1, grid = round % 3 == 0, closed = round % 5 < 2;
        const int n = 2 + static_cast<int>(rng() % (round % 4 ? 40 : 300));
        const std::vector<ZcPathPoint> outline = RandomOutline(rng, n, wander, grid, closed);
        std::vector<ZcPathPoint> byPairs = outline, swept = outline;
        std::vector<ZcPointF> pairCrossings, sweptCrossings;
        ZcScanCrossingsByPairs(byPairs, closed, pairCrossings);
        ZcSweepCrossings(swept, closed, sweptCrossings);
        SCOPED_TRACE(round);
        for (size_t i = 0; i < pairCrossings.size() && i < sweptCrossings.size(); ++i) {
            ASSERT_EQ(sweptCrossings[i].x, pairCrossings[i].x) << i;
            ASSERT_EQ(sweptCrossings[i].y, pairCrossings[i].y) << i;
        }
        ASSERT_EQ(sweptCrossings.size(), pairCrossings.size());
        ASSERT_EQ(swept.size(), byPairs.size());
        for (size_t i = 0; i < byPairs.size(); ++i) {
            ASSERT_EQ(swept[i].x, byPairs[i].x) << i;
            ASSERT_EQ(swept[i].y, byPairs[i].y) << i;
            ASSERT_EQ(swept[i].flags, byPairs[i].flags) << i;
        }
        withCrossings += pairCrossings.empty() ? 0 : 1;
    }
    EXPECT_GT(withCrossings, 300);  // the comparison is about crossings, not empty scans
}

}  // namespace
