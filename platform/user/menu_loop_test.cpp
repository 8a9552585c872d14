// Menus shown in their own windows and tracked through real mouse and key messages.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "platform/user/menu_owner_testing_p.h"
#include "platform/user/menu_testhooks.h"
#include "platform/user/user_test_fixture.h"
#include "platform/user/window_picture_testing.h"
#include "zcwin/menu.h"

namespace {

using pl::testing::MouseButton;
using usertest::UserTest;

// Drives tracked menus with scripted input: Hover, Click, Key, Note and Then queue steps, and
// Track then blocks in TrackPopupMenu while the loop takes one step each time it has no message
// waiting. What a step posts is thus handled before the next step runs. The steps are queued
// before Track, and when they run out the menu is dismissed with answer 0. Later tests use an
// owner-drawn grid, whose owner procedure reads the cell size from a shared static.
constexpr UINT kOpen = 1, kSave = 2, kGrey = 3, kCheck = 4, kDeep = 5, kOther = 6;

// Item positions the tests use: 0 Open, 1 separator, 2 Save, 3 Greyed, 4 Checked, 5 More; in the
// sub-menu 0 Deep, 1 Other. The separator counts as a position.
class MenuLoopTest : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        owner_ = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, {10, 20, 410, 320});
        menu_ = CreatePopupMenu();
        sub_ = CreatePopupMenu();
        AppendMenuA(sub_, MF_STRING, kDeep, "&Deep");
        AppendMenuA(sub_, MF_STRING, kOther, "O&ther");
        AppendMenuA(menu_, MF_STRING, kOpen, "&Open\tCtrl+O");
        AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu_, MF_STRING, kSave, "&Save");
        AppendMenuA(menu_, MF_STRING | MF_GRAYED, kGrey, "&Greyed");
        AppendMenuA(menu_, MF_STRING | MF_CHECKED, kCheck, "&Checked");
        AppendMenuA(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(sub_), "Mo&re");
        pl::testing::SetMenuInput([this] {
            if (steps_.empty()) return false;
            // Copied and taken off the queue before it runs, so a step that changes steps_ can't
            // disturb the one running.
            const std::function<void()> step = steps_.front();
            steps_.pop_front();
            step();
            return true;
        });
    }
    void TearDown() override {
        // DestroyMenu takes sub-menus with it, so sub_ needs no call of its own.
        DestroyMenu(menu_);
        UserTest::TearDown();
    }
    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // The centre of an item of the n-th shown menu window.
    static POINT Centre(size_t window, int item) {
        const std::vector<HWND> shown = pl::testing::MenuWindows();
        if (window >= shown.size()) return POINT{-1, -1};
        const RECT r = pl::testing::MenuItemRect(shown[window], item);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Hover(size_t window, int item) {
        // Centre is worked out when the step runs, since the menu window does not exist yet when
        // it is queued.
        Then([=] { pl::testing::MoveMouse(Centre(window, item)); });
    }
    void Click(MouseButton button = MouseButton::Left) {
        Then([=] {
            pl::testing::PressMouse(button);
            pl::testing::ReleaseMouse(button);
        });
    }
    void Key(int vk) {
        Then([=] {
            pl::testing::PressKey(vk);
            pl::testing::ReleaseKey(vk);
        });
    }
    // Records the highlighted item of the n-th shown menu window (-2 when it is not shown).
    void Note(size_t window) {
        Then([=, this] {
            const std::vector<HWND> shown = pl::testing::MenuWindows();
            noted_.push_back(window < shown.size() ? pl::testing::HighlightedMenuItem(shown[window]) : -2);
        });
    }
    BOOL Track(UINT flags = TPM_RETURNCMD) {
        return TrackPopupMenu(menu_, flags, 100, 80, 0, owner_, nullptr);
    }

    HWND owner_ = nullptr;
    HMENU menu_ = nullptr;
    HMENU sub_ = nullptr;
    std::deque<std::function<void()>> steps_;
    std::vector<int> noted_;
};

TEST_F(MenuLoopTest, HoverHighlightsAndAClickChooses) {
    const size_t windows = pl::testing::LiveWindows();
    Hover(0, 2);
    Note(0);
    Then([&] { EXPECT_EQ(pl::testing::LiveWindows(), windows + 1); });
    Click();
    EXPECT_EQ(Track(), static_cast<BOOL>(kSave));
    EXPECT_EQ(noted_, std::vector<int>{2});
    EXPECT_TRUE(pl::testing::MenuWindows().empty());
    EXPECT_EQ(pl::testing::LiveWindows(), windows);  // the menu window is gone

    // Without TPM_RETURNCMD the command is posted to the owner.
    Hover(0, 0);
    Click();
    EXPECT_TRUE(Track(0));
    pl::testing::PumpMessages();
    ASSERT_EQ(Received(WM_COMMAND, owner_).size(), 1u);
    EXPECT_EQ(Received(WM_COMMAND, owner_)[0].wparam, kOpen);
}

