// The block array's room: a large reservation is only touched where entries are filled.
#include "graphics/geometry/block_array.h"

#include <gtest/gtest.h>

#include "graphics/geometry/point.h"
#include "platform/testing/process_counts.h"

namespace {

using pl::testing::ResidentBytes;

TEST(BlockArray, ReservedRoomCostsNothingUntilFilled) {
    constexpr uint32_t kRoom = 1u << 26;  // 512 MiB of points
    ZcBlockArray<ZcPointF, kZcUnboundedCount> points;
    for (int i = 0; i < 10; ++i) ASSERT_EQ(points.Append(ZcPointF(float(i), float(-i))), ZC_OK);
    const long before = ResidentBytes();
    ASSERT_EQ(points.Reserve(kRoom), ZC_OK);
    EXPECT_LT(ResidentBytes() - before, 64l << 20);
    ASSERT_EQ(points.Count(), 10u);
    EXPECT_EQ(points[9].x, 9.0f);
    EXPECT_EQ(points[9].y, -9.0f);
    ASSERT_EQ(points.Append(ZcPointF(1.5f, 2.5f)), ZC_OK);
    EXPECT_EQ(points[10].y, 2.5f);
}

}  // namespace
