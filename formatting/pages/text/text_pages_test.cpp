/*
 * Drives the text, location and chart options pages as live modal dialogs and checks what they
 * enable, refuse and hand back. A page is built by a factory, given its values, and shown; queued
 * steps then act on its controls while DoModal is running. The steps put what they see into locals
 * of the test, and the expectations are checked after the dialog has closed. Values are read back
 * in onTake, while the page object still exists. The last test compares pages with stored pictures
 * instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "formatting/pages/text/chart_options_tab_dlg.h"
#include "formatting/pages/text/location_tab_dlg.h"
#include "formatting/pages/text/text_tab_dlg.h"

namespace {

using pl::testing::Steps;
using zc::testing::PageHost;

class TextPagesTest : public charttest::ChartFixture {
  protected:
    // The script is cleared before the fixture goes, so steps left over from a test that stopped
    // early cannot act on a later test's dialog.
    void TearDown() override {
        pl::testing::SetDialogScript({});
        ChartFixture::TearDown();
    }
    // Runs a page with the steps given, then presses `end`; `onTake` sees the page on OK.
    static void Run(int templateId, const PageHost::MakePage& make, Steps& steps, int end = IDCANCEL,
                    std::function<void(CTabDlg*)> onTake = {}) {
        // The order matters: onTake and the steps must be in place before DoModal, which does not
        // return until the dialog ends. The closing click is appended to the caller's own steps,
        // so it runs after them; without it the dialog would stay open.
        PageHost host(templateId, make);
        host.onTake = std::move(onTake);
        steps.Then([end](HWND p) { pl::testing::ClickControl(p, end); });
        steps.Install();
        host.DoModal();
    }
    // An id the page does not have gives a null window, which reads as disabled too.
    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
};

// Hiding the section disables its places, the rectangle and the dialog's other tabs.
TEST_F(TextPagesTest, LocationFollowsVisibility) {
    using Page = ZcChLocationTabDlg;
    // Each flag starts at the opposite of the value expected below, so a step that never ran fails
    // the test.
    bool placeBefore = false, placeAfter = true, editAfter = true, otherTab = true, editForFixedPlace = true;
    Steps steps;
    steps
        .Then([&](HWND p) {
            placeBefore = Enabled(p, Page::kPlaceIds[0]);
            // The section shows here, but type 1 is a fixed place, so the rectangle's edits must
            // be off while the place radios are on.
            editForFixedPlace = Enabled(p, Page::kIdTop);
            pl::testing::ClickControl(p, Page::kIdVisible);
        })
        .Then([&](HWND p) {
            placeAfter = Enabled(p, Page::kPlaceIds[0]);
            editAfter = Enabled(p, Page::kIdTop);
            // FromHandlePermanent returns the object attached to the window, never a temporary
            // wrapper, and the downcast depends on that.
            static_cast<Page*>(CWnd::FromHandlePermanent(p))->EnableTabsByVisibility();
            otherTab = IsWindowEnabled(PageHost::OtherTab(p)) != FALSE;
        });
    const float rect[4] = {1, 1, 2, 2};
    int32_t visible = 1, type = -1;
    float back[4] = {};
    Run(
        Page::kTemplateId,
        [&](CTabDlgMgr* m) {
            auto* page = new Page(m, h);
            // The section starts shown (-1), so the single click in the first step hides it and
            // GetLocation must give 0.
            page->SetLocation(-1, 1, rect);
            return page;
        },
        steps, IDOK, [&](CTabDlg* page) { static_cast<Page*>(page)->GetLocation(&visible, &type, back); });
    EXPECT_TRUE(placeBefore);
    EXPECT_FALSE(editForFixedPlace);
    EXPECT_FALSE(placeAfter);
    EXPECT_FALSE(editAfter);
    EXPECT_FALSE(otherTab);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(type, 1);  // a hidden section keeps its place
}

// A custom rectangle must lie inside the chart; the width is checked against the left just read.
TEST_F(TextPagesTest, CustomRectangleInsideTheChart) {
    using Page = ZcChLocationTabDlg;
    SIZE twips{};
    ASSERT_EQ(ZcChGetChartTwips(h, &twips), ZC_OK);
    // 1440 twips make an inch. The width typed below is the chart's full width, which would fit at
    // left 0 but not at left 1: on a chart 5 inches wide the right edge would fall at 6.
    const float inches = static_cast<float>(twips.cx) / 1440.0f;
    bool refusedStayedOpen = false;
    int focused = 0;
    Steps steps;
    steps
        .Then([&](HWND p) {
            pl::testing::ClickControl(p, Page::kIdCustom);
            pl::testing::SetControlText(p, Page::kIdLeft, "1");
            pl::testing::SetControlText(p, Page::kIdWidth, std::to_string(inches).c_str());
            pl::testing::ClickControl(p, IDOK);
        })
        .Repeat([](HWND d) {
            // Other dialogs are answered until the page is on top again; returning false then lets
            // the next step run. The OK is posted, not sent, so this step returns before the
            // message closes.
            if (pl::testing::DialogTemplateId(d) == Page::kTemplateId) return false;
            PostMessageA(d, WM_COMMAND, IDOK, 0);  // the range message
            return true;
        })
        .Then([&](HWND p) {
            refusedStayedOpen = IsWindowVisible(p) != FALSE;
            // The refusal must leave the focus on the width, the value that has to change, and not
            // on the left.
            focused = GetDlgCtrlID(GetFocus());
            // Left is still 1, so the right edge becomes 1 + 0.5 = 1.5, the value expected in
            // back[2].
            pl::testing::SetControlText(p, Page::kIdWidth, "0.5");
        });
    int32_t visible = 0, type = -1;
    float back[4] = {};
    const float rect[4] = {0, 0, 1, 1};
    Run(
        Page::kTemplateId,
        [&](CTabDlgMgr* m) {
            auto* page = new Page(m, h);
            // Starting from fixed place 0 means that kCustom coming back proves the radio's click
            // was taken.
            page->SetLocation(-1, 0, rect);
            return page;
        },
        steps, IDOK, [&](CTabDlg* page) { static_cast<Page*>(page)->GetLocation(&visible, &type, back); });
    EXPECT_TRUE(refusedStayedOpen);
    EXPECT_EQ(focused, Page::kIdWidth);
    EXPECT_EQ(type, Page::kCustom);
    EXPECT_FLOAT_EQ(back[0], 1.0f);
    EXPECT_FLOAT_EQ(back[2], 1.5f);
}

// One control stands for each row: two orientations, one horizontal and one vertical alignment.
// While "Automatic" is checked all four are off; unchecking it turns them on together.
TEST_F(TextPagesTest, AutomaticAxisLabelsFixTheirLayout) {
    using Page = ZcChAxisLabelTextTabDlg;
    const int kLayoutIds[] = {Page::kIdHorizontal, Page::kIdUp, Page::kIdLeft, Page::kIdTop};
    // Each step appends four digits, so "00001111" reads as four disabled before the click and
    // four enabled after it. A missing second step would leave the string too short.
    std::string enabled;
    bool wrapShown = true, textShown = true;
    Steps steps;
    steps.Then([&](HWND p) {
        for (int id : kLayoutIds) enabled += Enabled(p, id) ? '1' : '0';
        wrapShown = IsWindowVisible(GetDlgItem(p, Page::kIdWordWrap)) != FALSE;
        textShown = IsWindowVisible(GetDlgItem(p, Page::kIdText)) != FALSE;
        pl::testing::ClickControl(p, Page::kIdAutomatic);
    });
    steps.Then([&](HWND p) {
        for (int id : kLayoutIds) enabled += Enabled(p, id) ? '1' : '0';
    });
    ZcChTextLayout layout{};
    CString text;
    Run(
        Page::kTemplateId,
        [&](CTabDlgMgr* m) {
            auto* page = new Page(m);
            // This has to be set before the dialog opens, because OnInitDialog shows or hides the
            // check from it.
            page->wordWrapAvailable = 0;
            page->automatic = 1;
            page->SetLayout(ZcChTextLayout{2, 1, 0, 0}, nullptr);
            return page;
        },
        steps, IDOK, [&](CTabDlg* page) { static_cast<Page*>(page)->GetLayout(&layout, &text); });
    EXPECT_EQ(enabled, "00001111");
    EXPECT_FALSE(wrapShown);
    EXPECT_FALSE(textShown);
    // The layout must survive a page that opened with its radios disabled.
    EXPECT_EQ(layout.horizontal, 2);
    EXPECT_EQ(layout.vertical, 1);
    EXPECT_EQ(layout.orientation, 0);
}

// Pressing Reset must make the host take the page's values once, with `reset` set at that moment.
// The dialog is then cancelled, so OK plays no part in the result.
TEST_F(TextPagesTest, ResetAsksTheManagerThroughApply) {
    using Page = ZcChChartOptionsTabDlg;
    int32_t resetSeen = 0;
    int applied = 0;
    Steps steps;
    steps.Then([](HWND p) { pl::testing::ClickControl(p, Page::kIdReset); });
    PageHost host(Page::kTemplateId, [](CTabDlgMgr* m) { return new Page(m); });
    host.onTake = [&](CTabDlg* page) {
        if (static_cast<Page*>(page)->reset) resetSeen = -1;
    };
    // This step reads the host's counter, so the test builds its own host; the one inside Run is
    // out of reach. The count is copied before Cancel is pressed.
    steps.Then([&](HWND p) {
        applied = host.applied;
        pl::testing::ClickControl(p, IDCANCEL);
    });
    steps.Install();
    host.DoModal();
    EXPECT_EQ(resetSeen, -1);
    EXPECT_EQ(applied, 1);
}

TEST_F(TextPagesTest, Pictures) {
    const struct {
        int templateId;
        PageHost::MakePage make;
        const char* golden;
    } pages[] = {
        {162, [](CTabDlgMgr* m) { return new ZcChChartOptionsTabDlg(m); }, "chart_options_page.png"},
        {174,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChTextTabDlg(m, 174);
             p->SetLayout(ZcChTextLayout{2, 2, 0, -1}, "Quarterly sales");
             return p;
         },
         "text_page.png"},
        {177,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChAxisLabelTextTabDlg(m);
             p->wordWrapAvailable = 0;
             p->SetLayout(ZcChTextLayout{2, 2, 0, 0}, nullptr);
             return p;
         },
         "axis_label_text_page.png"},
        {178,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChAxisTitleTextTabDlg(m);
             p->visible = 1;
             p->SetLayout(ZcChTextLayout{2, 2, 2, 0}, "Sales (units)");
             return p;
         },
         "axis_title_text_page.png"},
        {169,
         [this](CTabDlgMgr* m) {
             // The corners are x1, y1, x2, y2, so the page should show left 0.5, top 0.25, width
             // 2.5 - 0.5 = 2 and height 0.75 - 0.25 = 0.5.
             auto* p = new ZcChLocationTabDlg(m, h);
             const float rect[4] = {0.5f, 0.25f, 2.5f, 0.75f};
             p->SetLocation(-1, ZcChLocationTabDlg::kCustom, rect);
             return p;
         },
         "location_page.png"},
    };
    for (const auto& p : pages) {
        // Names the picture in a failure message, since the cases share the same two expectations.
        SCOPED_TRACE(p.golden);
        const int32_t differing = zc::testing::PageDiffersFromGolden(p.templateId, p.make, p.golden);
        // A negative result would pass the tolerance check on its own, so it is ruled out first.
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, zc::testing::kPictureTolerance);
    }
}

}  // namespace
