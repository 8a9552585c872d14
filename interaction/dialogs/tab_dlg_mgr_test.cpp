/*
 * Runs the tab-dialog manager on small made-up pages and checks which page opens, where it lands
 * and which data is taken or applied. Each test that runs the dialog queues steps and installs
 * them before DoModal, which blocks until a step closes the page. The steps get the window of the
 * page then open, so one script can pass through several pages. The test manager logs its put, get
 * and apply calls, and that log shows the order in which the data moved. The last two tests create
 * a page directly and try its control helpers without running the manager.
 */
#include "interaction/dialogs/tab_dlg_mgr.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "interaction/dialogs/dlg_tab_button_p.h"
#include "interaction/dialogs/tab_dlg.h"
#include "interaction/dialogs/tab_dlg_bg_p.h"
#include "platform/mfc/data_exchange.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"
#include "platform/user/window_picture_testing.h"

namespace {

using pl::testing::Steps;
using pl::testing::Tap;
using pl::user::DialogItem;
using pl::user::DialogTemplate;

constexpr int kFirstPage = 9301;  // seven page templates from here, one edit each
constexpr int kValueEdit = 100;
constexpr UINT kNarrowFrame = 9399;
constexpr int kMonths = 3200;  // string ids of "January" on: the tab captions

// Registers the seven pages and the narrow frame. The edit carries WS_GROUP, which ends the group
// of tab buttons placed before it, so the arrow keys stay among the tabs.
void AddTemplates() {
    for (int i = 0; i < 7; ++i) {
        DialogTemplate t{static_cast<UINT>(kFirstPage + i),
                         WS_POPUP | WS_CAPTION | DS_SETFONT,
                         "page",
                         RECT{0, 0, 200, 120},
                         "",
                         8,
                         {}};
        const auto add = [&](int id, const char* cls, DWORD style, const char* text, RECT box) {
            t.items.push_back(DialogItem{id, cls, WS_VISIBLE | style, text, box, {}});
        };
        add(kValueEdit, "edit", WS_BORDER | WS_TABSTOP | WS_GROUP, "", {4, 4, 60, 16});
        add(IDOK, "button", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, "OK", {4, 80, 40, 94});
        add(IDCANCEL, "button", BS_PUSHBUTTON | WS_TABSTOP, "Cancel", {44, 80, 80, 94});
        add(CTabDlg::kApplyId, "button", BS_PUSHBUTTON | WS_TABSTOP, "&Apply", {84, 80, 120, 94});
        add(CTabDlg::kHelpId, "button", BS_PUSHBUTTON | WS_TABSTOP, "Help", {124, 80, 160, 94});
        pl::testing::AddDialogTemplate(t);
    }
    // Only 4 units wide, too little for seven tabs, so the lower limit on the tab width comes into
    // play.
    pl::testing::AddDialogTemplate(DialogTemplate{
        kNarrowFrame, WS_POPUP | WS_CAPTION | DS_SETFONT, "narrow", RECT{0, 0, 4, 40}, "", 8, {}});
}

// The number is the page's working copy: the manager fills it before the page opens and reads it
// back afterwards. DDX_Text refuses text that is not a number, which keeps the page open.
class ValuePage : public CTabDlg {
  public:
    using CTabDlg::CTabDlg;
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kValueEdit, value); }
    int value = 0;
};

// A page that asks for Apply and Help and moves itself before it is placed.
class EagerPage : public ValuePage {
  public:
    using ValuePage::ValuePage;
    // The calls come before the base class's OnInitDialog, while the manager still counts the page
    // as not placed. Moving them after it would no longer test the guard.
    BOOL OnInitDialog() override {
        m_pManager->ApplyPage(this);
        m_pManager->ShowHelp();
        RECT r;
        GetWindowRect(&r);
        ::MoveWindow(m_hWnd, r.left + 50, r.top + 40, r.right - r.left, r.bottom - r.top, TRUE);
        return ValuePage::OnInitDialog();
    }
};

