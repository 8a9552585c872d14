#include "graphics/drivers/piece_batches.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/geometry/point_list.h"
#include "platform/gdi/test_canvas.h"
#include "zcchart/zc_status.h"

namespace {

// Figures whose boxes touch or overlap never share a batch, figures a pixel apart may; the batches hold
// every figure once.
TEST(PieceBatches, NeighboursGoToOtherBatches) {
    // Four squares of 3 x 3: 0 and 1 side by side, 2 a pixel beyond 1, 3 far off.
    const std::vector<POINT> points = {{0, 0},   {2, 0},   {2, 2},   {0, 2},  {3, 0}, {5, 0},
                                       {5, 2},   {3, 2},   {7, 0},   {9, 0},  {9, 2}, {7, 2},
                                       {40, 40}, {42, 40}, {42, 42}, {40, 42}};
    const std::vector<INT> counts = {4, 4, 4, 4};
    ZcPieceBatches batches;
    ASSERT_TRUE(batches.Sort(points.data(), counts.data(), 4));
    std::vector<int> batchOf(4, -1);
    for (uint32_t b = 0; b < batches.Count(); ++b) {
        uint32_t n = 0;
        const uint32_t* members = batches.Figures(b, n);
        for (uint32_t i = 0; i < n; ++i) {
            EXPECT_EQ(batchOf[members[i]], -1);
            batchOf[members[i]] = static_cast<int>(b);
        }
    }
    EXPECT_NE(batchOf[0], batchOf[1]);
    EXPECT_EQ(batchOf[2], batchOf[0]);
    EXPECT_EQ(batchOf[3], batchOf[0]);

    // More than the open batches in one place: the figures still each find one.
    std::vector<POINT> pile;
    for (int i = 0; i < 150; ++i) pile.insert(pile.end(), {{0, 0}, {4, 0}, {4, 4}});
    const std::vector<INT> threes(150, 3);
    ASSERT_TRUE(batches.Sort(pile.data(), threes.data(), 150));
    uint32_t placed = 0;
    for (uint32_t b = 0; b < batches.Count(); ++b) {
        uint32_t n = 0;
        batches.Figures(b, n);
        EXPECT_LE(n, 1u);
        placed += n;
    }
    EXPECT_EQ(placed, 150u);
    // An extent too large to sort is declined.
    const std::vector<POINT> far = {{0, 0}, {1, 0}, {1, 1}, {30000, 30000}, {30001, 30000}, {30001, 30001}};
    const std::vector<INT> two = {3, 3};
    EXPECT_FALSE(batches.Sort(far.data(), two.data(), 2));
}

// Overlapping, touching and scattered pieces through the driver set the pixels that one polygon per
// piece sets.
TEST(PieceBatches, DriverPiecesPaintAsPolygonsOneByOne) {
    std::srand(5);
    ZcPointFList pieces;
    for (int i = 0; i < 400; ++i) {
        const float x = static_cast<float>(std::rand() % 60), y = static_cast<float>(std::rand() % 40);
        const int n = 3 + std::rand() % 3;
        for (int k = 0; k < n; ++k) {
            const ZcPointF p{x + static_cast<float>(std::rand() % 70) / 10.0f,
                             y + static_cast<float>(std::rand() % 70) / 10.0f};
            ASSERT_EQ(k == 0 ? pieces.AppendChained(p) : pieces.Append(p), ZC_OK);
        }
    }
    const ZcBrush brush(ZcColor(0, 0, 255));
    pl::gdi::testing::TestCanvas together(72, 52), apart(72, 52);
    ZcDsGdi2 driver;
    ASSERT_EQ(driver.SetHDC(together.dc(), ZcDcWindow), ZC_OK);
    EXPECT_NE(driver.DrawPolygonPieces(pieces, brush), 0);
    driver.ReleaseHDC();
    ASSERT_EQ(driver.SetHDC(apart.dc(), ZcDcWindow), ZC_OK);
    EXPECT_NE(driver.ZcDisplayDriver::DrawPolygonPieces(pieces, brush), 0);
    driver.ReleaseHDC();
    EXPECT_EQ(together.Bytes(), apart.Bytes());
    EXPECT_NE(together.Grid().find('b'), std::string::npos);
}

}  // namespace
