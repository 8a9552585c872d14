/*
 * Checks the plot options page in a test host: the bar gap's range, the angle units and the
 * controls that are on for several chart types. MakePage supplies a page whose values pass the
 * range checks; queued steps then type, choose or read while it is open, and a callback copies out
 * the fields it took. The results are compared once the run has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formatting/pages/plot/plot_options_tab_dlg.h"
#include "formatting/pages/plot/testing/plot_page_host_testing_p.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_test_fixture.h"

namespace {

using Page = ZcChPlotOptionsTabDlg;
using pl::testing::Steps;
using zc::testing::Enabled;
using zc::testing::RunPlotPage;

// Values every check accepts.
Page* MakePage(CTabDlgMgr* m) {
    // The gap reads 50 percent, the bubble 25 within its range of 2 to 50, and the sides 36 within
    // 1 to 360. A bubble or side count of 0 would fail its check and hide what a test is after.
    auto* page = new Page(m);
    page->barGap = 0.5f;
    page->largestBubble = 0.25f;
    page->sides = 36;
    return page;
}

class PlotOptionsPageTest : public usertest::UserTest {
  protected:
    // Queued steps capture locals by reference and must not be left for the next test.
    void TearDown() override {
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
};

// A 2D bar chart lets bars overlap by half; a 3D one does not.
TEST_F(PlotOptionsPageTest, BarGapRangeFollowsTheThirdDimension) {
    // Typing -50 means a gap of -0.5, which is within the 2D minimum of -100 percent but below the
    // 3D minimum of 0.
    const struct {
        int32_t chartType, is3d;
        bool accepted;
    } cases[] = {{1, 0, true}, {0, 1, false}};
    for (const auto& c : cases) {
        Steps steps;
        steps.Then([](HWND p) { pl::testing::SetControlText(p, Page::kIdBarGap, "-50"); });
        zc::testing::PressOk(steps, Page::kTemplateId);
        bool taken = false;
        float gap = 0;
        RunPlotPage(Page::kTemplateId, MakePage, c.chartType, c.is3d, steps, IDCANCEL, [&](CTabDlg* p) {
            taken = true;
            gap = static_cast<Page*>(p)->barGap;
        });
        EXPECT_EQ(taken, c.accepted) << c.chartType;
        if (c.accepted) {
            EXPECT_FLOAT_EQ(gap, -0.5f);
        }
    }
}

// A unit chosen in the list reads the angle typed without a unit.
TEST_F(PlotOptionsPageTest, AngleTypedInTheChosenUnit) {
    Steps steps;
    steps.Then([](HWND p) {
        // Choosing the unit starts a saving transfer that stores it, so the 1 typed next is read
        // as one radian, about 57.2958 degrees.
        pl::testing::ChooseItem(p, Page::kIdAngleUnits, 1);  // "Radians"
        pl::testing::SetControlText(p, Page::kIdStartingAngle, "1");
    });
    float start = 0;
    int32_t unit = -1;
    RunPlotPage(Page::kTemplateId, MakePage, 17, 0, steps, IDOK, [&](CTabDlg* p) {
        start = static_cast<Page*>(p)->startingAngle;
        unit = static_cast<Page*>(p)->angleUnit;
    });
    EXPECT_EQ(unit, 1);
    EXPECT_NEAR(start, 57.2958f, 0.01f);
}

// What each chart type enables; choosing a weighting enables its basis at once.
TEST_F(PlotOptionsPageTest, EnablesByChartType) {
    // Each row is checked against this full list, so a control missing from the row's enabled list
    // must be off.
    const std::vector<int> all = {Page::kIdBarGap,     Page::kIdXGap,          Page::kIdZGap,
                                  Page::kIdClockwise,  Page::kIdStartingAngle, Page::kIdScaleAngle,
                                  Page::kIdAngleUnits, Page::kIdLabelPosition, Page::kIdSorting,
                                  Page::kIdWeighting,  Page::kIdArea,          Page::kIdDiameter,
                                  Page::kIdThickness,  Page::kIdTopRadius,     Page::kIdInterior,
                                  Page::kIdSides,      Page::kIdLargestBubble};
    const struct {
        int32_t chartType, is3d;
        std::vector<int> enabled;
    } cases[] = {
        {15,
         1,
         {Page::kIdClockwise, Page::kIdStartingAngle, Page::kIdAngleUnits, Page::kIdLabelPosition,
          Page::kIdSorting, Page::kIdWeighting, Page::kIdThickness, Page::kIdInterior, Page::kIdSides}},
        {13,
         1,
         {Page::kIdClockwise, Page::kIdStartingAngle, Page::kIdAngleUnits, Page::kIdLabelPosition,
          Page::kIdSorting, Page::kIdWeighting, Page::kIdThickness, Page::kIdTopRadius}},
        {17, 0, {Page::kIdClockwise, Page::kIdStartingAngle, Page::kIdScaleAngle, Page::kIdAngleUnits}},
        {19, 0, {Page::kIdArea, Page::kIdDiameter, Page::kIdLargestBubble}},
        {1, 0, {Page::kIdBarGap, Page::kIdXGap}},
        {0, 1, {Page::kIdXGap, Page::kIdZGap, Page::kIdAngleUnits}},
        {10, 1, {Page::kIdBarGap, Page::kIdXGap, Page::kIdAngleUnits}},
    };
    for (const auto& c : cases) {
        std::vector<int> wrong;
        Steps steps;
        steps.Then([&](HWND p) {
            for (int id : all) {
                const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
                if (Enabled(p, id) != expected) wrong.push_back(id);
            }
        });
        RunPlotPage(Page::kTemplateId, MakePage, c.chartType, c.is3d, steps);
        EXPECT_TRUE(wrong.empty()) << "type " << c.chartType << ": control "
                                   << (wrong.empty() ? 0 : wrong[0]);
    }

    // The start values are the opposite of what is expected, so a step that never ran fails the
    // test.
    bool before = true, after = false, diameter = false;
    Steps steps;
    steps.Then([&](HWND p) {
        before = Enabled(p, Page::kIdArea);
        pl::testing::ChooseItem(p, Page::kIdWeighting, 1);  // "Pie Total"
    });
    steps.Then([&](HWND p) {
        after = Enabled(p, Page::kIdArea);
        diameter = Enabled(p, Page::kIdDiameter);
    });
    RunPlotPage(Page::kTemplateId, MakePage, 14, 0, steps);
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    EXPECT_TRUE(diameter);
}

}  // namespace
