// Each dialog drawn with each of its pages against pictures a person has looked at (written anew with
// ZC_UPDATE_GOLDEN set).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatting/managers/dialog_entries_p.h"
#include "formatting/managers/testing/chart_dialog_testing_p.h"
#include "framework/app/intl.h"
#include "platform/fonts/font_testhooks.h"
#include "platform/user/window_picture_testing.h"

namespace {

// The pictures may differ by the odd pixel of text drawn on another machine.
constexpr int32_t kTolerance = 40;

class ManagerPicturesTest : public zc::testing::ChartDialogTest {
  protected:
    void SetUp() override {
        ChartDialogTest::SetUp();
        ZcIntl::Metric = 0;
        // The Font pages' face list shows the standard faces only, whatever else the machine has.
        pl::fonts::testing::ListOnlyFamilies({"Liberation Mono", "Liberation Sans", "Liberation Serif"});
    }
    void TearDown() override {
        pl::fonts::testing::ListOnlyFamilies({});
        ChartDialogTest::TearDown();
    }
    // Runs the dialog through every page it lets the user reach; `name`_`template`.png for each.
    void ExpectPagesMatch(const std::string& name, const std::function<void()>& entry, size_t pages) {
        std::vector<std::string> seen;
        pl::testing::Steps steps;
        zc::testing::VisitEveryTab(steps, [&](HWND d) {
            const std::string golden = name + "_" + std::to_string(pl::testing::DialogTemplateId(d)) + ".png";
            cairo_surface_t* drawn = pl::testing::ComposeFramed(d);
            const int32_t differing =
                pl::testing::DifferFromGolden(drawn, std::string(ZC_TESTDATA_DIR) + "/testdata/" + golden);
            cairo_surface_destroy(drawn);
            EXPECT_GE(differing, 0) << golden;
            EXPECT_LE(differing, kTolerance) << golden;
            EXPECT_EQ(zc::testing::FirstClippedControl(d), "") << golden;
            seen.push_back(golden);
        }).Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); });
        zc::testing::RunScripted(steps, entry);
        EXPECT_EQ(seen.size(), pages) << name;
    }
};

TEST_F(ManagerPicturesTest, FormatChart) {
    ExpectPagesMatch(
        "format_chart", [&] { (void)UiChartTabDlgMgr(nullptr, h, 0); }, 2);
}

// A 3D surface chart reaches all ten pages.
TEST_F(ManagerPicturesTest, FormatPlot) {
    ASSERT_EQ(ZcChSetChartType(h, 23), ZC_OK);
    ExpectPagesMatch(
        "format_plot", [&] { (void)UiChPlotTabDlgMgr(nullptr, h, 0); }, 10);
}

TEST_F(ManagerPicturesTest, FormatLegendTitleAndFootnote) {
    zc::testing::UseListedFaces(h);
    ASSERT_EQ(ZcChSetTitle(h, "Sales"), ZC_OK);
    float rect[4] = {};
    ASSERT_EQ(ZcChSetTitleLocation(h, -1, 0, rect), ZC_OK);
    ASSERT_EQ(ZcChSetLegendLocation(h, -1, 3, rect), ZC_OK);
    ASSERT_EQ(ZcChSetFootnote(h, "Source: the ledger"), ZC_OK);
    ASSERT_EQ(ZcChSetFootnoteLocation(h, -1, 1, rect), ZC_OK);
    ExpectPagesMatch(
        "format_legend", [&] { (void)UiChLegendTabDlgMgr(nullptr, h, 0); }, 3);
    ExpectPagesMatch(
        "format_title", [&] { (void)UiChTitleTabDlgMgr(nullptr, h, 0); }, 4);
    ExpectPagesMatch(
        "format_footnote", [&] { (void)UiChFootnoteTabDlgMgr(nullptr, h, 0); }, 4);
}

TEST_F(ManagerPicturesTest, Print) {
    ZcChPrintInformation record{};
    ASSERT_EQ(ZcChGetPrintInformation(h, &record), ZC_OK);
    int32_t result = 0, request = 0, copies = 0;
    ExpectPagesMatch(
        "print", [&] { (void)UiChPrintTabDlgMgr(nullptr, h, &record, 0, &result, &request, &copies); }, 3);
}

}  // namespace
