/*
 * Checks the rules of the geometry value types: closed edges, truncation, stored bytes, twips and
 * grid cells. Expected values are worked out by hand, except for flooring, which is compared with
 * std::floor. The storage tests read bytes back in the order they were written and also cut a
 * stream short.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "graphics/geometry/box3d.h"
#include "graphics/geometry/testing/archive_fixture.h"

namespace {

TEST(Geometry, RectangleRules) {
    // The axes are ordered separately: x swaps 10 and 2, while y already runs from 5 to 8.
    ZcRectF r({10, 5}, {2, 8});
    r.Normalize();
    EXPECT_EQ(r.p1.x, 2);
    EXPECT_EQ(r.p1.y, 5);
    EXPECT_EQ(r.p2.x, 10);
    EXPECT_EQ(r.p2.y, 8);

    // Edges belong to the rectangle, so two rectangles that share only the line x = 10 overlap.
    const ZcRectF box({0, 0}, {10, 10});
    EXPECT_EQ(box.Contains({10, 10}), 1);
    EXPECT_EQ(box.Contains({10, 5}), 1);
    EXPECT_EQ(box.Contains({10.001f, 5}), 0);
    EXPECT_EQ(box.Overlaps(ZcRectF({10, 0}, {20, 10})), 1);
    EXPECT_EQ(box.Overlaps(ZcRectF({10.5f, 0}, {20, 10})), 0);

    ZcRectF inner({2, 2}, {3, 3});
    EXPECT_EQ(inner.Intersect(box), 0);
    EXPECT_EQ(inner.p1.x, 2);
    // Without a common area the answer is -1 and the rectangle is left inverted, so the answer has
    // to be looked at before the corners.
    ZcRectF apart({20, 20}, {30, 30});
    EXPECT_EQ(apart.Intersect(box), -1);
    EXPECT_GT(apart.p1.x, apart.p2.x);

    ZcBox3D b({5, 1, 9}, {1, 2, 3});
    b.Normalize();
    EXPECT_EQ(b.p1.x, 1);
    EXPECT_EQ(b.p2.x, 5);
    EXPECT_EQ(b.p1.z, 3);
    EXPECT_EQ(b.GetRectF().p2.y, 2);
}

TEST(Geometry, IntegerPointsTruncateTowardZero) {
    // Flooring would give -3 for -2.9, and -4 for the -7 / 2 below.
    const ZcPoint p(ZcPointF(2.9f, -2.9f));
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, -2);
    const ZcPoint q = ZcPoint(-7, 7) / 2;
    EXPECT_EQ(q.x, -3);
    EXPECT_EQ(q.y, 3);
    // Wild floats never reach an undefined cast.
    EXPECT_EQ(ZcPoint(ZcPointF(1e20f, -1e20f)).x, INT32_MAX);
    EXPECT_EQ(ZcTruncToInt32(std::nan("")), 0);
}

TEST(Geometry, FlooringMatchesTheLibraryFloorWithinTheRange) {
    // The values lie around zero and both int32 limits. -1e-300 must floor to -1, where truncation
    // alone gives 0.
    const double cases[] = {0.0,  -0.0,          0.5,           -0.5,         2.0,          -2.0,
                            -2.5, 1e-300,        -1e-300,       2147483646.5, 2147483647.0, 3e9,
                            -3e9, -2147483647.5, -2147483648.0, -2147483648.5};
    for (const double v : cases) EXPECT_EQ(ZcFloorToInt32(v), ZcTruncToInt32(std::floor(v))) << v;
    EXPECT_EQ(ZcFloorToInt32(std::nan("")), 0);
}

TEST(Geometry, StoredFormsHaveNoVersionWord) {
    zc_test::WriteArchive w;
    ZcPointF(1.5f, -2.0f).Write(w.ar);
    EXPECT_EQ(w.Bytes(), zc_test::ParseHex("00 00 c0 3f  00 00 00 c0"));

    zc_test::WriteArchive w2;
    const ZcBox3D box({1, 2, 3}, {4, 5, 6});
    box.Write(w2.ar);
    ZcRect r({1, 2}, {3, 4});
    w2.ar << r;
    ASSERT_EQ(w2.ar.GetResult(), ZC_OK);
    zc_test::ReadArchive rd(w2.Bytes());
    ZcBox3D back;
    ZcRect rback;
    // The rectangle read next is right only if the box takes exactly the bytes it wrote.
    back.Read(rd.ar);
    rd.ar >> rback;
    EXPECT_EQ(rd.ar.GetResult(), ZC_OK);
    EXPECT_EQ(back.p2.z, 6);
    EXPECT_EQ(rback.p2.y, 4);
}

TEST(Geometry, FailedReadKeepsTheFieldsNotRead) {
    // Only the first corner is present.
    zc_test::ReadArchive rd(zc_test::ParseHex("01 00 00 00  02 00 00 00"));
    ZcRect r({9, 9}, {7, 7});
    EXPECT_NE(r.Read(rd.ar), ZC_OK);
    EXPECT_EQ(r.p1.x, 1);
    EXPECT_EQ(r.p1.y, 2);
    EXPECT_EQ(r.p2.x, 7);
    EXPECT_EQ(r.p2.y, 7);
    EXPECT_EQ(rd.ar.GetError(), rd.stream.GetStatus());
}

TEST(Geometry, TwipsToAndFromUnits) {
    // An inch is 1440 twips, so 720 becomes 0.5 with unit 1. Unit 2 is points of 20 twips, so 72
    // becomes 1440.
    const ZcRectF r({1440, 2880}, {720, 20});
    float inches[4];
    r.FromTwips(inches, 1);
    EXPECT_FLOAT_EQ(inches[0], 1);
    EXPECT_FLOAT_EQ(inches[1], 2);
    EXPECT_FLOAT_EQ(inches[2], 0.5f);
    ZcRectF back;
    const float points[4] = {1, 2, 3, 72};
    back.ToTwips(points, 2);
    EXPECT_FLOAT_EQ(back.p1.y, 40);
    EXPECT_FLOAT_EQ(back.p2.y, 1440);
}

TEST(Geometry, GridOfFivePies) {
    const ZcRectF area({0, 0}, {1000, 600});
    int32_t rows = 0, cols = 0;
    ZcChooseGrid(area, 0, 0, 5, &rows, &cols);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 3);
    ZcRectF cell;
    // Cells are 333.33 wide and 300 high. The first row has the larger y, so cell 1 starts at y =
    // 300.
    ZcGridCellRect(area, 0, 5, rows, cols, 1, &cell);
    EXPECT_FLOAT_EQ(cell.p1.x, 1000.0f / 3);
    EXPECT_FLOAT_EQ(cell.p1.y, 300);
    // The last row holds two cells and is centred: (1000 - 2 * 333.33) / 2 = 166.67.
    ZcGridCellRect(area, 0, 5, rows, cols, 3, &cell);
    EXPECT_NEAR(cell.p1.x, 166.67f, 0.01f);
    EXPECT_FLOAT_EQ(cell.p1.y, 0);
    // Nothing fits: outs untouched, and a grid of no cells places nothing.
    rows = cols = 0;
    ZcChooseGrid(area, 0, 0, 0, &rows, &cols);
    EXPECT_EQ(rows, 0);
    cell = ZcRectF({1, 2}, {3, 4});
    ZcGridCellRect(area, 0, 0, rows, cols, 0, &cell);
    EXPECT_EQ(cell.p2.y, 4);
}

}  // namespace
