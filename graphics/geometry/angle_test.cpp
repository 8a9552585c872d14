/*
 * Pins down the angle functions and the point walk that arcs and ellipses build on them. Results
 * of the table lookup are compared as exact floats, so a change of one unit in the last place
 * fails. The arc tests turn the points back into degrees with Angles and compare those, along with
 * the number of points and the returned status.
 */
#include "graphics/geometry/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/geometry/arc.h"

namespace {

const float* T = ZcCosTable;

TEST(Angle, TableEntriesOneUnitOff) {
    struct Case {
        int i;
        float v;
    } cases[] = {{17, 0.95630479f}, {21, 0.93358046f}, {24, 0.91354549f}, {71, 0.32556814f},
                 {77, 0.22495104f}, {81, 0.15643448f}, {84, 0.10452846f}};
    for (const Case& c : cases) {
        EXPECT_EQ(T[c.i], c.v) << c.i;
        // A table refilled from std::cos would fail here, since these entries must differ from the
        // rounded library value.
        EXPECT_NE(T[c.i], static_cast<float>(std::cos(c.i * M_PI / 180))) << c.i;
    }
    EXPECT_EQ(T[30], static_cast<float>(std::cos(30 * M_PI / 180)));
    EXPECT_EQ(T[90], 0.0f);
    EXPECT_EQ(T[0], 1.0f);
}

TEST(Angle, CosineAndSineFromTheTable) {
    // Expected values come from the table, not from true cosines: 45.5 degrees gives the mean of
    // two entries, 0.70088, where the real cosine is 0.70091.
    struct Case {
        float a;
        float cos, sin;
    } cases[] = {
        {90, -0.0f, 1},
        {180, -1, 0.0f},
        {-90, 0.0f, -1},
        {450, -0.0f, 1},
        {30, 0.866025388f, 0.5f},
        {270, 0.0f, -1},
        {-30, 0.866025388f, -0.5f},
        {45.5f, 0.700882554f, 0.713223279f},  // halfway between the table's 45 and 46 degrees
    };
    for (const Case& c : cases) {
        const float cs = ZcCosDeg(c.a), sn = ZcSinDeg(c.a);
        EXPECT_EQ(cs, c.cos) << c.a;
        // Needed beside the equality check, because -0.0 and 0.0 compare equal.
        EXPECT_EQ(std::signbit(cs), std::signbit(c.cos)) << c.a;
        EXPECT_EQ(sn, c.sin) << c.a;
    }
}

TEST(Angle, NormalizeDegrees) {
    // 377487360 is 360 times 2 to the 20th, so it leaves 0; -370.5 leaves -10.5, shifted to 349.5.
    struct Case {
        float in, out;
    } cases[] = {{-30, 330}, {720, 0},          {360, 0},          {359.5f, 359.5f},
                 {-720, 0},  {-370.5f, 349.5f}, {377487360.0f, 0}, {-8.3e-16f, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ZcNormalizeDegrees(c.in), c.out) << c.in;
    // The range is half open: a tiny negative angle plus 360 rounds to 360 as a float and must
    // come out as 0.
    for (float big : {1e30f, -1e30f, 3.4e38f, -8.3e-16f, -1e-30f}) {
        const float n = ZcNormalizeDegrees(big);
        EXPECT_TRUE(n >= 0 && n < 360) << big;
    }
    EXPECT_TRUE(std::signbit(ZcNormalizeDegrees(-0.0f)));
}

TEST(Angle, HugeAndNonFiniteAnglesEnd) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ZcNormalizeDegrees(inf), inf);
    EXPECT_TRUE(std::isnan(ZcNormalizeDegrees(std::nanf(""))));
    EXPECT_TRUE(std::isnan(ZcCosDeg(-inf)));
    EXPECT_TRUE(std::isnan(ZcSinDeg(std::nanf(""))));
    EXPECT_EQ(ZcCosDeg(3.6e30f), -0.809017003f);      // 144 degrees past whole turns
    EXPECT_EQ(ZcSinDeg(-1e20f), 0.999390841f);        // 88 degrees
    EXPECT_EQ(ZcCosDeg(-4e9f), 0.766044438f);         // 320 degrees
    EXPECT_EQ(ZcCosDeg(-4e9f + 0.5f), 0.766044438f);  // a float that large is whole
}

