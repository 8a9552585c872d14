/*
 * Runs the label pages in a modal test host, with scripted steps that click controls and record
 * what is enabled, visible or checked. The steps are installed before DoModal, which returns once
 * a step has clicked OK or Cancel; the expectations on the recorded values follow. Pages are set
 * up in the factory passed to the host, before their controls are filled.
 */
#include <gtest/gtest.h>

#include <string>

#include "formatting/pages/labels/data_point_label_options_tab_dlg.h"
#include "formatting/pages/labels/data_point_label_text_tab_dlg.h"
#include "formatting/pages/labels/data_point_options_tab_dlg.h"
#include "formatting/pages/labels/series_label_tab_dlg.h"
#include "formatting/pages/testing/page_host_testing.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

using pl::testing::Steps;
using zc::testing::PageHost;

class LabelPagesTest : public usertest::UserTest {
  protected:
    // Runs a page with the steps given, then ends it with `end` (OK or Cancel).
    static void Run(int templateId, const PageHost::MakePage& make, Steps& steps, int end = IDCANCEL) {
        // The closing click is added after the caller's own steps, so those see the page while it
        // is still open. It changes the caller's Steps, which therefore serve one run.
        PageHost host(templateId, make);
        steps.Then([end](HWND p) { pl::testing::ClickControl(p, end); });
        steps.Install();
        host.DoModal();
    }
    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
    // IsWindowVisible also depends on the parent windows, so a control counts as visible only
    // while its page is shown.
    static bool Visible(HWND page, int id) { return IsWindowVisible(GetDlgItem(page, id)) != FALSE; }
};

// Starts at the centre place with the line enabled, then clicks "None" and expects both the line
// control and the other tab to be disabled.
TEST_F(LabelPagesTest, SeriesLabelWithoutAPlaceHasNothingElseToFormat) {
    ZcChSeriesLabelTabDlg* page = nullptr;
    int centreShown = -1;
    // Each flag starts opposite to the value expected, so a step that never ran makes the test
    // fail.
    bool lineBefore = false, lineAfter = true, otherTabAfter = true;
    Steps steps;
    steps
        .Then([&](HWND p) {
            centreShown = pl::testing::ControlCheck(p, ZcChSeriesLabelTabDlg::kIdCenter);
            lineBefore = Enabled(p, ZcChSeriesLabelTabDlg::kIdLine);
            pl::testing::ClickControl(p, ZcChSeriesLabelTabDlg::kIdNone);
        })
        .Then([&](HWND p) {
            // Read in a step of its own, after the one that clicked "None".
            lineAfter = Enabled(p, ZcChSeriesLabelTabDlg::kIdLine);
            otherTabAfter = IsWindowEnabled(PageHost::OtherTab(p)) != FALSE;
        });
    Run(
        ZcChSeriesLabelTabDlg::kTemplateId,
        [&](CTabDlgMgr* m) {
            page = new ZcChSeriesLabelTabDlg(m);
            page->location = 3;
            page->lineStyle = 2;
            return page;
        },
        steps, IDOK);
    EXPECT_EQ(centreShown, BST_CHECKED);
    EXPECT_TRUE(lineBefore);
    EXPECT_FALSE(lineAfter);
    EXPECT_FALSE(otherTabAfter);
}

