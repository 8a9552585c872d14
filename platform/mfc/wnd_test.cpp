#include "platform/mfc/wnd.h"

#include <gtest/gtest.h>

#include "platform/user/user_test_fixture.h"

using usertest::UserTest;

TEST_F(UserTest, WrapperAttachDetachAndFromHandle) {
    HWND a = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    HWND b = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    CWnd wnd;
    EXPECT_EQ(wnd.Detach(), nullptr);
    ASSERT_TRUE(wnd.Attach(a));
    EXPECT_EQ(wnd.m_hWnd, a);
    EXPECT_FALSE(wnd.Attach(b));  // bound already
    CWnd other;
    EXPECT_FALSE(other.Attach(a));  // held by another wrapper
    EXPECT_FALSE(other.Attach(reinterpret_cast<HWND>(uintptr_t{0x999})));
    EXPECT_EQ(CWnd::FromHandle(a), &wnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(b), nullptr);

    // An unbound window gets one temporary wrapper, the same at every ask.
    CWnd* temp = CWnd::FromHandle(b);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, b);
    EXPECT_EQ(CWnd::FromHandle(b), temp);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

    EXPECT_EQ(wnd.Detach(), a);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_TRUE(IsWindow(a));  // detaching leaves the window
    EXPECT_NE(CWnd::FromHandle(a), &wnd);
    ASSERT_TRUE(other.Attach(a));
    EXPECT_TRUE(other.OpenClipboard());
    EXPECT_TRUE(CloseClipboard());
    // Destroying the window unbinds its wrapper.
    DestroyWindow(a);
    EXPECT_EQ(other.m_hWnd, nullptr);
}
