/*
 * Exercises the pop-up menu API from loading and editing to tracking a choice. A test usually
 * queues a choice or installs an answerer, then calls TrackPopupMenu, which consumes the choice
 * and records the menu as it was shown. The test then reads that record and the messages logged
 * for the owner window. Sent messages are in the log as soon as the call returns, but a posted
 * WM_COMMAND needs PumpMessages first. Menus passed to Keep live until TearDown.
 */
#include "zcwin/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/resources.h"
#include "platform/testhooks.h"
#include "platform/user/menu_owner_testing_p.h"
#include "platform/user/menu_testhooks.h"
#include "platform/user/user_test_fixture.h"

namespace {

using usertest::UserTest;

class MenuTest : public UserTest {
  protected:
    void TearDown() override {
        // Destroying a menu takes its sub-menus with it, so only top-level menus belong in this
        // list. They go before the base fixture tears down the rest.
        for (HMENU m : menus_) DestroyMenu(m);
        UserTest::TearDown();
    }
    HMENU Keep(HMENU m) {
        // A null handle is not stored but still returned, so the caller can assert on the result
        // of a failed load or create.
        if (m) menus_.push_back(m);
        return m;
    }
    HWND Owner() { return Make(usertest::kPlain, WS_POPUP, {10, 20, 210, 170}); }

  private:
    std::vector<HMENU> menus_;
};

std::string Text(HMENU m, int position) {
    char buffer[64];
    GetMenuStringA(m, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

TEST_F(MenuTest, EngineMenuLoadsWithItsSubMenus) {
    HMENU bar = Keep(LoadMenuA(pl::EngineModule(), MAKEINTRESOURCEA(157)));
    ASSERT_NE(bar, nullptr);
    HMENU format = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(format), 13);
    EXPECT_EQ(Text(format, 0), "&General...");
    EXPECT_EQ(GetMenuItemID(format, 0), 40003u);
    EXPECT_EQ(GetMenuItemID(format, 2), 0xFFFFFFFFu);  // the Series sub-menu
    // For an item that opens a sub-menu, the low byte holds the flags and the high byte the number
    // of items below it. Series has four, so the value is 0x10 | 0x400 = 0x410.
    EXPECT_EQ(GetMenuState(format, 2, MF_BYPOSITION), MF_POPUP | (4u << 8));
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(format, 3)), 3);
    EXPECT_EQ(GetMenuState(format, 7, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(format, 12), 40016u);
    // By command, the sub-menus are searched.
    EXPECT_EQ(Text(GetSubMenu(format, 3), 2), "&Title...");
    // A missing command would answer 0xFFFFFFFF, so 0 shows that the item was found and is enabled
    // and unchecked.
    EXPECT_EQ(GetMenuState(format, 40010, MF_BYCOMMAND), 0u);

    // Three lookups that must fail: an id with no menu, a null module, which does not stand for
    // the engine's, and the string "157", which is a resource name and not the number 157.
    EXPECT_EQ(LoadMenuA(pl::EngineModule(), MAKEINTRESOURCEA(158)), nullptr);
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCEA(157)), nullptr);
    EXPECT_EQ(LoadMenuA(pl::EngineModule(), "157"), nullptr);
}

