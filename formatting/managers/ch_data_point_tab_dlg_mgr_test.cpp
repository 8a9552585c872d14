/*
 * Runs the Format Data Point dialog on the chart of the ManagerTest fixture and checks what the
 * chart holds afterwards. Most tests script the dialog through Steps, which press tabs and buttons
 * as a user would, while the last one calls Load and Store itself and edits a single page in
 * between. The manager counts series and points from 0 and the exports count from 1, so the
 * fixture's helpers take export numbers and the tests add 1 to a manager's point before calling
 * them.
 */
#include <gtest/gtest.h>

#include "formatting/managers/ch_data_point_tab_dlg_mgr_p.h"
#include "formatting/managers/part_dialog_entries_p.h"
#include "formatting/managers/testing/manager_run_testing_p.h"
#include "formatting/pages/labels/data_point_options_tab_dlg.h"
#include "formatting/pages/series/fill_tab_dlg.h"

namespace {

using pl::testing::Steps;
using M = ZcChDataPointTabDlgMgr;

class DataPointManagerTest : public zc::testing::ManagerTest {
  protected:
    // Gives point `point` (1-based) of series 1 a fill of its own.
    void Customise(int32_t point, ZcChColor colour) {
        // The setter takes brush, edge and marker together, so all three are read first and only
        // the fill colour is changed. A failing ASSERT_EQ leaves this helper but not the test that
        // called it.
        ZcChBrush fill{};
        ZcChPen edge{};
        ZcChMarker marker{};
        ASSERT_EQ(ZcChGetPointAttributes(h, 1, point, &fill, &edge, &marker), ZC_OK);
        fill.fillColor = colour;
        ASSERT_EQ(ZcChSetPointAttributes(h, 1, point, &fill, &edge, &marker), ZC_OK);
    }
    ZcChColor FillOf(int32_t point) {
        ZcChBrush fill{};
        ZcChPen edge{};
        ZcChMarker marker{};
        EXPECT_EQ(ZcChGetPointAttributes(h, 1, point, &fill, &edge, &marker), ZC_OK);
        return fill.fillColor;
    }
    bool Custom(int32_t point) {
        int32_t flag = 0;
        EXPECT_EQ(ZkChIsCustomPoint(h, 1, point, &flag), ZC_OK);
        return flag != 0;
    }
};

TEST_F(DataPointManagerTest, OkWithoutEditsKeepsTheChart) {
    // The points are the manager's, so Customise gets c.point + 1: point 2 of the manager is point
    // 3 at the exports.
    const struct {
        int32_t chartType, point;
        bool custom;
    } cases[] = {{1, 0, true}, {1, 1, false}, {1, -1, false}, {3, 2, true}, {14, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartType << "/" << c.point);
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        if (c.custom) Customise(c.point + 1, ZcChColor{10, 20, 30, 0});
        // Taken after the type and the colour are set, so a difference can only come from the
        // dialog.
        const auto before = Stored();
        M manager(nullptr, h, 0, c.point, 0);
        Steps steps;
        EXPECT_EQ(Run(manager, VisitTabsThenOk(steps, 3)), IDOK);
        EXPECT_EQ(zc::testing::StoredDifference(Stored(), before), "same");
    }
}

// Tabs: Options, Fill, Markers; the first page is chosen by the point and its series type.
TEST_F(DataPointManagerTest, FirstPageAndTabsFollowThePointAndTheSeriesType) {
    // In `tabs` each digit is one tab, 1 when enabled. A chart of type 14 has series type 24, for
    // which ZcSeriesTypeHasMarkers is false, hence "110".
    const struct {
        int32_t chartType, point;
        bool custom;
        UINT shown;
        const char* tabs;
    } cases[] = {
        {1, 0, true, 165, "111"}, {1, 1, false, 182, "100"}, {3, -1, false, 167, "001"},
        {3, 2, true, 167, "101"}, {14, 0, true, 165, "110"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartType << "/" << c.point);
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        if (c.custom) Customise(c.point + 1, ZcChColor{10, 20, 30, 0});
        UINT shown = 0;
        std::string tabs;
        Steps steps;
        // The step captures locals by reference, so they must live until the dialog is closed.
        // Cancel ends the dialog without editing it.
        steps.Then([&](HWND page) {
            shown = pl::testing::DialogTemplateId(page);
            tabs = EnabledTabs(page, 3);
            pl::testing::ClickControl(page, IDCANCEL);
        });
        // The entry function runs the dialog itself, so the steps are installed by hand before the
        // call.
        steps.Install();
        EXPECT_EQ(UiChDataPointTabDlgMgr(nullptr, h, 0, c.point, 0), 0);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(tabs, c.tabs);
    }
}

TEST_F(DataPointManagerTest, UsingTheSeriesDefaultsDropsThePointsOwnSettings) {
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    Customise(2, ZcChColor{10, 20, 30, 0});
    ASSERT_TRUE(Custom(2));
    Steps steps;
    steps
        .Then([](HWND page) {
            // A customised point opens on the Fill page, so the Options tab must come to the front
            // before its button can be clicked.
            pl::testing::PressTab(page, CTabDlgMgr::kFirstTabId, pl::testing::Press::Mouse);
        })
        .Then([](HWND page) {
            pl::testing::ClickControl(page, ZcChDataPointOptionsTabDlg::kIdUseDefaults);
            pl::testing::ClickControl(page, IDOK);
        });
    // Point 1 here is point 2 at the exports, the one customised above.
    M manager(nullptr, h, 0, 1, 0);
    EXPECT_EQ(Run(manager, steps), IDOK);
    EXPECT_FALSE(Custom(2));
}

// Point 0 of series 0 is point 1 of series 1 at the exports; point -1 is the series default, point 0.
TEST_F(DataPointManagerTest, PointsMapToTheExportsOneBased) {
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    const ZcChColor green{0, 255, 0, 0};
    Customise(1, ZcChColor{10, 20, 30, 0});
    // Point 2 gets settings of its own so that a later change to the series default cannot show
    // through it.
    Customise(2, ZcChColor{10, 20, 30, 0});
    for (int32_t point : {0, -1}) {
        SCOPED_TRACE(point);
        M manager(nullptr, h, 0, point, 0);
        ASSERT_EQ(manager.Load(), ZC_OK);
        auto page = Put<ZcChFillTabDlg>(manager, M::kFillTab, ZcChFillTabDlg::kTemplateId);
        ASSERT_TRUE(page);
        ZcChBrush brush{1, green, ZcChColor{0, 0, 0, 0}, 0};
        page->SetBrush(brush);
        Take(manager, M::kFillTab, ZcChFillTabDlg::kTemplateId, page.get());
        (void)manager.Store();
        // Manager point 0 is read back as export point 1, and -1 as export point 0.
        EXPECT_EQ(FillOf(point + 1).green, 255);
        EXPECT_EQ(FillOf(2).green, 20);  // a point of its own, not edited
    }
}

}  // namespace