TEST(Angle, ArcSegmentCount) {
    // The step falls from 12 to 11 exactly at size 150, and 1350 is where it reaches the floor of
    // 3; a step that is given wins over the size.
    struct Case {
        float size;
        int32_t step, want;
    } cases[] = {{149, 0, 12}, {150, 0, 11},  {1350, 0, 3}, {100000, 0, 3},
                 {500, 7, 7},  {-500, 0, 12}, {1e30f, 0, 3}};
    for (const Case& c : cases) EXPECT_EQ(ZcArcSegmentCount(c.size, c.step), c.want) << c.size;
}

// Dividing by the radii undoes the stretch of an oval, so the result is the angle the point was
// made from. It lies within -180..180: a point made at 300 reads as -60.
std::vector<float> Angles(const ZcPointFList& l, const ZcEllipseF& e) {
    std::vector<float> out;
    for (uint32_t i = 0; i < l.Count(); ++i) {
        float a = static_cast<float>(
            std::atan2((l[i].y - e.centre.y) / e.radii.y, (l[i].x - e.centre.x) / e.radii.x) * 180 / M_PI);
        out.push_back(std::round(a));
    }
    return out;
}

TEST(Arc, PointsOfArcsAndEllipses) {
    const ZcEllipseF e({100, 100}, {50, 50});
    ZcPointFList list;
    // Steps of 12 over a sweep of 90 give offsets 0 to 84, then the sweep's end: 9 points, plus
    // the centre for a pie.
    ASSERT_EQ(ZcArcF(e, 30, 90).AppendPoints(ZcArcPie, list, 12), ZC_OK);
    ASSERT_EQ(list.Count(), 10u);
    std::vector<float> a = Angles(list, e);
    EXPECT_EQ(a[0], 30);
    EXPECT_EQ(a[1], 42);
    EXPECT_EQ(a[7], 114);
    EXPECT_EQ(a[8], 120);
    EXPECT_EQ(list[9].x, 100);
    EXPECT_EQ(list[9].y, 100);

    ZcPointFList back;
    // A negative sweep is walked upwards from its far end, 30 - 90 = -60, so the points finish at
    // the start angle.
    EXPECT_EQ(ZcArcF(e, 30, -90).AppendPoints(ZcArcOpen, back, 12), ZC_OK);
    a = Angles(back, e);
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0], -60);
    EXPECT_EQ(a[1], -48);
    EXPECT_EQ(a[7], 24);
    EXPECT_EQ(a[8], 30);

    ZcPointFList whole;
    const ZcEllipseF oval({0, 0}, {100, 50});
    // Step 0 derives 12 from the larger radius, 100. The walk covers 360 - 12 = 348 degrees,
    // giving 30 points, the last at 348, which reads as -12.
    EXPECT_EQ(oval.AppendPoints(whole, 0), ZC_OK);
    ASSERT_EQ(whole.Count(), 30u);
    EXPECT_EQ(whole[0].x, 100);
    EXPECT_EQ(Angles(whole, oval)[29], -12);

    // A sweep that never ends still gives a point and stops.
    ZcPointFList odd;
    EXPECT_EQ(ZcArcF(e, 0, std::numeric_limits<float>::infinity()).AppendPoints(ZcArcOpen, odd, 12), ZC_OK);
    EXPECT_EQ(odd.Count(), 1u);
    // One of many thousand turns is refused before it takes any point.
    ZcPointFList turns;
    EXPECT_EQ(ZcArcF(e, 0, 1e30f).AppendPoints(ZcArcOpen, turns, 1), ZC_E_RANGE);
    EXPECT_EQ(turns.Count(), 0u);
    // 3600 / 12 is 300 steps, far below the limit of 65536.
    EXPECT_EQ(ZcArcF(e, 0, 3600).AppendPoints(ZcArcOpen, turns, 12), ZC_OK);  // ten turns still draw
}

}  // namespace
