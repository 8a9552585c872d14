#include "model/labels/label_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectLine(const std::vector<ZcPoint>& actual, const std::vector<ZcPoint>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << i;
    }
}

TEST(LabelShift, IntoTheBoundsFirstCornerSideFirst) {
    struct Case {
        float low, high, b1, b2, shift;
    };
    const Case cases[] = {
        {-50, 150, 0, 1000, 50},     // 50 over the first bound: moves 50 towards it
        {900, 1100, 0, 1000, -100},  // over the second bound
        {100, 200, 0, 1000, 0},      // inside
        {-100, 2000, 0, 1000, 100},  // larger than the bounds: lines up with the first
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ZcLabelShiftAxis(c.low, c.high, c.b1, c.b2), c.shift) << c.low;
    const ZcPointF s = ZcLabelShift({-50, 10}, {150, 40}, {0, 0}, {1000, 30});
    EXPECT_FLOAT_EQ(s.x, 50);
    EXPECT_FLOAT_EQ(s.y, -10);
}

TEST(LeaderLine, AngleLineLeavesTheSideFacingTheTarget) {
    // Label 0..400 x 0..200 (centre (200, 100), h (200, 100)), target to the right and level.
    ExpectLine(ZcLeaderLine(ZcLabelLineAngle, {0, 0}, {400, 200}, {2000, 100}),
               {{440, 100}, {540, 100}, {1960, 100}});
    // Target to the left, level with the centre: the line runs left.
    ExpectLine(ZcLeaderLine(ZcLabelLineAngle, {1000, 0}, {1400, 200}, {0, 100}),
               {{960, 100}, {860, 100}, {40, 100}});
}

TEST(LeaderLine, StraightLineFromTheEdgePointOfTheTargetsOctant) {
    // Target at 30 degrees from the centre (200, 100): k = 1, the corner (+h.x, +h.y) = (400, 200).
    const std::vector<ZcPoint> corner = ZcLeaderLine(ZcLabelLineStraight, {0, 0}, {400, 200}, {1932, 1100});
    ASSERT_EQ(corner.size(), 2u);
    // From (400, 200) towards the target; the gap is 40 twips along that direction at both ends.
    EXPECT_NEAR(corner[0].x, 400 + 34, 1);
    EXPECT_NEAR(corner[0].y, 200 + 20, 1);
    EXPECT_NEAR(corner[1].x, 1932 - 34, 1);
    EXPECT_NEAR(corner[1].y, 1100 - 20, 1);
    // Target at 10 degrees: k = 0, the right edge midpoint (400, 100).
    const std::vector<ZcPoint> edge = ZcLeaderLine(ZcLabelLineStraight, {0, 0}, {400, 200}, {1200, 241});
    ASSERT_EQ(edge.size(), 2u);
    EXPECT_NEAR(edge[0].x, 440, 1);
    EXPECT_NEAR(edge[0].y, 107, 1);
}

TEST(LeaderLine, NoLineForStyleNone) {
    EXPECT_TRUE(ZcLeaderLine(ZcLabelLineNone, {0, 0}, {10, 10}, {100, 100}).empty());
    EXPECT_TRUE(ZcLeaderLine(7, {0, 0}, {10, 10}, {100, 100}).empty());
}

}  // namespace
