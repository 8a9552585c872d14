/*
 * Drives the link exports through a chart handle, with a test sheet in the role of the spreadsheet
 * library. One test leaves the sheet closed and checks argument order, empty answers and
 * truncation. The other opens the sheet before setting the link, fills its cells, and delivers
 * updates first as a window message and then through the export. Results are read from the chart's
 * data grid, and deleting the chart must bring the sheet's link count back to zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "model/link/testing/test_sheet.h"

namespace {

class LinkExportTest : public charttest::ChartFixture {
  protected:
    // The chart fixture is torn down first, while the sheet is still open for whatever link a
    // chart holds.
    void TearDown() override {
        ChartFixture::TearDown();
        sheet.Close();
    }
    zc::testing::TestSheet sheet;
};

TEST_F(LinkExportTest, ModesAndHandlesAreCheckedAndAChartWithoutALinkAnswersEmpty) {
    // Both the handle and the mode are wrong here; the range error shows that the mode is checked
    // first.
    EXPECT_EQ(ZcChSetSsLinkProperties(h + 1, "a", "b", 3), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetSsLinkProperties(h, "a", "b", -1), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetSsLinkProperties(h + 1, "a", "b", 1), ZC_E_NOCHART);
    EXPECT_EQ(ZcChUpdateSsLink(h, 0, nullptr), ZC_E_FACILITY);
    // The start values differ from the expected answers, so the checks prove that the call wrote
    // them.
    char first[8] = "x", second[8] = "y";
    int32_t mode = 5, linked = 5;
    EXPECT_EQ(ZcChGetSsLinkProperties(h, first, 8, second, 8, &mode, &linked), ZC_OK);
    EXPECT_STREQ(first, "");
    EXPECT_STREQ(second, "");
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(linked, 0);
    // Without the spreadsheet library the link keeps its settings but is not linked.
    EXPECT_EQ(ZcChSetSsLinkProperties(h, "Book1", "A1:C3", 1), ZC_E_FACILITY);
    // Three bytes hold "A1" and the terminator, so the second text is cut while the first text,
    // mode and state still arrive.
    EXPECT_EQ(ZcChGetSsLinkProperties(h, first, 8, second, 3, &mode, &linked), ZC_E_TRUNCATED);
    EXPECT_STREQ(first, "Book1");
    EXPECT_STREQ(second, "A1");
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(linked, 0);
    EXPECT_EQ(ZcChGetSsLinkProperties(h, first, 0, second, 8, &mode, &linked), ZC_E_RANGE);
}

TEST_F(LinkExportTest, TheUpdateMessageRefreshesTheChartsData) {
    ASSERT_TRUE(sheet.Open());
    EXPECT_EQ(ZcChSetSsLinkProperties(h, "Book1", "A1:C3", 2), ZC_OK);
    // 0x0400 is WM_USER; the link's message lies 100 above it.
    EXPECT_EQ(sheet.message(), 0x0400u + 100);
    char first[8], second[8];
    int32_t mode = 0, linked = 0;
    EXPECT_EQ(ZcChGetSsLinkProperties(h, first, 8, second, 8, &mode, &linked), ZC_OK);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(linked, -1);
    // Labels along the top row and the left column, numbers inside.
    sheet.Text(0, 1, "North");
    sheet.Text(0, 2, "South");
    sheet.Text(1, 0, "Q1");
    sheet.Text(2, 0, "Q2");
    // Cell (2, 1) gets 2 * 10 + 1 = 21. With the label row and column taken off it becomes grid
    // cell (1, 0).
    for (int32_t r = 1; r < 3; ++r)
        for (int32_t c = 1; c < 3; ++c) sheet.Number(r, c, r * 10 + c);
    const zc::testing::TestUpdate update(7, 3, 3);
    EXPECT_EQ(SendMessageA(chart->GetHwnd(), 0x0400 + 100, 0, reinterpret_cast<LPARAM>(&update.request)), 0);
    ZcDataGrid* grid = chart->GetDataGrid();
    ASSERT_EQ(grid->GetRowCount(), 2);
    ASSERT_EQ(grid->GetColumnCount(), 2);
    EXPECT_DOUBLE_EQ(static_cast<const ZcDouble*>(grid->DataAt(1, 0))->GetValue(), 21.0);
    // The chart follows its data: one series per column.
    EXPECT_EQ(chart->Series().GetSize(), 2);
    // The export hands the same update to the link; a wrong id changes nothing.
    sheet.Number(2, 1, 5.0);
    const zc::testing::TestUpdate wrong(8, 3, 3);
    // An update with another id is ignored yet still answers ZC_OK, so only the unchanged 21 shows
    // that it had no effect.
    EXPECT_EQ(ZcChUpdateSsLink(h, 0, const_cast<ZcChSsLink::UpdateRequest*>(&wrong.request)), ZC_OK);
    EXPECT_DOUBLE_EQ(static_cast<const ZcDouble*>(grid->DataAt(1, 0))->GetValue(), 21.0);
    EXPECT_EQ(ZcChUpdateSsLink(h, 1, const_cast<ZcChSsLink::UpdateRequest*>(&update.request)), ZC_OK);
    EXPECT_DOUBLE_EQ(static_cast<const ZcDouble*>(grid->DataAt(1, 0))->GetValue(), 5.0);
    // Removing the chart lets go of the library's link.
    EXPECT_EQ(sheet.links(), 1);
    EXPECT_EQ(ZcChDelete(h), ZC_OK);
    EXPECT_EQ(sheet.links(), 0);
}

}  // namespace
