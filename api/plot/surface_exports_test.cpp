/*
 * Checks the surface settings and the editing of contour levels through the C exports. Settings
 * are set on one chart and read back from a second one reloaded from its blob. Contour levels are
 * edited on a working copy that belongs to a chart handle: it has to be opened first, edits stay
 * in it until they are applied to the plot, and releasing it or deleting the chart ends it. Levels
 * are kept in ascending order, so adding or changing one can shift the indexes of others.
 */
#include <gtest/gtest.h>

#include <limits>

#include "api/instances/testing/chart_fixture.h"
#include "model/chart/chart_plot.h"

namespace {

class SurfaceExportTest : public charttest::ChartFixture {
  protected:
    // Drops a working copy that a test left open, for instance after a failed assertion, while h
    // is still valid. The status is ignored because the test may have released it already.
    void TearDown() override {
        ZcChReleaseChartContouring(h);
        ChartFixture::TearDown();
    }
    ZcSurfaceDesc& Surface() { return chart->GetPlot()->Surface(); }
    // Returns the index, counted from 1, at which the level landed. EXPECT is used because gtest's
    // ASSERT macros only work in functions returning void; on failure the result stays -1.
    int32_t Add(double level, const char* label = nullptr) {
        int32_t index = -1;
        EXPECT_EQ(ZcChAddContourAttributes(h, &index, level, &brush, &pen, label), ZC_OK);
        return index;
    }
    double LevelAt(int32_t index) {
        double level = -1;
        EXPECT_EQ(ZcChGetContourAttributes(h, index, &level, nullptr, nullptr, nullptr, 0), ZC_OK);
        return level;
    }