TEST_F(MenuLoopTest, ClicksThatChooseNothing) {
    struct Case {
        const char* what;
        int item;
        MouseButton button;
        UINT flags;
        UINT answer;
    } cases[] = {
        {"greyed item", 3, MouseButton::Left, TPM_RETURNCMD, 0},
        {"separator", 1, MouseButton::Left, TPM_RETURNCMD, 0},
        {"right button", 2, MouseButton::Right, TPM_RETURNCMD, 0},
        {"right button allowed", 2, MouseButton::Right, TPM_RETURNCMD | TPM_RIGHTBUTTON, kSave},
        {"outside", -1, MouseButton::Left, TPM_RETURNCMD, 0},
    };
    for (const Case& c : cases) {
        // Item -1 stands for the point (5, 5), left of and above the menu, which is asked for at
        // (100, 80).
        if (c.item >= 0)
            Hover(0, c.item);
        else
            Then([] { pl::testing::MoveMouse(POINT{5, 5}); });
        Click(c.button);
        // Still open after a click that chose nothing: Escape ends it.
        Note(0);
        // When the click already chose or dismissed, the Note and this key stay in the queue; the
        // clear below drops them before the next case.
        Key(VK_ESCAPE);
        noted_.clear();
        EXPECT_EQ(Track(c.flags), static_cast<BOOL>(c.answer)) << c.what;
        if (c.item < 0) {
            EXPECT_TRUE(noted_.empty()) << c.what;  // the press outside dismissed it
        } else if (c.answer == 0) {
            // The mouse highlights greyed items and separators too, so the highlight is on the
            // clicked item.
            EXPECT_EQ(noted_, std::vector<int>{c.item}) << c.what;
        }
        steps_.clear();
    }
}

// Down from no highlight gives item 0, then 2, past separator 1, so Enter answers kSave. Up gives
// 5, then 4, which is kCheck. R opens the sub-menu of item 5, the one item with that letter, and T
// then chooses there. Left finds no column to move to and so closes the sub-menu with 5 still
// highlighted, from where Up reaches 4.
TEST_F(MenuLoopTest, KeysMoveChooseAndDismiss) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        UINT answer;
    } cases[] = {
        {"down skips the separator", {VK_DOWN, VK_DOWN, VK_RETURN}, kSave},
        {"up wraps to the last", {VK_UP, VK_UP, VK_RETURN}, kCheck},
        {"mnemonic", {'S'}, kSave},
        {"mnemonic of a greyed item", {'G'}, 0},
        {"enter on nothing", {VK_RETURN}, 0},
        {"escape", {VK_ESCAPE}, 0},
        {"mnemonic into a sub-menu", {'R', 'T'}, kOther},
        {"right opens, left closes", {VK_UP, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, kCheck},
        {"escape leaves the sub-menu only", {VK_UP, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RETURN}, kCheck},
    };
    for (const Case& c : cases) {
        for (int k : c.keys) Key(k);
        // Two, as an open sub-menu takes the first and the tracked menu the second.
        Key(VK_ESCAPE);  // whatever is still open goes
        Key(VK_ESCAPE);
        EXPECT_EQ(Track(), static_cast<BOOL>(c.answer)) << c.what;
        EXPECT_TRUE(pl::testing::MenuWindows().empty()) << c.what;
        steps_.clear();
    }
}

