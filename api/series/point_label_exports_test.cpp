/*
 * Runs the point-label exports through the C interface against the chart and handle that the
 * fixture provides. Most checks write with one export, read back with its partner and then look at
 * a neighbouring point, to see that the change stayed local or that the neighbour still follows
 * the point 0 default. Steps inside a test build on one another, so moving one changes what the
 * later reads should expect. Two tests go beyond reading back: one watches the host's event
 * handler and the window's update region, the other draws pies into a memory bitmap before it
 * reads their labels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "api/instances/testing/memory_dc.h"
#include "model/series/series.h"

namespace {

using PointLabelExportTest = charttest::ChartFixture;

TEST_F(PointLabelExportTest, TextsRefusePointZeroBeforeTheLookupAndFollowTheBufferRules) {
    char text[16] = "x";
    // h + 1 names no chart, so ZC_E_STATE here shows that the point is tested before the handle;
    // the same handle with point 1 gives ZC_E_NOCHART.
    EXPECT_EQ(ZcChGetPointLabel(h + 1, 1, 0, text, sizeof text), ZC_E_STATE);
    EXPECT_EQ(ZcChSetPointLabel(h + 1, 1, 0, "a"), ZC_E_STATE);
    EXPECT_EQ(ZcChSetPointLabel(h + 1, 1, 1, "a"), ZC_E_NOCHART);
    EXPECT_EQ(ZcChSetPointLabel(h, 99, 1, "a"), ZC_E_NOSERIES);
    // A point without a label text reads empty.
    EXPECT_EQ(ZcChGetPointLabel(h, 1, 2, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(ZcChSetPointLabel(h, 1, 2, "Record high"), ZC_OK);
    EXPECT_EQ(ZcChGetPointLabel(h, 1, 2, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "Record high");
    // The size counts the terminator: 7 bytes hold the six letters of "Record" and the closing
    // zero. A size of 0 has no room even for that and is a range error, not a cut text.
    EXPECT_EQ(ZcChGetPointLabel(h, 1, 2, text, 7), ZC_E_TRUNCATED);
    EXPECT_STREQ(text, "Record");
    EXPECT_EQ(ZcChGetPointLabel(h, 1, 2, text, 0), ZC_E_RANGE);
    int32_t location = 0, custom = 0, contents = 0, line = 0;
    EXPECT_EQ(ZcChGetPointLabelAttributes(h, 1, 2, &location, &custom, &contents, &line), ZC_OK);
    // Giving the point its own text also turned on its custom-text option, which the reset below
    // must clear again.
    EXPECT_NE(custom, 0);
    // Point 0 drops every point's own label.
    EXPECT_EQ(ZcChResetCustomPointLabel(h, 1, 0), ZC_OK);
    EXPECT_EQ(ZcChGetPointLabelAttributes(h, 1, 2, &location, &custom, &contents, &line), ZC_OK);
    EXPECT_EQ(custom, 0);
}

TEST_F(PointLabelExportTest, PointZeroSetsTheDefaultAndAChangedLocationPutsTheOffsetBack) {
    // Sets location 2, no custom text, contents 5 and line style 1 on the default; point 3 has no
    // settings of its own and must read the same values.
    EXPECT_EQ(ZcChSetPointLabelAttributes(h, 1, 0, 2, 0, 5, 1), ZC_OK);
    int32_t location = 0, custom = -1, contents = 0, line = 0;
    EXPECT_EQ(ZcChGetPointLabelAttributes(h, 1, 3, &location, &custom, &contents, &line), ZC_OK);
    EXPECT_EQ(location, 2);
    EXPECT_EQ(contents, 5);
    EXPECT_EQ(line, 1);
    float offset[2] = {0.5f, 0.25f};
    EXPECT_EQ(ZcChSetPointLabelOffset(h, 1, 0, offset), ZC_E_STATE);
    EXPECT_EQ(ZcChSetPointLabelOffset(h, 1, 3, offset), ZC_OK);
    float back[2] = {};
    EXPECT_EQ(ZcChGetPointLabelOffset(h, 1, 3, back), ZC_OK);
    // Offsets are held as whole twips, so 0.5 may come back slightly off and is compared with a
    // tolerance. After the reset the twips are 0, which converts exactly.
    EXPECT_NEAR(back[0], 0.5f, 0.01f);
    EXPECT_NEAR(back[1], 0.25f, 0.01f);
    // The same location keeps the offset; another one puts it back to (0, 0).
    EXPECT_EQ(ZcChSetPointLabelAttributes(h, 1, 3, 2, 0, 5, 1), ZC_OK);
    EXPECT_EQ(ZcChGetPointLabelOffset(h, 1, 3, back), ZC_OK);
    EXPECT_NEAR(back[0], 0.5f, 0.01f);
    EXPECT_EQ(ZcChSetPointLabelAttributes(h, 1, 3, 3, 0, 5, 1), ZC_OK);
    EXPECT_EQ(ZcChGetPointLabelOffset(h, 1, 3, back), ZC_OK);
    EXPECT_EQ(back[0], 0.0f);
    EXPECT_EQ(back[1], 0.0f);
    // Point 2 still follows the default.
    EXPECT_EQ(ZcChGetPointLabelAttributes(h, 1, 2, &location, &custom, &contents, &line), ZC_OK);
    EXPECT_EQ(location, 2);
}

// One counter shared by the callback and the test below, which has to zero it before each pass.
int32_t g_changes = 0;
int32_t WINAPI CountChange(ZcChHandle, int32_t, void*, int32_t) {
    ++g_changes;
    return 0;
}

TEST_F(PointLabelExportTest, ChangingOnePointsAttributesTellsTheHostAndRepaintsAsTheDefaultDoes) {
    ASSERT_EQ(ZcChSetEventHandler(h, 0, &CountChange, 0), ZC_OK);
    HWND hwnd = ZcChGetHWND(h);
    for (const int32_t point : {0, 3}) {  // the series default, then one point
        // Empties the update region first, so that a non-empty one afterwards can only come from
        // the call under test.
        ValidateRect(hwnd, nullptr);
        g_changes = 0;
        // In the second pass point 3 is given the very values it already follows from the default,
        // and the event and the repaint are still expected.
        EXPECT_EQ(ZcChSetPointLabelAttributes(h, 1, point, 3, 0, 5, 1), ZC_OK) << point;
        // At least one: the call runs three setters, and the test leaves open how many of them
        // report.
        EXPECT_GE(g_changes, 1) << point;
        RECT update{};
        EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE)) << point;
    }
}

TEST_F(PointLabelExportTest, FormatsFontsLayoutsAndBackdrops) {
    char value[16] = "x", percent[16] = "x";
    // The default value format has no code: it reads as an empty text.
    EXPECT_EQ(ZcChGetPointLabelFormatStrings(h, 1, 1, value, sizeof value, percent, sizeof percent), ZC_OK);
    EXPECT_STREQ(value, "");
    EXPECT_EQ(ZcChSetPointLabelFormatStrings(h, 1, 1, "0.00", "0%"), ZC_OK);
    EXPECT_EQ(ZcChGetPointLabelFormatStrings(h, 1, 1, value, sizeof value, percent, sizeof percent), ZC_OK);
    EXPECT_STREQ(value, "0.00");
    EXPECT_STREQ(percent, "0%");
    // A cut first text is answered even when the second fits.
    EXPECT_EQ(ZcChGetPointLabelFormatStrings(h, 1, 1, value, 2, percent, sizeof percent), ZC_E_TRUNCATED);
    EXPECT_EQ(ZcChGetPointLabelFormatStrings(h, 1, 2, value, sizeof value, percent, sizeof percent), ZC_OK);
    EXPECT_STREQ(value, "");

    // Deliberately holds values out of range; the reads below pin what they turn into, horizontal
    // 0, vertical 2 and orientation 0.
    ZcChTextLayout layout{7, 5, 9, 1};
    EXPECT_EQ(ZcChSetPointLabelTextLayout(h, 1, 2, &layout), ZC_OK);
    ZcChTextLayout back{};
    EXPECT_EQ(ZcChGetPointLabelTextLayout(h, 1, 2, &back), ZC_OK);
    EXPECT_EQ(int32_t{back.horizontal}, 0);
    EXPECT_EQ(int32_t{back.vertical}, 2);
    EXPECT_EQ(int32_t{back.orientation}, 0);
    EXPECT_EQ(ZcChSetPointLabelTextLayout(h, 1, 2, nullptr), ZC_E_RANGE);

    ZcChFont font{};
    // Starts from the default font so that the record is complete and only its size differs; point
    // 3 then shows that point 4's font did not spread.
    EXPECT_EQ(ZcChGetPointLabelFont(h, 1, 0, &font), ZC_OK);
    font.size = 17.0f;
    EXPECT_EQ(ZcChSetPointLabelFont(h, 1, 4, &font), ZC_OK);
    ZcChFont read{};
    EXPECT_EQ(ZcChGetPointLabelFont(h, 1, 4, &read), ZC_OK);
    EXPECT_EQ(float{read.size}, 17.0f);
    EXPECT_EQ(ZcChGetPointLabelFont(h, 1, 3, &read), ZC_OK);
    EXPECT_NE(float{read.size}, 17.0f);

    ZcChBackdrop backdrop{};
    EXPECT_EQ(ZcChGetPointLabelBackdrop(h, 1, 2, &backdrop), ZC_OK);
    backdrop.frame.style = 2;
    EXPECT_EQ(ZcChSetPointLabelBackdrop(h, 1, 2, &backdrop), ZC_OK);
    ZcChBackdrop again{};
    // The records are packed: their fields are read by value.
    EXPECT_EQ(ZcChGetPointLabelBackdrop(h, 1, 2, &again), ZC_OK);
    EXPECT_EQ(int32_t{again.frame.style}, 2);
    EXPECT_EQ(ZcChGetPointLabelBackdrop(h, 1, 3, &again), ZC_OK);
    EXPECT_NE(int32_t{again.frame.style}, 2);
}

// A slice's label reads the slice's own value and its share of the pie once the chart is drawn.
TEST_F(PointLabelExportTest, PieSliceLabelsShowTheSliceValueAndItsShare) {
    for (const int32_t type : {14, 13, 15}) {  // 2D pie, 3D pie, 3D doughnut
        SCOPED_TRACE(type);
        ASSERT_EQ(ZcChSetChartType(h, type), ZC_OK);
        ASSERT_EQ(ZcChSetSize(h, 1, 1, 1, 2), ZC_OK);
        ASSERT_EQ(ZcChSetData(h, 1, 1, 11.0, 0), ZC_OK);
        // The two values make a total of 50, so the shares to look for are 11 / 50 = 22% and 39 /
        // 50 = 78%.
        ASSERT_EQ(ZcChSetData(h, 1, 2, 39.0, 0), ZC_OK);
        for (const int32_t series : {1, 2}) {
            ASSERT_EQ(ZcChSetPointLabelAttributes(h, series, 0, 1, 0, 3, 0), ZC_OK);  // value and percent
            ASSERT_EQ(ZcChSetPointLabelFormatStrings(h, series, 0, "0.00", "0%"), ZC_OK);
        }
        const charttest::MemoryDc memory(640, 480);
        const RECT r{0, 0, 640, 480};
        // The labels are read after drawing, since the slice values and shares are filled in by
        // then. The search uses strstr, as value and percent stand in one text.
        ASSERT_EQ(ZcChDraw(h, memory.Get(), 0, &r, 0, 0), ZC_OK);
        char text[64] = "";
        ASSERT_EQ(ZcChGetPointLabel(h, 1, 1, text, sizeof text), ZC_OK);
        EXPECT_NE(std::strstr(text, "11.00"), nullptr) << text;
        EXPECT_NE(std::strstr(text, "22%"), nullptr) << text;
        ASSERT_EQ(ZcChGetPointLabel(h, 2, 1, text, sizeof text), ZC_OK);
        EXPECT_NE(std::strstr(text, "39.00"), nullptr) << text;
        EXPECT_NE(std::strstr(text, "78%"), nullptr) << text;
    }
}

}  // namespace