// Seven pages holding one number each; Apply copies every value to the "chart".
class Manager : public CTabDlgMgr {
  public:
    Manager(UINT frame, int rows, int start, TabPageRow* table)
        : CTabDlgMgr(frame, kMonths, 8500, nullptr, table, start, rows) {}
    // The caller owns the new page: RunPages deletes it when its modal run is over.
    CTabDlg* CreatePage(TabPageRow* row) override {
        if (eager) return new EagerPage(this, static_cast<UINT>(row->templateId));
        return new ValuePage(this, static_cast<UINT>(row->templateId));
    }
    void PutPageData(TabPageRow* row, CTabDlg* page) override {
        log.push_back("put " + std::to_string(Index(row)));
        static_cast<ValuePage*>(page)->value = values[Index(row)];
    }
    void GetPageData(TabPageRow* row, CTabDlg* page) override {
        log.push_back("get " + std::to_string(Index(row)));
        values[Index(row)] = static_cast<ValuePage*>(page)->value;
    }
    // Copies all seven values, not just this page's, so an Apply on one page also commits what was
    // taken from pages left earlier through their tabs.
    void Apply(TabPageRow* row, CTabDlg*) override {
        log.push_back("apply " + std::to_string(Index(row)));
        chart = values;
    }
    // Runs for each page opened, which matters because every page has its own set of tab buttons
    // and the tab must be disabled again on each.
    void OnInitPage(TabPageRow*, CTabDlg* page) override {
        if (disabledCaption) page->EnableTab(disabledCaption, FALSE);
    }
    int Index(const TabPageRow* row) const { return row->templateId - kFirstPage; }

    // The values taken from the pages. They start equal to the chart, so a difference between the
    // two shows data that was taken but not applied.
    std::array<int, 7> values{1, 2, 3, 4, 5, 6, 7};
    std::array<int, 7> chart{1, 2, 3, 4, 5, 6, 7};
    std::vector<std::string> log;
    // Caption id of the tab to disable; 0 disables none.
    int disabledCaption = 0;
    bool eager = false;
};

class TabDialogTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        AddTemplates();
        for (int i = 0; i < 7; ++i) table_[i] = TabPageRow{kMonths + i, kFirstPage + i, 8600 + i, 0};
        // The caption of 0 ends the table. The tab ids are left at 0 above because DoModal writes
        // them.
        table_[7] = TabPageRow{0, 0, 0, 0};
    }
    // The page shown: its template's index.
    static int PageOf(HWND page) {
        return static_cast<int>(pl::testing::DialogTemplateId(page)) - kFirstPage;
    }
    // A tab's place on its page.
    static RECT TabRect(HWND page, int index) {
        // Measured from the page window's corner rather than the screen, so tabs can be compared
        // between pages even after the window has moved.
        RECT r{}, p{};
        GetWindowRect(GetDlgItem(page, CTabDlgMgr::kFirstTabId + index), &r);
        GetWindowRect(page, &p);
        return RECT{r.left - p.left, r.top - p.top, r.right - p.left, r.bottom - p.top};
    }
    static RECT WindowRectOf(HWND hwnd) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    }
    static void ClickTab(HWND page, int index) {
        pl::testing::ClickControl(page, CTabDlgMgr::kFirstTabId + index);
    }
    TabPageRow table_[8];
};

// 7 pages in 2 rows: 4 tabs a row; the row holding the current tab is the front one, so choosing a tab of
// the back row brings that row to the front. A moved page takes the frame along.
TEST_F(TabDialogTest, TwoRowsKeepTheCurrentTabInFront) {
    // Starts on page 5, which lies in the second row (tabs 4 to 6), so that row is in front and
    // tabs 0 to 3 are behind it.
    Manager m(155, 2, kFirstPage + 5, table_);
    std::vector<int> pages;
    RECT page5Tab{}, page4Tab{}, page0Tab{}, page1TabAfter{}, page5TabAfter{}, moved{}, nextPage{};
    Steps steps;
    steps
        .Then([&](HWND p) {
            pages.push_back(PageOf(p));
            page5Tab = TabRect(p, 5);
            page4Tab = TabRect(p, 4);
            page0Tab = TabRect(p, 0);
            RECT r;
            GetWindowRect(p, &r);
            moved = RECT{r.left + 30, r.top + 20, r.right + 30, r.bottom + 20};
            MoveWindow(p, moved.left, moved.top, r.right - r.left, r.bottom - r.top, TRUE);
        })
        .Then([&](HWND p) { ClickTab(p, 1); })
        .Then([&](HWND p) {
            pages.push_back(PageOf(p));
            page1TabAfter = TabRect(p, 1);
            page5TabAfter = TabRect(p, 5);
            GetWindowRect(p, &nextPage);
            pl::testing::ClickControl(p, IDCANCEL);
        });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    EXPECT_EQ(m.tabsPerRow(), 4);
    EXPECT_EQ(pages, (std::vector<int>{5, 1}));
    EXPECT_GT(page5Tab.top, page0Tab.top);  // the current row in front, below the back row
    EXPECT_EQ(page4Tab.top, page5Tab.top);
    // Tabs 0 and 4 are both first in their row, so the whole difference is the shift of one row, 8
    // pixels.
    EXPECT_EQ(page0Tab.left - page4Tab.left, 8);  // a back row sits 8 pixels further right
    EXPECT_EQ(page1TabAfter.top, page5Tab.top);   // the other row came to the front
    EXPECT_LT(page5TabAfter.top, page1TabAfter.top);
    // The move reached the frame's rectangle through FollowPage, and page 1 was then placed on it.
    EXPECT_EQ(nextPage.left, moved.left);
    EXPECT_EQ(nextPage.top, moved.top);
}