// The places a point label may take, by series type, in the order of the location buttons.
TEST_F(LabelPagesTest, PointLabelPlacesFollowTheSeriesType) {
    // Each string has one digit per location button. Type 24 gives 100001100: "None", inside and
    // outside. Type 33 is in none of the page's type groups and keeps "None" alone.
    const struct {
        int32_t type;
        const char* places;  // none, above, below, centre, base, inside, outside, left, right
    } cases[] = {
        {24, "100001100"}, {1, "111110000"}, {11, "111100011"}, {15, "111100011"}, {33, "100000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::string places;
        Steps steps;
        steps.Then([&](HWND p) {
            for (int id : ZcChDataPointLabelOptionsTabDlg::kLocationIds) places += Enabled(p, id) ? '1' : '0';
        });
        Run(
            ZcChDataPointLabelOptionsTabDlg::kTemplateId,
            [&](CTabDlgMgr* m) {
                // The nonzero second argument makes this the series default, so the page is
                // editable whatever the check box says and only the type decides.
                auto* page = new ZcChDataPointLabelOptionsTabDlg(m, -1);
                page->SetSeriesType(c.type);
                // Place 5 is inside, which of these types only 24 allows; the enabled buttons must
                // not depend on the place already chosen.
                page->location = 5;
                return page;
            },
            steps);
        EXPECT_EQ(places, c.places);
    }
}

// Type 1 would enable five buttons on an editable page, so the nine zeros come from the
// use-defaults check alone.
TEST_F(LabelPagesTest, APointUsingTheSeriesDefaultsDisablesEverything) {
    std::string places;
    bool otherTab = true, checkShown = false;
    Steps steps;
    steps.Then([&](HWND p) {
        for (int id : ZcChDataPointLabelOptionsTabDlg::kLocationIds) places += Enabled(p, id) ? '1' : '0';
        checkShown = Visible(p, ZcChDataPointLabelOptionsTabDlg::kIdUseDefaults);
        // Looks up the page object already attached to the window; the cast holds because the
        // factory below makes that very type.
        auto* page = static_cast<ZcChDataPointLabelOptionsTabDlg*>(CWnd::FromHandlePermanent(p));
        page->UpdateOtherTabs();
        otherTab = IsWindowEnabled(PageHost::OtherTab(p)) != FALSE;
    });
    Run(
        ZcChDataPointLabelOptionsTabDlg::kTemplateId,
        [&](CTabDlgMgr* m) {
            auto* page = new ZcChDataPointLabelOptionsTabDlg(m, 0);
            page->SetSeriesType(1);
            // A place other than "None" is needed here: "None" would disable the other tab by
            // itself and hide the effect of the defaults.
            page->location = 1;
            page->useSeriesDefaults = 1;
            return page;
        },
        steps);
    EXPECT_EQ(places, "000000000");
    EXPECT_TRUE(checkShown);
    EXPECT_FALSE(otherTab);
}

// Covers the point options page; -1 is nonzero and so stands for the series default.
TEST_F(LabelPagesTest, SeriesDefaultHidesTheUseDefaultsCheck) {
    bool shown = true;
    Steps steps;
    steps.Then([&](HWND p) { shown = Visible(p, ZcChDataPointOptionsTabDlg::kIdUseDefaults); });
    Run(
        ZcChDataPointOptionsTabDlg::kTemplateId,
        [](CTabDlgMgr* m) { return new ZcChDataPointOptionsTabDlg(m, -1); }, steps);
    EXPECT_FALSE(shown);
}

TEST_F(LabelPagesTest, LabelTextContentsAndCustomText) {
    using Page = ZcChDataPointLabelTextTabDlg;
    // In the second case the click unchecks value, the only part, so OK saves contents 0 and an
    // empty text. In the third the click on custom also gives 0, but the text stays and its edit
    // box opens. The last keeps its text because contents is still 8.
    const struct {
        const char* name;
        int32_t point;
        int32_t contents;
        int click;  // a control clicked before OK, 0 for none
        int32_t contentsAfter;
        const char* textAfter;
        bool customEnabled;
        bool editEnabledAfter;
    } cases[] = {
        {"value and percent kept", 2, Page::kValue | Page::kPercent, 0, 3, "own text", true, false},
        {"nothing checked: no contents and no text", 2, Page::kValue, Page::kIdValue, 0, "", true, false},
        {"the custom text is shown instead", 2, Page::kSeriesName, Page::kIdCustom, 0, "own text", true,
         true},
        {"the series default has no custom text", -1, Page::kPointName, 0, Page::kPointName, "own text",
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool customEnabled = false, editEnabled = true;
        Steps steps;
        steps
            .Then([&](HWND p) {
                customEnabled = Enabled(p, Page::kIdCustom);
                if (c.click) pl::testing::ClickControl(p, c.click);
            })
            .Then([&](HWND p) {
                // The edit box is read after the click of the step before, which may have switched
                // the page to custom text.
                editEnabled = Enabled(p, Page::kIdText);
                pl::testing::ClickControl(p, IDOK);
            });
        // Run is not used because it offers no way to set onTake, which reads the results from the
        // page.
        PageHost host(189, [&](CTabDlgMgr* m) {
            auto* page = new Page(m, 189);
            page->pointIndex = c.point;
            page->contents = c.contents;
            // Three different numbers, so alignment or orientation values that got swapped on the
            // way would show.
            page->SetTextLayout(ZcChTextLayout{1, 2, 3, 0}, "own text");
            return page;
        });
        // No case expects -1, so a page that was never taken fails the check on contents.
        int32_t contentsAfter = -1;
        ZcChTextLayout layout{};
        CString text;
        host.onTake = [&](CTabDlg* taken) {
            auto* page = static_cast<Page*>(taken);
            contentsAfter = page->contents;
            page->GetTextLayout(&layout, &text);
        };
        steps.Install();
        host.DoModal();
        EXPECT_EQ(customEnabled, c.customEnabled);
        EXPECT_EQ(editEnabled, c.editEnabledAfter);
        EXPECT_EQ(contentsAfter, c.contentsAfter);
        EXPECT_EQ(text, c.textAfter);
        EXPECT_EQ(layout.horizontal, 1);
        EXPECT_EQ(layout.vertical, 2);
        EXPECT_EQ(layout.orientation, 3);
    }
}

}  // namespace
