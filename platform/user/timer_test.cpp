/*
 * Checks on a simulated clock when window and thread timers fire and where their messages go. A
 * timer with a procedure adds to a static list that outlives a test, so tests that count calls
 * clear it first; one without shows up as WM_TIMER in the fixture's log. AdvanceClock pumps at
 * each due time, while AdvanceClockTo moves the clock without pumping, which stages a late message
 * loop. The last test reads system metrics instead and makes no window.
 */
#include "platform/user/timer.h"

#include <gtest/gtest.h>

#include "platform/user/user_test_fixture.h"
#include "zcwin/gdi.h"

using usertest::Log;
using usertest::UserTest;

namespace {
// Static because a TIMERPROC gets no context pointer through which a test could hand it a list.
std::vector<std::pair<UINT_PTR, DWORD>>& Fired() {
    static std::vector<std::pair<UINT_PTR, DWORD>> fired;
    return fired;
}
void CALLBACK Proc(HWND, UINT, UINT_PTR id, DWORD time) {
    Fired().emplace_back(id, time);
}
}  // namespace

TEST_F(UserTest, TimersFireWhenTheClockPassesThemAndNotBefore) {
    HWND h = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    Fired().clear();
    const DWORD start = GetTickCount();
    ASSERT_EQ(SetTimer(h, 7, 100, Proc), UINT_PTR{7});
    ASSERT_EQ(SetTimer(h, 8, 250, nullptr), UINT_PTR{8});  // no procedure: WM_TIMER reaches the window
    pl::testing::AdvanceClock(99);
    EXPECT_TRUE(Fired().empty());
    pl::testing::AdvanceClock(1);
    ASSERT_EQ(Fired().size(), 1u);
    EXPECT_EQ(Fired()[0], std::make_pair(UINT_PTR{7}, start + 100));
    pl::testing::AdvanceClock(200);  // to 300: the periodic timer at 200 and 300, the other at 250
    EXPECT_EQ(Fired().size(), 3u);
    const auto toWindow = Received(WM_TIMER, h);
    ASSERT_EQ(toWindow.size(), 1u);
    EXPECT_EQ(toWindow[0].wparam, WPARAM{8});
    // Timer 7's tick at 300 was the last message taken, so it sets the message time, not timer 8's
    // at 250.
    EXPECT_EQ(GetMessageTime(), static_cast<LONG>(start + 300));

    EXPECT_TRUE(KillTimer(h, 7));
    EXPECT_FALSE(KillTimer(h, 7));  // stale id
    EXPECT_FALSE(KillTimer(h, 99));
    pl::testing::AdvanceClock(1000);
    // Timer 8 keeps running through these 1000 ms but has no procedure, so only a surviving timer
    // 7 could raise the count.
    EXPECT_EQ(Fired().size(), 3u);
    // A window's timers go with it.
    EXPECT_EQ(pl::testing::LiveTimers(), 1u);
    DestroyWindow(h);
    EXPECT_EQ(pl::testing::LiveTimers(), 0u);
}

TEST_F(UserTest, MissedPeriodsCollapseIntoOneTimerMessage) {
    HWND h = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    ASSERT_EQ(SetTimer(h, 5, 100, nullptr), UINT_PTR{5});
    // Five and a half periods pass while nobody takes messages: one WM_TIMER, and the next period
    // counts from when it was taken.
    pl::user::AdvanceClockTo(pl::user::Now() + 550);
    pl::testing::PumpMessages();
    EXPECT_EQ(Received(WM_TIMER, h).size(), 1u);
    // Taken at 550, the timer is next due at 650, not at 600 on its old grid: nothing comes at
    // 649.
    pl::testing::AdvanceClock(99);
    EXPECT_EQ(Received(WM_TIMER, h).size(), 1u);
    pl::testing::AdvanceClock(1);
    EXPECT_EQ(Received(WM_TIMER, h).size(), 2u);
    KillTimer(h, 5);
}

TEST_F(UserTest, ThreadTimersGetTheirOwnIdsAndResetOnRestart) {
    Fired().clear();
    const UINT_PTR a = SetTimer(nullptr, 0, 50, Proc);
    const UINT_PTR b = SetTimer(nullptr, 0, 50, Proc);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    pl::testing::AdvanceClock(40);
    EXPECT_EQ(SetTimer(nullptr, a, 50, Proc), a);  // restarting the same id starts its period again
    // At 60 only b has fired, at 50; a was restarted at 40 and waits until 90.
    pl::testing::AdvanceClock(20);
    ASSERT_EQ(Fired().size(), 1u);
    EXPECT_EQ(Fired()[0].first, b);
    // At 90 a comes due, while b's second period lasts until 100.
    pl::testing::AdvanceClock(30);
    EXPECT_EQ(Fired().size(), 2u);
    EXPECT_EQ(Fired()[1].first, a);
    EXPECT_TRUE(KillTimer(nullptr, a));
    EXPECT_TRUE(KillTimer(nullptr, b));
    EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(uintptr_t{0x12345}), 1, 10, Proc), 0u);  // no such window
}

TEST_F(UserTest, ForgedTimerMessagesNeverCallAnAddress) {
    HWND h = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    Fired().clear();
    ASSERT_TRUE(SetTimer(h, 1, 10, Proc));
    // A posted WM_TIMER whose lParam is not the timer's own procedure is dropped.
    MSG forged{h, WM_TIMER, 1, LPARAM{0x1234}, 0, {0, 0}};
    EXPECT_EQ(DispatchMessageA(&forged), 0);
    // The address is genuine here, but no timer with id 2 exists, so it is not called either.
    MSG other{h, WM_TIMER, 2, reinterpret_cast<LPARAM>(&Proc), 0, {0, 0}};
    DispatchMessageA(&other);
    EXPECT_TRUE(Fired().empty());
    KillTimer(h, 1);
}

TEST_F(UserTest, GetMessageWaitsForTimersByMovingTheClock) {
    HWND h = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    const DWORD start = GetTickCount();
    ASSERT_TRUE(SetTimer(h, 3, 400, nullptr));
    MSG m;
    // The test never moves the clock itself; GetMessageA carries it to the due time.
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT{WM_TIMER});
    EXPECT_EQ(m.wParam, WPARAM{3});
    EXPECT_EQ(GetTickCount(), start + 400);
    KillTimer(h, 3);
}

TEST(SystemMetrics, DoubleClickTimeAndRectangle) {
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    EXPECT_EQ(GetSystemMetrics(SM_CXDOUBLECLK), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CYDOUBLECLK), 4);
    EXPECT_EQ(GetSystemMetrics(SM_DBCSENABLED), 0);
    EXPECT_EQ(GetSystemMetrics(9999), 0);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), GetDeviceCaps(screen, HORZRES));
    EXPECT_GT(GetSystemMetrics(SM_CYSCREEN), 0);
    ReleaseDC(nullptr, screen);
}
