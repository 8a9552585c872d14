/*
 * Runs the grid exports against a live chart and checks status codes, output values and what stays
 * untouched on failure. Calls go in through the handle h, while the chart object behind it is used
 * to take the grid away and to look at the series that follow from a change. Most expectations
 * build on a new chart's 5 rows, 4 columns and one label level each way. Steps within a test share
 * that chart and depend on the ones before them, so their order matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "api/instances/testing/chart_fixture.h"
#include "framework/data/data_grid.h"
#include "framework/objects/array.h"
#include "framework/objects/string.h"
#include "model/chart/chart.h"
#include "model/chart/testing/host_window.h"
#include "model/series/series.h"
#include "zcchart/zcchart.h"

namespace {

// The fixture supplies both h and chart, and they stand for the same chart: a grid removed through
// one is missing through the other.
class GridExportTest : public charttest::ChartFixture {
  protected:
    // Starting from -1 makes a failed read stand out, since no grid has that many rows.
    int32_t Rows() {
        int32_t n = -1;
        EXPECT_EQ(ZcChGetRowCount(h, &n), ZC_OK);
        return n;
    }
    // An empty cell comes back as -1, so tests that use this helper must not store -1 as data.
    double Data(int32_t row, int32_t column) {
        double v = -1;
        int32_t isNull = 0;
        EXPECT_EQ(ZcChGetData(h, row, column, &v, &isNull), ZC_OK);
        return isNull ? -1 : v;
    }
};

TEST_F(GridExportTest, ANewChartHasTheDefaultGridAndCountsNeedAGrid) {
    int32_t counts[4] = {};
    EXPECT_EQ(ZcChGetRowCount(h, &counts[0]), ZC_OK);
    EXPECT_EQ(ZcChGetColumnCount(h, &counts[1]), ZC_OK);
    EXPECT_EQ(ZcChGetRowLabelCount(h, &counts[2]), ZC_OK);
    EXPECT_EQ(ZcChGetColumnLabelCount(h, &counts[3]), ZC_OK);
    // The order is rows, columns, row label levels, column label levels.
    EXPECT_EQ(std::vector<int32_t>(counts, counts + 4), (std::vector<int32_t>{5, 4, 1, 1}));
    int32_t untouched = 33;
    // One past the fixture's handle stands for a handle without a chart.
    EXPECT_EQ(ZcChGetColumnCount(h + 1, &untouched), ZC_E_NOCHART);
    // From here on the chart has no grid, so the remaining checks cover that state only.
    chart->SetDataGrid(nullptr);
    EXPECT_EQ(ZcChGetColumnCount(h, &untouched), ZC_E_NODATAGRID);
    EXPECT_EQ(untouched, 33);
    double v = 9;
    EXPECT_EQ(ZcChGetData(h, 1, 1, &v, nullptr), ZC_E_NODATAGRID);
    EXPECT_EQ(v, 0.0);
    char text[8] = "keep";
    EXPECT_EQ(ZcChGetRowLabel(h, 1, 1, text, 8), ZC_E_NODATAGRID);
    // The row label export leaves the buffer alone without a grid, while the column one below
    // empties it. Both behaviours are pinned here.
    EXPECT_STREQ(text, "keep");
    EXPECT_EQ(ZcChGetColumnLabel(h, 1, 1, text, 8), ZC_E_NODATAGRID);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(ZcChSetDataSeriesInRows(h, 1), ZC_OK);  // needs no grid
}

TEST_F(GridExportTest, DataValuesAndEmptyCells) {
    EXPECT_EQ(ZcChSetData(h, 1, 1, 3.5, 0), ZC_OK);
    double v = 0;
    // 7 is neither of the two flag values, 0 and -1, so it shows whether the export wrote the flag
    // at all.
    int32_t isNull = 7;
    EXPECT_EQ(ZcChGetData(h, 1, 1, &v, &isNull), ZC_OK);
    EXPECT_EQ(v, 3.5);
    EXPECT_EQ(isNull, 0);
    // The value 3.5 is passed along on purpose: the flag wins, and the cell reads back as empty.
    EXPECT_EQ(ZcChSetData(h, 1, 1, 3.5, 1), ZC_OK);
    EXPECT_EQ(ZcChGetData(h, 1, 1, &v, &isNull), ZC_OK);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(isNull, -1);
    v = 9;
    isNull = 7;
    // Row 6 is one past the 5 rows. The value is reset to 0.0 while the flag keeps its 7.
    EXPECT_EQ(ZcChGetData(h, 6, 1, &v, &isNull), ZC_E_RANGE);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(isNull, 7);
    // Values are stored as the host gives them, non-finite ones too.
    EXPECT_EQ(ZcChSetData(h, 2, 2, std::numeric_limits<double>::infinity(), 0), ZC_OK);
    EXPECT_EQ(ZcChGetData(h, 2, 2, &v, &isNull), ZC_OK);
    EXPECT_EQ(v, std::numeric_limits<double>::infinity());
    EXPECT_EQ(isNull, 0);
    EXPECT_EQ(ZcChSetData(h, 0, 1, 1.0, 0), ZC_E_RANGE);
    // The smallest int must be refused like 0 and not wrap round to a large positive row.
    EXPECT_EQ(ZcChSetData(h, INT32_MIN, 1, 1.0, 0), ZC_E_RANGE);
}

// One chart goes through the whole table, so each entry starts from the rows the previous one
// left: 5, then 7 after the first insert, then 5 again after the delete. Adding or moving an entry
// changes what the later ones mean.
TEST_F(GridExportTest, BoundsOfTheShapingExports) {
    const struct {
        const char* what;
        int32_t (*call)(ZcChHandle);
        int32_t status;
        int32_t rowsAfter;
    } table[] = {
        {"insert at rows + 1", [](ZcChHandle c) { return ZcChInsertRows(c, 6, 2); }, ZC_OK, 7},
        {"insert at rows + 2", [](ZcChHandle c) { return ZcChInsertRows(c, 9, 1); }, ZC_E_RANGE, 7},
        {"insert none", [](ZcChHandle c) { return ZcChInsertRows(c, 1, 0); }, ZC_E_RANGE, 7},
        {"insert before 0", [](ZcChHandle c) { return ZcChInsertRows(c, 0, 1); }, ZC_E_RANGE, 7},
        {"delete the last two", [](ZcChHandle c) { return ZcChDeleteRows(c, 6, 2); }, ZC_OK, 5},
        {"delete past the end", [](ZcChHandle c) { return ZcChDeleteRows(c, 5, 2); }, ZC_E_RANGE, 5},
        {"negative count", [](ZcChHandle c) { return ZcChSetRowCount(c, -1); }, ZC_E_RANGE, 5},
        {"fill columns (0, 1)", [](ZcChHandle c) { return ZcChRandomFillColumns(c, 0, 1); }, ZC_OK, 5},
        {"fill columns (1, 4)", [](ZcChHandle c) { return ZcChRandomFillColumns(c, 1, 4); }, ZC_E_RANGE, 5},
        {"fill rows (4, 1)", [](ZcChHandle c) { return ZcChRandomFillRows(c, 4, 1); }, ZC_OK, 5},
        {"fill rows (-1, 1)", [](ZcChHandle c) { return ZcChRandomFillRows(c, -1, 1); }, ZC_E_RANGE, 5},
        {"label level at levels + 1", [](ZcChHandle c) { return ZcChInsertRowLabels(c, 2, 1); }, ZC_OK, 5},
        {"label level at levels + 2", [](ZcChHandle c) { return ZcChInsertColumnLabels(c, 3, 1); },
         ZC_E_RANGE, 5},
        {"delete label level 2", [](ZcChHandle c) { return ZcChDeleteRowLabels(c, 2, 1); }, ZC_OK, 5},
        {"delete label level 2 again", [](ZcChHandle c) { return ZcChDeleteRowLabels(c, 2, 1); }, ZC_E_RANGE,
         5},
        {"size of a new chart", [](ZcChHandle c) { return ZcChSetSize(c, 1, 1, 5, 4); }, ZC_OK, 5},
    };
    // The row count is checked after refused calls too, which shows that they changed nothing.
    for (const auto& t : table) {
        EXPECT_EQ(t.call(h), t.status) << t.what;
        EXPECT_EQ(Rows(), t.rowsAfter) << t.what;
    }
    EXPECT_EQ(ZcChDeleteRows(h + 1, 1, 1), ZC_E_NOCHART);
    int32_t levels = 0;
    EXPECT_EQ(ZcChGetRowLabelCount(h, &levels), ZC_OK);
    // The level added in the table was deleted again, and the closing ZcChSetSize asks for one
    // level as well.
    EXPECT_EQ(levels, 1);
}

TEST_F(GridExportTest, SeriesFollowColumnsAndOrientation) {
    ASSERT_EQ(ZcChSetColumnCount(h, 6), ZC_OK);
    // With series in columns, each column is one series: 4 become 6, then 7 after the insert and 3
    // after deleting four.
    EXPECT_EQ(chart->Series().GetSize(), 6);
    ASSERT_EQ(ZcChInsertColumns(h, 1, 1), ZC_OK);
    EXPECT_EQ(chart->Series().GetSize(), 7);
    ASSERT_EQ(ZcChDeleteColumns(h, 1, 4), ZC_OK);
    EXPECT_EQ(chart->Series().GetSize(), 3);
    ASSERT_EQ(ZcChSetDataSeriesInRows(h, 1), ZC_OK);
    int32_t inRows = 0;
    EXPECT_EQ(ZcChGetDataSeriesInRows(h, &inRows), ZC_OK);
    EXPECT_EQ(inRows, 1);
    // The 5 rows were never touched, so turning the orientation gives 5 series.
    EXPECT_EQ(chart->Series().GetSize(), 5);
}

TEST_F(GridExportTest, MovesStayInsideTheData) {
    ASSERT_EQ(ZcChSetData(h, 1, 1, 11, 0), ZC_OK);
    ASSERT_EQ(ZcChSetData(h, 2, 1, 21, 0), ZC_OK);
    // Two rows and one column go from (1, 1) to (4, 3), ending exactly on the last row.
    EXPECT_EQ(ZcChMoveData(h, 1, 1, 4, 3, 2, 1), ZC_OK);
    EXPECT_EQ(Data(4, 3), 11);
    EXPECT_EQ(Data(5, 3), 21);
    // A move empties its source, which the helper reports as -1.
    EXPECT_EQ(Data(1, 1), -1);
    // Into the label row above the data, out of the grid, or an empty block.
    EXPECT_EQ(ZcChMoveData(h, 4, 3, 0, 3, 1, 1), ZC_E_RANGE);
    // Rows 5 and 6 would be needed, but the data ends at 5.
    EXPECT_EQ(ZcChMoveData(h, 4, 3, 5, 3, 2, 1), ZC_E_RANGE);
    EXPECT_EQ(ZcChMoveData(h, 4, 3, 1, 1, 0, 1), ZC_E_RANGE);
    // Extreme positions and sizes must be refused without overflow, which the 64-bit sums in the
    // range check allow.
    EXPECT_EQ(ZcChMoveData(h, INT32_MIN, 1, INT32_MAX, 1, INT32_MAX, 1), ZC_E_RANGE);
    char text[8] = {};
    EXPECT_EQ(ZcChGetColumnLabel(h, 3, 1, text, 8), ZC_OK);
    // The label directly above the moved block is still the default one, so the refused move into
    // row 0 did not overwrite it.
    EXPECT_STREQ(text, "C3");
}

TEST_F(GridExportTest, LabelsInBuffers) {
    EXPECT_EQ(ZcChSetColumnLabel(h, 2, 1, "Costs"), ZC_OK);
    char text[16] = "x";
    EXPECT_EQ(ZcChGetColumnLabel(h, 2, 1, text, 16), ZC_OK);
    EXPECT_STREQ(text, "Costs");
    // Column 2 feeds the series at index 1, and its legend text follows the column label.
    EXPECT_STREQ(chart->GetSeries(1)->LegendText().GetText()->CStr(), "Costs");
    // A size of 3 leaves room for two characters and the terminator.
    EXPECT_EQ(ZcChGetColumnLabel(h, 2, 1, text, 3), ZC_E_TRUNCATED);
    EXPECT_STREQ(text, "Co");
    // With size 0 not even the terminator fits, which is a range error and not a truncation.
    EXPECT_EQ(ZcChGetColumnLabel(h, 2, 1, text, 0), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetColumnLabel(h, 2, 1, ""), ZC_OK);
    EXPECT_EQ(ZcChGetColumnLabel(h, 2, 1, text, 16), ZC_OK);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(ZcChGetRowLabel(h, 9, 1, text, 16), ZC_OK);  // outside the grid: no label
    // Writing outside the grid is an error, although reading there just gives an empty text.
    EXPECT_EQ(ZcChSetRowLabel(h, 9, 1, "R"), ZC_E_RANGE);
    EXPECT_EQ(ZcChSetRowLabel(h, 2, 1, nullptr), ZC_OK);

    ASSERT_EQ(ZcChSetRowLabelCount(h, 2), ZC_OK);
    ASSERT_EQ(ZcChSetRowLabel(h, 1, 2, "Q1"), ZC_OK);
    EXPECT_EQ(ZcChGetCompositeRowLabel(h, 1, text, 16), ZC_OK);
    // The outer level 2 comes first, followed by a space and the level 1 label.
    EXPECT_STREQ(text, "Q1 R1");
    // Row 7 does not exist. Unlike the plain row label, the composite one reports this and also
    // clears the old text.
    EXPECT_EQ(ZcChGetCompositeRowLabel(h, 7, text, 16), ZC_E_RANGE);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(ZcChInitializeLabels(h), ZC_OK);
    EXPECT_EQ(ZcChGetCompositeColumnLabel(h, 2, text, 16), ZC_OK);
    // The label of column 2 was cleared above, so "C2" shows that the defaults were written again.
    EXPECT_STREQ(text, "C2");
}

}  // namespace
