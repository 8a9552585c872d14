#include <gtest/gtest.h>

#include <vector>

#include "framework/objects/string.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "model/labels/label_geometry.h"
#include "model/series/series_label.h"
#include "zcchart/zc_status.h"

namespace {

// Keeps every offset move.
class OffsetRecorder : public zc_test::RecordingDisplayDriver {
  public:
    void MoveOffset(const ZcPoint& delta) override {
        moves.push_back(delta);
        RecordingDisplayDriver::MoveOffset(delta);
    }
    std::vector<ZcPoint> moves;
};

TEST(SeriesLabelDraw, PushedInsideTheBoundsWithTheLeaderFromTheUnshiftedRectangle) {
    OffsetRecorder driver;
    ZcString text("Hi");  // outlives the label that shares it
    ZcSeriesLabel label;
    label.SetText(&text);
    label.Rect() = ZcRect({0, 0}, {200, 100});
    // Anchor 50 left of the bounds: the label is drawn 50 to the right.
    ASSERT_EQ(label.DrawWithLeader(driver, ZcLabelLineAngle, {-60, 0}, {10, 0}, {1000, 50},
                                   ZcRect({0, 0}, {1000, 1000})),
              ZC_OK);
    EXPECT_EQ(label.anchor.x, -60);
    EXPECT_FLOAT_EQ(label.shift.x, 50);
    EXPECT_FLOAT_EQ(label.shift.y, 0);
    ASSERT_EQ(driver.moves.size(), 2u);
    EXPECT_EQ(driver.moves[0].x, 50);
    EXPECT_EQ(driver.moves[1].x, -50);
    // The outline includes the shift.
    ASSERT_EQ(label.outline.Count(), 4u);
    EXPECT_FLOAT_EQ(label.outline[0].x, 0);
    EXPECT_FLOAT_EQ(label.outline[2].x, 200);
    EXPECT_FLOAT_EQ(label.outline[2].y, 100);
    // Angle line from the unshifted centre (50, 50): 40 out, 100 level, then 40 short of the target.
    const zc_test::DrawCall* poly = nullptr;
    for (const auto& c : driver.calls)
        if (c.op == "poly") poly = &c;
    ASSERT_NE(poly, nullptr);
    ASSERT_EQ(poly->blocks.size(), 1u);
    const std::vector<ZcPointF> expected = {{190, 50}, {290, 50}, {960, 50}};
    ASSERT_EQ(poly->blocks[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(poly->blocks[0][i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(poly->blocks[0][i].y, expected[i].y) << i;
    }
    EXPECT_FLOAT_EQ(poly->pen.width, 20.0f);
}

// Device y runs down, as on a window: twips (x, y) land at (x, 1000 - y).
class FlippedRecorder : public OffsetRecorder {
  public:
    ZcPoint ToDevicePoint(const ZcPoint& p) override { return {p.x, 1000 - p.y}; }
};

TEST(SeriesLabelDraw, ALabelInsideBoundsTurnedOverByTheDeviceStaysPut) {
    FlippedRecorder driver;
    ZcString text("Hi");
    ZcSeriesLabel label;
    label.SetText(&text);
    label.Rect() = ZcRect({0, 0}, {200, 100});
    ASSERT_EQ(label.DrawWithLeader(driver, ZcLabelLineNone, {400, 400}, {0, 0}, {500, 300},
                                   ZcRect({0, 0}, {1000, 1000})),
              ZC_OK);
    EXPECT_FLOAT_EQ(label.shift.x, 0);
    EXPECT_FLOAT_EQ(label.shift.y, 0);
    // Over the top bound by 50 twips: pushed 50 down, which is +50 on the device.
    const int32_t top = 1000 + 50 - label.GetExtent().y;
    EXPECT_EQ(label.DrawWithLeader(driver, ZcLabelLineNone, {400, top}, {0, 0}, {500, 300},
                                   ZcRect({0, 0}, {1000, 1000})),
              ZC_OK);
    EXPECT_FLOAT_EQ(label.shift.y, 50);
}

}  // namespace
