/*
 * Runs the 3D view, elevation, base and walls, and 3D lighting pages in a test host and checks
 * what they show, enable, refuse and hand back. A test queues steps that act on the open page,
 * then RunPlotPage builds the page through a factory, with a chart type and a 3D flag, and may
 * pass it to a callback that copies its fields out. Steps and callbacks write to the test's
 * locals, which the expectations compare after the run.
 */
#include <gtest/gtest.h>

#include <string>

#include "formatting/pages/plot/base_walls_tab_dlg.h"
#include "formatting/pages/plot/elevation_tab_dlg.h"
#include "formatting/pages/plot/lighting3d_tab_dlg.h"
#include "formatting/pages/plot/testing/plot_page_host_testing_p.h"
#include "formatting/pages/plot/view3d_tab_dlg.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/render/light3.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_test_fixture.h"

namespace {

using pl::testing::Steps;
using zc::testing::Enabled;
using zc::testing::RunPlotPage;

// Steps hold references to a test's locals, so TearDown empties the dialog script to keep a
// leftover step from reaching the next test.
class Plot3DPagesTest : public usertest::UserTest {
  protected:
    // This runs once per suite, and LightingTest inherits it, so the bitmaps are made again for
    // that suite.
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void TearDown() override {
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
    // std::stof ignores what follows the number, such as a unit, but throws when the text does not
    // begin with a number, so an empty control fails the test.
    static float Number(HWND page, int id) { return std::stof(pl::testing::ControlText(page, id)); }
};

using View = ZcCh3DViewTabDlg;

// Ratios show as percentages, the viewing distance as the perspective z times 100 (a too near viewpoint
// as the nearest one), and come back as fractions.
TEST_F(Plot3DPagesTest, ViewShowsPercentagesAndTakesFractions) {
    // The zeros differ from the expected values, so a step that never ran shows up as a failure.
    float shownDistance = 0, shownDepth = 0, shownWidth = 0;
    Steps steps;
    steps.Then([&](HWND p) {
        shownDistance = Number(p, View::kIdViewingDistance);
        shownDepth = Number(p, View::kIdDepthToHeight);
        shownWidth = Number(p, View::kIdWidthToHeight);
        // Typing 200 gives a perspective z of 2.0 and 150 a depth ratio of 1.5; the width is left
        // alone to show that 250 percent returns as 2.5 unchanged.
        pl::testing::SetControlText(p, View::kIdViewingDistance, "200");
        pl::testing::SetControlText(p, View::kIdDepthToHeight, "150");
    });
    float distance = 0, depth = 0, width = 0;
    int32_t projection = -1;
    RunPlotPage(
        View::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* page = new View(m);
            page->projection = View::kOrthogonal;
            // A z of 0.3 would read 30, but the page shows 50, the value of the nearest viewpoint.
            page->perspective[2] = 0.3f;
            page->depthToHeight = 1.0f;
            page->widthToHeight = 2.5f;
            page->elevation = 20;
            return page;
        },
        1, 1, steps, IDOK,
        [&](CTabDlg* page) {
            auto* v = static_cast<View*>(page);
            distance = v->perspective[2];
            depth = v->depthToHeight;
            width = v->widthToHeight;
            projection = v->projection;
        });
    EXPECT_FLOAT_EQ(shownDistance, 50);
    EXPECT_FLOAT_EQ(shownDepth, 100);
    EXPECT_FLOAT_EQ(shownWidth, 250);
    EXPECT_FLOAT_EQ(distance, 2.0f);
    EXPECT_FLOAT_EQ(depth, 1.5f);
    EXPECT_FLOAT_EQ(width, 2.5f);
    EXPECT_EQ(projection, View::kOrthogonal);
}

// The rotation turns a quarter at most for the oblique projection and for horizontal bars and gantt
// charts, a full turn either way otherwise.
TEST_F(Plot3DPagesTest, ViewRotationRangeFollowsProjectionAndType) {
    // With limits of 90 and 360 degrees, 120 fails for the oblique projection and for type 10, 45
    // passes for type 22, -200 passes for type 0 in perspective, and 400 fails under the wider
    // limit too.
    const struct {
        int32_t projection, chartType;
        const char* rotation;
        bool accepted;
    } cases[] = {
        {View::kOblique, 0, "120", false},      {View::kPerspective, 0, "-200", true},
        {View::kPerspective, 10, "120", false}, {View::kPerspective, 22, "45", true},
        {View::kOrthogonal, 0, "400", false},
    };
    for (const auto& c : cases) {
        Steps steps;
        steps.Then([&](HWND p) { pl::testing::SetControlText(p, View::kIdRotation, c.rotation); });
        zc::testing::PressOk(steps, View::kTemplateId);
        // This stays false unless the callback receives the page, which is how a refused value is
        // told from an accepted one.
        bool taken = false;
        float rotation = 0;
        RunPlotPage(
            View::kTemplateId,
            [&](CTabDlgMgr* m) {
                auto* page = new View(m);
                page->projection = c.projection;
                // Distance and ratios stand at 200 and 100 percent, so that the rotation is what
                // decides the outcome.
                page->perspective[2] = 2;
                page->depthToHeight = page->widthToHeight = 1;
                return page;
            },
            c.chartType, 1, steps, IDCANCEL,
            [&](CTabDlg* page) {
                taken = true;
                rotation = static_cast<View*>(page)->rotation;
            });
        EXPECT_EQ(taken, c.accepted) << c.rotation << " for type " << c.chartType;
        if (c.accepted) {
            EXPECT_FLOAT_EQ(rotation, std::stof(c.rotation));
        }
    }
}

// Which controls each page enables, by chart type and 3D flag.
TEST_F(Plot3DPagesTest, EnablesByChartType) {
    using Elevation = ZcChElevationTabDlg;
    using Walls = ZcChBaseAndWallsTabDlg;
    // The walls pages write to these records by reference, so they are declared before the table
    // and outlive each run.
    ZcChBrush baseBrush{1, {}, {}, 1}, wallBrush{1, {}, {}, 1};
    ZcChPen basePen{1, 0, 0, {}, 1, 0}, wallPen{1, 0, 0, {}, 1, 0};
    // A row gives the page, its chart type and 3D flag, and the controls expected on and off. A
    // control in neither list is not checked, as with kIdBaseWidth in the last row.
    const struct {
        int templateId;
        zc::testing::PageHost::MakePage make;
        int32_t chartType, is3d;
        std::vector<int> enabled, disabled;
    } cases[] = {
        {View::kTemplateId,
         [](CTabDlgMgr* m) { return new View(m); },
         13,
         1,
         {View::kIdElevation, View::kIdViewingDistance},
         {View::kIdRotation, View::kIdProjection, View::kIdDepthToHeight, View::kIdWidthToHeight}},
        {View::kTemplateId,
         [](CTabDlgMgr* m) { return new View(m); },
         0,
         1,
         {View::kIdRotation, View::kIdProjection, View::kIdDepthToHeight, View::kIdWidthToHeight},
         {}},
        {Elevation::kTemplateId,
         [](CTabDlgMgr* m) { return new Elevation(m); },
         24,
         0,
         {Elevation::kIdContour, Elevation::kIdSeparateContourData, Elevation::kIdSmoothing},
         {Elevation::kIdBase, Elevation::kIdProjection, Elevation::kIdSurface, Elevation::kIdWireframe,
          Elevation::kIdSurfaceColor, Elevation::kIdWireframeColor, Elevation::kIdWireframeWidth}},
        {Elevation::kTemplateId,
         [](CTabDlgMgr* m) { return new Elevation(m); },
         23,
         1,
         {Elevation::kIdBase, Elevation::kIdProjection, Elevation::kIdSurface, Elevation::kIdWireframe,
          Elevation::kIdSurfaceColor, Elevation::kIdWireframeColor, Elevation::kIdWireframeWidth,
          Elevation::kIdSeparateContourData, Elevation::kIdSmoothing},
         {Elevation::kIdContour}},
        // On a 2D chart the base's masters are off, and with them its colours and pen width.
        {Walls::kTemplateId,
         [&](CTabDlgMgr* m) { return new Walls(m, baseBrush, basePen, 200, wallBrush, wallPen, 100); },
         1,
         0,
         {Walls::kIdWallPattern, Walls::kIdWallFillColor, Walls::kIdWallStyle, Walls::kIdWallColor},
         {Walls::kIdBaseHeight, Walls::kIdWallWidth, Walls::kIdBasePattern, Walls::kIdBaseStyle,
          Walls::kIdBaseFillColor, Walls::kIdBaseColor, Walls::kIdBaseWidth}},
        {Walls::kTemplateId,
         [&](CTabDlgMgr* m) { return new Walls(m, baseBrush, basePen, 200, wallBrush, wallPen, 100); },
         0,
         1,
         {Walls::kIdBaseHeight, Walls::kIdWallWidth, Walls::kIdBasePattern, Walls::kIdBaseStyle,
          Walls::kIdBaseFillColor, Walls::kIdBaseColor},
         {}},
    };
    for (const auto& c : cases) {
        // The step only gathers the wrong ids; the expectations come after the run and name the
        // first of them with its template and type.
        std::vector<int> wronglyOff, wronglyOn;
        Steps steps;
        steps.Then([&](HWND p) {
            for (int id : c.enabled)
                if (!Enabled(p, id)) wronglyOff.push_back(id);
            for (int id : c.disabled)
                if (Enabled(p, id)) wronglyOn.push_back(id);
        });
        RunPlotPage(c.templateId, c.make, c.chartType, c.is3d, steps);
        EXPECT_TRUE(wronglyOff.empty()) << "template " << c.templateId << " type " << c.chartType << ": "
                                        << (wronglyOff.empty() ? 0 : wronglyOff[0]) << " disabled";
        EXPECT_TRUE(wronglyOn.empty()) << "template " << c.templateId << " type " << c.chartType << ": "
                                       << (wronglyOn.empty() ? 0 : wronglyOn[0]) << " enabled";
    }
}

// Sizes show in points and are kept in twips; the outlines and fills go into the manager's records.
TEST_F(Plot3DPagesTest, BaseAndWallsWriteTheManagersRecords) {
    using Walls = ZcChBaseAndWallsTabDlg;
    ZcChBrush baseBrush{1, {}, {}, 1}, wallBrush{1, {}, {}, 1};
    ZcChPen basePen{1, 0, 0, {}, 1, 0}, wallPen{1, 0, 0, {}, 1, 0};
    std::string shownHeight;
    Steps steps;
    steps.Then([&](HWND p) {
        // A point is 20 twips: 200 shows as 10, and the 12 typed below comes back as 240.
        shownHeight = pl::testing::ControlText(p, Walls::kIdBaseHeight);
        pl::testing::SetControlText(p, Walls::kIdBaseHeight, "12");
        pl::testing::ChooseItem(p, Walls::kIdWallStyle, 0);  // no outline
    });
    float height = 0;
    RunPlotPage(
        Walls::kTemplateId,
        [&](CTabDlgMgr* m) { return new Walls(m, baseBrush, basePen, 200, wallBrush, wallPen, 100); }, 0, 1,
        steps, IDOK, [&](CTabDlg* page) { height = static_cast<Walls*>(page)->baseHeight; });
    EXPECT_EQ(std::stof(shownHeight), 10.0f) << shownHeight;
    EXPECT_FLOAT_EQ(height, 240);
    // Only the wall's style was set to 0, so the base pen still at 1 shows that the two records
    // are kept apart.
    EXPECT_EQ(wallPen.style, 0);
    EXPECT_EQ(basePen.style, 1);
}

// A wall higher than ten inches is refused.
TEST_F(Plot3DPagesTest, BaseAndWallsRefuseTooLargeSizes) {
    using Walls = ZcChBaseAndWallsTabDlg;
    ZcChBrush brush{1, {}, {}, 1};
    ZcChPen pen{1, 0, 0, {}, 1, 0};
    Steps steps;
    // Ten inches are 720 points, so 721 is the smallest whole number refused.
    steps.Then([](HWND p) { pl::testing::SetControlText(p, Walls::kIdWallWidth, "721"); });
    zc::testing::PressOk(steps, Walls::kTemplateId);
    bool taken = false;
    RunPlotPage(
        Walls::kTemplateId, [&](CTabDlgMgr* m) { return new Walls(m, brush, pen, 0, brush, pen, 0); }, 0, 1,
        steps, IDCANCEL, [&](CTabDlg*) { taken = true; });
    EXPECT_FALSE(taken);
}

// Holds the lighting model that the page edits by reference. SetUp takes out any lights the model
// starts with, so that counts and indices depend on the test's own lights; a failed removal ends
// SetUp instead of looping on.
class LightingTest : public Plot3DPagesTest {
  protected:
    void SetUp() override {
        Plot3DPagesTest::SetUp();
        while (model_.GetLightCount() > 0) ASSERT_EQ(model_.RemoveLightAt(model_.GetLightCount() - 1), 0);
    }
    // Ambient 0.25, edge 0.5 and edge on; the tests expect the two values to survive the rebuild.
    ZcLight3 model_{0.25f, 0.5f, -1};
};

// A light within a cosine of 0.999 of a source shows under it; a light in no source's direction is
// dropped when the page rebuilds the model, in source order.
TEST_F(LightingTest, LightsMatchTheNineSourcesAndTheListIsRebuilt) {
    using Page = ZcCh3DLightingTabDlg;
    // The closest source to this light is {0, 1, 2}, at a cosine of about 0.44, so it has no edit
    // to show under.
    ASSERT_EQ(model_.AddLight(ZcVector3D(1, 5, 0), 0.4f), 0);
    ASSERT_EQ(model_.AddLight(ZcVector3D(3, 0.05f, 2), 0.6f), 0);  // by "Left"
    ASSERT_EQ(model_.AddLight(ZcVector3D(0, 0, 1), 1.5f), 0);      // "Center", clamped
    // Its cosine is about 0.985 with {0, 1, 2} and 0.958 with {0, 0, 1}, both short of 0.999.
    ASSERT_EQ(model_.AddLight(ZcVector3D(0, 0.3f, 1), 0.7f), 0);   // near nothing
    float shownLeft = -1, shownCenter = -1, shownAmbient = -1;
    Steps steps;
    steps.Then([&](HWND p) {
        // These ids are entries 1, 0 and, further down, 8 of kLightIds, which belong to the
        // directions of the same index.
        shownLeft = Number(p, 2095);
        shownCenter = Number(p, 2096);
        shownAmbient = Number(p, Page::kIdAmbient);
        pl::testing::SetControlText(p, 2100, "30");  // "Lo&w Right"
    });
    RunPlotPage(
        Page::kTemplateId, [&](CTabDlgMgr* m) { return new Page(m, model_); }, 0, 1, steps, IDOK);
    EXPECT_FLOAT_EQ(shownLeft, 60);
    EXPECT_FLOAT_EQ(shownCenter, 100);
    EXPECT_FLOAT_EQ(shownAmbient, 25);
    // Four lights went in, two matched no source, and the typed 30 adds one at the last source,
    // which leaves three.
    ASSERT_EQ(model_.GetLightCount(), 3);
    const struct {
        // Centre comes first although it was added after left, because the rebuild follows
        // kDirections and not the old list.
        ZcVector3D direction;
        float intensity;
    } expected[] = {{{0, 0, 1}, 1.0f}, {{3, 0, 2}, 0.6f}, {{-3, 1, 2}, 0.3f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(model_.GetLight(i)->GetDirection().CosAngle(expected[i].direction), 0.9999f) << i;
        EXPECT_FLOAT_EQ(model_.GetLight(i)->GetIntensity(), expected[i].intensity) << i;
    }
    EXPECT_FLOAT_EQ(model_.GetAmbient(), 0.25f);
}

// Unticking the edge disables its value; the model keeps the value and marks its fixed copy off.
TEST_F(LightingTest, EdgeOffKeepsItsIntensity) {
    using Page = ZcCh3DLightingTabDlg;
    bool before = false, after = true;
    Steps steps;
    steps.Then([&](HWND p) {
        before = Enabled(p, Page::kIdEdge);
        pl::testing::ClickControl(p, Page::kIdEdgeOn);
    });
    steps.Then([&](HWND p) {
        after = Enabled(p, Page::kIdEdge);
        // The centre source already stood at 0, as the fixture left no lights; a save adds no
        // light for a zero, hence the count of 0 below.
        pl::testing::SetControlText(p, 2096, "0");
    });
    RunPlotPage(
        Page::kTemplateId, [&](CTabDlgMgr* m) { return new Page(m, model_); }, 0, 1, steps, IDOK);
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    EXPECT_EQ(model_.IsEdgeOn(), 0);
    EXPECT_FLOAT_EQ(model_.GetEdge(), 0.5f);
    EXPECT_EQ(model_.GetEdgeFixed(), -1);
    EXPECT_EQ(model_.GetLightCount(), 0);
}

}  // namespace
