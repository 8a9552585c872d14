// The Backdrop and Location pages as they are drawn, against pictures a person has looked at.
#include <gtest/gtest.h>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/backdrop/plot_location_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"

namespace {

using zc::testing::kPictureTolerance;
using zc::testing::PageDiffersFromGolden;

// The chart fixture is needed for the location page, which takes a chart handle; the backdrop page
// here is given only a record.
class BackdropPicturesTest : public charttest::ChartFixture {
  protected:
    void TearDown() override {
        pl::testing::SetDialogScript({});
        ChartFixture::TearDown();
    }
};

// Frame, shadow and gradient are all switched on, so that the controls depending on them are drawn
// enabled.
TEST_F(BackdropPicturesTest, Pages) {
    ZcChBackdrop backdrop{};
    backdrop.shadow.style = 1;
    // The page shows one offset, the larger of the two, so equal values leave no doubt about what
    // is drawn: 60 twips, or 3pt.
    backdrop.shadow.offsetX = backdrop.shadow.offsetY = 60;
    backdrop.frame.style = 2;
    backdrop.frame.width = 40;
    backdrop.frame.color = ZcChColor{0, 0, 128, 0};
    // With fill style 2 the two colour pickers show the gradient's yellow and green.
    backdrop.fill.style = 2;
    backdrop.fill.gradient.style = 1;
    backdrop.fill.gradient.firstColor = ZcChColor{255, 255, 0, 0};
    backdrop.fill.gradient.secondColor = ZcChColor{0, 128, 0, 0};
    const struct {
        int templateId;
        zc::testing::PageHost::MakePage make;
        const char* golden;
    } pages[] = {
        {ZcChBackdropTabDlg::kTemplateId, [&](CTabDlgMgr* m) { return new ZcChBackdropTabDlg(m, &backdrop); },
         "backdrop_page.png"},
        {ZcChPlotLocationTabDlg::kTemplateId,
         [&](CTabDlgMgr* m) {
             return new ZcChPlotLocationTabDlg(m, h, ZcChRectF{0.5f, 0.25f, 3, 2}, 1);
         },
         "plot_location_page.png"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.golden);
        const int32_t differing = PageDiffersFromGolden(p.templateId, p.make, p.golden);
        // A negative count fails here, since the upper bound alone would let it pass.
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, kPictureTolerance);
    }
}

}  // namespace
