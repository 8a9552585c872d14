/*
 * Checks a series' automatic marker and statistic-line pen, then the free functions that choose
 * what a click on a series selects and which vertex is nearest. The series tests set public fields
 * directly on stack objects, call one service and read the fields or the returned pen. The pick
 * tests need no series: they pass a context or a point list and compare the answer.
 */
#include <gtest/gtest.h>

#include "model/series/series.h"
#include "model/series/series_pick.h"

namespace {

// The style is (number + 1) % 16: number 0 gives 1, 14 gives 15, and 15 wraps to 0.
TEST(SeriesServices, AutomaticMarkerStyleFollowsTheSeriesNumber) {
    const int32_t numbers[] = {0, 14, 15};
    const int32_t styles[] = {1, 15, 0};
    for (int i = 0; i < 3; ++i) {
        ZcSeries s;
        ASSERT_EQ(s.Attach(nullptr, numbers[i]), ZC_OK);
        // Flags are stored as -1 for true; with 0 here ApplyAutomaticMarker would return at once
        // and leave the marker alone.
        s.autoMarker = -1;
        s.linePen = ZcPen(ZcColor(10, 20, 30));
        s.linePen.width = 15.0f;
        s.ApplyAutomaticMarker();
        EXPECT_EQ(s.marker.style, styles[i]) << numbers[i];
        EXPECT_EQ(s.marker.size, 240.0f);
        EXPECT_EQ(s.marker.pen.color.blue, 30);
        EXPECT_EQ(s.marker.fillColor.red, 10);
        EXPECT_EQ(s.marker.pen.width, 15.0f);
    }
}

TEST(SeriesServices, StatisticLinePenFixesItsColourAtFirstUseAndCapsItsWidth) {
    ZcSeries s;
    s.linePen = ZcPen(ZcColor(200, 0, 0));
    // Above the 30 cap, so the negative pen width below resolves to min(50, 30) = 30.
    s.linePen.width = 50.0f;
    s.statPen.color = ZcColor(0, 0, 0, ZcSeries::kAutomatic);
    s.statPen.width = -1.0f;
    s.statStyles[2] = 3;
    // The reference is to the series' own statPen, so a later call with another flag changes the
    // style seen through it. Flag 4 selects style index 2.
    const ZcPen& pen = s.GetStatLinePen(4);
    EXPECT_EQ(pen.color.red, 200);
    EXPECT_EQ(pen.color.fourth, 0);
    EXPECT_EQ(pen.width, 30.0f);
    EXPECT_EQ(pen.style, 3);
    s.linePen.color = ZcColor(0, 0, 200);  // later colour changes no longer reach it
    // Flag 99 is unknown and takes style index 0. The colour lost its automatic mark in the first
    // call, so it stays red.
    EXPECT_EQ(s.GetStatLinePen(99).color.red, 200);
    EXPECT_EQ(s.GetStatLinePen(99).style, s.statStyles[0]);

    ZcSeries thin;
    thin.linePen.width = 20.0f;
    thin.statPen.width = -1.0f;
    // Below the cap the line width is taken as it is: min(20, 30) = 20.
    EXPECT_EQ(thin.GetStatLinePen(1).width, 20.0f);
}

TEST(SeriesPick, SelectionDecisionTable) {
    struct Case {
        int32_t allow;
        int32_t selectedPart;
        int32_t thisSeries;
        int32_t legendKey;
        int32_t dataPoint;
        int32_t pointMode;
    };
    const Case cases[] = {
        {-1, 12, 0, 0, 0, 0},   // nothing selected: the series
        {-1, 5, -1, 0, 0, -1},  // this series selected: point mode
        {-1, 7, -1, 0, -1, 0},  // a point of this series selected: the point
        {-1, 7, 0, 0, 0, 0},    // another series' point: the series
        {-1, 7, -1, -1, 0, 0},  // the legend key names the whole series
        {0, 12, 0, 0, -1, 0},   // series selection off: the data point
        {0, 5, -1, -1, 0, 0},   // ... but not from the legend key
    };
    // Both answers are checked for each row, and the message repeats the inputs so that a failing
    // row can be found.
    for (const Case& c : cases) {
        ZcSeriesPickContext context;
        context.allowSeriesSelection = c.allow;
        context.selectedPart = c.selectedPart;
        context.selectedIsThisSeries = c.thisSeries;
        const ZcSeriesPickChoice choice = ZcChooseSeriesSelection(context, c.legendKey);
        EXPECT_EQ(choice.dataPoint, c.dataPoint) << c.allow << " " << c.selectedPart << " " << c.legendKey;
        EXPECT_EQ(choice.pointMode, c.pointMode) << c.allow << " " << c.selectedPart << " " << c.legendKey;
    }
}

TEST(SeriesPick, NearestVertexAfterTheTransformFirstOfTies) {
    ZcPointFList points;
    for (const ZcPointF& p : {ZcPointF(0, 0), ZcPointF(10, 0), ZcPointF(10, 10), ZcPointF(0, 10)})
        ASSERT_EQ(points.Append(p), ZC_OK);
    ZcTransform3D shift;
    shift.SetTranslation({100.0f, 0.0f, 0.0f});
    // The shift moves the corners to x 100 and 110. Corner 2 at (110, 10) is 1 away on each axis,
    // while corner 1 at (110, 0) is 9 away in y.
    EXPECT_EQ(ZcNearestVertex(points, shift, ZcPointF(111, 9)), 2);
    EXPECT_EQ(ZcNearestVertex(points, shift, ZcPointF(105, 0)), 0);  // tie between 0 and 1
    ZcPointFList empty;
    // An empty list has no vertex to name, so the answer is -1.
    EXPECT_EQ(ZcNearestVertex(empty, shift, ZcPointF(0, 0)), -1);
}

}  // namespace
