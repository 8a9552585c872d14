/*
 * Runs the font dialog as a page of a tab dialog, next to an ordinary page, and checks placement,
 * tab switching, help, Cancel and OK. A small manager creates the pages and logs each time it is
 * asked to collect or apply data, so the log shows which path a page was left by. Since DoModal
 * blocks until the dialogs close, each test installs its scripted steps first, lets them act on
 * the open dialog and note what they see, and compares the results afterwards.
 */
#include "interaction/dialogs/common_tab_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "interaction/dialogs/tab_dlg_bg_p.h"
#include "interaction/dialogs/tab_dlg_mgr.h"
#include "platform/mfc/font_dialog.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

using pl::testing::Steps;

constexpr int kOtherPage = 9390;
// The last test spells this id out as 1543 in its expected log.
constexpr int kFontPage = FORMATDLGORD31;

// The font dialog as a page, with nothing of its own.
using FontPage = CCommonTabDlg<CFontDialog>;

class Manager : public CTabDlgMgr {
  public:
    // The 8500 given here comes back as help data in the second test, next to the 8601 of the font
    // page's table row.
    explicit Manager(TabPageRow* table) : CTabDlgMgr(155, 3200, 8500, nullptr, table, kFontPage, 1) {}
    CTabDlg* CreatePage(TabPageRow* row) override {
        if (row->templateId == kFontPage) {
            LOGFONTA lf{};
            std::strcpy(lf.lfFaceName, "Liberation Sans");
            lf.lfHeight = -16;
            // CF_SHOWHELP gives the dialog the Help button that the second test presses as
            // pshHelp.
            return new FontPage(this, kFontPage, &lf, CF_SCREENFONTS | CF_EFFECTS | CF_SHOWHELP, nullptr,
                                frame());
        }
        return new CTabDlg(this, static_cast<UINT>(row->templateId));
    }
    void GetPageData(TabPageRow* row, CTabDlg* page) override {
        log.push_back("get " + std::to_string(row->templateId));
        // The ordinary page fails this cast, so collecting from it leaves the chosen font alone.
        if (auto* font = dynamic_cast<FontPage*>(page)) chosen = font->m_lf;
    }
    void Apply(TabPageRow* row, CTabDlg*) override {
        log.push_back("apply " + std::to_string(row->templateId));
    }

    std::vector<std::string> log;
    LOGFONTA chosen{};
};

class CommonTabDlgTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        pl::user::DialogTemplate t{
            kOtherPage, WS_POPUP | WS_CAPTION | DS_SETFONT, "other", RECT{0, 0, 200, 120}, "", 8, {}};
        // Cancel is the only control of this page, and the first test ends its run with it.
        t.items.push_back(pl::user::DialogItem{
            IDCANCEL, "button", WS_VISIBLE | WS_TABSTOP, "Cancel", RECT{44, 80, 80, 94}, {}});
        pl::testing::AddDialogTemplate(t);
        table_[0] = TabPageRow{3200, kFontPage, 8601, 0};
        table_[1] = TabPageRow{3201, kOtherPage, 8602, 0};
        table_[2] = TabPageRow{0, 0, 0, 0};
    }
    void TearDown() override {
        // The steps hold references to locals of the test body, so the script must not survive
        // into the next test.
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
    TabPageRow table_[3];
};

