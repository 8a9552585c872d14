// Format Axis Label and Format Axis Title.
#include <gtest/gtest.h>

#include "formatting/managers/ch_axis_label_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_axis_title_tab_dlg_mgr_p.h"
#include "formatting/managers/testing/manager_run_testing_p.h"
#include "formatting/pages/text/text_tab_dlg.h"

namespace {

using pl::testing::Steps;

// Fixture for the label and title dialogs. Its helper writes back what the getters answer before a
// test takes its snapshot; otherwise the first OK could add records and the comparison would fail
// with nothing edited.
class AxisTextManagersTest : public zc::testing::ManagerTest {
  protected:
    // The labels and title of the axis take their fonts, backdrops and layouts as records of their own,
    // which the dialogs' setters would make; the stored form then holds what the getters answer.
    void OwnRecords(int32_t axis) {
        ZcChFont font{};
        ZcChBackdrop backdrop{};
        ZcChTextLayout layout{};
        int32_t automatic = 0, text3d = 0;
        ASSERT_EQ(ZcChGetAxisLabelFont(h, axis, 0, 1, &font), ZC_OK);
        // The font is adjusted between the read and the write, so the chart already holds the
        // adjusted face when the dialog reads it.
        zc::testing::InstalledFace(font);
        ASSERT_EQ(ZcChSetAxisLabelFont(h, axis, 0, 1, &font), ZC_OK);
        ASSERT_EQ(ZcChGetAxisLabelBackdrop(h, axis, 0, 1, &backdrop), ZC_OK);
        zc::testing::AsTheBackdropPageStoresIt(backdrop);
        ASSERT_EQ(ZcChSetAxisLabelBackdrop(h, axis, 0, 1, &backdrop), ZC_OK);
        ASSERT_EQ(ZcChGetAxisLabelTextLayout(h, axis, 0, 1, &automatic, &text3d, &layout), ZC_OK);
        ASSERT_EQ(ZcChSetAxisLabelTextLayout(h, axis, 0, 1, automatic, text3d, &layout), ZC_OK);
        ASSERT_EQ(ZcChGetAxisTitleFont(h, axis, 0, &font), ZC_OK);
        zc::testing::InstalledFace(font);
        ASSERT_EQ(ZcChSetAxisTitleFont(h, axis, 0, &font), ZC_OK);
        ASSERT_EQ(ZcChGetAxisTitleBackdrop(h, axis, 0, &backdrop), ZC_OK);
        zc::testing::AsTheBackdropPageStoresIt(backdrop);
        ASSERT_EQ(ZcChSetAxisTitleBackdrop(h, axis, 0, &backdrop), ZC_OK);
        ASSERT_EQ(ZcChGetAxisTitleTextLayout(h, axis, 0, &layout), ZC_OK);
        ASSERT_EQ(ZcChSetAxisTitleTextLayout(h, axis, 0, &layout), ZC_OK);
        // Room for 63 characters and the terminator; the title "Units sold" needs 11 bytes.
        char title[64] = {};
        ASSERT_EQ(ZcChGetAxisTitle(h, axis, 0, title, sizeof title), ZC_OK);
        ASSERT_EQ(ZcChSetAxisTitle(h, axis, 0, title), ZC_OK);
    }
};

TEST_F(AxisTextManagersTest, OkWithoutEditsKeepsTheChart) {
    ASSERT_EQ(ZcChSetAxisLabelFormatString(h, 1, 0, 1, "0.00"), ZC_OK);
    ASSERT_EQ(ZcChSetAxisTitle(h, 1, 0, "Units sold"), ZC_OK);
    // A hidden title would leave two of the three tabs disabled, so this one is made visible
    // before its tabs are visited.
    ASSERT_EQ(ZcChSetAxisTitleVisible(h, 1, 0, -1), ZC_OK);
    for (int32_t axis : {0, 1}) {
        SCOPED_TRACE(axis);
        // A failed ASSERT inside the helper ends only the helper; the failure is recorded and the
        // loop goes on.
        OwnRecords(axis);
        // Both dialogs are compared with this one snapshot, so the second comparison also covers
        // what the first dialog wrote.
        auto before = Stored();
        ZcChAxisLabelTabDlgMgr labels(nullptr, h, axis, 0, 0, 0);
        Steps steps;
        EXPECT_EQ(Run(labels, VisitTabsThenOk(steps, 4, 2)), IDOK);
        EXPECT_EQ(zc::testing::StoredDifference(Stored(), before), "same");
        ZcChAxisTitleTabDlgMgr title(nullptr, h, axis, 0);
        Steps titleSteps;
        EXPECT_EQ(Run(title, VisitTabsThenOk(titleSteps, 3, 2)), IDOK);
        EXPECT_EQ(zc::testing::StoredDifference(Stored(), before), "same");
    }
}

// A hidden title leaves only the Text tab usable until it is made visible.
TEST_F(AxisTextManagersTest, AHiddenTitleOffersOnlyItsText) {
    ASSERT_EQ(ZcChSetAxisTitleVisible(h, 0, 0, 0), ZC_OK);
    std::string hidden, shown;
    Steps steps;
    steps.Then([&](HWND page) {
        hidden = EnabledTabs(page, 3);
        // This click leaves the dialog open. The tabs are read before it, and the next step reads
        // them again once the page has reacted.
        pl::testing::ClickControl(page, ZcChAxisTitleTextTabDlg::kIdVisible);
    });
    steps.Then([&](HWND page) {
        shown = EnabledTabs(page, 3);
        pl::testing::ClickControl(page, IDOK);
    });
    ZcChAxisTitleTabDlgMgr title(nullptr, h, 0, 0);
    EXPECT_EQ(Run(title, steps), IDOK);
    // The digits follow the manager's table: Text, backdrop, font. Only the first is enabled while
    // the title is hidden.
    EXPECT_EQ(hidden, "100");
    EXPECT_EQ(shown, "111");
    int32_t visible = 0;
    ASSERT_EQ(ZcChGetAxisTitleVisible(h, 0, 0, &visible), ZC_OK);
    // The tick made on the page has to pass through the manager's flag and Store to reach the
    // chart.
    EXPECT_NE(visible, 0);
}

}  // namespace
#include <cstring>
