/*
 * Checks the Format Series Label dialog on the fixture's chart: OK without edits changes nothing,
 * and a label placed nowhere passes its selection to the whole chart. The tests prepare series 1
 * through the exports and open the dialog on series 0, which is the same series.
 */
#include <gtest/gtest.h>

#include "formatting/managers/ch_series_label_tab_dlg_mgr_p.h"
#include "formatting/managers/part_dialog_entries_p.h"
#include "formatting/managers/testing/manager_run_testing_p.h"
#include "formatting/pages/labels/series_label_tab_dlg.h"

namespace {

using pl::testing::Steps;
using M = ZcChSeriesLabelTabDlgMgr;

class SeriesLabelManagerTest : public zc::testing::ManagerTest {
  protected:
    // Sets line style 1 and no offset along with the location, since the export takes the three
    // together.
    void Place(int32_t location) {
        float offset[2] = {0, 0};
        ASSERT_EQ(ZcChSetSeriesLabelAttributes(h, 1, location, 1, offset), ZC_OK);
    }
};

TEST_F(SeriesLabelManagerTest, OkWithoutEditsKeepsTheChart) {
    ASSERT_EQ(ZcChSetChartType(h, 3), ZC_OK);
    Place(8);
    ASSERT_EQ(ZcChSetSeriesLabel(h, 1, "Revenue, in thousands"), ZC_OK);
    // The label's font, backdrop and layout as records of its own, which the dialog's setters would make.
    ZcChFont font{};
    ZcChBackdrop backdrop{};
    ZcChTextLayout layout{};
    ASSERT_EQ(ZcChGetSeriesLabelFont(h, 1, &font), ZC_OK);
    zc::testing::InstalledFace(font);
    ASSERT_EQ(ZcChSetSeriesLabelFont(h, 1, &font), ZC_OK);
    ASSERT_EQ(ZcChGetSeriesLabelBackdrop(h, 1, &backdrop), ZC_OK);
    zc::testing::AsTheBackdropPageStoresIt(backdrop);
    ASSERT_EQ(ZcChSetSeriesLabelBackdrop(h, 1, &backdrop), ZC_OK);
    ASSERT_EQ(ZcChGetSeriesLabelTextLayout(h, 1, &layout), ZC_OK);
    ASSERT_EQ(ZcChSetSeriesLabelTextLayout(h, 1, &layout), ZC_OK);
    // The snapshot follows the setters above, so the records they create are already in it and do
    // not count as a change.
    const auto before = Stored();
    M manager(nullptr, h, 0, 0);
    Steps steps;
    EXPECT_EQ(Run(manager, VisitTabsThenOk(steps, 4, 2)), IDOK);
    EXPECT_EQ(zc::testing::StoredDifference(Stored(), before), "same");
}

// The label placed nowhere is gone, and with it its selection: the whole chart is selected instead.
TEST_F(SeriesLabelManagerTest, PlacedNowhereTheChartIsSelected) {
    ASSERT_EQ(ZcChSetChartType(h, 3), ZC_OK);
    Place(3);
    // Part 6 is the series label and 1 its series. With the label selected first, part 0 at the
    // end shows that the dialog moved the selection.
    ASSERT_EQ(ZcChSelectPart(h, 6, 1, 0, 0, 0), ZC_OK);
    Steps steps;
    steps.Then([](HWND page) {
        pl::testing::ClickControl(page, ZcChSeriesLabelTabDlg::kIdNone);
        pl::testing::ClickControl(page, IDOK);
    });
    steps.Install();
    EXPECT_EQ(UiChSeriesLabelTabDlgMgr(nullptr, h, 0, 0), 0);
    // Starting from -1 keeps an untouched variable from passing as part 0.
    int32_t part = -1, i1 = -1, i2 = -1, i3 = -1, i4 = -1;
    ASSERT_EQ(ZcChGetSelectedPart(h, &part, &i1, &i2, &i3, &i4), ZC_OK);
    EXPECT_EQ(part, 0);
}

}  // namespace
