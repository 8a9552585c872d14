/*
 * Drives one bridge entry from end to end: a selection on the chart opens the series dialog,
 * scripted steps work its pages, and the chart is then asked for the result.
 */
#include <gtest/gtest.h>

#include "formatting/managers/dialog_entries_p.h"
#include "formatting/managers/part_dialog_entries_p.h"
#include "formatting/managers/testing/manager_run_testing_p.h"
#include "formatting/pages/series/line_tab_dlg.h"
#include "formatting/pickers/color_picker.h"
#include "model/libraries/chart_ui_testhooks.h"

namespace {

class PartDialogEntriesTest : public zc::testing::ManagerTest {
  protected:
    void TearDown() override {
        chartui::testing::RestoreStandIns();
        ManagerTest::TearDown();
    }
};

// A selected series formatted from the chart: its selection reaches the bridge's entry, the dialog opens
// over the chart window, a colour chosen on the Line page and OK reach the chart.
TEST_F(PartDialogEntriesTest, AFormattedSeriesTakesTheColourChosenInItsDialog) {
    ZcInstallDialogEntries();
    ASSERT_EQ(ZcChSetChartType(h, 3), ZC_OK);
    ASSERT_EQ(ZcChSelectPart(h, 5, 2, 0, 0, 0), ZC_OK);
    UINT caption = 0;
    bool picked = false;
    pl::testing::Steps steps;
    // The steps are only queued here. They run while ZcChActivateSelection is inside the modal
    // dialog, so they must be installed before that call, and the locals they capture must outlive
    // it.
    steps
        .Then([](HWND page) {
            pl::testing::PressTab(page, CTabDlgMgr::kFirstTabId + 2, pl::testing::Press::Mouse);
        })
        .Then([&](HWND page) {
            caption = pl::testing::DialogTemplateId(page);
            // Another kind of control, or none, gives null here and leaves picked false, which
            // fails the test below without a crash.
            auto* picker = dynamic_cast<CColorPicker*>(
                CWnd::FromHandlePermanent(::GetDlgItem(page, ZcChShownPenTabDlg::kIdColor)));
            picked = picker != nullptr;
            if (picker) picker->SelectColor(ZcChColor{0, 160, 0, 0});
        })
        .Then([](HWND page) { pl::testing::ClickControl(page, IDOK); });
    steps.Install();
    EXPECT_EQ(ZcChActivateSelection(h), ZC_OK);
    EXPECT_EQ(caption, ZcChLineTabDlg::kTemplateId);
    EXPECT_TRUE(picked);
    ZcChPen pen{};
    ASSERT_EQ(ZcChGetSeriesPen(h, 2, &pen), ZC_OK);
    EXPECT_EQ(pen.color.red, 0);
    EXPECT_EQ(pen.color.green, 160);
    EXPECT_EQ(pen.color.blue, 0);
}

}  // namespace
