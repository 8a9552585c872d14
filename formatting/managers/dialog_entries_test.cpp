/*
 * Checks that installed select dialogs are reached through the bridge and that cancelling leaves
 * the caller's numbers alone. Scripted steps stand in for the user. The built-in table and the
 * dialog script are shared between tests, so teardown restores both.
 */
#include <gtest/gtest.h>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/managers/dialog_entries_p.h"
#include "formatting/pages/labels/select_series_dlg.h"
#include "model/libraries/chart_ui_dll.h"
#include "model/libraries/chart_ui_testhooks.h"
#include "platform/user/dialog_steps_testing.h"

namespace {

class DialogEntriesTest : public charttest::ChartFixture {
  protected:
    void TearDown() override {
        // An empty script drops steps a failed test left behind, which could otherwise act on a
        // later dialog.
        pl::testing::SetDialogScript({});
        chartui::testing::RestoreStandIns();
        ChartFixture::TearDown();
    }
};

// A bridge filled after the installation runs the select dialogs themselves; the stand-ins come back.
TEST_F(DialogEntriesTest, TheBridgeRunsTheInstalledSelectDialogs) {
    // Installation comes before FillBuiltIns, since a bridge takes the entries that are in the
    // table when it is filled.
    ZcInstallDialogEntries();
    ChartUiDLL* bridge = ChartUiDLL::AcquireShared();
    ASSERT_NE(bridge, nullptr);
    bridge->FillBuiltIns();
    EXPECT_EQ(bridge->GetEntry(ChartUiDLL::kSelectSeries),
              reinterpret_cast<ChartUiDLL::Entry>(&UiDoCSelectSeriesDlg));
    UINT shown = 0;
    pl::testing::Steps steps;
    steps.Then([&](HWND d) {
        shown = pl::testing::DialogTemplateId(d);
        // Item 2 of the list must come back as series 2, with no shift between position and
        // number.
        pl::testing::ChooseItem(d, ZcChSelectSeriesDlg::kIdList, 2);
        pl::testing::ClickControl(d, IDOK);
    });
    steps.Install();
    int32_t series = 0;
    EXPECT_EQ(bridge->UiDoCSelectSeriesDlg(nullptr, h, &series), ZC_OK);
    EXPECT_EQ(shown, ZcChSelectSeriesDlg::kTemplateId);
    EXPECT_EQ(series, 2);
    // No step is scripted for this call, because the null address is refused before a dialog
    // opens.
    EXPECT_EQ(bridge->UiDoCSelectSeriesDlg(nullptr, h, nullptr), ZC_E_RANGE);
    bridge->Release();

    chartui::testing::RestoreStandIns();
    EXPECT_NE(ChartUiDLL::BuiltInEntries()[ChartUiDLL::kSelectSeries],
              reinterpret_cast<ChartUiDLL::Entry>(&UiDoCSelectSeriesDlg));
}

TEST_F(DialogEntriesTest, CancelledSelectionsAnswer2000AndKeepTheNumbers) {
    pl::testing::Steps steps;
    // One cancel for each of the four dialogs opened below.
    for (int i = 0; i < 4; ++i) steps.Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); });
    steps.Install();
    // Mostly non-zero starting values, so that a dialog clearing them on cancel would be noticed.
    int32_t axis = 1, level = 0, series = 1, point = 2;
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    EXPECT_EQ(UiDoCSelectAxisDlg(nullptr, h, &axis), ZC_E_CANCELLED);
    EXPECT_EQ(UiDoCSelectAxisLabelDlg(nullptr, h, &axis, &level), ZC_E_CANCELLED);
    EXPECT_EQ(UiDoCSelectSeriesDlg(nullptr, h, &series), ZC_E_CANCELLED);
    EXPECT_EQ(UiDoCSelectDataPointDlg(nullptr, h, &series, &point), ZC_E_CANCELLED);
    EXPECT_EQ(axis, 1);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(series, 1);
    EXPECT_EQ(point, 2);
}

}  // namespace
