/*
 * Drives the contouring page in a running dialog and checks its list, buttons and the levels it
 * leaves in the chart. Each test queues steps that act as the user, and Run shows the page, plays
 * them and closes it. Steps copy what they see into locals, since the page's window can be read
 * only while the dialog runs; the expectations on those locals follow after Run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/page_list.h"
#include "formatting/pages/plot/contouring_tab_dlg.h"
#include "formatting/pages/plot/testing/contour_levels_testing_p.h"
#include "formatting/pages/plot/testing/plot_page_host_testing_p.h"
#include "graphics/drivers/gdi_resources.h"
#include "platform/user/dialog_testhooks.h"

namespace {

using Page = ZcChContouringTabDlg;
using pl::testing::Steps;
using zc::testing::Enabled;
using zc::testing::RunPlotPage;

// A contour chart whose working contouring holds three manual levels, 10, 20 and 30, without labels.
class ContouringPageTest : public charttest::ChartFixture {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void SetUp() override {
        ChartFixture::SetUp();
        // An ASSERT inside a helper leaves only the helper; this wrapper makes SetUp stop as well
        // when the levels could not be made.
        ASSERT_NO_FATAL_FAILURE(zc::testing::MakeManualLevels(h, brush_, pen_));
    }
    void TearDown() override {
        // The script is cleared and the contouring released while the chart handle is still there;
        // the base fixture takes its turn last.
        pl::testing::SetDialogScript({});
        (void)ZcChReleaseChartContouring(h);
        ChartFixture::TearDown();
    }
    // The end argument is the button that closes the page. Tests that check what the last save
    // stores pass IDOK.
    void Run(Steps& steps, int32_t colorMode, int end = IDCANCEL) {
        RunPlotPage(
            Page::kTemplateId,
            [&](CTabDlgMgr* m) {
                auto* page = new Page(m, h);
                // Set before the dialog opens, because the first fill of the list already words
                // its lines by the mode.
                page->colorMode = colorMode;
                return page;
            },
            24, 0, steps, end);
    }
    static std::vector<std::string> Lines(HWND p) {
        const ZcPageList list(p, Page::kIdList);
        std::vector<std::string> lines;
        for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Text(i));
        return lines;
    }
    // The cast is unchecked, so p must be the window of a page that Run made.
    static Page* PageOf(HWND p) { return static_cast<Page*>(CWnd::FromHandlePermanent(p)); }
    int32_t Count() const {
        // Starts at -1 so that a failed call cannot pass for a real count. EXPECT is used because
        // ASSERT needs a function that returns void.
        int32_t count = -1;
        EXPECT_EQ(ZcChGetContourAttributesCount(h, &count), ZC_OK);
        return count;
    }
    std::string Label(int32_t index) const {
        char text[256] = {};
        EXPECT_EQ(ZcChGetContourAttributes(h, index, nullptr, nullptr, nullptr, text, sizeof text), ZC_OK);
        return text;
    }

    ZcChBrush brush_{1, {200, 0, 0, 0}, {}, 0};
    ZcChPen pen_{1, 0, 0, {0, 0, 0, 0}, 1, 0};
};

// The highest level reads "Over" the one below it in the manual mode; a gradient runs "To" ... "From".
TEST_F(ContouringPageTest, ListTexts) {
    // Lines run from the highest index down. In manual mode index 3 borrows the 20 of index 2 for
    // "Over 20", and no level has index 0. A gradient does have index 0, which gives the fourth
    // line, "From".
    const struct {
        int32_t mode;
        std::vector<std::string> lines;
    } cases[] = {
        {ZcContourManual, {"Over 20", "20", "10"}},
        {ZcContourGradient, {"To", "20", "10", "From"}},
    };
    for (const auto& c : cases) {
        int32_t count = 0;
        // The levels are computed for the mode beforehand, since opening the page only reads them.
        ASSERT_EQ(ZcChComputeChartContouring(h, c.mode, 0, &count), ZC_OK);
        std::vector<std::string> lines;
        int selected = -1;
        Steps steps;
        steps.Then([&](HWND p) {
            lines = Lines(p);
            selected = ZcPageList(p, Page::kIdList).Selected();
        });
        Run(steps, c.mode);
        EXPECT_EQ(lines, c.lines) << c.mode;
        EXPECT_EQ(selected, 2) << c.mode;  // item 1
    }
}

// New adds the edited level and makes it current; Delete removes the current one. At the first end of a
// gradient (index 0) Delete does nothing rather than empty the list.
TEST_F(ContouringPageTest, NewAndDelete) {
    int32_t afterNew = 0, afterDelete = 0, currentAfterNew = 0;
    size_t linesAfterNew = 0, linesAfterDelete = 0;
    Steps steps;
    steps.Then([](HWND p) {
        pl::testing::SetControlText(p, Page::kIdValue, "15");
        pl::testing::ClickControl(p, Page::kIdNew);
    });
    steps.Then([&](HWND p) {
        afterNew = Count();
        currentAfterNew = PageOf(p)->currentIndex();
        linesAfterNew = Lines(p).size();
        pl::testing::ClickControl(p, Page::kIdDelete);
    });
    steps.Then([&](HWND p) {
        afterDelete = Count();
        linesAfterDelete = Lines(p).size();
    });
    Run(steps, ZcContourManual);
    EXPECT_EQ(afterNew, 4);
    EXPECT_EQ(linesAfterNew, 4u);
    // Only a lower bound, as the chart reports the index of the new level. At 0 the Delete click
    // that follows would do nothing.
    EXPECT_GE(currentAfterNew, 1);
    EXPECT_EQ(afterDelete, 3);
    EXPECT_EQ(linesAfterDelete, 3u);

    int32_t count = 0;
    ASSERT_EQ(ZcChComputeChartContouring(h, ZcContourGradient, 0, &count), ZC_OK);
    int32_t current = -1;
    Steps gradient;
    gradient.Then([](HWND p) { pl::testing::ChooseItem(p, Page::kIdList, 3); });  // "From"
    gradient.Then([&](HWND p) {
        current = PageOf(p)->currentIndex();
        pl::testing::ClickControl(p, Page::kIdDelete);
    });
    Run(gradient, ZcContourGradient);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(Count(), 3);
}

// Turning automatic values on in the manual mode switches to a gradient, whose end levels alone take
// colours.
TEST_F(ContouringPageTest, AutomaticValuesMakeAGradient) {
    int32_t mode = -1;
    // Each flag starts as the opposite of what is expected, so a step that never ran fails the
    // test.
    bool middleColor = true, valueEdit = true, newButton = true, endColor = false, endLine = false;
    Steps steps;
    steps.Then([](HWND p) { pl::testing::ClickControl(p, Page::kIdAutomatic); });
    steps.Then([&](HWND p) {
        mode = PageOf(p)->colorMode;
        middleColor = Enabled(p, Page::kIdBandColor);
        valueEdit = Enabled(p, Page::kIdValue);
        newButton = Enabled(p, Page::kIdNew);
        pl::testing::ChooseItem(p, Page::kIdList, 0);
    });
    steps.Then([&](HWND p) {
        endColor = Enabled(p, Page::kIdBandColor);
        endLine = Enabled(p, Page::kIdLineColor);
    });
    Run(steps, ZcContourManual);
    EXPECT_EQ(mode, ZcContourGradient);
    EXPECT_FALSE(middleColor);
    EXPECT_FALSE(valueEdit);
    EXPECT_FALSE(newButton);
    EXPECT_TRUE(endColor);
    EXPECT_TRUE(endLine);
}

// Every transfer writes the current level back; a label the user left alone stays whole, a typed one is
// cut to 49 characters.
TEST_F(ContouringPageTest, LabelKeptWholeUnlessEdited) {
    const std::string longLabel(60, 'x');
    int32_t index = 2;
    ASSERT_EQ(ZcChSetContourAttributes(h, &index, 20.0, &brush_, &pen_, longLabel.c_str()), ZC_OK);
    Steps untouched;
    untouched.Then([](HWND p) { pl::testing::ChooseItem(p, Page::kIdList, 1); });
    Run(untouched, ZcContourManual, IDOK);
    EXPECT_EQ(Label(2), longLabel);

    Steps typed;
    typed.Then([](HWND p) { pl::testing::ChooseItem(p, Page::kIdList, 1); });
    // The same level again, but now the label box differs from the stored text, so the save takes
    // the typed label and cuts it.
    typed.Then([](HWND p) { pl::testing::SetControlText(p, Page::kIdLabel, std::string(60, 'y')); });
    Run(typed, ZcContourManual, IDOK);
    EXPECT_EQ(Label(2), std::string(49, 'y'));
}

}  // namespace
