/*
 * Checks the two views of one data grid: in the first each grid column is a series, in the second
 * each grid row is. The fixture fills a grid whose cell values encode their own row and column, so
 * a swapped index shows up as a different number. Both views are built on the same grid pointer,
 * and writes through a view are read back from the grid itself and from the change notices it
 * sends. The last test builds a view with no grid at all.
 */
#include "model/data/chart_data_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/data_grid.h"
#include "framework/objects/integer.h"
#include "framework/objects/string.h"
#include "zcchart/zc_status.h"

namespace {

std::string Text(const ZcValue* v) {
    if (!v) return "<none>";
    ZcString s;
    EXPECT_EQ(v->ToString(s), ZC_OK);
    return s.CStr();
}

// 5 rows by 4 columns: cell (r, c) holds 10 r + c; labels "C1".."C4", "R1".."R5".
class DataSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = new ZcDataGrid;
        ASSERT_EQ(grid->SetDimensions(1, 1, 5, 4), ZC_OK);
        for (int32_t r = 0; r < 5; ++r)
            for (int32_t c = 0; c < 4; ++c) {
                auto* v = new ZcInteger(10 * r + c);
                ASSERT_EQ(grid->SetData(r, c, v), ZC_OK);
                // The grid holds a reference of its own by now, since the tests read the cells
                // long after this release.
                v->Release();
            }
    }
    void TearDown() override { grid->Release(); }
    ZcDataGrid* grid = nullptr;
};

// A null value reads as -1, a number that no cell of the fixture holds (they run from 0 to 43).
double Number(const ZcValue* v) {
    double d = -1;
    if (v) static_cast<void>(v->GetNumber(d));
    return d;
}

TEST_F(DataSourceTest, OrientationsSwapSeriesAndPoints) {
    ZcChartDataSource columns(grid);
    ZcChartDataSourceSeriesInRows rows(grid);
    EXPECT_EQ(columns.GetSeriesCount(), 4);
    EXPECT_EQ(columns.GetPointCount(), 5);
    EXPECT_EQ(rows.GetSeriesCount(), 5);
    EXPECT_EQ(rows.GetPointCount(), 4);
    // Point 3 of series 1: row 3 column 1 in columns, row 1 column 3 in rows.
    EXPECT_EQ(Number(columns.ValueAt(3, 1)), 31);
    EXPECT_EQ(Number(rows.ValueAt(3, 1)), 13);
    ZcValue* got = nullptr;
    EXPECT_EQ(rows.GetValue(3, 1, &got), ZC_OK);
    EXPECT_EQ(Number(got), 13);
    EXPECT_EQ(columns.CheckPoint(4, 0), ZC_OK);
    // Index 4 is the fifth point: the column view has 5 points and takes it, the row view has 4
    // and refuses it.
    EXPECT_EQ(rows.CheckPoint(4, 0), ZC_E_RANGE);
    EXPECT_EQ(rows.GetValue(4, 0, &got), ZC_E_RANGE);
    EXPECT_EQ(rows.ValueAt(4, 0), nullptr);
}

TEST_F(DataSourceTest, LabelsFollowTheOrientation) {
    ZcChartDataSource columns(grid);
    ZcChartDataSourceSeriesInRows rows(grid);
    // Axis 1 names series and axis 0 points in both views; other axes follow the orientation.
    EXPECT_EQ(Text(columns.GetLabel(1, 2, 0)), "C3");
    EXPECT_EQ(Text(rows.GetLabel(1, 2, 0)), "R3");
    EXPECT_EQ(Text(columns.GetLabel(0, 2, 0)), "R3");
    EXPECT_EQ(Text(rows.GetLabel(0, 2, 0)), "C3");
    EXPECT_EQ(Text(columns.GetLabel(3, 2, 0)), "R3");
    EXPECT_EQ(Text(rows.GetLabel(3, 2, 0)), "R3");
    EXPECT_EQ(Text(columns.GetSeriesLabel(0, 0)), "C1");
    EXPECT_EQ(Text(rows.GetSeriesLabel(0, 0)), "R1");
    EXPECT_EQ(Text(rows.GetPointLabel(3, 0)), "C4");
    ZcString name;
    EXPECT_EQ(rows.GetSeriesName(4, name, 0), ZC_OK);
    EXPECT_STREQ(name.CStr(), "R5");
    EXPECT_EQ(columns.GetPointName(5, name, 0), ZC_E_RANGE);
    // A second level of row labels counts for the series of the row view and for the points of the
    // column view; the row view's points are named by columns and stay at 1.
    ASSERT_EQ(grid->SetRowLabelCount(2), ZC_OK);
    EXPECT_EQ(rows.GetSeriesLabelLevels(), 2);
    EXPECT_EQ(rows.GetPointLabelLevels(), 1);
    EXPECT_EQ(columns.GetPointLabelLevels(), 2);
}

TEST_F(DataSourceTest, WritesReachTheGridAndItsDependents) {
    struct Counter : ZcObject {
        void Update(ZcObject*, int32_t code, ZcNoticeData) override { codes.push_back(code); }
        std::vector<int32_t> codes;
    } counter;
    // The counter lives on the stack, so it has to be detached before the test ends and the grid
    // is released.
    EXPECT_EQ(counter.Attach(grid), ZC_OK);
    ZcChartDataSourceSeriesInRows rows(grid);
    auto* v = new ZcInteger(7);
    EXPECT_EQ(rows.SetValue(3, 1, v), ZC_OK);
    auto* label = new ZcString("S");
    EXPECT_EQ(rows.SetSeriesLabel(1, 0, label), ZC_OK);
    // Point 9 is beyond the 4 points of the row view; the refused write sends no notice, which is
    // why three codes are expected below and not four.
    EXPECT_EQ(rows.SetPointLabel(9, 0, label), ZC_E_RANGE);
    // A null label clears the default "C3" and still sends a notice.
    EXPECT_EQ(rows.SetPointLabel(2, 0, nullptr), ZC_OK);
    v->Release();
    label->Release();
    // Point 3 of series 1 in the row view is grid row 1, column 3.
    EXPECT_EQ(Number(grid->DataAt(1, 3)), 7);
    EXPECT_EQ(Text(grid->GetRowLabel(1, 0)), "S");
    EXPECT_EQ(grid->GetColumnLabel(2, 0), nullptr);
    EXPECT_EQ(counter.codes,
              (std::vector<int32_t>{ZcGridChangeData, ZcGridChangeRowLabel, ZcGridChangeColumnLabel}));
    counter.Detach(grid);
}

TEST(DataSource, WithoutAGridAnswersEmpty) {
    ZcChartDataSourceSeriesInRows empty;
    ZcString name("x");
    ZcValue* got = nullptr;
    EXPECT_EQ(empty.GetSeriesCount(), 0);
    EXPECT_EQ(empty.GetPointCount(), 0);
    EXPECT_EQ(empty.GetSeriesLabelLevels(), 0);
    EXPECT_EQ(empty.GetLabel(0, 0, 0), nullptr);
    // The span without a grid is 1, not 0 like the counts.
    EXPECT_EQ(empty.GetLabelSpan(1, 0, 0, nullptr), 1);
    EXPECT_EQ(empty.GetSeriesName(0, name, 0), ZC_E_RANGE);
    // The name held "x" before the call: a refused index also empties the output text.
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(empty.GetValue(0, 0, &got), ZC_E_RANGE);
    EXPECT_EQ(empty.SetValue(0, 0, nullptr), ZC_E_RANGE);
    EXPECT_EQ(empty.CheckPoint(0, 0), ZC_E_RANGE);
}

}  // namespace