TEST_F(MenuLoopTest, SubMenuOpensOnHoverBesideItsItem) {
    Hover(0, 5);
    Then([&] {
        const std::vector<HWND> shown = pl::testing::MenuWindows();
        ASSERT_EQ(shown.size(), 2u);
        RECT parent, sub;
        GetWindowRect(shown[0], &parent);
        GetWindowRect(shown[1], &sub);
        EXPECT_GE(sub.left, parent.right - 4);
        EXPECT_NEAR(sub.top, pl::testing::MenuItemRect(shown[0], 5).top, 2);
    });
    Hover(1, 1);
    Note(0);  // the item whose sub-menu is open stays highlighted
    Click();
    EXPECT_EQ(Track(), static_cast<BOOL>(kOther));
    EXPECT_EQ(noted_, std::vector<int>{5});
    const auto inits = Received(WM_INITMENUPOPUP, owner_);
    // The second is OpenSub's, with the item's position in the low word; the first came before the
    // sub-menu opened.
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_EQ(inits[1].wparam, reinterpret_cast<WPARAM>(sub_));
    EXPECT_EQ(LOWORD(inits[1].lparam), 5);

    // Back on another item of the first menu, the sub-menu closes.
    Hover(0, 5);
    // Item 0 is not the highlighted one, so OnMouse closes the sub-menu before it moves the
    // highlight; the steps then run out and the answer is 0.
    Hover(0, 0);
    Then([] { EXPECT_EQ(pl::testing::MenuWindows().size(), 1u); });
    EXPECT_EQ(Track(), 0);
}

// A queued choice or a script answers in place of the user, so the step queued here does not run
// and `asked` stays false.
TEST_F(MenuLoopTest, AnswerersComeBeforeTheUser) {
    bool asked = false;
    steps_.push_back([&] { asked = true; });
    pl::testing::QueueMenuChoice(kOpen);
    EXPECT_EQ(Track(), static_cast<BOOL>(kOpen));
    pl::testing::SetMenuScript([](HMENU, const pl::testing::TrackedMenu& t) {
        EXPECT_TRUE(IsWindowVisible(t.window));  // shown while the script answers
        return pl::testing::MenuChoice{kSave};
    });
    EXPECT_EQ(Track(), static_cast<BOOL>(kSave));
    EXPECT_FALSE(asked);
    EXPECT_EQ(pl::testing::TrackedMenus().back().window, nullptr);
    pl::testing::SetMenuScript(nullptr);
    pl::testing::SetMenuInput(nullptr);
    EXPECT_EQ(Track(), 0);  // no one at all: dismissed at once
}

TEST_F(MenuLoopTest, TimersAndPaintsKeepFlowingAndTheOwnerGoingEndsIt) {
    int fired = 0;
    SetTimer(owner_, 7, 50, nullptr);
    // A 50 ms timer is due at 50 and 100 within these 120 ms, hence the two expected below; the
    // next step runs after both have been dispatched.
    Then([&] { pl::testing::AdvanceClock(120); });
    Then([&] { fired = static_cast<int>(Received(WM_TIMER, owner_).size()); });
    size_t paints = 0;
    Then([&] {
        // Counted first, since the owner may have painted already; the paint asked for here is
        // dispatched before the next step compares.
        paints = Received(WM_PAINT, owner_).size();
        InvalidateRect(owner_, nullptr, TRUE);
    });
    Then([&] { EXPECT_EQ(Received(WM_PAINT, owner_).size(), paints + 1); });
    // StillValid sees the owner gone before another step is taken, so the failing step after this
    // one is not reached.
    Then([&] { DestroyWindow(owner_); });
    Then([] { ADD_FAILURE() << "the loop went on without its owner"; });
    EXPECT_EQ(Track(), 0);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(pl::testing::MenuWindows().empty());
}

