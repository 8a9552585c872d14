// The label pages and the select dialogs as they are drawn, against pictures a person has looked at.
#include <gtest/gtest.h>

#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/labels/data_point_label_options_tab_dlg.h"
#include "formatting/pages/labels/data_point_label_text_tab_dlg.h"
#include "formatting/pages/labels/data_point_options_tab_dlg.h"
#include "formatting/pages/labels/select_data_point_dlg.h"
#include "formatting/pages/labels/select_series_dlg.h"
#include "formatting/pages/labels/series_label_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"

namespace {

using zc::testing::kPictureTolerance;
using zc::testing::PageDiffersFromGolden;
using zc::testing::PageHost;

// Lends the tests the chart handle h, and clears the dialog script that SelectDialogs installs.
class LabelPicturesTest : public charttest::ChartFixture {
  protected:
    void TearDown() override {
        // An empty script replaces the test's own before the chart goes away, so that steps left
        // over from a failed test do not run in a later test's dialogs.
        pl::testing::SetDialogScript({});
        ChartFixture::TearDown();
    }
};

TEST_F(LabelPicturesTest, Pages) {
    // A row pairs a template with a function that makes its page in a fixed state. The picture
    // depends on the values set here, so changing one calls for a new golden picture.
    const struct {
        int templateId;
        PageHost::MakePage make;
        const char* golden;
    } pages[] = {
        {175,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChSeriesLabelTabDlg(m);
             // Location 7 checks the second location button and line style 1 the second line
             // button, so the picture shows a label that is placed.
             p->location = 7;
             p->lineStyle = 1;
             return p;
         },
         "series_label_page.png"},
        {182, [](CTabDlgMgr* m) { return new ZcChDataPointOptionsTabDlg(m, 0); },
         "data_point_options_page.png"},
        {166,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChDataPointLabelOptionsTabDlg(m, 0);
             p->SetSeriesType(1);
             p->location = 1;
             p->lineStyle = 2;
             return p;
         },
         "data_point_label_options_page.png"},
        {189,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChDataPointLabelTextTabDlg(m, 189);
             p->pointIndex = 0;
             p->contents = ZcChDataPointLabelTextTabDlg::kValue | ZcChDataPointLabelTextTabDlg::kPercent;
             p->SetTextLayout(ZcChTextLayout{2, 2, 0, 0}, "");
             return p;
         },
         "data_point_label_text_page.png"},
    };
    for (const auto& p : pages) {
        // The rows share the same two checks, so the trace tells which picture failed.
        SCOPED_TRACE(p.golden);
        const int32_t differing = PageDiffersFromGolden(p.templateId, p.make, p.golden);
        // A negative count would pass the upper bound on its own, so it is refused separately.
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, kPictureTolerance);
    }
}

TEST_F(LabelPicturesTest, SelectDialogs) {
    // -1 remains when a picture step does not run, for instance because its dialog did not open,
    // and the lower bound below then fails.
    int32_t seriesDiffering = -1, pointDiffering = -1;
    pl::testing::Steps steps;
    // Steps are used up in the order they are added, so the series picture comes first, like its
    // dialog.
    zc::testing::ComparePicture(steps, "select_series_dialog.png", &seriesDiffering);
    zc::testing::ComparePicture(steps, "select_data_point_dialog.png", &pointDiffering);
    steps.Install();
    int32_t series = 1, point = 0;
    ZcChSelectSeriesDlg seriesDialog(h);
    (void)seriesDialog.Select(series);
    ZcChSelectDataPointDlg pointDialog(h);
    (void)pointDialog.Select(series, point);
    for (int32_t d : {seriesDiffering, pointDiffering}) {
        EXPECT_GE(d, 0);
        EXPECT_LE(d, kPictureTolerance);
    }
}

}  // namespace
