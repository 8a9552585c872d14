// The axis, series and data-point dialogs with each of their pages, as they are drawn, against pictures a
// person has looked at. The Font tabs are left out: the font dialog lists the machine's fonts.
#include <gtest/gtest.h>

#include "formatting/managers/ch_axis_label_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_axis_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_axis_title_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_data_point_label_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_data_point_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_series_label_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_series_tab_dlg_mgr_p.h"
#include "formatting/managers/testing/manager_run_testing_p.h"

namespace {

using zc::testing::ExpectPagesMatchGolden;

class PartManagersPicturesTest : public zc::testing::ManagerTest {};

// The managers are built directly and not through the bridge entries, because
// ExpectPagesMatchGolden needs the manager object itself.
TEST_F(PartManagersPicturesTest, AxisDialogs) {
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    // The title gets its text and is made visible before its dialog is built, so the title pages
    // have something to show. The -1 is the chart's form of a true flag.
    ASSERT_EQ(ZcChSetAxisTitle(h, 1, 0, "Units sold"), ZC_OK);
    ASSERT_EQ(ZcChSetAxisTitleVisible(h, 1, 0, -1), ZC_OK);
    ZcChAxisTabDlgMgr axis(nullptr, h, 1, 0);
    ExpectPagesMatchGolden(axis, {"axis_options.png", "axis_grid.png", "axis_scale.png", "axis_ticks.png"});
    ZcChAxisLabelTabDlgMgr labels(nullptr, h, 1, 0, 0, 0);
    ExpectPagesMatchGolden(labels,
                           {"axis_label_backdrop.png", "axis_label_text.png", "", "axis_label_format.png"});
    ZcChAxisTitleTabDlgMgr title(nullptr, h, 1, 0);
    ExpectPagesMatchGolden(title, {"axis_title_text.png", "axis_title_backdrop.png", ""});
}

TEST_F(PartManagersPicturesTest, SeriesDialogs) {
    // A line series offers every tab but Fill, which a bar series shows.
    ASSERT_EQ(ZcChSetChartType(h, 3), ZC_OK);
    // Managers count series from 0 and the chart's calls from 1, so series 0 here is the series 1
    // that is given a label below.
    ZcChSeriesTabDlgMgr lines(nullptr, h, 0, 0);
    ExpectPagesMatchGolden(lines, {"series_options.png", "", "series_line.png", "series_markers.png",
                                   "series_statistics.png", "series_guidelines.png"});
    float offset[2] = {0, 0};
    ASSERT_EQ(ZcChSetSeriesLabelAttributes(h, 1, 8, 1, offset), ZC_OK);
    ASSERT_EQ(ZcChSetSeriesLabel(h, 1, "Revenue"), ZC_OK);
    ZcChSeriesLabelTabDlgMgr label(nullptr, h, 0, 0);
    ExpectPagesMatchGolden(
        label, {"series_label_options.png", "series_label_text.png", "", "series_label_backdrop.png"});
    // The type changes only after the line pictures are compared, since the chart type decides
    // which tabs a series offers. Fill keeps the second place in both lists of names.
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    ZcChSeriesTabDlgMgr bars(nullptr, h, 0, 165);
    ExpectPagesMatchGolden(bars, {"", "series_fill.png"});
}

TEST_F(PartManagersPicturesTest, DataPointDialogs) {
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);
    ZcChBrush fill{};
    ZcChPen edge{};
    ZcChMarker marker{};
    // The setter takes fill, edge and marker together, so the three are read first and only the
    // fill colour is altered. Edge and marker then go back as they were.
    ASSERT_EQ(ZcChGetPointAttributes(h, 1, 2, &fill, &edge, &marker), ZC_OK);
    fill.fillColor = ZcChColor{0, 128, 0, 0};
    ASSERT_EQ(ZcChSetPointAttributes(h, 1, 2, &fill, &edge, &marker), ZC_OK);
    // Series 0, point 1 for the manager is series 1, point 2 in the calls above, so the dialog
    // opens on the point just coloured.
    ZcChDataPointTabDlgMgr point(nullptr, h, 0, 1, 0);
    ExpectPagesMatchGolden(point, {"point_options.png", "point_fill.png", "point_markers.png"});
    ASSERT_EQ(ZcChSetPointLabelAttributes(h, 1, 2, 1, 0, 3, 0), ZC_OK);
    ZcChDataPointLabelTabDlgMgr label(nullptr, h, 0, 1, 0);
    // The names follow the order of the tabs. The label dialog has separate value and percent
    // format pages, hence two pictures at the end.
    ExpectPagesMatchGolden(label,
                           {"point_label_options.png", "point_label_text.png", "", "point_label_backdrop.png",
                            "point_label_value_format.png", "point_label_percent_format.png"});
}

}  // namespace