// Destroying the tracked menu must close both windows, its own and the sub-menu's, and give the
// capture back.
TEST_F(MenuLoopTest, MenuDestroyedWhileShownEndsIt) {
    Hover(0, 5);  // its sub-menu open too
    Then([&] { DestroyMenu(menu_); });
    Then([] { ADD_FAILURE() << "the loop went on without its menu"; });
    EXPECT_EQ(Track(), 0);
    EXPECT_TRUE(pl::testing::MenuWindows().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

// What a menu window shows: text items with their accelerators, a separator, a greyed and a checked
// item, a sub-menu's arrow and the highlight.
TEST_F(MenuLoopTest, TextMenuPicture) {
    Hover(0, 2);
    Then([] {
        cairo_surface_t* shown = pl::testing::ComposeWindow(pl::testing::MenuWindows()[0]);
        EXPECT_EQ(pl::testing::DifferFromGolden(shown, ZC_TESTDATA_DIR "/testdata/text_menu.png"), 0);
        cairo_surface_destroy(shown);
    });
    EXPECT_EQ(Track(), 0);
}

// Owner-drawn items 100, 101, ... down the columns.
HMENU OwnerDrawnColumns(UINT columns, UINT rows) {
    // MF_MENUBREAK on row 0 starts each column after the first. With 9 rows, column 3 and row 4
    // get the command 100 + 3*9 + 4 = 131.
    HMENU menu = CreatePopupMenu();
    for (UINT column = 0; column < columns; ++column)
        for (UINT row = 0; row < rows; ++row)
            AppendMenuA(menu, MF_OWNERDRAW | (column > 0 && row == 0 ? MF_MENUBREAK : 0u),
                        100 + column * rows + row, nullptr);
    return menu;
}

// An owner-drawn grid of 7 columns: each cell drawn by the owner in its colour, the highlighted one framed.
struct CellSize {
    UINT width, height;
};
// Shared with GridOwnerProc, which as a plain callback can't capture. Set it before tracking, as
// the items are measured when the menu is laid out.
CellSize& Cell() {
    static CellSize cell;
    return cell;
}

LRESULT CALLBACK GridOwnerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_MEASUREITEM) {
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        mi->itemWidth = Cell().width;
        mi->itemHeight = Cell().height;
        return TRUE;
    }
    if (msg == WM_DRAWITEM) {
        const auto* di = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        // Cell 31 gets red 1116 % 256 = 92, green 2790 % 256 = 230 and blue 255 - 186 = 69. From n
        // = 43 on the blue wraps below 0 and RGB keeps its low byte, 253 for 43.
        const UINT n = di->itemID - 100;
        HBRUSH cell = CreateSolidBrush(RGB(n * 36 % 256, n * 90 % 256, 255 - n * 6));
        RECT r = di->rcItem;
        // The 2-pixel margin leaves the item's edge free for the focus rectangle.
        r.left += 2, r.top += 2, r.right -= 2, r.bottom -= 2;
        FillRect(di->hDC, &r, cell);
        DeleteObject(cell);
        if (di->itemState & ODS_SELECTED) DrawFocusRect(di->hDC, &di->rcItem);
        return TRUE;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

TEST_F(MenuLoopTest, OwnerDrawnGridPicture) {
    Cell() = {4, 15};
    const pl::testing::MenuOwner owner("ZcTestGridOwner", GridOwnerProc);
    HMENU grid = OwnerDrawnColumns(7, 9);
    Hover(0, 3 * 9 + 4);
    Then([] {
        cairo_surface_t* shown = pl::testing::ComposeWindow(pl::testing::MenuWindows()[0]);
        // Each column is the measured 4 plus the check-mark width that LayOutMenu adds for
        // owner-drawn items; the rows add nothing to their 15.
        EXPECT_EQ(cairo_image_surface_get_width(shown), 7 * (4 + LOWORD(GetMenuCheckMarkDimensions())));
        EXPECT_EQ(cairo_image_surface_get_height(shown), 9 * 15);
        EXPECT_EQ(pl::testing::DifferFromGolden(shown, ZC_TESTDATA_DIR "/testdata/grid_menu.png"), 0);
        cairo_surface_destroy(shown);
    });
    Key(VK_RIGHT);  // the next column, same row
    Click();        // the mouse is still over the hovered cell: it chooses that one
    EXPECT_EQ(TrackPopupMenu(grid, TPM_RETURNCMD, 100, 80, 0, owner.hwnd(), nullptr),
              static_cast<BOOL>(100 + 3 * 9 + 4));
    // A new tracking starts with no highlight: Down gives item 0, Right 9 and then 18, Left 9
    // again, so Enter answers 109.
    Key(VK_DOWN);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_LEFT);
    Key(VK_RETURN);
    EXPECT_EQ(TrackPopupMenu(grid, TPM_RETURNCMD, 100, 80, 0, owner.hwnd(), nullptr),
              static_cast<BOOL>(100 + 9));
    DestroyMenu(grid);
}

// Items measured far larger than the screen: the menu still opens, on the screen, and chooses.
TEST_F(MenuLoopTest, HugeMeasuredItemsStayOnTheScreen) {
    // The width is past the largest LONG and the height equal to it, so adding up columns or rows
    // in 32 bits would overflow.
    Cell() = {0xFFFFFFFFu, 0x7FFFFFFFu};
    const pl::testing::MenuOwner owner("ZcTestGridOwner", GridOwnerProc);
    HMENU huge = OwnerDrawnColumns(20, 2);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(TrackPopupMenu(huge, TPM_RETURNCMD, 500, 400, 0, owner.hwnd(), nullptr), 100);
    // The bounds come from the record, as the menu window is gone by now.
    const RECT b = pl::testing::TrackedMenus().back().bounds;
    EXPECT_GE(b.left, 0);
    EXPECT_GE(b.top, 0);
    EXPECT_LE(b.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(b.bottom, GetSystemMetrics(SM_CYSCREEN));
    DestroyMenu(huge);
}

}  // namespace
