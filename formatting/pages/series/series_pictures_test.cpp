// The series pages as they are drawn, against pictures a person has looked at.
#include <gtest/gtest.h>

#include "formatting/pages/series/fill_tab_dlg.h"
#include "formatting/pages/series/guide_lines_tab_dlg.h"
#include "formatting/pages/series/line_tab_dlg.h"
#include "formatting/pages/series/markers_tab_dlg.h"
#include "formatting/pages/series/series_options_tab_dlg.h"
#include "formatting/pages/series/statistics_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

using zc::testing::PageHost;

class SeriesPicturesTest : public usertest::UserTest {
  protected:
    void TearDown() override {
        // Leaves no dialog steps behind for the next test.
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
};

// Colour and width are fixed so that the pages differ in pen style alone. The width of 20 twips is
// one point.
ZcChPen Pen(int32_t style) {
    ZcChPen pen{};
    pen.style = style;
    pen.color = ZcChColor{0, 0, 128, 0};
    pen.width = 20;
    return pen;
}

TEST_F(SeriesPicturesTest, Pages) {
    // The fill page's maker captures this by reference, so it is declared outside the table and
    // outlives the loop that calls the makers.
    ZcChPicture picture{};
    const struct {
        int templateId;
        PageHost::MakePage make;
        const char* golden;
    } pages[] = {
        {ZcChSeriesOptionsTabDlg::kTemplateId,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChSeriesOptionsTabDlg(m);
             p->SetTypes(1, 6);
             // With series type 6, a function above 0 makes the factor box usable too, so the
             // picture shows both smoothing controls enabled.
             p->SetSmoothing(2, 8);
             return p;
         },
         "series_options_page.png"},
        {ZcChFillTabDlg::kTemplateId,
         [&](CTabDlgMgr* m) {
             auto* p = new ZcChFillTabDlg(m);
             p->SetTypes(1, 1);
             ZcChBrush brush{1, ZcChColor{255, 0, 0, 0}, ZcChColor{0, 0, 0, 0}, 1};
             p->SetBrush(brush);
             p->SetEdgePen(Pen(1));
             p->SetPicture(&picture);
             return p;
         },
         "series_fill_page.png"},
        {ZcChMarkersTabDlg::kTemplateId,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChMarkersTabDlg(m, 0);
             p->SetMarker(ZcChMarker{1, 5, Pen(1), 100});
             // The member starts at 1, which would draw the style, size and pen controls disabled.
             p->automatic = 0;
             return p;
         },
         "series_markers_page.png"},
        {ZcChLineTabDlg::kTemplateId,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChLineTabDlg(m);
             p->SetPen(Pen(1));
             p->show = 1;
             return p;
         },
         "series_line_page.png"},
        {ZcChGuideLinesTabDlg::kTemplateId,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChGuideLinesTabDlg(m);
             // The show member is left at 0, so this page is drawn with its box unticked and its
             // style control disabled.
             p->SetPen(Pen(2));
             return p;
         },
         "series_guidelines_page.png"},
        {ZcChStatisticsTabDlg::kTemplateId,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChStatisticsTabDlg(m);
             // Bits 4 and 16 tick the third and fifth lines. Their styles, 2 and 1, are both
             // nonzero, so the shared width and colour are drawn enabled.
             p->flags = 4 | 16;
             p->pen = Pen(1);
             p->styles = {1, 1, 2, 3, 1};
             return p;
         },
         "series_statistics_page.png"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.golden);
        const int32_t differing = zc::testing::PageDiffersFromGolden(p.templateId, p.make, p.golden);
        // A negative result would also pass the tolerance check below, so it is ruled out
        // separately.
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, zc::testing::kPictureTolerance);
    }
}

}  // namespace
