#include <gtest/gtest.h>

#include "formatting/managers/ch_series_tab_dlg_mgr_p.h"
#include "formatting/managers/part_dialog_entries_p.h"
#include "formatting/managers/testing/manager_run_testing_p.h"
#include "formatting/pages/series/line_tab_dlg.h"
#include "formatting/pages/series/series_options_tab_dlg.h"

namespace {

using pl::testing::Steps;
using M = ZcChSeriesTabDlgMgr;

class SeriesManagerTest : public zc::testing::ManagerTest {};

TEST_F(SeriesManagerTest, OkWithoutEditsKeepsTheChart) {
    // 2D bars, lines, XY, pies and the hi-lo combination.
    // A pen of 1.5 points comes back whole although the width picker shows whole
    // points.
    const struct {
        int32_t chartType;
        float penPoints;
    } cases[] = {{1, 2.0f}, {3, 2.0f}, {16, 2.0f}, {14, 2.0f}, {20, 2.0f}, {3, 1.5f}, {16, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartType << "/" << c.penPoints);
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        ZcChPen pen{1, 0, 0, ZcChColor{200, 0, 0, 0}, c.penPoints, 10.0f};
        ASSERT_EQ(ZcChSetSeriesPen(h, 1, &pen), ZC_OK);
        ZcChColor colour = pen.color;
        ASSERT_EQ(ZcChSetSeriesStatLinesAttributes(h, 1, &colour, 3.0f), ZC_OK);
        // OK leaves the hidden and excluded flags alone when the user did not
        // change them.
        const auto before = Stored();
        M manager(nullptr, h, 0, 0);
        Steps steps;
        EXPECT_EQ(Run(manager, VisitTabsThenOk(steps, 6)), IDOK);
        EXPECT_EQ(zc::testing::StoredDifference(Stored(), before), "same");
    }
}

// The dates series of a hi-lo chart, which its method leaves out, reads as
// excluded; OK on its dialog does not make that its own flag, so it is drawn
// once the chart shows bars.
TEST_F(SeriesManagerTest, OkKeepsASeriesItsMethodLeavesOutInOtherChartTypes) {
    ASSERT_EQ(ZcChSetChartType(h, 20), ZC_OK);
    ASSERT_EQ(ZcChSetSeriesType(h, 1, 26), ZC_OK);
    int32_t excluded = 0, hidden = 0, order = 0, stackOrder = 0;
    ASSERT_EQ(ZcChGetSeriesPosition(h, 1, &excluded, &hidden, &order, &stackOrder), ZC_OK);
    ASSERT_NE(excluded, 0);
    M manager(nullptr, h, 0, 0);
    Steps steps;
    EXPECT_EQ(Run(manager, VisitTabsThenOk(steps, 6)), IDOK);
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    ASSERT_EQ(ZcChGetSeriesPosition(h, 1, &excluded, &hidden, &order, &stackOrder), ZC_OK);
    EXPECT_EQ(excluded, 0);
    EXPECT_EQ(hidden, 0);

    // A flag the user changes is written.
    M bars(nullptr, h, 0, 0);
    ASSERT_EQ(bars.Load(), ZC_OK);
    auto page = Put<ZcChSeriesOptionsTabDlg>(bars, M::kOptionsTab, ZcChSeriesOptionsTabDlg::kTemplateId);
    ASSERT_TRUE(page);
    page->hidden = 1;
    Take(bars, M::kOptionsTab, ZcChSeriesOptionsTabDlg::kTemplateId, page.get());
    (void)bars.Store();
    ASSERT_EQ(ZcChGetSeriesPosition(h, 1, &excluded, &hidden, &order, &stackOrder), ZC_OK);
    EXPECT_NE(hidden, 0);
    EXPECT_EQ(excluded, 0);
}

TEST_F(SeriesManagerTest, OkWithoutEditsKeepsAnXyChart) {
    ASSERT_EQ(ZcChSetChartType(h, 16), ZC_OK);
    const auto before = Stored();
    M manager(nullptr, h, 0, 0);
    Steps steps;
    EXPECT_EQ(Run(manager, VisitTabsThenOk(steps, 6)), IDOK);
    EXPECT_EQ(zc::testing::StoredDifference(Stored(), before), "same");
}

// Tabs: Options, Fill, Line, Markers, Statistics, Guidelines.
TEST_F(SeriesManagerTest, TabsFollowTheSeriesType) {
    const struct {
        int32_t chartType, seriesType;
        int32_t askedPage;
        UINT shown;
        const char* tabs;
    } cases[] = {
        {1, 1, 0, 164, "110100"},     {3, 6, 165, 151, "101111"}, {16, 11, 0, 164, "101111"},
        {14, 24, 165, 165, "110000"}, {5, 8, 0, 164, "110101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chartType);
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        M probe(nullptr, h, 0, 0);
        ASSERT_EQ(probe.key().seriesType, c.seriesType);
        UINT shown = 0;
        std::string tabs;
        Steps steps;
        steps.Then([&](HWND page) {
            shown = pl::testing::DialogTemplateId(page);
            tabs = EnabledTabs(page, 6);
            pl::testing::ClickControl(page, IDCANCEL);
        });
        steps.Install();
        EXPECT_EQ(UiChSeriesTabDlgMgr(nullptr, h, 0, c.askedPage), 0);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(tabs, c.tabs);
    }
}

// Series 0 of the dialog is series 1 of the exports; its pen goes to the page
// in twips, and the line's colour becomes the fill's.
TEST_F(SeriesManagerTest, TheLinePageEditsSeriesOneInTwipsAndColoursTheFill) {
    ASSERT_EQ(ZcChSetChartType(h, 3), ZC_OK);
    ZcChPen pen{1, 0, 0, ZcChColor{0, 0, 200, 0}, 1.5f, 10.0f};
    ASSERT_EQ(ZcChSetSeriesPen(h, 1, &pen), ZC_OK);
    ZcChPen second{};
    ASSERT_EQ(ZcChGetSeriesPen(h, 2, &second), ZC_OK);
    M manager(nullptr, h, 0, 0);
    ASSERT_EQ(manager.Load(), ZC_OK);
    auto page = Put<ZcChLineTabDlg>(manager, M::kLineTab, ZcChLineTabDlg::kTemplateId);
    ASSERT_TRUE(page);
    ZcChPen shown{};
    page->GetPen(&shown);
    EXPECT_FLOAT_EQ(shown.width, 30.0f);
    shown.color = ZcChColor{255, 0, 0, 0};
    page->SetPen(shown);
    Take(manager, M::kLineTab, ZcChLineTabDlg::kTemplateId, page.get());
    (void)manager.Store();

    ZcChPen stored{}, other{};
    ASSERT_EQ(ZcChGetSeriesPen(h, 1, &stored), ZC_OK);
    EXPECT_FLOAT_EQ(stored.width, 1.5f);
    EXPECT_EQ(stored.color.red, 255);
    ZcChBrush fill{};
    ZcChPen edge{};
    ZcChMarker marker{};
    ASSERT_EQ(ZcChGetPointAttributes(h, 1, 0, &fill, &edge, &marker), ZC_OK);
    EXPECT_EQ(fill.fillColor.red, 255);
    EXPECT_EQ(fill.fillColor.blue, 0);
    ASSERT_EQ(ZcChGetSeriesPen(h, 2, &other), ZC_OK);
    EXPECT_EQ(other.color.red, second.color.red);
    EXPECT_EQ(other.color.blue, second.color.blue);
}

}  // namespace
