/*
 * Drives the exported series and point functions through the fixture's handle and checks results
 * both by the matching getter and straight in the model. Series and points are 1-based here, so
 * series 1 is `chart->GetSeries(0)`, and point 0 stands for the series-wide default. Tests usually
 * read a record first, change one field and write it back, so that the fields they leave alone
 * keep valid values. Setters differ in how they treat bad input: some clamp, some refuse, and some
 * ignore the value while still answering ZC_OK.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "model/series/series.h"

namespace {

using SeriesExportTest = charttest::ChartFixture;

TEST_F(SeriesExportTest, LookupsAnswerTheirCodes) {
    int32_t type = -1;
    EXPECT_EQ(ZcChGetSeriesType(h, 0, &type), ZC_E_NOSERIES);
    EXPECT_EQ(ZcChGetSeriesType(h + 1, 1, &type), ZC_E_NOCHART);
    // Chart types run from 0 to 26, so 27 is the first value past the end.
    EXPECT_EQ(ZcChGetSeriesTypeByChartType(h, 1, 27, &type), ZC_E_RANGE);
    EXPECT_EQ(ZcChGetSeriesType(h, 1, &type), ZC_OK);
    EXPECT_EQ(type, chart->GetSeries(0)->GetSeriesType(chart->GetChartType()));
    int32_t flag = 0;
    // The same argument is refused as 2 with the no-axis code and accepted as 3, where the flag
    // then reads back.
    EXPECT_EQ(ZcChSetSeriesGuideLines(h, 1, 2, 1), ZC_E_NOAXIS);
    EXPECT_EQ(ZcChSetSeriesGuideLines(h, 1, 3, 1), ZC_OK);
    EXPECT_EQ(ZcChGetSeriesGuideLines(h, 1, 3, &flag), ZC_OK);
    EXPECT_EQ(flag, 1);
}

TEST_F(SeriesExportTest, ClampsOfTheBarSmoothingAndPositionSetters) {
    struct Bar {
        int32_t sides;
        float ratio;
        int32_t wantSides;
        float wantRatio;
    };
    // Out-of-range input is pulled to the nearest bound and still answers ZC_OK: sides 0 becomes 1
    // and 400 becomes 360, ratio -3 becomes 0 and 250 becomes 100. The last row is in range and
    // passes unchanged.
    for (const Bar& c : {Bar{0, -3.0f, 1, 0.0f}, Bar{400, 250.0f, 360, 100.0f}, Bar{6, 0.5f, 6, 0.5f}}) {
        EXPECT_EQ(ZcChSetSeriesBarAttributes(h, 1, c.sides, c.ratio), ZC_OK);
        int32_t sides = 0;
        float ratio = -1;
        EXPECT_EQ(ZcChGetSeriesBarAttributes(h, 1, &sides, &ratio), ZC_OK);
        EXPECT_EQ(sides, c.wantSides);
        EXPECT_EQ(ratio, c.wantRatio);
    }
    struct Smooth {
        int32_t type, factor, wantType, wantFactor;
    };
    // The two values are corrected differently. A type out of range falls back to 0 from either
    // side (5 and -1 both give 0), while the factor moves to the nearer bound, 1 to 2 and 60 to
    // 50.
    for (const Smooth& c : {Smooth{5, 1, 0, 2}, Smooth{2, 60, 2, 50}, Smooth{-1, 10, 0, 10}}) {
        EXPECT_EQ(ZcChSetSeriesSmoothing(h, 1, c.type, c.factor), ZC_OK);
        int32_t type = -1, factor = -1;
        EXPECT_EQ(ZcChGetSeriesSmoothing(h, 1, &type, &factor), ZC_OK);
        EXPECT_EQ(type, c.wantType);
        EXPECT_EQ(factor, c.wantFactor);
    }
    ZcSeries* s = chart->GetSeries(0);
    // Cleared first so that the refused call below, which passes 1 for it, would show if it stored
    // anything before its range check.
    s->hidden = 0;
    // An order of 0 is refused, and the whole call is dropped with it: `hidden` keeps its 0.
    EXPECT_EQ(ZcChSetSeriesPosition(h, 1, 1, 1, 0, 1), ZC_E_RANGE);
    EXPECT_EQ(s->hidden, 0);
    EXPECT_EQ(ZcChSetSeriesPosition(h, 1, -1, 0, 2, 1), ZC_OK);
    int32_t excluded = 0, hidden = -1, order = 0, stack = 0;
    EXPECT_EQ(ZcChGetSeriesPosition(h, 1, &excluded, &hidden, &order, &stack), ZC_OK);
    EXPECT_EQ(excluded, 1);  // the named true, whatever was stored
    EXPECT_EQ(order, 2);
    EXPECT_EQ(stack, 1);
}

// A nonzero `fourth` marks a colour as automatic, meaning it follows the pen; a colour with 0
// there keeps its own value.
TEST_F(SeriesExportTest, PenColourReachesTheFillAndTheAutomaticColoursOnly) {
    ZcSeries* s = chart->GetSeries(0);
    // Takes `hiLoDown` out of the automatic colours, so the red pen below must leave its red at 1
    // while `hiLoUp` turns 255.
    s->hiLoDown.fourth = 0;
    s->hiLoDown.SetRGB(1, 2, 3);
    ZcChPen pen{};
    EXPECT_EQ(ZcChGetSeriesPen(h, 1, &pen), ZC_OK);
    pen.color = ZcChColor{255, 0, 0, 0};
    EXPECT_EQ(ZcChSetSeriesPen(h, 1, &pen), ZC_OK);
    EXPECT_EQ(s->fill.fillColor.red, 255);
    EXPECT_EQ(s->fill.fillColor.green, 0);
    EXPECT_EQ(s->edgePen.color.red, 255);  // automatic by default
    EXPECT_EQ(s->hiLoUp.red, 255);
    EXPECT_EQ(s->hiLoDown.red, 1);

    // `up` carries the automatic mark, so its 9s are not used and red stays 255; `down` has 0 in
    // the last field and is stored as given.
    ZcChColor up{9, 9, 9, 1}, down{9, 9, 9, 0};
    EXPECT_EQ(ZcChSetSeriesHiLoAttributes(h, 1, &up, &down), ZC_OK);
    EXPECT_EQ(s->hiLoUp.red, 255);
    EXPECT_EQ(s->hiLoDown.red, 9);

    ZcChColor stat{4, 5, 6, 1};
    EXPECT_EQ(ZcChSetSeriesStatLinesAttributes(h, 1, &stat, 1.5f), ZC_OK);
    // The mark passed as 1 is not kept here: the statistic line colour is stored as an explicit
    // one.
    EXPECT_EQ(s->statPen.color.fourth, 0);
    // Width is stored in twentieths of the unit passed in: 1.5 * 20 = 30.
    EXPECT_EQ(s->statPen.width, 30.0f);
}

TEST_F(SeriesExportTest, StatStylesByBitAndOtherValuesChangeNothing) {
    ZcSeries* s = chart->GetSeries(0);
    const int32_t before[5] = {s->statStyles[0], s->statStyles[1], s->statStyles[2], s->statStyles[3],
                               s->statStyles[4]};
    // The selector must be exactly one bit. 3 has two bits set and 0 has none, so both calls
    // answer ZC_OK and leave all five styles as they were.
    EXPECT_EQ(ZcChSetSeriesStatLinesStyle(h, 1, 3, 9), ZC_OK);
    EXPECT_EQ(ZcChSetSeriesStatLinesStyle(h, 1, 0, 9), ZC_OK);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s->statStyles[i], before[i]);
    // 16 is 1 << 4, a single bit, so this one is stored.
    EXPECT_EQ(ZcChSetSeriesStatLinesStyle(h, 1, 16, 9), ZC_OK);
    int32_t style = 0;
    EXPECT_EQ(ZcChGetSeriesStatLinesStyle(h, 1, 16, &style), ZC_OK);
    EXPECT_EQ(style, 9);
}

TEST_F(SeriesExportTest, LabelTextsOffsetsAndLook) {
    char text[16] = "x";
    EXPECT_EQ(ZcChSetSeriesLabel(h, 1, "Sales"), ZC_OK);
    EXPECT_EQ(ZcChGetSeriesLabel(h, 1, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "Sales");
    EXPECT_EQ(ZcChSetSeriesLegendText(h, 2, "Costs"), ZC_OK);
    EXPECT_EQ(ZcChGetSeriesLegendText(h, 2, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "Costs");

    float offset[2] = {1.0f, 0.5f};
    EXPECT_EQ(ZcChSetSeriesLabelAttributes(h, 1, 3, 2, offset), ZC_OK);
    ZcSeries* s = chart->GetSeries(0);
    const ZcPoint kept = s->labelOffset;
    // Guards the comparisons below: if the offset had been stored as 0, keeping and resetting it
    // would look the same.
    EXPECT_NE(kept.x, 0);
    // The same location keeps the offset given; another one starts from (0, 0) before the new offset.
    EXPECT_EQ(ZcChSetSeriesLabelAttributes(h, 1, 3, 2, nullptr), ZC_OK);
    EXPECT_EQ(s->labelOffset.x, kept.x);
    EXPECT_EQ(ZcChSetSeriesLabelAttributes(h, 1, 7, 2, nullptr), ZC_OK);
    EXPECT_EQ(s->labelOffset.x, 0);
    int32_t location = 0, line = 0;
    // Filled with 9 so that a 0 read back proves the getter wrote it.
    float back[2] = {9, 9};
    EXPECT_EQ(ZcChGetSeriesLabelAttributes(h, 1, &location, &line, back), ZC_OK);
    EXPECT_EQ(location, 7);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(back[0], 0.0f);

    ZcChBackdrop backdrop{};
    EXPECT_EQ(ZcChGetSeriesLabelBackdrop(h, 1, &backdrop), ZC_OK);
    // Reading the backdrop fills the record but must not create a backdrop in the model; only the
    // setter below does that.
    EXPECT_EQ(s->SeriesLabel().GetBackdrop(), nullptr);
    backdrop.shadow.style = 1;
    EXPECT_EQ(ZcChSetSeriesLabelBackdrop(h, 1, &backdrop), ZC_OK);
    ASSERT_NE(s->SeriesLabel().GetBackdrop(), nullptr);
    ZcChTextLayout layout{9, 9, 9, 0};
    EXPECT_EQ(ZcChSetSeriesLabelTextLayout(h, 1, &layout), ZC_OK);
    // The vertical value 9 is stored as 2, and the call still succeeds.
    EXPECT_EQ(s->SeriesLabel().Layout().vertical, 2);
}

TEST_F(SeriesExportTest, PointZeroSetsTheSeriesDefaultWhichUnsetPointsFollow) {
    ZcChBrush fill{};
    ZcChPen pen{};
    ZcChMarker marker{};
    EXPECT_EQ(ZcChGetPointAttributes(h, 1, 0, &fill, &pen, &marker), ZC_OK);
    fill.fillColor = ZcChColor{0, 200, 0, 0};
    marker.style = 4;
    EXPECT_EQ(ZcChSetPointAttributes(h, 1, 0, &fill, &pen, &marker), ZC_OK);
    ZcChBrush second{};
    ZcChMarker secondMarker{};
    // Point 2 has no attributes of its own, so it answers with the default just written through
    // point 0.
    EXPECT_EQ(ZcChGetPointAttributes(h, 1, 2, &second, &pen, &secondMarker), ZC_OK);
    // The unary plus yields a promoted temporary, so the macro binds its reference to that and not
    // to the record's field.
    EXPECT_EQ(+second.fillColor.green, 200);
    EXPECT_EQ(+secondMarker.style, 4);

    fill.fillColor = ZcChColor{0, 0, 90, 0};
    EXPECT_EQ(ZcChSetPointAttributes(h, 1, 3, &fill, &pen, &marker), ZC_OK);
    // Null output pointers are allowed; only the fill is asked for.
    EXPECT_EQ(ZcChGetPointAttributes(h, 1, 3, &second, nullptr, nullptr), ZC_OK);
    EXPECT_EQ(+second.fillColor.blue, 90);
    // Resetting point 0 drops the attributes of individual points but not the series default:
    // point 3 goes from its own blue 90 back to the default green 200.
    EXPECT_EQ(ZcChResetCustomPoint(h, 1, 0), ZC_OK);
    EXPECT_EQ(ZcChGetPointAttributes(h, 1, 3, &second, nullptr, nullptr), ZC_OK);
    EXPECT_EQ(+second.fillColor.green, 200);

    float offset = -1;
    EXPECT_EQ(ZcChGetPointOffset(h, 1, 4, &offset), ZC_OK);
    EXPECT_EQ(offset, 0.0f);
    EXPECT_EQ(ZcChSetPointOffset(h, 1, 4, 2.5f), ZC_OK);
    EXPECT_EQ(ZcChGetPointOffset(h, 1, 4, &offset), ZC_OK);
    EXPECT_EQ(offset, 2.5f);

    ZcChPicture picture{};
    picture.kind = 3;
    EXPECT_EQ(ZcChSetPointPicture(h, 1, 1, &picture), ZC_E_NOTFOUND);  // no picture of that name
    picture.kind = 0;
    EXPECT_EQ(ZcChSetPointPicture(h, 1, 1, &picture), ZC_OK);
    // Overwritten with a value that was never stored, so the 0 below must come from the getter.
    picture.kind = 7;
    EXPECT_EQ(ZcChGetPointPicture(h, 1, 1, &picture), ZC_OK);
    EXPECT_EQ(+picture.kind, 0);
}

}  // namespace

namespace {

// An empty picture record counts as nothing to look up, so the call succeeds and the marker fields
// read back as written.
TEST_F(SeriesExportTest, PointAttributesWithoutAPictureAreStoredAndAnswerSuccess) {
    ZcChBrush fill{};
    ZcChPen pen{};
    ZcChMarkerEx marker{};
    ASSERT_EQ(ZcChGetPointAttributesEx(h, 1, 2, &fill, &pen, &marker), ZC_OK);
    marker.marker.style = 4;
    marker.marker.size = 9.0f;
    marker.fillColor.red = 200;
    marker.picture = ZcChPicture{};  // no kind, no name
    EXPECT_EQ(ZcChSetPointAttributesEx(h, 1, 2, &fill, &pen, &marker), ZC_OK);
    ZcChMarkerEx back{};
    ASSERT_EQ(ZcChGetPointAttributesEx(h, 1, 2, &fill, &pen, &back), ZC_OK);
    EXPECT_EQ(int32_t{back.marker.style}, 4);
    EXPECT_EQ(float{back.marker.size}, 9.0f);
    EXPECT_EQ(int{back.fillColor.red}, 200);
    EXPECT_EQ(int32_t{back.picture.kind}, 0);

    // A picture that is named but not registered is still a failing step; the other fields are kept.
    std::snprintf(marker.picture.name, sizeof marker.picture.name, "%s", "nowhere");
    // Differs from the stored 4, so reading 6 afterwards shows that the failing picture step did
    // not undo the marker.
    marker.marker.style = 6;
    EXPECT_EQ(ZcChSetPointAttributesEx(h, 1, 2, &fill, &pen, &marker), ZC_E_NOTFOUND);
    ASSERT_EQ(ZcChGetPointAttributesEx(h, 1, 2, &fill, &pen, &back), ZC_OK);
    EXPECT_EQ(int32_t{back.marker.style}, 6);
}

}  // namespace
