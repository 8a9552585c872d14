/*
 * Runs the selection, hit-testing, menu and text-length exports against the fixture's chart and
 * checks both status and outputs. Outputs start at values no answer would give, such as 99 or -1,
 * so a test can tell "written" from "left alone". Part finders must leave them alone on failure,
 * while the text length must come back as 1. Where an expected position is needed, it is taken
 * from the model's own layout and coordinate conversion. The handle one above the fixture's serves
 * as one that has no chart.
 */
#include <gtest/gtest.h>

#include "api/instances/testing/chart_fixture.h"
#include "model/chart/chart_text.h"
#include "model/parts/chart_item_selection.h"
#include "platform/user/menu_testhooks.h"
#include "zcchart/zcchart.h"

namespace charttest {
namespace {

using SelectionExports = ChartFixture;

// The steps build on each other: nothing selected, a part selected, a refused selection, then
// removal. Their order matters, since each expects the state the last one left.
TEST_F(SelectionExports, PartsRoundTripInApiIndicesAndStatusCodesFollowTheLookup) {
    int32_t part = 99, i1 = 99, i2 = 99, i3 = 99, i4 = 99;
    EXPECT_EQ(ZcChGetSelectedPart(h, &part, &i1, &i2, &i3, &i4), ZC_E_NOTFOUND);
    EXPECT_EQ(part, 99);  // nothing written
    EXPECT_EQ(i1, 99);
    // The zeros reach the engine as -1 and come back as 0, which is what the sum below relies on.
    ASSERT_EQ(ZcChSelectPart(h, 1, 0, 0, 0, 0), ZC_OK);
    ASSERT_EQ(ZcChGetSelectedPart(h, &part, &i1, &i2, &i3, &i4), ZC_OK);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(i1 + i2 + i3 + i4, 0);  // indices that do not apply read 0
    // A refused part reports an error and does not disturb the current selection, as the next two
    // checks show. They also pass null for the four indices, which must be accepted.
    EXPECT_EQ(ZcChSelectPart(h, 12, 0, 0, 0, 0), ZC_E_NOMEMORY);
    EXPECT_EQ(ZcChGetSelectedPart(h, &part, nullptr, nullptr, nullptr, nullptr), ZC_OK);
    EXPECT_EQ(part, 1);  // kept

    // The window answers for the selection it let go: 1104, since it is no longer current by then.
    EXPECT_EQ(ZcChRemoveSelection(h), ZC_E_STATE);
    EXPECT_EQ(ZcChGetSelectedPart(h, &part, &i1, &i2, &i3, &i4), ZC_E_NOTFOUND);
    // With nothing left to let go, the same call now succeeds.
    EXPECT_EQ(ZcChRemoveSelection(h), ZC_OK);
    EXPECT_EQ(ZcChActivateSelection(h), ZC_E_STATE);

    const POINT centre{150, 100};
    const ZcChHandle stale = h + 1;
    EXPECT_EQ(ZcChSelectPart(stale, 1, 0, 0, 0, 0), ZC_E_NOCHART);
    EXPECT_EQ(ZcChGetSelectedPart(stale, &part, &i1, &i2, &i3, &i4), ZC_E_NOCHART);
    EXPECT_EQ(ZcChPointToChartPart(stale, &centre, &part, &i1, &i2, &i3, &i4), ZC_E_NOCHART);
    EXPECT_EQ(ZcChTwipsToChartPart(stale, 0, 0, &part, &i1, &i2, &i3, &i4), ZC_E_NOCHART);
    EXPECT_EQ(ZcChRemoveSelection(stale), ZC_E_NOCHART);
    EXPECT_EQ(ZcChActivateSelection(stale), ZC_E_NOCHART);
    EXPECT_EQ(ZcChActivateFormatMenu(stale, &centre), ZC_E_NOCHART);
    // A live handle is needed here, because the chart lookup comes before the check of the point.
    EXPECT_EQ(ZcChPointToChartPart(h, nullptr, &part, &i1, &i2, &i3, &i4), ZC_E_RANGE);
}

TEST_F(SelectionExports, PointsAndTwipsFindTheSamePart) {
    ASSERT_EQ(ZcChSetTitle(h, "Sales"), ZC_OK);
    // The layout has to run before the title's stored rectangle is read, as both probes aim at its
    // middle.
    ASSERT_EQ(ZcChLayout(h), ZC_OK);
    const ZcRectF& r = chart->GetTitle()->GetStoredLocation().rect;
    const ZcPoint window = chart->ChartToWindowPoint(ZcPointF((r.p1.x + r.p2.x) / 2, (r.p1.y + r.p2.y) / 2));
    int32_t part = -1, i1 = -1, i2 = -1, i3 = -1, i4 = -1;
    const POINT at{window.x, window.y};
    ASSERT_EQ(ZcChPointToChartPart(h, &at, &part, &i1, &i2, &i3, &i4), ZC_OK);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(i1 + i2 + i3 + i4, 0);
    // Twips measure y down from the chart's top edge.
    const float top = chart->GetBounds().p2.y;
    // Reset, so that the answer of the first probe cannot pass for the second's.
    part = -1;
    ASSERT_EQ(
        ZcChTwipsToChartPart(h, static_cast<int32_t>((r.p1.x + r.p2.x) / 2),
                             static_cast<int32_t>(top - (r.p1.y + r.p2.y) / 2), &part, &i1, &i2, &i3, &i4),
        ZC_OK);
    EXPECT_EQ(part, 1);
    // y = 0 is the chart's top edge: the window's first row.
    for (int32_t x : {0, 1500, 3000}) {
        // The two exports are compared with each other and not with a fixed part. If both find
        // nothing, the statuses must agree and both parts stay -1.
        int32_t byTwips = -1, byPoint = -1;
        const POINT edge{chart->ChartToWindowPoint(ZcPointF(static_cast<float>(x), top)).x, 0};
        const int32_t status = ZcChTwipsToChartPart(h, x, 0, &byTwips, &i1, &i2, &i3, &i4);
        EXPECT_EQ(ZcChPointToChartPart(h, &edge, &byPoint, &i1, &i2, &i3, &i4), status) << x;
        EXPECT_EQ(byTwips, byPoint) << x;
    }
}

TEST_F(SelectionExports, TextLengthIsTheBufferSizeAndOneOnEveryFailure) {
    ASSERT_EQ(ZcChSetTitle(h, "Sales"), ZC_OK);
    ASSERT_EQ(ZcChSetSeriesLegendText(h, 2, "Costs 2"), ZC_OK);
    ASSERT_EQ(ZcChSetAxisTitle(h, 1, 0, "Dollars"), ZC_OK);
    // Sizes include the terminating zero: "Sales" is 5 + 1 = 6, "Costs 2" and "Dollars" are 7 + 1
    // = 8. Each row with an error status expects 1.
    struct Case {
        int32_t part, i1, i2, i3;
        int32_t status, size;
    } cases[] = {
        {1, 0, 0, 0, ZC_OK, 6},          {4, 0, 0, 0, ZC_OK, 1},        {3, 2, 0, 0, ZC_OK, 8},
        {3, 99, 0, 0, ZC_E_NOSERIES, 1}, {8, 1, 0, 0, ZC_OK, 1},        {8, 99, 1, 0, ZC_E_NOSERIES, 1},
        {11, 1, 0, 0, ZC_OK, 8},         {11, 7, 0, 0, ZC_E_NOAXIS, 1}, {10, 1, 0, 0, ZC_E_NOMEMORY, 1},
    };
    for (const Case& c : cases) {
        // Starts at -1, so a call that fails to write the size is caught.
        int32_t size = -1;
        EXPECT_EQ(ZcChGetTextLength(h, c.part, c.i1, c.i2, c.i3, 0, &size), c.status)
            << c.part << " " << c.i1;
        EXPECT_EQ(size, c.size) << c.part << " " << c.i1;
    }
    int32_t size = -1;
    EXPECT_EQ(ZcChGetTextLength(h + 1, 1, 0, 0, 0, 0, &size), ZC_E_NOCHART);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(ZcChGetTextLength(h, 1, 0, 0, 0, 0, nullptr), ZC_E_RANGE);
}

// The point (-1, -1) is not used as a position: the menu opens at (150, 100), the same point the
// first test calls its centre.
TEST_F(SelectionExports, FormatMenuOpensForTheHost) {
    const POINT at{-1, -1};
    EXPECT_EQ(ZcChActivateFormatMenu(h, &at), ZC_OK);
    // Has to be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(pl::testing::TrackedMenus().empty());
    EXPECT_EQ(pl::testing::TrackedMenus().back().at.x, 150);
    EXPECT_EQ(pl::testing::TrackedMenus().back().at.y, 100);
}

}  // namespace
}  // namespace charttest