TEST_F(MenuTest, DeleteDestroysSubMenusAndStaleHandlesAreRefused) {
    // The count is compared with the one after DestroyMenu, so a sub-menu left alive anywhere in
    // the tree would show up as a difference.
    const size_t before = pl::testing::LiveCount(pl::HandleKind::Menu);
    HMENU bar = LoadMenuA(pl::EngineModule(), MAKEINTRESOURCEA(157));
    HMENU format = GetSubMenu(bar, 0);
    HMENU series = GetSubMenu(format, 2);
    // Each deletion moves the rest down by one, so deleting position 0 eight times removes the
    // original items 0 to 7. Series was at position 2 and goes with them; 13 - 8 leaves 5 items,
    // and the original item 8 is now first.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(DeleteMenu(format, 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(series), -1);  // destroyed with its item
    ASSERT_EQ(GetMenuItemCount(format), 5);
    EXPECT_EQ(GetMenuItemID(format, 0), 57634u);
    // Five items occupy positions 0 to 4, so 5 is just past the end.
    EXPECT_FALSE(DeleteMenu(format, 5, MF_BYPOSITION));
    EXPECT_TRUE(DeleteMenu(format, 40013, MF_BYCOMMAND));
    EXPECT_FALSE(DeleteMenu(format, 40013, MF_BYCOMMAND));
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Menu), before);
    EXPECT_FALSE(DestroyMenu(bar));
    // The format menu hung below the bar and was destroyed with it, so its old handle must now be
    // refused by queries and changes alike.
    EXPECT_EQ(GetMenuItemCount(format), -1);
    EXPECT_EQ(EnableMenuItem(format, 0, MF_BYPOSITION | MF_GRAYED), -1);
}

