// The 3D, options and contouring pages as they are drawn, against pictures a person has looked at
// (written anew with ZC_UPDATE_GOLDEN set).
#include <gtest/gtest.h>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/plot/base_walls_tab_dlg.h"
#include "formatting/pages/plot/contouring_tab_dlg.h"
#include "formatting/pages/plot/elevation_tab_dlg.h"
#include "formatting/pages/plot/lighting3d_tab_dlg.h"
#include "formatting/pages/plot/plot_options_tab_dlg.h"
#include "formatting/pages/plot/testing/contour_levels_testing_p.h"
#include "formatting/pages/plot/testing/plot_page_host_testing_p.h"
#include "formatting/pages/plot/view3d_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/render/light3.h"

namespace {

using zc::testing::PageHost;

// Pattern bitmaps are made once for the suite. TearDown drops the dialog script and releases the
// chart's contouring first, while the base fixture still keeps the chart behind h.
class PlotPicturesTest : public charttest::ChartFixture {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void TearDown() override {
        pl::testing::SetDialogScript({});
        (void)ZcChReleaseChartContouring(h);
        ChartFixture::TearDown();
    }
    // Runs one page modally under a host that answers with the given chart type and 3D flag; a
    // scripted step compares the drawn page and leaves its result in `differing`. The -1 survives
    // when that step never runs, which the caller tells apart from a count of 0 or more.
    static int32_t Differing(int templateId, const PageHost::MakePage& make, int32_t chartType, int32_t is3d,
                             const std::string& golden) {
        zc::testing::PlotPageHost host(templateId, make, chartType, is3d);
        int32_t differing = -1;
        pl::testing::Steps steps;
        zc::testing::ComparePicture(steps, golden, &differing).Install();
        host.DoModal();
        // The script was given the address of the local `differing`, so it is cleared before the
        // function returns.
        pl::testing::SetDialogScript({});
        return differing;
    }
};

TEST_F(PlotPicturesTest, Pages) {
    ZcChBrush baseBrush{1, {192, 192, 192, 0}, {0, 0, 0, 0}, 0}, wallBrush{1, {255, 255, 224, 0}, {}, 0};
    ZcChPen basePen{1, 0, 0, {0, 0, 0, 0}, 1, 0}, wallPen{1, 0, 0, {0, 0, 128, 0}, 2, 0};
    ZcLight3 light(0.2f, 0.6f, -1);
    ASSERT_EQ(light.AddLight(ZcVector3D(3, -1, 2), 0.5f), 0);

    // An ASSERT inside a helper only leaves the helper, so this wrapper is what ends the test when
    // the levels cannot be made. It also sets chart type 24, the type the contouring row below
    // uses.
    ASSERT_NO_FATAL_FAILURE(zc::testing::MakeManualLevels(h, baseBrush, basePen, "Middle"));

    // One row for each page: its template, a factory the host calls with itself as manager, the
    // type and flag the host reports, and the picture. Some factories refer to the locals above,
    // so those must outlive the loop.
    const struct {
        int templateId;
        PageHost::MakePage make;
        int32_t chartType, is3d;
        const char* golden;
    } pages[] = {
        {ZcChBaseAndWallsTabDlg::kTemplateId,
         [&](CTabDlgMgr* m) {
             return new ZcChBaseAndWallsTabDlg(m, baseBrush, basePen, 200, wallBrush, wallPen, 100);
         },
         0, 1, "base_walls_page.png"},
        {ZcCh3DLightingTabDlg::kTemplateId, [&](CTabDlgMgr* m) { return new ZcCh3DLightingTabDlg(m, light); },
         0, 1, "lighting_page.png"},
        {ZcChElevationTabDlg::kTemplateId,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChElevationTabDlg(m);
             p->base = 1;
             p->surface = 3;
             p->wireframe = 1;
             p->smoothing = 4;
             p->wireframePen = ZcChPen{1, 0, 0, {0, 0, 255, 0}, 1, 0};
             p->surfaceBrush = ZcChBrush{1, {0, 160, 0, 0}, {}, 0};
             return p;
         },
         23, 1, "elevation_page.png"},
        {ZcCh3DViewTabDlg::kTemplateId,
         [](CTabDlgMgr* m) {
             auto* p = new ZcCh3DViewTabDlg(m);
             // A distance of 2 plot heights lies inside the page's 0.5 to 10 and shows as 200; the
             // proportions below show as 100 and 150. Chart type 0 is no round pie, so the
             // rotation, projection and proportion controls are drawn enabled.
             p->perspective[2] = 2;
             p->depthToHeight = 1;
             p->widthToHeight = 1.5f;
             p->rotation = 30;
             p->elevation = 20;
             return p;
         },
         0, 1, "view3d_page.png"},
        {ZcChPlotOptionsTabDlg::kTemplateId,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChPlotOptionsTabDlg(m);
             // The ratios are fractions, so 0.2 stands for 20 percent and 0.25 for 25, while the
             // starting angle is in degrees.
             p->thickness = 0.2f;
             p->topRadius = 1;
             p->largestBubble = 0.25f;
             p->sides = 36;
             p->startingAngle = 90;
             p->clockwise = -1;
             return p;
         },
         13, 1, "plot_options_page.png"},
        {ZcChContouringTabDlg::kTemplateId,
         [this](CTabDlgMgr* m) {
             auto* p = new ZcChContouringTabDlg(m, h);
             // The same mode that MakeManualLevels gave the chart, so the page opens on the manual
             // levels 10, 20 and 30.
             p->colorMode = ZcContourManual;
             return p;
         },
         24, 0, "contouring_page.png"},
    };
    for (const auto& p : pages) {
        const int32_t differing = Differing(p.templateId, p.make, p.chartType, p.is3d, p.golden);
        // EXPECT rather than ASSERT lets the remaining pages be compared after one fails, and the
        // picture's name tells which it was.
        EXPECT_GE(differing, 0) << p.golden;
        EXPECT_LE(differing, zc::testing::kPictureTolerance) << p.golden;
    }
}

}  // namespace