// Tabs pressed by keyboard step through the pages on the way; pressing the current tab by either road
// reopens nothing; a page moved before a tab change opens the next page there.
TEST_F(TabDialogTest, TabsPressedByKeyboardAndMouse) {
    using pl::testing::Press;
    using pl::testing::PressTab;
    Manager m(168, 1, kFirstPage, table_);
    std::vector<int> pages;
    bool currentByKeys = true;
    RECT moved{}, opened{};
    // The comma expression records the page and gives false, so a Repeat step with it runs once.
    // The PressTab steps give true while there is still a tab to press and are run again on the
    // next page.
    const auto seen = [&](HWND p) { return pages.push_back(PageOf(p)), false; };
    Steps steps;
    steps.Repeat(seen)
        .Repeat([](HWND p) { return PressTab(p, "March", Press::Keyboard); })
        .Repeat(seen)
        .Then([&](HWND p) { currentByKeys = PressTab(p, "March", Press::Keyboard); })
        .Then([](HWND p) { PressTab(p, "&March", Press::Mouse); })
        .Then([](HWND p) { PressTab(p, CTabDlgMgr::kFirstTabId + 5, Press::Mouse); })
        .Repeat(seen)
        .Then([&](HWND p) {
            const RECT r = WindowRectOf(p);
            moved = RECT{r.left - 25, r.top + 15, r.right - 25, r.bottom + 15};
            MoveWindow(p, moved.left, moved.top, r.right - r.left, r.bottom - r.top, TRUE);
        })
        .Repeat([](HWND p) { return PressTab(p, "April", Press::Keyboard); })
        .Then([&](HWND p) {
            pages.push_back(PageOf(p));
            opened = WindowRectOf(p);
            EndDialog(p, IDCANCEL);
        });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    EXPECT_FALSE(currentByKeys);
    EXPECT_EQ(pages, (std::vector<int>{0, 2, 5, 3}));
    // From page 0 to March (2) the arrows pass page 1, and from 5 to April (3) they pass page 4,
    // while the mouse goes from 2 to 5 at once. Pages left this way are read but never applied,
    // and the last one is cancelled without a get.
    EXPECT_EQ(m.log, (std::vector<std::string>{"put 0", "get 0", "put 1", "get 1", "put 2", "get 2", "put 5",
                                               "get 5", "put 4", "get 4", "put 3"}));
    EXPECT_EQ(opened.left, moved.left);
    EXPECT_EQ(opened.top, moved.top);
    // Without a page there is no tab to press, and the helper answers false.
    EXPECT_EQ(pl::testing::PressTab(nullptr, "March", Press::Mouse), false);
}

// While a page is being placed its Apply, Help and moves are ignored: it lands on the frame.
TEST_F(TabDialogTest, ApplyHelpAndMovesDuringPlacingAreIgnored) {
    Manager m(168, 1, kFirstPage, table_);
    m.eager = true;
    RECT frame{}, page{};
    Steps steps;
    steps.Then([&](HWND p) {
        frame = m.frameRect();
        page = WindowRectOf(p);
        EndDialog(p, IDCANCEL);
    });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    // An Apply that got through would have added a get, an apply and a second put for page 0.
    EXPECT_EQ(m.log, (std::vector<std::string>{"put 0"}));
    EXPECT_TRUE(pl::testing::HelpCalls().empty());
    EXPECT_EQ(page.left, frame.left);
    EXPECT_EQ(page.top, frame.top);
    // Comparing page and frame alone would not be enough, since a move that was followed would
    // shift both. The frame must still be centred, without the 50 pixels the page tried to move
    // by.
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2);
}