TEST_F(MenuTest, EnableAndCheckAnswerThePreviousState) {
    HMENU m = Keep(CreatePopupMenu());
    ASSERT_TRUE(AppendMenuA(m, MF_STRING, 7, "Seven"));
    // The answer is the state before the call, not a success flag: the item is gray afterwards,
    // yet the call returns MF_ENABLED, which is 0. Failure is -1, so the two can be told apart.
    EXPECT_EQ(EnableMenuItem(m, 7, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(m, 7, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    // Position 0 and command 7 name the same item, so the next call, made by command, must see the
    // check mark set here.
    EXPECT_EQ(CheckMenuItem(m, 0, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(m, 7, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(m, 8, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(m, 3, MF_BYPOSITION | MF_CHECKED), 0xFFFFFFFFu);
}

TEST_F(MenuTest, SubMenuBelongsToOneItemAndNeverContainsItsParent) {
    HMENU outer = Keep(CreatePopupMenu());
    HMENU inner = CreatePopupMenu();
    // Once appended, the inner menu belongs to the outer one and is destroyed with it, which is
    // why it is not passed to Keep.
    ASSERT_TRUE(AppendMenuA(outer, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "Inner"));
    EXPECT_FALSE(AppendMenuA(outer, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "Again"));
    // A cycle would leave recursive walks and destruction without an end, so both the direct case
    // and the one through a parent are refused. The final count shows that the refused appends
    // left nothing behind.
    EXPECT_FALSE(AppendMenuA(inner, MF_POPUP, reinterpret_cast<UINT_PTR>(outer), "Loop"));
    EXPECT_FALSE(AppendMenuA(inner, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "Self"));
    EXPECT_FALSE(AppendMenuA(outer, MF_POPUP, 12345, "Stale"));
    EXPECT_EQ(GetMenuItemCount(outer), 1);
}

TEST_F(MenuTest, ChosenCommandIsPostedToTheOwnerAfterItsInitMessage) {
    HWND owner = Owner();
    HMENU m = Keep(CreatePopupMenu());
    AppendMenuA(m, MF_STRING, 11, "Eleven");
    AppendMenuA(m, MF_STRING | MF_GRAYED, 12, "Twelve");
    // The choice has to be queued before the call, which takes it and returns without waiting for
    // input. It is a right click, so it counts only because TPM_RIGHTBUTTON is passed below.
    pl::testing::QueueMenuChoice(11, true);
    ASSERT_TRUE(TrackPopupMenu(m, TPM_RIGHTBUTTON, 50, 60, 0, owner, nullptr));
    ASSERT_EQ(Received(WM_INITMENUPOPUP, owner).size(), 1u);
    EXPECT_EQ(Received(WM_INITMENUPOPUP, owner)[0].wparam, reinterpret_cast<WPARAM>(m));
    EXPECT_TRUE(Received(WM_COMMAND, owner).empty());  // posted, not sent
    pl::testing::PumpMessages();
    ASSERT_EQ(Received(WM_COMMAND, owner).size(), 1u);
    EXPECT_EQ(Received(WM_COMMAND, owner)[0].wparam, 11u);
    const auto& tracked = pl::testing::TrackedMenus().back();
    EXPECT_EQ(tracked.owner, owner);
    EXPECT_EQ(tracked.at.x, 50);
    // With no alignment flag the menu's left edge lies on the given x.
    EXPECT_EQ(tracked.bounds.left, 50);
    EXPECT_EQ(tracked.chosen, 11u);
}

TEST_F(MenuTest, OnlyChoicesAUserCouldMakeCount) {
    HWND owner = Owner();
    HMENU m = Keep(CreatePopupMenu());
    AppendMenuA(m, MF_STRING, 11, "Eleven");
    AppendMenuA(m, MF_STRING | MF_GRAYED, 12, "Twelve");
    AppendMenuA(m, MF_STRING | MF_DISABLED, 13, "Thirteen");
    // The separator's id is 0, the same value that dismisses a menu, so the case with command 0
    // stands for both.
    AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
    struct Case {
        UINT command;
        bool right;
        UINT flags;
        UINT answer;
    } cases[] = {
        {11, false, TPM_RETURNCMD, 11},
        {11, true, TPM_RETURNCMD, 0},  // the right button without TPM_RIGHTBUTTON
        {11, true, TPM_RETURNCMD | TPM_RIGHTBUTTON, 11},
        {12, false, TPM_RETURNCMD, 0},
        {13, false, TPM_RETURNCMD, 0},
        {0, false, TPM_RETURNCMD, 0},
        {99, false, TPM_RETURNCMD, 0},
    };
    // Each pass queues one choice and the call removes it even when it is refused, so no case
    // leaks into the next. With TPM_RETURNCMD the result is the command itself, or 0 when the
    // choice did not count.
    for (const Case& c : cases) {
        pl::testing::QueueMenuChoice(c.command, c.right);
        EXPECT_EQ(TrackPopupMenu(m, c.flags, 0, 0, 0, owner, nullptr), static_cast<BOOL>(c.answer))
            << c.command;
    }
    // Without pumping, a wrongly posted WM_COMMAND would still be waiting and the check below
    // would pass for nothing.
    pl::testing::PumpMessages();
    EXPECT_TRUE(Received(WM_COMMAND, owner).empty());  // TPM_RETURNCMD sends nothing
    EXPECT_FALSE(TrackPopupMenu(m, 0, 0, 0, 0, nullptr, nullptr));
    EXPECT_FALSE(TrackPopupMenu(nullptr, 0, 0, 0, 0, owner, nullptr));
}

// Owner-drawn items: measured and drawn by the owner, the check mark added to each measured width,
// columns started by MF_MENUBREAK.
LRESULT CALLBACK OwnerDrawProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    // This procedure replaces the recording one, so it logs the messages itself; Received finds
    // nothing for this window otherwise.
    usertest::Log().push_back({h, msg, wp, lp, false});
    if (msg == WM_MEASUREITEM) {
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        // The item data is the index 0 to 3 set by the test, so the widths asked for are 20, 21,
        // 22 and 23.
        mi->itemWidth = 20 + static_cast<UINT>(mi->itemData);
        mi->itemHeight = 16;
        return TRUE;
    }
    if (msg == WM_DRAWITEM) {
        auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        EXPECT_NE(di->hDC, nullptr);
        EXPECT_EQ(di->CtlType, static_cast<UINT>(ODT_MENU));
        return TRUE;
    }
    return DefWindowProcA(h, msg, wp, lp);
}

TEST_F(MenuTest, OwnerDrawnItemsAreMeasuredAndLaidOutInColumns) {
    // The recording procedure answers nothing for WM_MEASUREITEM: this owner measures.
    const pl::testing::MenuOwner owner("ZcTestOwnerDraw", OwnerDrawProc);
    HWND drawer = owner.hwnd();
    HMENU m = Keep(CreatePopupMenu());
    // For an owner-drawn item the text argument carries the item data, here the index. Items 100
    // and 101 fill the first column, and the break at index 2 puts 102 and 103 in the second.
    for (ULONG_PTR i = 0; i < 4; ++i)
        AppendMenuA(m, MF_OWNERDRAW | (i == 2 ? MF_MENUBREAK : 0u), 100 + i, reinterpret_cast<LPCSTR>(i));
    const int check = LOWORD(GetMenuCheckMarkDimensions());
    ASSERT_GT(check, 0);
    // Command 0 dismisses the menu, but only after it has been measured, drawn and recorded, which
    // is all this test needs.
    pl::testing::QueueMenuChoice(0);
    EXPECT_TRUE(TrackPopupMenu(m, TPM_RIGHTALIGN, 300, 200, 0, drawer, nullptr));
    EXPECT_EQ(Received(WM_MEASUREITEM, drawer).size(), 4u);
    EXPECT_EQ(Received(WM_DRAWITEM, drawer).size(), 4u);
    const LONG first = 20 + 1 + check;   // the wider item of the first column
    const LONG second = 20 + 3 + check;  // and of the second
    // Items take the full width of their column, so both in a column share one right edge. The
    // second column starts where the first ends, with y back at 0.
    const RECT expected[] = {{0, 0, first, 16},
                             {0, 16, first, 32},
                             {first, 0, first + second, 16},
                             {first, 16, first + second, 32}};
    for (UINT i = 0; i < 4; ++i) {
        const pl::testing::TrackedMenuItem* item = pl::testing::LastTrackedItem(100 + i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->rect.left, expected[i].left) << i;
        EXPECT_EQ(item->rect.top, expected[i].top) << i;
        EXPECT_EQ(item->rect.right, expected[i].right) << i;
        EXPECT_EQ(item->rect.bottom, expected[i].bottom) << i;
    }
    const RECT bounds = pl::testing::TrackedMenus().back().bounds;
    EXPECT_EQ(bounds.right, 300);  // right-aligned at the point; the window's border round the items
    // The border adds one pixel on each side, hence the 2. With a check mark 13 wide the columns
    // would be 34 and 36, and the left edge 300 - 34 - 36 - 2 = 228.
    EXPECT_EQ(bounds.left, 300 - first - second - 2);
    EXPECT_EQ(bounds.bottom - bounds.top, 32 + 2);
}

// Picks the menu's first item as a right click, so a call without TPM_RIGHTBUTTON would refuse it.
// The data pointer leads to the test's call counter.
UINT CALLBACK HostAnswerer(HMENU menu, UINT, POINT, HWND, BOOL* right, void* data) {
    *right = TRUE;
    ++*static_cast<int*>(data);
    return GetMenuItemID(menu, 0);
}

TEST_F(MenuTest, HostAnswererChoosesWhenNoScriptDoes) {
    HWND owner = Owner();
    HMENU m = Keep(CreatePopupMenu());
    AppendMenuA(m, MF_STRING, 21, "TwentyOne");
    EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);  // none: dismissed
    int calls = 0;
    ZcWinSetPopupMenuAnswerer(&HostAnswerer, &calls);
    EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, 0, owner, nullptr), 21);
    // A queued dismissal is still an answer, so the host is not asked and the counter stays at 1.
    pl::testing::QueueMenuChoice(0);  // a queued choice comes first
    EXPECT_EQ(TrackPopupMenu(m, TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, 0, owner, nullptr), 0);
    EXPECT_EQ(calls, 1);
    // The registered data points to a local variable, so the registration must end before this
    // function returns.
    ZcWinSetPopupMenuAnswerer(nullptr, nullptr);
}

}  // namespace
