/*
 * Drives the Format Chart dialog through its entry function with scripted clicks and then reads
 * the chart through the exports. The tests cover OK without edits, the section and second Y axis
 * checks, and the reset, which must keep the chart type. Each scripted step works on the open
 * dialog, so checks on the chart itself follow after it has closed.
 */
#include <gtest/gtest.h>

#include "formatting/managers/chart_tab_dlg_mgr_p.h"
#include "formatting/managers/dialog_entries_p.h"
#include "formatting/managers/testing/chart_dialog_testing_p.h"
#include "formatting/pages/text/chart_options_tab_dlg.h"

namespace {

using Options = ZcChChartOptionsTabDlg;

class FormatChartTest : public zc::testing::ChartDialogTest {
  protected:
    int32_t TitleVisible() {
        int32_t visible = 0, type = 0;
        float rect[4];
        EXPECT_EQ(ZcChGetTitleLocation(h, &visible, &type, rect), ZC_OK);
        return visible;
    }
    // Returns the raw word rather than a yes or no, so a test can tell 1 from other non-zero
    // values.
    int32_t SecondYHidden() {
        int32_t hidden = 0, kind = 0, base = 0, basis = 0;
        EXPECT_EQ(ZcChGetAxisType(h, 2, 0, &hidden, &kind, &base, &basis), ZC_OK);
        return hidden;
    }
};

TEST_F(FormatChartTest, OkWithoutEditsKeepsEverySetting) {
    // Every section shown: a hidden one's rectangle is the layout's, not a setting.
    ASSERT_EQ(ZcChSetTitle(h, "Sales"), ZC_OK);
    ASSERT_EQ(ZcChSetFootnote(h, "Source: the ledger"), ZC_OK);
    float rect[4] = {};
    // The flag is -1, the chart's form of true; a page's 1 written back unconverted would show up
    // as a change.
    ASSERT_EQ(ZcChSetLegendLocation(h, -1, 3, rect), ZC_OK);
    ASSERT_EQ(ZcChSetDataSeriesInRows(h, -1), ZC_OK);
    ZcChBackdrop backdrop{};
    ASSERT_EQ(ZcChGetChartBackdrop(h, &backdrop), ZC_OK);
    // Width 2 is in points here. It becomes 40 twips in the manager and must return as 2.
    backdrop.frame.style = 1;
    backdrop.frame.width = 2;
    ASSERT_EQ(ZcChSetChartBackdrop(h, &backdrop), ZC_OK);
    EXPECT_EQ(zc::testing::ExpectOkKeepsEverySetting(h, [&] { return UiChartTabDlgMgr(nullptr, h, 0); }), 2);
}

TEST_F(FormatChartTest, OptionsWriteTheSectionsAndTheSecondYAxis) {
    // The clicks below toggle the checks, so both settings have to start off for one click to turn
    // them on.
    ASSERT_EQ(TitleVisible(), 0);
    ASSERT_NE(SecondYHidden(), 0);
    pl::testing::Steps steps;
    steps.Then([](HWND d) {
        pl::testing::ClickControl(d, Options::kIdTitle);
        pl::testing::ClickControl(d, Options::kIdSecondY);
        pl::testing::ClickControl(d, IDOK);
    });
    zc::testing::RunScripted(steps, [&] { (void)UiChartTabDlgMgr(nullptr, h, Options::kTemplateId); });
    EXPECT_NE(TitleVisible(), 0);
    EXPECT_EQ(SecondYHidden(), 0);
    // Cleared again: the axis type word 1.
    steps.Then([](HWND d) {
        pl::testing::ClickControl(d, Options::kIdSecondY);
        pl::testing::ClickControl(d, IDOK);
    });
    zc::testing::RunScripted(steps, [&] { (void)UiChartTabDlgMgr(nullptr, h, Options::kTemplateId); });
    // The word read was 0 and no longer matches the cleared check, so Store writes 1.
    EXPECT_EQ(SecondYHidden(), 1);
}

// Reset brings every default back but the chart type, and the page shows the reloaded flags at once.
TEST_F(FormatChartTest, ResetKeepsTheChartType) {
    // The type is set before the dialog opens, because the manager restores the one its
    // constructor read.
    ASSERT_EQ(ZcChSetChartType(h, 13), ZC_OK);
    float rect[4] = {0, 0, 1, 1};
    ASSERT_EQ(ZcChSetTitleLocation(h, -1, 0, rect), ZC_OK);
    ASSERT_EQ(ZcChSetLegendLocation(h, -1, 3, rect), ZC_OK);
    // -1 is neither checked nor unchecked, so a step that never ran fails the comparison below.
    int shownTitle = -1, shownLegend = -1;
    pl::testing::Steps steps;
    // The checks are read in a second step, once the Reset click has been handled, and before OK
    // closes the dialog.
    steps.Then([](HWND d) { pl::testing::ClickControl(d, Options::kIdReset); }).Then([&](HWND d) {
        shownTitle = pl::testing::ControlCheck(d, Options::kIdTitle);
        shownLegend = pl::testing::ControlCheck(d, Options::kIdLegend);
        pl::testing::ClickControl(d, IDOK);
    });
    zc::testing::RunScripted(steps, [&] { (void)UiChartTabDlgMgr(nullptr, h, Options::kTemplateId); });
    int32_t type = -1;
    ASSERT_EQ(ZcChGetChartType(h, &type), ZC_OK);
    EXPECT_EQ(type, 13);
    // Read after OK, so this also shows that the closing store did not bring the old title flag
    // back.
    EXPECT_EQ(TitleVisible(), 0);
    EXPECT_EQ(shownTitle, BST_UNCHECKED);
    EXPECT_EQ(shownLegend, BST_UNCHECKED);
}

}  // namespace