// The dialog's window is the page: laid over the frame, which owns it, its controls moved below the
// tabs, the tab outlines drawn on it; a tab press ends it through the dialog's own OK, so the chosen
// font is there for the manager before the next page opens.
TEST_F(CommonTabDlgTest, TheDialogIsPlacedTabbedAndLeftThroughATab) {
    Manager m(table_);
    RECT frame{}, page{}, okBox{}, tabBox{};
    HWND owner = nullptr, frameWindow = nullptr;
    int outline = 0;
    std::vector<UINT> pages;
    Steps steps;
    // The first two steps run on the font dialog, the third on the page that the tab press opens.
    steps
        .Then([&](HWND d) {
            pages.push_back(pl::testing::DialogTemplateId(d));
            frame = m.frameRect();
            GetWindowRect(d, &page);
            GetWindowRect(GetDlgItem(d, IDOK), &okBox);
            GetWindowRect(GetDlgItem(d, CTabDlgMgr::kFirstTabId), &tabBox);
            owner = GetWindow(d, GW_OWNER);
            frameWindow = m.frameWindow();
            // Lets pending paint messages run, so that the tab outlines are on the window before
            // its pixels are read.
            pl::testing::PumpMessages();
            RECT c{};
            GetClientRect(d, &c);
            // Walks down the column at x = 6 and counts highlight pixels; the check for more than
            // 20 wants a real vertical line, not a few stray dots.
            for (int y = 0; y < c.bottom; ++y)
                outline += pl::testing::WindowPixel(d, 6, y) == GetSysColor(COLOR_BTNHIGHLIGHT);
            pl::testing::ChooseItem(d, cmb3, 4);  // 12 points
        })
        .Then([](HWND d) { pl::testing::ClickControl(d, CTabDlgMgr::kFirstTabId + 1); })
        .Then([&](HWND d) {
            pages.push_back(pl::testing::DialogTemplateId(d));
            pl::testing::ClickControl(d, IDCANCEL);
        })
        .Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    EXPECT_EQ(pages, (std::vector<UINT>{static_cast<UINT>(kFontPage), static_cast<UINT>(kOtherPage)}));
    EXPECT_EQ(page.left, frame.left);
    EXPECT_EQ(page.top, frame.top);
    EXPECT_EQ(page.right, frame.right);
    EXPECT_EQ(owner, frameWindow);
    EXPECT_GT(okBox.top, tabBox.bottom);
    EXPECT_GT(outline, 20);
    // Leaving through a tab collects the page's data without applying it, and the cancelled second
    // page adds no entry.
    EXPECT_EQ(m.log, (std::vector<std::string>{"get " + std::to_string(kFontPage)}));
    EXPECT_STREQ(m.chosen.lfFaceName, "Liberation Sans");
    const HDC dc = CreateCompatibleDC(nullptr);
    // A negative height is a character height in pixels: at 96 pixels per inch, 12 points give 12
    // * 96 / 72 = 16, so -16.
    EXPECT_EQ(m.chosen.lfHeight, -MulDiv(12, GetDeviceCaps(dc, LOGPIXELSY), 72));
    DeleteDC(dc);
}

// The dialog's Help button and F1 show the dialog's and the page's topics; Cancel ends the dialog
// with nothing taken; OK takes and applies.
TEST_F(CommonTabDlgTest, HelpCancelAndOk) {
    {
        Manager m(table_);
        Steps steps;
        // F1 goes to the control with the focus, so a step of its own sets the focus before the
        // key is tapped.
        steps.Then([](HWND d) { pl::testing::ClickControl(d, pshHelp); })
            .Then([](HWND d) { SetFocus(GetDlgItem(d, cmb3)); })
            .Then([](HWND) { pl::testing::Tap(VK_F1); })
            .Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); })
            .Install();
        EXPECT_EQ(m.DoModal(), IDCANCEL);
        EXPECT_TRUE(m.log.empty());
        const auto& calls = pl::testing::HelpCalls();
        ASSERT_EQ(calls.size(), 4u);
        // The button and F1 make two calls each, so even entries carry the dialog's 8500 and odd
        // ones the page's 8601.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(calls[i].data, i % 2 ? 8601u : 8500u);
    }
    // A fresh manager starts with an empty log, so both entries below come from this OK, with the
    // data collected before it is applied.
    Manager m(table_);
    Steps steps;
    steps.Then([](HWND d) { pl::testing::ClickControl(d, IDOK); }).Install();
    EXPECT_EQ(m.DoModal(), IDOK);
    EXPECT_EQ(m.log, (std::vector<std::string>{"get 1543", "apply 1543"}));
}

}  // namespace