    ZcChBrush brush{};
    ZcChPen pen{};
};

TEST_F(SurfaceExportTest, SurfaceSettingsAreStoredWithTheChart) {
    ASSERT_EQ(ZcChSetSurfaceOptions(h, 1, 2, ZcSurfaceSolidLines, 0, 2), ZC_OK);
    ASSERT_EQ(ZcChSetElevationOptions(h, 5, 3, 70000), ZC_OK);
    ASSERT_EQ(ZcChSetContourOptions(h, 1, ZcContourManual, 0), ZC_OK);
    ZcChBrush b{};
    ZcChPen p{};
    // Reads the current brush and pen first, so that only the width differs when they are set
    // again.
    ASSERT_EQ(ZcChGetSurfaceAttributes(h, &b, &p), ZC_OK);
    p.width = 2.0f;
    ASSERT_EQ(ZcChSetSurfaceAttributes(h, &b, &p), ZC_OK);
    EXPECT_EQ(ZcChSetSurfaceAttributes(h, &b, nullptr), ZC_E_RANGE);

    const ZcChHandle other = ReloadedThroughBlob();
    ASSERT_NE(other, 0);
    int32_t w[5] = {};
    ASSERT_EQ(ZcChGetSurfaceOptions(other, &w[0], &w[1], &w[2], &w[3], &w[4]), ZC_OK);
    EXPECT_EQ(std::vector<int32_t>(w, w + 5), (std::vector<int32_t>{1, 2, ZcSurfaceSolidLines, 0, 2}));
    int32_t flag = 0, rows = 0, columns = 0;
    ASSERT_EQ(ZcChGetElevationOptions(other, &flag, &rows, &columns), ZC_OK);
    EXPECT_EQ(flag, kZcTrue);  // any non-zero flag is stored as -1
    EXPECT_EQ(rows, 3);
    // The step count comes back from the blob as its low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(columns, 70000 & 0xFFFF);
    int32_t display = 0, mode = 0, automatic = 0;
    ASSERT_EQ(ZcChGetContourOptions(other, &display, &mode, &automatic), ZC_OK);
    EXPECT_EQ(display, 1);
    EXPECT_EQ(mode, ZcContourManual);
    EXPECT_EQ(automatic, 0);
    ZcChPen readPen{};
    ASSERT_EQ(ZcChGetSurfaceAttributes(other, nullptr, &readPen), ZC_OK);
    EXPECT_FLOAT_EQ(readPen.width, 2.0f);
    ZcChDelete(other);
}

TEST_F(SurfaceExportTest, ContouringIsEditedOnAWorkingCopyAndApplied) {
    int32_t count = -1;
    // No working copy is open yet, so both counting and adding report ZC_E_STATE.
    EXPECT_EQ(ZcChGetContourAttributesCount(h, &count), ZC_E_STATE);
    EXPECT_EQ(ZcChAddContourAttributes(h, &count, 1.0, &brush, &pen, nullptr), ZC_E_STATE);
    ASSERT_EQ(ZcChSetContourOptions(h, 0, ZcContourManual, 0), ZC_OK);
    ASSERT_EQ(ZcChGetChartContouring(h, &count), ZC_OK);
    const int32_t automatic = count;
    EXPECT_EQ(automatic, 0);  // the new chart's value axis has no scale yet, so no automatic level
    // Index 0 is accepted on this empty list, while an index past the end, such as 9 below, is
    // refused.
    ASSERT_EQ(ZcChRemoveContourAttributes(h, 0), ZC_OK);
    // 30 goes in first, 10 is placed ahead of it, and 20 lands between them, which gives 10, 20,
    // 30.
    EXPECT_EQ(Add(30.0), 1);
    EXPECT_EQ(Add(10.0, "low"), 1);
    EXPECT_EQ(Add(20.0), 2);
    EXPECT_EQ(ZcChAddContourAttributes(h, &count, std::numeric_limits<double>::quiet_NaN(), &brush, &pen, ""),
              ZC_E_RANGE);
    char text[3] = "xx";
    // "low" needs four bytes with its terminator and the buffer has three. The next read must then
    // clear what is left in it, as level 20 has no label.
    EXPECT_EQ(ZcChGetContourAttributes(h, 1, nullptr, nullptr, nullptr, text, sizeof text), ZC_E_TRUNCATED);
    EXPECT_EQ(ZcChGetContourAttributes(h, 2, nullptr, nullptr, nullptr, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(ZcChGetContourAttributes(h, 0, nullptr, nullptr, nullptr, nullptr, 0), ZC_E_RANGE);
    int32_t index = 1;
    // Changing 10 to 35 moves it to the end, giving 20, 30, 35, and its new position is written
    // back to index.
    ASSERT_EQ(ZcChSetContourAttributes(h, &index, 35.0, &brush, &pen, nullptr), ZC_OK);
    EXPECT_EQ(index, 3);
    EXPECT_DOUBLE_EQ(LevelAt(1), 20.0);
    EXPECT_DOUBLE_EQ(LevelAt(3), 35.0);
    index = 9;
    EXPECT_EQ(ZcChSetContourAttributes(h, &index, 1.0, &brush, &pen, nullptr), ZC_E_RANGE);
    EXPECT_EQ(ZcChRemoveContourAttributes(h, 9), ZC_E_RANGE);
    // Nothing reached the plot before the apply.
    EXPECT_EQ(Surface().GetItemCount(), automatic);
    ASSERT_EQ(ZcChApplyChartContouring(h), ZC_OK);
    ASSERT_EQ(Surface().GetItemCount(), 3);
    // The model counts from 0, so its item 2 is the level the exports call 3.
    EXPECT_DOUBLE_EQ(Surface().GetContourItem(2)->level, 35.0);

    // In the gradient mode 0 and the count name the end levels.
    ASSERT_EQ(ZcChComputeChartContouring(h, ZcContourGradient, 0, &count), ZC_OK);
    EXPECT_EQ(count, 3);
    index = 0;
    ASSERT_EQ(ZcChSetContourAttributes(h, &index, -5.0, &brush, &pen, nullptr), ZC_OK);
    EXPECT_DOUBLE_EQ(LevelAt(0), -5.0);
    // Here 3 is the count, so it names the far end and not the third level.
    EXPECT_DOUBLE_EQ(LevelAt(3), Surface().LastEnd().level);

    EXPECT_EQ(ZcChReleaseChartContouring(h), ZC_OK);
    EXPECT_EQ(ZcChGetContourAttributesCount(h, &count), ZC_E_STATE);
}

TEST_F(SurfaceExportTest, AWorkingCopyDoesNotOutliveItsChart) {
    int32_t count = 0;
    ASSERT_EQ(ZcChGetChartContouring(h, &count), ZC_OK);
    // The working copy is deliberately left open across the delete.
    ASSERT_EQ(ZcChDelete(h), ZC_OK);
    // The next chart takes the same slot under a new serial.
    ASSERT_EQ(ZcChNew(&h, MakeHost(300, 200)), ZC_OK);
    // h now names the new chart, which must not pick up the copy opened for the old one.
    EXPECT_EQ(ZcChGetContourAttributesCount(h, &count), ZC_E_STATE);
    EXPECT_EQ(ZcChApplyChartContouring(h), ZC_E_STATE);
}

}  // namespace
