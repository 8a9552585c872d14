/*
 * Drives the two select dialogs through scripted steps on a chart of three rows and six columns,
 * with series labelled S1 to S6. A test queues its steps and installs them before it calls Select,
 * since that call blocks until a step closes the dialog. The steps copy list lines and selections
 * into locals of the test, and the checks follow once Select has returned. Between them the tests
 * cover presets, cancelling, series of several columns, the refilled point list and series taken
 * from rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/labels/select_data_point_dlg.h"
#include "formatting/pages/labels/select_series_dlg.h"
#include "formatting/pages/page_list.h"
#include "platform/user/dialog_steps_testing.h"

namespace {

using pl::testing::Steps;

class SelectDialogsTest : public charttest::ChartFixture {
  protected:
    void SetUp() override {
        ChartFixture::SetUp();
        // Three rows give a series three points, and six columns give six series, as long as the
        // series are in columns. The expected lists below rest on these counts.
        ASSERT_EQ(ZcChSetRowCount(h, 3), ZC_OK);
        ASSERT_EQ(ZcChSetColumnCount(h, 6), ZC_OK);
        for (int s = 1; s <= 6; ++s)
            ASSERT_EQ(ZcChSetSeriesLabel(h, s, ("S" + std::to_string(s)).c_str()), ZC_OK);
    }
    void TearDown() override {
        // Drops steps that a failed test did not use, before the fixture takes the chart down.
        pl::testing::SetDialogScript({});
        ChartFixture::TearDown();
    }
    // Copies the texts out while the dialog is open, as its list box is gone by the time the
    // checks run.
    static std::vector<std::string> Lines(HWND dialog, int id) {
        const ZcPageList list(dialog, id);
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list.Text(i));
        return out;
    }
};

TEST_F(SelectDialogsTest, PresetSeriesIsChosenAndAnsweredZeroBased) {
    std::vector<std::string> lines;
    int shown = -1;
    Steps steps;
    steps.Then([&](HWND d) {
        lines = Lines(d, ZcChSelectSeriesDlg::kIdList);
        // Taken before ChooseItem changes the selection, so it holds the line the preset led to.
        shown = pl::testing::ChosenItem(d, ZcChSelectSeriesDlg::kIdList);
        pl::testing::ChooseItem(d, ZcChSelectSeriesDlg::kIdList, 4);
        pl::testing::ClickControl(d, IDOK);
    });
    steps.Install();
    ZcChSelectSeriesDlg dialog(h);
    int32_t series = 2;
    EXPECT_EQ(dialog.Select(series), ZC_OK);
    EXPECT_EQ(lines, (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5", "S6"}));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(series, 4);
}

// A four-column hi-lo series is one line, and the next series is numbered four higher.
TEST_F(SelectDialogsTest, MultiColumnSeriesAreListedOnce) {
    ASSERT_EQ(ZcChSetChartType(h, 20), ZC_OK);
    for (int s = 1; s <= 6; ++s) {
        // Series 2 gets the type that takes four columns, so columns 2 to 5 belong to it and S6 is
        // the next series of its own.
        ASSERT_EQ(ZcChSetSeriesType(h, s, s == 2 ? 19 : 1), ZC_OK);
        ASSERT_EQ(ZcChSetSeriesLabel(h, s, ("S" + std::to_string(s)).c_str()), ZC_OK);
    }
    int32_t type = 0;
    // Makes sure the chart took the type. Otherwise series 2 would fill one column and the
    // expected list would be wrong for another reason.
    ASSERT_EQ(ZcChGetSeriesTypeByChartType(h, 2, 20, &type), ZC_OK);
    ASSERT_EQ(type, 19);
    std::vector<std::string> lines;
    Steps steps;
    steps.Then([&](HWND d) {
        lines = Lines(d, ZcChSelectSeriesDlg::kIdList);
        pl::testing::ChooseItem(d, ZcChSelectSeriesDlg::kIdList, 2);
        pl::testing::ClickControl(d, IDOK);
    });
    steps.Install();
    ZcChSelectSeriesDlg dialog(h);
    int32_t series = -1;
    EXPECT_EQ(dialog.Select(series), ZC_OK);
    EXPECT_EQ(lines, (std::vector<std::string>{"S1", "S2", "S6"}));
    EXPECT_EQ(series, 5);
}

// Cancel leaves the caller's numbers as they were.
TEST_F(SelectDialogsTest, CancelLeavesTheChoiceAlone) {
    Steps steps;
    // The first step closes the series dialog and the second the point dialog, in the order the
    // test opens them.
    steps.Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); }).Then([](HWND d) {
        pl::testing::ClickControl(d, IDCANCEL);
    });
    steps.Install();
    int32_t series = 3, point = 1;
    ZcChSelectSeriesDlg seriesDialog(h);
    EXPECT_EQ(seriesDialog.Select(series), ZC_E_CANCELLED);
    ZcChSelectDataPointDlg pointDialog(h);
    EXPECT_EQ(pointDialog.Select(series, point), ZC_E_CANCELLED);
    EXPECT_EQ(series, 3);
    EXPECT_EQ(point, 1);
}

// The point list shows the chosen series' own point labels, also after another series is chosen;
// "Series Defaults" answers point -1.
TEST_F(SelectDialogsTest, PointListFollowsTheSeries) {
    // The API counts series and points from 1, so this label belongs to series 2 and point 1 as
    // the dialog counts them.
    ASSERT_EQ(ZcChSetPointLabel(h, 3, 2, "third's second"), ZC_OK);
    ASSERT_EQ(ZcChSetPointLabel(h, 5, 1, "fifth's first"), ZC_OK);
    std::vector<std::string> preset, other;
    int presetLine = -1;
    Steps steps;
    steps
        .Then([&](HWND d) {
            preset = Lines(d, ZcChSelectDataPointDlg::kIdPoints);
            presetLine = pl::testing::ChosenItem(d, ZcChSelectDataPointDlg::kIdPoints);
            // Moves to the fifth series. The refilled list is read in the next step, which runs in
            // the same dialog.
            pl::testing::ChooseItem(d, ZcChSelectDataPointDlg::kIdSeries, 4);
        })
        .Then([&](HWND d) {
            other = Lines(d, ZcChSelectDataPointDlg::kIdPoints);
            pl::testing::ChooseItem(d, ZcChSelectDataPointDlg::kIdPoints, 0);
            pl::testing::ClickControl(d, IDOK);
        });
    steps.Install();
    ZcChSelectDataPointDlg dialog(h);
    int32_t series = 2, point = 1;
    EXPECT_EQ(dialog.Select(series, point), ZC_OK);
    EXPECT_EQ(preset, (std::vector<std::string>{"Series Defaults", "", "third's second", ""}));
    EXPECT_EQ(presetLine, 2);
    EXPECT_EQ(other, (std::vector<std::string>{"Series Defaults", "fifth's first", "", ""}));
    EXPECT_EQ(series, 4);
    EXPECT_EQ(point, -1);
}

// With the series in rows the rows are the series and the columns their points.
TEST_F(SelectDialogsTest, SeriesInRowsAreListedAsTheChartCountsThem) {
    // Swaps the roles of the grid: three rows become three series, and six columns become the
    // points of each.
    ASSERT_EQ(ZcChSetDataSeriesInRows(h, -1), ZC_OK);
    std::vector<std::string> seriesLines;
    int points = 0;
    Steps steps;
    steps.Then([&](HWND d) {
        seriesLines = Lines(d, ZcChSelectDataPointDlg::kIdSeries);
        points = ZcPageList(d, ZcChSelectDataPointDlg::kIdPoints).Count();
        pl::testing::ChooseItem(d, ZcChSelectDataPointDlg::kIdSeries, 2);
        pl::testing::ClickControl(d, IDOK);
    });
    steps.Install();
    ZcChSelectDataPointDlg dialog(h);
    // With -1 for both, the dialog opens on its own starting values, the first series and the
    // defaults line.
    int32_t series = -1, point = -1;
    EXPECT_EQ(dialog.Select(series, point), ZC_OK);
    EXPECT_EQ(seriesLines.size(), 3u);
    EXPECT_EQ(points, 7);  // the defaults and six points
    EXPECT_EQ(series, 2);  // the third row is a series of its own
}

}  // namespace