// The frame under the pages draws no frame of its own; the page shows the caption, active.
TEST_F(TabDialogTest, OnlyThePageDrawsItsFrame) {
    Manager m(168, 1, kFirstPage, table_);
    bool frameDrawn = true;
    COLORREF caption = 0, client = 0;
    Steps steps;
    steps.Then([&](HWND p) {
        frameDrawn = pl::testing::WindowFrameSurface(m.frame()->m_hWnd) != nullptr;
        // Lets waiting messages be handled before the picture is taken, so that the caption's
        // colour is the one of the settled window.
        pl::testing::PumpMessages();
        cairo_surface_t* picture = pl::testing::ComposeFramed(p);
        // The first point lies in the caption bar and the second, at the same x but 40 down, in
        // the page's client area.
        caption = pl::testing::SurfacePixel(picture, 3, 3);
        client = pl::testing::SurfacePixel(picture, 3, 40);
        cairo_surface_destroy(picture);
        EndDialog(p, IDCANCEL);
    });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    EXPECT_FALSE(frameDrawn);
    EXPECT_EQ(caption, GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(client, GetSysColor(COLOR_BTNFACE));
}

TEST_F(TabDialogTest, AnUnknownStartPageOpensTheFirstRow) {
    // No row has template 4242, so the search in RunPages finds nothing and the current page stays
    // at 0.
    Manager m(168, 1, 4242, table_);
    int page = -1;
    Steps steps;
    steps.Then([&](HWND p) {
        page = PageOf(p);
        EndDialog(p, IDCANCEL);
    });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(table_[6].tabId, CTabDlgMgr::kFirstTabId + 6);
}

// Cancel on the third page keeps what Apply wrote and what the pages left through their tabs gave, and
// drops the third page's edit; the current page's own tab reopens nothing.
TEST_F(TabDialogTest, CancelKeepsAppliedAndLeftPagesButDropsTheCurrentOne) {
    // Page 0 is left with 11 and page 1 gets 22. Apply on page 1 copies all values, so the chart
    // holds both. The 33 on page 2 is never read, because Cancel skips GetPageData, and its value
    // stays 3.
    Manager m(168, 1, kFirstPage, table_);
    Steps steps;
    steps.Then([](HWND p) { pl::testing::SetControlText(p, kValueEdit, "11"); })
        .Then([](HWND p) { ClickTab(p, 0); })  // the current tab: nothing happens
        .Then([](HWND p) { ClickTab(p, 1); })
        .Then([](HWND p) { pl::testing::SetControlText(p, kValueEdit, "22"); })
        .Then([](HWND p) { pl::testing::ClickControl(p, CTabDlg::kApplyId); })
        .Then([](HWND p) { ClickTab(p, 2); })
        .Then([](HWND p) { pl::testing::SetControlText(p, kValueEdit, "33"); })
        .Then([](HWND p) { pl::testing::ClickControl(p, IDCANCEL); });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    EXPECT_EQ(m.values[0], 11);
    EXPECT_EQ(m.values[1], 22);
    EXPECT_EQ(m.values[2], 3);
    EXPECT_EQ(m.chart[0], 11);
    EXPECT_EQ(m.chart[1], 22);
    EXPECT_EQ(m.chart[2], 3);
    // The Apply button accounts for "get 1", "apply 1" and "put 1". The second "get 1" comes from
    // leaving the page by its tab, which applies nothing.
    EXPECT_EQ(m.log, (std::vector<std::string>{"put 0", "get 0", "put 1", "get 1", "apply 1", "put 1",
                                               "get 1", "put 2"}));
}

TEST_F(TabDialogTest, ApplyAndOkApplyOnlyWhatPassesItsChecks) {
    // The refused "x" shows one message box and leaves no entry in the log. OK with 40 then reads
    // and applies the page, and no put follows because the dialog closes.
    Manager m(168, 1, kFirstPage + 3, table_);
    Steps steps;
    steps.Then([](HWND p) { pl::testing::SetControlText(p, kValueEdit, "x"); })
        .Then([](HWND p) { pl::testing::ClickControl(p, CTabDlg::kApplyId); })  // refused: not a number
        .Then([](HWND p) { pl::testing::SetControlText(p, kValueEdit, "40"); })
        .Then([](HWND p) { pl::testing::ClickControl(p, IDOK); });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDOK);
    EXPECT_EQ(m.log, (std::vector<std::string>{"put 3", "get 3", "apply 3"}));
    EXPECT_EQ(m.chart[3], 40);
    EXPECT_EQ(pl::testing::MessageBoxes().size(), 1u);
}

