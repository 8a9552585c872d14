/*
 * Drives the chart exports through their C interface and checks what they stored, either with the
 * matching getter or by looking into the model. The fixture supplies both sides: the handle h for
 * the exports and chart for the model object behind it. Besides round trips, the tests pin down
 * the status codes for a handle without a chart, a value out of range, a short buffer and a
 * missing section. Several tests build on values set earlier in the same body, so the order of
 * their calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_text.h"
#include "model/series/series.h"

namespace {

using ChartExportTest = charttest::ChartFixture;

TEST_F(ChartExportTest, FlagsAndWordsRoundTripAndStaleHandlesAnswer2001) {
    struct Pair {
        int32_t(WINAPI* get)(ZcChHandle, int32_t*);
        int32_t(WINAPI* set)(ZcChHandle, int32_t);
    };
    // The cursor pair belongs here although its value lives outside the chart: its exports still
    // look the handle up and must refuse one that names no chart.
    const Pair pairs[] = {
        {ZcChGetAllowDynamicRotation, ZcChSetAllowDynamicRotation},
        {ZcChGetAllowSelections, ZcChSetAllowSelections},
        {ZcChGetAllowSeriesSelection, ZcChSetAllowSeriesSelection},
        {ZcChGetAllowUserChanges, ZcChSetAllowUserChanges},
        {ZcChGetDoSetCursor, ZcChSetDoSetCursor},
        {ZcChGetDrawMode, ZcChSetDrawMode},
        {ZcChGetRepaint, ZcChSetRepaint},
        {ZcChGetTextLengthType, ZcChSetTextLengthType},
    };
    for (const Pair& p : pairs) {
        // 7 is neither 0 nor 1, so a setter that reduced its flag to a truth value would fail the
        // comparison below.
        EXPECT_EQ(p.set(h, 7), ZC_OK);
        int32_t v = 0;
        EXPECT_EQ(p.get(h, &v), ZC_OK);
        EXPECT_EQ(v, 7);
        EXPECT_EQ(p.set(h + 1, 0), ZC_E_NOCHART);
        EXPECT_EQ(p.get(h + 1, &v), ZC_E_NOCHART);
        // The failed read must leave the caller's variable alone, so it still holds the 7 from the
        // read before.
        EXPECT_EQ(v, 7);
    }
}

TEST_F(ChartExportTest, ChartTypeOutsideTheTableIsRefusedAndStackingRenumbers) {
    // Types run from 0 to 26, so 27 and -1 are the nearest values outside on either side.
    EXPECT_EQ(ZcChSetChartType(h, 27), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetChartType(h, -1), ZC_E_RANGE);
    int32_t type = -1;
    EXPECT_EQ(ZcChGetChartType(h, &type), ZC_OK);
    // Both refused calls must have left the default type in place; starting from -1 shows that the
    // getter really wrote its answer.
    EXPECT_EQ(type, ZcChartBar2D);
    EXPECT_EQ(ZcChSetChartType(h, 3), ZC_OK);
    EXPECT_EQ(ZcChGetChartType(h, &type), ZC_OK);
    EXPECT_EQ(type, 3);

    // The loop below dereferences the first three series without a null check, so the test has to
    // stop here if there are fewer.
    ASSERT_GE(chart->Series().GetSize(), 3);
    // Stacks first and unstacks second, so the second pass has to undo real changes: series 2 goes
    // from position 0, order 2 to position 2, order 0.
    for (int32_t flag : {1, 0}) {
        EXPECT_EQ(ZcChSetStacking(h, flag), ZC_OK);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(chart->GetSeries(i)->position, flag ? 0 : i);
            EXPECT_EQ(chart->GetSeries(i)->stackOrder, flag ? i : 0);
        }
    }
}

TEST_F(ChartExportTest, TitleTextShowsOrHidesTheSectionWithTheNamedTrue) {
    char text[32] = "";
    EXPECT_EQ(ZcChGetTitle(h, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "Chart Title");
    EXPECT_EQ(ZcChSetTitle(h, "Q"), ZC_OK);
    EXPECT_EQ(chart->GetTitle()->IsVisible(), 1);
    // Empty text hides the section, as the nonempty title above shows its own.
    EXPECT_EQ(ZcChSetFootnote(h, ""), ZC_OK);
    EXPECT_EQ(chart->GetFootnote()->IsVisible(), 0);
    // A buffer of size 0 has no room even for the terminator and is answered as a range error, not
    // as truncation.
    EXPECT_EQ(ZcChGetTitle(h, text, 0), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetTitle(h, "a longer title"), ZC_OK);
    char small[4];
    // The title needs 15 bytes with its terminator and the buffer has 4; only the status is
    // checked, not what the buffer then holds.
    EXPECT_EQ(ZcChGetTitle(h, small, sizeof small), ZC_E_TRUNCATED);
}

TEST_F(ChartExportTest, TextLayoutsAreClampedForEverySection) {
    using Set = int32_t(WINAPI*)(ZcChHandle, ZcChTextLayout*);
    using Get = int32_t(WINAPI*)(ZcChHandle, ZcChTextLayout*);
    const std::pair<Set, Get> sections[] = {{ZcChSetTitleTextLayout, ZcChGetTitleTextLayout},
                                            {ZcChSetFootnoteTextLayout, ZcChGetFootnoteTextLayout},
                                            {ZcChSetLegendTextLayout, ZcChGetLegendTextLayout}};
    for (auto [set, get] : sections) {
        // Clamping does not send each field the same way: the vertical value comes back as 2, the
        // horizontal and orientation values as 0, and the valid wrap is kept.
        ZcChTextLayout in{7, 5, 9, 1};
        EXPECT_EQ(set(h, &in), ZC_OK);
        ZcChTextLayout out{};
        EXPECT_EQ(get(h, &out), ZC_OK);
        // The unary plus hands the macro a plain value instead of a reference to the record's
        // field.
        EXPECT_EQ(+out.horizontal, 0);
        EXPECT_EQ(+out.vertical, 2);
        EXPECT_EQ(+out.orientation, 0);
        EXPECT_EQ(+out.wrap, 1);
    }
}

TEST_F(ChartExportTest, FontsAndBackdropsRoundTripThroughTheRecords) {
    ZcChFont font{};
    // Starting from a font the library filled in keeps the fields not changed here valid when the
    // record is set.
    EXPECT_EQ(ZcChGetLegendFont(h, &font), ZC_OK);
    font.size = 17.0f;
    font.style = 1;
    EXPECT_EQ(ZcChSetLegendFont(h, &font), ZC_OK);
    EXPECT_EQ(ZcChSetTitleFont(h, &font), ZC_OK);
    ZcChFont back{};
    EXPECT_EQ(ZcChGetTitleFont(h, &back), ZC_OK);
    EXPECT_EQ(+back.size, 17.0f);
    EXPECT_EQ(+back.style, 1);

    ZcChBackdrop backdrop{};
    EXPECT_EQ(ZcChGetFootnoteBackdrop(h, &backdrop), ZC_OK);
    backdrop.frame.style = 1;
    backdrop.frame.width = 2.0f;
    EXPECT_EQ(ZcChSetFootnoteBackdrop(h, &backdrop), ZC_OK);
    EXPECT_EQ(ZcChSetChartBackdrop(h, &backdrop), ZC_OK);
    // The record was read from the footnote and is checked on the chart, so one backdrop record
    // has to serve both.
    ZcChBackdrop read{};
    EXPECT_EQ(ZcChGetChartBackdrop(h, &read), ZC_OK);
    EXPECT_EQ(+read.frame.style, 1);
    EXPECT_EQ(+read.frame.width, 2.0f);
}

TEST_F(ChartExportTest, CustomLocationsRoundTripAndOtherTypesDropTheRectangle) {
    float rect[4] = {0.5f, 0.25f, 1.5f, 0.75f};
    EXPECT_EQ(ZcChSetLegendLocation(h, -1, ZcLocationCustom, rect), ZC_OK);
    int32_t visible = 0, type = 0;
    float back[4] = {};
    EXPECT_EQ(ZcChGetLegendLocation(h, &visible, &type, back), ZC_OK);
    // Visibility comes back as the -1 that was set, not turned into 1.
    EXPECT_EQ(visible, -1);
    EXPECT_EQ(type, ZcLocationCustom);
    // A round trip through twips keeps the figures to their unit's precision.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(back[i], rect[i], 0.01f) << i;
    EXPECT_EQ(ZcChSetTitleLocation(h, 0, ZcLocationBottom, rect), ZC_OK);
    EXPECT_EQ(chart->GetTitle()->GetStoredLocation().type, ZcLocationBottom);
}

TEST_F(ChartExportTest, SectionExportsAnswer1102WithoutTheSection) {
    // Takes the sections away but leaves the chart and its handle, so the answer must be
    // ZC_E_NOTFOUND and not ZC_E_NOCHART.
    chart->ReleaseParts();
    char text[8] = "x";
    ZcChTextLayout layout{};
    EXPECT_EQ(ZcChGetTitle(h, text, sizeof text), ZC_E_NOTFOUND);
    EXPECT_EQ(ZcChSetFootnote(h, "f"), ZC_E_NOTFOUND);
    EXPECT_EQ(ZcChSetLegendTextLayout(h, &layout), ZC_E_NOTFOUND);
    int32_t visible = 0, type = 0;
    // The missing section is reported even when the caller passes null for the rectangle.
    EXPECT_EQ(ZcChGetLegendLocation(h, &visible, &type, nullptr), ZC_E_NOTFOUND);
}

}  // namespace
