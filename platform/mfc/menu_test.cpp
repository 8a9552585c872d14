/*
 * Tests the menu wrapper twice over: first the holding, lookup and destruction of handles, then
 * the routing of owner-drawn items to a subclass. TrackPopupMenu does not return until the menu
 * ends, so the second test queues its mouse and keyboard input as steps beforehand. GridMenu
 * records the ids it is asked to measure and draw, and the assertions compare those records.
 */
#include "platform/mfc/menu.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/mfc/wnd.h"
#include "platform/testhooks.h"
#include "platform/user/menu_testhooks.h"
#include "platform/user/user_test_fixture.h"

namespace {

using usertest::UserTest;

TEST_F(UserTest, MenuWrapperHoldsAndDestroysItsMenu) {
    // Taken before any wrapper exists and compared after the scope, when the menu moved from one
    // wrapper to the other must have been destroyed.
    const size_t before = pl::testing::LiveCount(pl::HandleKind::Menu);
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(157));
        EXPECT_FALSE(menu.CreatePopupMenu());  // holds one already
        CMenu* format = menu.GetSubMenu(0);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(CMenu::FromHandlePermanent(format->m_hMenu), nullptr);  // a temporary wrapper
        // A second lookup returns the same temporary instead of making another.
        EXPECT_EQ(CMenu::FromHandle(format->m_hMenu), format);
        EXPECT_EQ(CMenu::FromHandle(menu.GetSafeHmenu()), &menu);
        EXPECT_EQ(format->GetMenuItemCount(), 13u);
        // The return value is the state before the change, so MF_ENABLED here and MF_GRAYED on the
        // next line show both sides of it.
        EXPECT_EQ(format->EnableMenuItem(40003, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
        EXPECT_EQ(GetMenuState(format->m_hMenu, 40003, MF_BYCOMMAND), MF_GRAYED);
        EXPECT_EQ(format->CheckMenuItem(40004, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);

        CMenu other;
        EXPECT_FALSE(other.Attach(menu.m_hMenu));  // held by another wrapper
        // This wrapper is still empty, so the refusal comes from loading 158, and the wrapper
        // stays free for the Attach below.
        EXPECT_FALSE(other.LoadMenu(158));
        const HMENU held = menu.Detach();
        EXPECT_EQ(CMenu::FromHandlePermanent(held), nullptr);
        ASSERT_TRUE(other.Attach(held));
        EXPECT_EQ(other.GetSafeHmenu(), held);
    }  // the destructor destroys what the wrapper holds
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Menu), before);
    EXPECT_EQ(CMenu::FromHandle(nullptr), nullptr);
}

// A grid of owner-drawn cells that measures and draws its own items.
class GridMenu : public CMenu {
  public:
    // Ids run down each column: first + c * rows + r. Every column after the first opens with
    // MF_MENUBREAK on its top row. The 7 is no string: for owner-drawn items this argument is the
    // item data, which DrawItem checks.
    GridMenu(UINT first, int columns, int rows) {
        CreatePopupMenu();
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                AppendMenu(MF_OWNERDRAW | (c > 0 && r == 0 ? MF_MENUBREAK : 0u),
                           first + static_cast<UINT>(c * rows + r), reinterpret_cast<LPCSTR>(uintptr_t{7}));
    }
    void MeasureItem(LPMEASUREITEMSTRUCT item) override {
        measured.push_back(item->itemID);
        item->itemWidth = 2;
        item->itemHeight = 15;
    }
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        EXPECT_EQ(item->itemData, 7u);
        EXPECT_EQ(reinterpret_cast<HMENU>(item->hwndItem), m_hMenu);
        if (item->itemState & ODS_SELECTED) selected.push_back(item->itemID);
        drawn.push_back(item->itemID);
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    std::vector<UINT> measured, drawn, selected;
};

TEST_F(UserTest, MenuSubclassMeasuresAndDrawsItsItemsForItsOwner) {
    HWND hwnd = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, {10, 20, 410, 320});
    CWnd owner;
    // Subclassing sends the window's messages through CWnd::OnWndMsg, which passes those for menu
    // items to CMenu::RouteItemMessage.
    ASSERT_TRUE(owner.SubclassWindow(hwnd));
    GridMenu grid(1001, 7, 3);
    GridMenu deeper(2001, 2, 2);
    CMenu outer;
    ASSERT_TRUE(outer.CreatePopupMenu());
    outer.AppendMenu(MF_STRING, 1, "&Plain");
    // With MF_POPUP the id argument is the sub-menu's handle. That handle stays bound to its own
    // wrapper, which is how the wrapper gets its items' messages.
    outer.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(deeper.m_hMenu), "&Cells");

    std::deque<std::function<void()>> steps;
    // Each call runs one queued step and reports whether there was one. The step is copied and
    // popped before it runs, so the queue is already up to date for it.
    pl::testing::SetMenuInput([&] {
        if (steps.empty()) return false;
        const auto step = steps.front();
        steps.pop_front();
        step();
        return true;
    });
    steps.push_back([] {
        // Position 3 * 3 + 1 = 10 is column 3, row 1, whose id is 1001 + 10 = 1011.
        const RECT r = pl::testing::MenuItemRect(pl::testing::MenuWindows()[0], 3 * 3 + 1);
        pl::testing::MoveMouse(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    });
    steps.push_back([] {
        pl::testing::PressMouse(pl::testing::MouseButton::Left);
        pl::testing::ReleaseMouse(pl::testing::MouseButton::Left);
    });
    EXPECT_EQ(grid.TrackPopupMenu(TPM_RETURNCMD, 100, 100, &owner), 1011);
    // 7 columns of 3 rows make 21 cells, each measured once.
    EXPECT_EQ(grid.measured.size(), 21u);
    EXPECT_EQ(grid.drawn.size(), 22u);  // every cell, then the hovered one again
    EXPECT_EQ(grid.selected, std::vector<UINT>{1011});
    const pl::testing::TrackedMenuItem* cell = pl::testing::LastTrackedItem(1011);
    ASSERT_NE(cell, nullptr);
    // Three columns lie to the left, each as wide as the 2 from MeasureItem plus the check-mark
    // width.
    EXPECT_EQ(cell->rect.left, 3 * (2 + LOWORD(GetMenuCheckMarkDimensions())));

    // A sub-menu's items are measured by the sub-menu's own wrapper.
    steps.push_back([] {
        // C is the mnemonic of "&Cells" and opens the sub-menu.
        pl::testing::PressKey('C');
        pl::testing::ReleaseKey('C');
    });
    steps.push_back([] {
        pl::testing::PressKey(VK_RETURN);
        pl::testing::ReleaseKey(VK_RETURN);
    });
    EXPECT_TRUE(outer.TrackPopupMenu(0, 100, 100, &owner));
    // Without TPM_RETURNCMD the choice is posted as WM_COMMAND, so the queue has to be pumped
    // before the window receives it.
    pl::testing::PumpMessages();
    EXPECT_EQ(deeper.measured.size(), 4u);
    EXPECT_EQ(deeper.selected, std::vector<UINT>{2001});  // the first cell, highlighted on opening
    ASSERT_EQ(Received(WM_COMMAND, hwnd).size(), 1u);
    EXPECT_EQ(LOWORD(Received(WM_COMMAND, hwnd)[0].wparam), 2001);
}

}  // namespace