// A disabled tab is drawn grayed and neither the mouse nor the arrows reach it.
TEST_F(TabDialogTest, ADisabledTabCannotBeReached) {
    Manager m(168, 1, kFirstPage + 2, table_);
    m.disabledCaption = kMonths + 3;
    std::vector<int> pages;
    int grayed = 0;
    Steps steps;
    steps
        .Then([&](HWND p) {
            pages.push_back(PageOf(p));
            const HWND tab = GetDlgItem(p, CTabDlgMgr::kFirstTabId + 3);
            // Makes the tab paint now; its pixels are read right after, and the loop needs the
            // gray text to be there.
            UpdateWindow(tab);
            RECT r;
            GetClientRect(tab, &r);
            for (int x = 0; x < r.right; ++x)
                for (int y = 0; y < r.bottom; ++y)
                    grayed += pl::testing::WindowPixel(tab, x, y) == GetSysColor(COLOR_GRAYTEXT);
            ClickTab(p, 3);
        })
        .Then([&](HWND p) {
            pages.push_back(PageOf(p));
            // Tab 2 is the current one, so giving it the focus changes no page. The arrow then
            // passes over tab 3 to tab 4, whose focus opens page 4.
            SetFocus(GetDlgItem(p, CTabDlgMgr::kFirstTabId + 2));
        })
        .Then([](HWND) { Tap(VK_RIGHT); })  // skips the disabled tab
        .Then([&](HWND p) {
            pages.push_back(PageOf(p));
            pl::testing::ClickControl(p, IDCANCEL);
        });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    EXPECT_GT(grayed, 0);
    // The second 2 shows that the click on disabled tab 3 left page 2 open.
    EXPECT_EQ(pages, (std::vector<int>{2, 2, 4}));
}

TEST_F(TabDialogTest, F1AndHelpShowTheDialogsAndThePagesTopics) {
    Manager m(168, 1, kFirstPage + 1, table_);
    Steps steps;
    steps.Then([](HWND p) { SetFocus(GetDlgItem(p, kValueEdit)); })
        .Then([](HWND) { Tap(VK_F1); })
        .Then([](HWND p) { pl::testing::ClickControl(p, CTabDlg::kHelpId); })
        .Then([](HWND p) { pl::testing::ClickControl(p, IDCANCEL); });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    const auto& calls = pl::testing::HelpCalls();
    // F1 and the Help button each make two calls, first the dialog's topic (8500) and then the
    // topic of page 1 (8601), so even entries hold the one and odd entries the other.
    ASSERT_EQ(calls.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].file, "zcch.hlp");
        EXPECT_EQ(calls[i].command, HELP_CONTEXT);
        EXPECT_EQ(calls[i].data, i % 2 ? 8601u : 8500u);
    }
}

TEST_F(TabDialogTest, ANarrowFrameStillGivesTabsAWidthAndAMissingPageCancels) {
    Manager m(kNarrowFrame, 1, kFirstPage, table_);
    Steps steps;
    steps.Then([](HWND p) { EndDialog(p, IDCANCEL); });
    steps.Install();
    EXPECT_EQ(m.DoModal(), IDCANCEL);
    // The row's width divided by seven tabs falls below 1 here and is raised to 1, which also
    // keeps the later remainder from dividing by zero.
    EXPECT_EQ(m.tabWidth(), 1);
    // With no frame made, DoModal gives up before it creates a page, so not even a put is logged.
    Manager noFrame(4242, 1, kFirstPage, table_);
    EXPECT_EQ(noFrame.DoModal(), IDCANCEL);
    EXPECT_TRUE(noFrame.log.empty());
}

