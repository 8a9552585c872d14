/*
 * Runs the Format Axis manager on a chart and checks what the chart holds afterwards. The tests
 * bring the chart to a known state through its setters, then either run the dialog with scripted
 * steps or call Load and Store directly, and read the result back through the getters. Steps are
 * queued before a dialog runs, because a step is what closes it. The tick length test needs no
 * dialog run: it moves data between manager and page with Put and Take.
 */
#include <gtest/gtest.h>

#include "formatting/managers/ch_axis_tab_dlg_mgr_p.h"
#include "formatting/managers/part_dialog_entries_p.h"
#include "formatting/managers/testing/manager_run_testing_p.h"
#include "formatting/pages/axes/category_scale_tab_dlg.h"
#include "formatting/pages/axes/ticks_tab_dlg.h"

namespace {

using pl::testing::Steps;
using M = ZcChAxisTabDlgMgr;

class AxisManagerTest : public zc::testing::ManagerTest {};

// Every page visited, then OK: the chart keeps what it had, units and flags included.
TEST_F(AxisManagerTest, OkWithoutEditsKeepsTheChart) {
    const struct {
        int32_t chartType, axis;
        float penPoints = 2.0f;  // 1.5 comes back whole although the width picker shows whole points
    } cases[] = {{1, 0},  {1, 1},  {1, 2},  {26, 0},      {26, 3},
                 {17, 0}, {17, 1}, {18, 0}, {1, 0, 1.5f}, {1, 1, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartType << "/" << c.axis << "/" << c.penPoints);
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        ASSERT_EQ(ZcChSetAxisTicks(h, c.axis, 0, 3.0f, 2), ZC_OK);
        ZcChPen pen{1, 0, 0, ZcChColor{0, 0, 128, 0}, c.penPoints, 10.0f};
        ASSERT_EQ(ZcChSetAxisPen(h, c.axis, 0, &pen), ZC_OK);
        // Only the 1.5 point rows get here. Both grid pens are read first, so that just the width
        // changes and their other fields keep the chart's values.
        if (c.penPoints != 2.0f) {
            ZcChPen major{}, minor{};
            ASSERT_EQ(ZcChGetAxisGrid(h, c.axis, 0, &major, &minor), ZC_OK);
            major.width = minor.width = c.penPoints;
            ASSERT_EQ(ZcChSetAxisGrid(h, c.axis, 0, &major, &minor), ZC_OK);
        }
        // The dialog writes a hidden axis's word as 1, whatever non-zero word it read.
        int32_t hidden = 0, kind = 0, logBase = 0, basis = 0;
        ASSERT_EQ(ZcChGetAxisType(h, c.axis, 0, &hidden, &kind, &logBase, &basis), ZC_OK);
        ASSERT_EQ(ZcChSetAxisType(h, c.axis, 0, hidden ? 1 : 0, kind, logBase, basis), ZC_OK);
        // Taken after all the setters above, so that a difference found later can come only from
        // the dialog run.
        const auto before = Stored();
        M manager(nullptr, h, c.axis, 0);
        Steps steps;
        EXPECT_EQ(Run(manager, VisitTabsThenOk(steps, 4)), IDOK);
        EXPECT_EQ(zc::testing::StoredDifference(Stored(), before), "same");
    }
}

TEST_F(AxisManagerTest, TheScaleTabFollowsTheChartTypeAndTheAxis) {
    // The string has one digit per tab, 1 when it is enabled. Type 17 with axis 0 gives 0110, so
    // only Grid and Scale can be opened; type 18 allows only Scale on axis 0 but all four tabs on
    // axis 1.
    const struct {
        int32_t chartType, axis;
        UINT scalePage;
        const char* tabs;  // Options, Grid, Scale, Ticks
    } cases[] = {{1, 0, 185, "1111"},  {1, 1, 183, "1111"},  {26, 1, 193, "1111"},
                 {18, 0, 187, "0010"}, {17, 0, 188, "0110"}, {18, 1, 183, "1111"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartType << "/" << c.axis);
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        UINT shown = 0;
        std::string tabs;
        Steps steps;
        // The template and the tabs have to be read before the click on Cancel, which closes the
        // page they are read from.
        steps.Then([&](HWND page) {
            shown = pl::testing::DialogTemplateId(page);
            tabs = EnabledTabs(page, 4);
            pl::testing::ClickControl(page, IDCANCEL);
        });
        // Installed before the call below, since the dialog runs inside that call and returns only
        // once the step has cancelled it.
        steps.Install();
        EXPECT_EQ(UiChAxisTabDlgMgr(nullptr, h, c.axis, 0), 0);
        EXPECT_EQ(shown, c.scalePage);
        EXPECT_EQ(tabs, c.tabs);
    }
    // Asked for the Grid page, the dialog opens there.
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    UINT shown = 0;
    Steps steps;
    steps.Then([&](HWND page) {
        shown = pl::testing::DialogTemplateId(page);
        pl::testing::ClickControl(page, IDCANCEL);
    });
    steps.Install();
    EXPECT_EQ(UiChAxisTabDlgMgr(nullptr, h, 1, 159), 0);
    EXPECT_EQ(shown, 159u);
}

// The exports' points are the pages' twips.
TEST_F(AxisManagerTest, TickLengthInTwips) {
    ASSERT_EQ(ZcChSetAxisTicks(h, 1, 0, 3.0f, 1), ZC_OK);
    M manager(nullptr, h, 1, 0);
    ASSERT_EQ(manager.Load(), ZC_OK);
    auto page = Put<ZcChTicksTabDlg>(manager, M::kTicksTab, ZcChTicksTabDlg::kTemplateId);
    ASSERT_TRUE(page);
    // A point is 20 twips, so the 3 points set above show as 60.
    EXPECT_FLOAT_EQ(page->tickLength, 60.0f);
    page->tickLength = 90.0f;
    // Take brings the edited length back into the manager; without it Store would write the 60
    // twips that Load found.
    Take(manager, M::kTicksTab, ZcChTicksTabDlg::kTemplateId, page.get());
    (void)manager.Store();
    float length = 0;
    int32_t style = 0;
    ASSERT_EQ(ZcChGetAxisTicks(h, 1, 0, &length, &style), ZC_OK);
    // The way back divides by 20: 90 twips are 4.5 points.
    EXPECT_FLOAT_EQ(length, 4.5f);
}

// Over a percent axis the crossing shows in hundredths; over a category axis as its category number.
TEST_F(AxisManagerTest, CrossingsOverPercentAndCategoryAxes) {
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    // Kind 2 makes axis 1 the percent axis, along which the crossing of axis 0 is measured.
    ASSERT_EQ(ZcChSetAxisType(h, 1, 0, 0, 2, 10, 0), ZC_OK);
    ASSERT_EQ(ZcChSetAxisIntersection(h, 0, 0, 0, 0.5, 0), ZC_OK);
    ASSERT_EQ(ZcChSetAxisIntersection(h, 1, 0, 0, 3, 0), ZC_OK);
    using C = ZcChCategoryScaleTabDlg;
    std::string shown;
    Steps steps;
    steps.Then([&](HWND page) {
        shown = pl::testing::ControlText(page, C::kIdCrossAt);
        pl::testing::ClickControl(page, IDOK);
    });
    M xAxis(nullptr, h, 0, 0);
    EXPECT_EQ(Run(xAxis, steps), IDOK);
    EXPECT_EQ(shown, "50");
    int32_t automatic = 1, edge = 0;
    double value = 0;
    ASSERT_EQ(ZcChGetAxisIntersection(h, 0, 0, &automatic, &value, &edge), ZC_OK);
    // The page showed 50 for the stored 0.5, so OK has to divide by 100 again; a missed division
    // would leave 50 in the chart.
    EXPECT_DOUBLE_EQ(value, 0.5);

    M yAxis(nullptr, h, 1, 0);
    // No page is opened here: Load and Store alone must bring the 3 back, unscaled because it
    // counts categories.
    ASSERT_EQ(yAxis.Load(), ZC_OK);
    (void)yAxis.Store();
    ASSERT_EQ(ZcChGetAxisIntersection(h, 1, 0, &automatic, &value, &edge), ZC_OK);
    EXPECT_DOUBLE_EQ(value, 3);
}

TEST_F(AxisManagerTest, AHiddenAxisStaysHidden) {
    ASSERT_EQ(ZcChSetAxisType(h, 1, 0, 1, 0, 10, 0), ZC_OK);
    // Axis 0 is stored as well, to show that a visible axis is not hidden by the same round trip.
    for (int32_t axis : {0, 1}) {
        M manager(nullptr, h, axis, 0);
        ASSERT_EQ(manager.Load(), ZC_OK);
        (void)manager.Store();
    }
    int32_t hidden = 0, kind = 0, logBase = 0, basis = 0;
    ASSERT_EQ(ZcChGetAxisType(h, 1, 0, &hidden, &kind, &logBase, &basis), ZC_OK);
    // Tested against zero and not against 1, because any non-zero word means hidden.
    EXPECT_NE(hidden, 0);
    ASSERT_EQ(ZcChGetAxisType(h, 0, 0, &hidden, &kind, &logBase, &basis), ZC_OK);
    EXPECT_EQ(hidden, 0);
}

}  // namespace