// The radio exchange over buttons that may be disabled.
TEST_F(TabDialogTest, RadioExchangeWithDisabledButtons) {
    // One round of the exchange: the buttons' state before it, the index expected when saving or
    // the one to load, and the checks expected afterwards. A saved value of -1 is a real result
    // meaning none checked, so -2 marks the loading case.
    struct Case {
        const char* name;
        std::array<bool, 3> disabled;
        std::array<int, 3> checks;
        int saved;  // -2: load `load` instead
        int load;
        std::array<int, 3> after;
    };
    const Case cases[] = {
        {"a disabled checked button counts alone", {false, true, false}, {0, 1, 0}, 1, 0, {0, 1, 0}},
        {"an enabled checked one wins", {true, false, false}, {1, 0, 1}, 2, 0, {0, 0, 1}},
        {"none checked", {false, false, true}, {0, 0, 0}, -1, 0, {0, 0, 0}},
        {"loading reaches a disabled button", {false, false, true}, {1, 0, 0}, -2, 2, {0, 0, 1}},
    };
    DialogTemplate t{9398, WS_POPUP | DS_SETFONT, "radios", RECT{0, 0, 100, 60}, "", 8, {}};
    for (int i = 0; i < 3; ++i)
        t.items.push_back(DialogItem{20 + i,
                                     "button",
                                     WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0u),
                                     "r",
                                     RECT{4, 4 + 12 * i, 60, 14 + 12 * i},
                                     {}});
    pl::testing::AddDialogTemplate(t);
    Manager m(168, 1, kFirstPage, table_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValuePage page(&m, 9398);
        ASSERT_TRUE(page.Create(9398));
        for (int i = 0; i < 3; ++i) {
            SendDlgItemMessageA(page.m_hWnd, 20 + i, BM_SETCHECK, static_cast<WPARAM>(c.checks[i]), 0);
            EnableWindow(GetDlgItem(page.m_hWnd, 20 + i), !c.disabled[i]);
        }
        int value = c.load;
        // True saves from the buttons into the value, false loads the value into the buttons.
        CDataExchange dx(&page, c.saved != -2);
        // The ids of the radio buttons in index order, ended by -1; button 20 is index 0 and 22 is
        // index 2.
        DDX_RadioWithDisabled(&page, &dx, value, 20, 21, 22, -1);
        if (c.saved != -2) {
            EXPECT_EQ(value, c.saved);
        }
        for (int i = 0; i < 3; ++i) {
            // Saving may change the checks as well: in the second case the disabled button loses
            // its check to the enabled one, giving {0, 0, 1}.
            EXPECT_EQ(SendDlgItemMessageA(page.m_hWnd, 20 + i, BM_GETCHECK, 0, 0), c.after[i]) << i;
            // The exchange must leave each button as enabled or disabled as it was.
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(page.m_hWnd, 20 + i)), c.disabled[i] ? FALSE : TRUE) << i;
        }
        // The page is a local object made without a modal run, so its window is closed here before
        // the object goes out of scope.
        page.DestroyWindow();
    }
}

TEST_F(TabDialogTest, EnableControlsFollowTheirFirstControl) {
    Manager m(168, 1, kFirstPage, table_);
    ValuePage page(&m, kFirstPage);
    ASSERT_TRUE(page.Create(kFirstPage));
    const HWND first = GetDlgItem(page.m_hWnd, kValueEdit);
    // The answer tells the state before the call: 0 when the control was enabled, -1 when it was
    // already disabled. An id the page does not have gives 0 as well.
    EXPECT_EQ(page.EnableControl(kValueEdit, FALSE), 0);
    EXPECT_EQ(page.EnableControl(kValueEdit, FALSE), -1);
    EXPECT_EQ(page.EnableControl(555, TRUE), 0);
    // Although TRUE is passed, the others follow the disabled edit and become disabled. The 0 in
    // the list is passed over and does not end it, as the Apply button after it is still reached;
    // -1 ends it.
    page.EnableControls(TRUE, kValueEdit, IDOK, 0, CTabDlg::kApplyId, -1);  // the first is disabled
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page.m_hWnd, IDOK)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page.m_hWnd, CTabDlg::kApplyId)));
    EnableWindow(first, TRUE);
    page.EnableControls(TRUE, kValueEdit, IDOK, -1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page.m_hWnd, IDOK)));
    // With 0 in first place the FALSE has no effect, so the OK button stays enabled from the call
    // before.
    page.EnableControls(FALSE, 0, IDOK, -1);  // no first control: nothing
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page.m_hWnd, IDOK)));
    page.DestroyWindow();
}

}  // namespace
