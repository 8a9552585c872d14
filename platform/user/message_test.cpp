/*
 * Drives the message layer through its public calls with made-up input and no display, and checks
 * what reaches the windows. Most tests follow one path: make a window, inject keys or mouse
 * events, pump the queue, then compare the messages the fixture logged. Log and queue are shared
 * state, so tests clear the log just before the part they check and pump before reading it, except
 * where messages are sent directly. Time moves by explicit clock steps in the double-click test,
 * which makes its limits exact.
 */
#include <gtest/gtest.h>

#include "platform/user/user_test_fixture.h"

using pl::testing::MouseButton;
using usertest::Log;
using usertest::UserTest;

// Three messages with different targets show which filter picks which, and that WM_QUIT waits for
// the rest.
TEST_F(UserTest, QueueOrderFiltersAndQuit) {
    HWND a = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    HWND b = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    ASSERT_TRUE(PostMessageA(a, WM_USER + 1, 0, 0));
    ASSERT_TRUE(PostMessageA(b, WM_USER + 2, 0, 0));
    ASSERT_TRUE(PostMessageA(nullptr, WM_USER + 3, 0, 0));
    MSG m;
    // Peeked at without removal, so b's message is still there for the second GetMessageA below.
    ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, UINT{WM_USER + 2});
    ASSERT_TRUE(
        PeekMessageA(&m, reinterpret_cast<HWND>(intptr_t{-1}), 0, 0, PM_REMOVE));  // thread messages only
    EXPECT_EQ(m.message, UINT{WM_USER + 3});
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_USER + 5, WM_USER + 9, PM_REMOVE));
    // Asked for while two messages are still queued; both must come out first.
    PostQuitMessage(3);
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.hwnd, a);
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.hwnd, b);
    EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT{WM_QUIT});
    EXPECT_EQ(m.wParam, WPARAM{3});
    // Headless and idle: GetMessage answers at once instead of waiting for ever.
    EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
    // A filter naming a window that does not exist is an error.
    DestroyWindow(b);
    EXPECT_EQ(GetMessageA(&m, b, 0, 0), -1);
}

// The bound of 20000 only ends the loop should the queue never refuse.
TEST_F(UserTest, FullQueueRefusesPosts) {
    HWND h = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    int posted = 0;
    while (PostMessageA(h, WM_USER, 0, 0) && posted < 20000) ++posted;
    EXPECT_EQ(posted, 10000);
    // Emptying the queue makes it accept posts again.
    EXPECT_EQ(pl::testing::PumpMessages(), 10000);
    EXPECT_TRUE(PostMessageA(h, WM_USER, 0, 0));
}

// GetKeyState must match the message being handled, not the keys as they are when it is called.
TEST_F(UserTest, KeyStateFollowsTakenMessages) {
    HWND h = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
    SetFocus(h);
    pl::testing::PressKey(VK_CONTROL);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);  // not yet taken from the queue
    // Three repeats travel in one message, which is why only two WM_KEYDOWN are expected, Ctrl's
    // included.
    pl::testing::PressKey(VK_RIGHT, 3);
    pl::testing::ReleaseKey(VK_CONTROL);
    Log().clear();
    pl::testing::PumpMessages();
    const auto downs = Received(WM_KEYDOWN, h);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_TRUE(downs[0].controlDown);  // state updated as the message was taken
    EXPECT_EQ(downs[1].wparam, WPARAM{VK_RIGHT});
    EXPECT_EQ(LOWORD(downs[1].lparam), 3);  // repeat count
    const auto ups = Received(WM_KEYUP, h);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_FALSE(ups[0].controlDown);
    // Bit 31 is set on a key's release.
    EXPECT_NE(ups[0].lparam & (LPARAM{1} << 31), 0);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 1, 1);  // toggled once
    EXPECT_LT(GetKeyState(VK_RIGHT), 0);        // still held
}

TEST_F(UserTest, KeysWhileAltIsHeldAreSystemKeys) {
    HWND h = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
    SetFocus(h);
    pl::testing::PressKey(VK_MENU);
    pl::testing::PressKey(VK_DOWN);
    pl::testing::ReleaseKey(VK_DOWN);
    pl::testing::ReleaseKey(VK_MENU);
    pl::testing::PressKey(VK_DOWN);
    Log().clear();
    pl::testing::PumpMessages();
    const auto sysDowns = Received(WM_SYSKEYDOWN, h);
    // Alt's own press counts as a system key, so there are two with Down.
    ASSERT_EQ(sysDowns.size(), 2u);
    EXPECT_EQ(sysDowns[1].wparam, WPARAM{VK_DOWN});
    EXPECT_NE(sysDowns[1].lparam & (LPARAM{1} << 29), 0);  // the Alt context bit
    EXPECT_EQ(Received(WM_SYSKEYUP, h).size(), 2u);
    const auto downs = Received(WM_KEYDOWN, h);  // after Alt is let go, a plain key again
    ASSERT_EQ(downs.size(), 1u);
    // Pressed after Alt was let go, so the context bit is clear.
    EXPECT_EQ(downs[0].lparam & (LPARAM{1} << 29), 0);
    EXPECT_GE(GetKeyState(VK_MENU), 0);
}

TEST_F(UserTest, FocusMessagesNameTheOtherWindow) {
    HWND a = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    HWND b = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    // Nothing had the focus before, hence null.
    EXPECT_EQ(SetFocus(a), nullptr);
    Log().clear();
    EXPECT_EQ(SetFocus(b), a);
    // Focus messages are sent, not queued, so they are logged without pumping, with the loser's
    // before the winner's.
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].hwnd, a);
    EXPECT_EQ(Log()[0].message, UINT{WM_KILLFOCUS});
    EXPECT_EQ(Log()[0].wparam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(Log()[1].hwnd, b);
    EXPECT_EQ(Log()[1].message, UINT{WM_SETFOCUS});
    EXPECT_EQ(Log()[1].wparam, reinterpret_cast<WPARAM>(a));
    Log().clear();
    EXPECT_EQ(SetFocus(b), b);  // already there: no messages
    EXPECT_TRUE(Log().empty());
    // Disabling the focus window takes the focus away; destroying it forgets it.
    EnableWindow(b, FALSE);
    // Nobody inherits the focus of a disabled window.
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(Received(WM_KILLFOCUS, b).size(), 1u);
    SetFocus(a);
    DestroyWindow(a);
    EXPECT_EQ(GetFocus(), nullptr);
}

// The window's client origin is at (100, 100), so the pointer at (90, 40) must be reported as
// (-10, -60).
TEST_F(UserTest, MouseCoordinatesAreSignedUnderCapture) {
    HWND h = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, RECT{100, 100, 200, 200});
    pl::testing::MoveMouse(POINT{150, 160});
    pl::testing::PressMouse(MouseButton::Left);
    pl::testing::PumpMessages();
    // Capture sends the move and the release outside the window to h.
    SetCapture(h);
    pl::testing::MoveMouse(POINT{90, 40});  // left of and above the window
    pl::testing::ReleaseMouse(MouseButton::Left);
    // Capture ends before the queue is pumped, yet both messages still reach h: the target is
    // settled when the input is made, not when it is taken.
    ReleaseCapture();
    pl::testing::MoveMouse(POINT{10, 10});  // over no window and not captured: nothing is delivered
    Log().clear();
    pl::testing::PumpMessages();
    const auto moves = Received(WM_MOUSEMOVE, h);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(moves[0].lparam), -10);
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lparam), -60);
    EXPECT_EQ(moves[0].wparam, WPARAM{MK_LBUTTON});
    const auto ups = Received(WM_LBUTTONUP, h);
    ASSERT_EQ(ups.size(), 1u);
    // The button is already up in its own release message.
    EXPECT_EQ(ups[0].wparam, WPARAM{0});
    POINT p;
    ASSERT_TRUE(GetCursorPos(&p));
    // The last move reached no window but still moved the cursor.
    EXPECT_EQ(p.x, 10);
}

TEST_F(UserTest, DoubleClicksByTimeAndRectangle) {
    // One row varies one condition of a double click; dx and dy move the second press away from
    // the first. An offset of 2 still pairs and 3 does not; 499 ms still pairs and 500 does not.
    struct Case {
        const char* cls;
        uint32_t gap;  // ms between the presses
        int dx;
        int dy;
        MouseButton second;
        UINT expected;  // message of the second press
    } cases[] = {
        {usertest::kDouble, 100, 0, 0, MouseButton::Left, WM_LBUTTONDBLCLK},
        {usertest::kDouble, 100, 2, -2, MouseButton::Left, WM_LBUTTONDBLCLK},
        {usertest::kDouble, 100, 3, 0, MouseButton::Left, WM_LBUTTONDOWN},  // outside the 4 x 4 rectangle
        {usertest::kDouble, 100, 0, 3, MouseButton::Left, WM_LBUTTONDOWN},
        {usertest::kDouble, 499, 0, 0, MouseButton::Left, WM_LBUTTONDBLCLK},
        {usertest::kDouble, 500, 0, 0, MouseButton::Left,
         WM_LBUTTONDOWN},  // the double-click time has passed
        {usertest::kDouble, 100, 0, 0, MouseButton::Right, WM_RBUTTONDOWN},  // another button
        {usertest::kPlain, 100, 0, 0, MouseButton::Left, WM_LBUTTONDOWN},    // class without CS_DBLCLKS
    };
    for (const auto& c : cases) {
        // Starts afresh, so the last row's press can't pair with this row's first.
        pl::testing::ResetUser();
        HWND h = Make(c.cls, WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50});
        pl::testing::ClickClient(h, 20, 20);
        pl::testing::AdvanceClock(c.gap);
        // Drops what the first click logged; only the second press is compared.
        Log().clear();
        pl::testing::MoveMouse(POINT{20 + c.dx, 20 + c.dy});
        pl::testing::PressMouse(c.second);
        pl::testing::ReleaseMouse(c.second);
        pl::testing::PumpMessages();
        std::vector<UINT> presses;
        // Leaves only the presses, whichever button or kind they are.
        for (UINT m : Messages(h))
            if (m != WM_MOUSEMOVE && m != WM_SETCURSOR && m != WM_LBUTTONUP && m != WM_RBUTTONUP)
                presses.push_back(m);
        EXPECT_EQ(presses, std::vector<UINT>{c.expected})
            << c.cls << " gap " << c.gap << " d " << c.dx << "," << c.dy;
        DestroyWindow(h);
    }
}

// Four quick clicks make two pairs: the third can't join the double click before it.
TEST_F(UserTest, ThirdPressStartsANewPair) {
    HWND h = Make(usertest::kDouble, WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50});
    for (int i = 0; i < 4; ++i) pl::testing::ClickClient(h, 5, 5);
    pl::testing::PumpMessages();
    std::vector<UINT> presses;
    for (UINT m : Messages(h))
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) presses.push_back(m);
    EXPECT_EQ(presses,
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
}

TEST_F(UserTest, TranslateMessageMakesCharacters) {
    HWND h = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    SetFocus(h);
    // A ch of 0 means the key gives no character and TranslateMessage must answer FALSE.
    struct Case {
        int vk;
        bool control;
        WPARAM ch;
    } cases[] = {{'A', false, 'a'},
                 {VK_RETURN, false, 13},
                 {VK_RETURN, true, 10},
                 {VK_TAB, false, 9},
                 {VK_F1, false, 0}};
    for (const auto& c : cases) {
        if (c.control) pl::testing::PressKey(VK_CONTROL);
        pl::testing::PressKey(c.vk);
        MSG m;
        // Takes messages up to the key's own press. Under Ctrl this takes Ctrl's press first, so
        // it counts as held when the key is translated.
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE) &&
               !(m.message == WM_KEYDOWN && m.wParam == WPARAM(c.vk))) {
        }
        EXPECT_EQ(TranslateMessage(&m), c.ch != 0);
        if (c.ch) {
            ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE));
            EXPECT_EQ(m.wParam, c.ch);
        }
        pl::testing::ReleaseKey(c.vk);
        if (c.control) pl::testing::ReleaseKey(VK_CONTROL);
        // Empties the queue, so the next row starts with no key held.
        pl::testing::PumpMessages();
    }
}

TEST(MessageBoxes, RecordedAndAnsweredWithoutWaiting) {
    pl::testing::ResetUser();
    EXPECT_EQ(MessageBoxA(nullptr, "Saved.", "Chart", MB_OK), IDOK);
    // No answer is queued, so the default button is given: the second of Yes and No.
    EXPECT_EQ(MessageBoxA(nullptr, "Replace?", nullptr, MB_YESNO | MB_DEFBUTTON2), IDNO);
    // A queued answer serves one box: the Retry and Cancel box after it gets its default again.
    pl::testing::QueueMessageBoxAnswer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, nullptr, "Q", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "x", "Q", MB_RETRYCANCEL), IDRETRY);
    const auto& shown = pl::testing::MessageBoxes();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "Saved.");
    EXPECT_EQ(shown[0].caption, "Chart");
    // The caption used when null is passed.
    EXPECT_EQ(shown[1].caption, "Error");
    EXPECT_EQ(shown[2].text, "");
    EXPECT_EQ(shown[2].answer, IDCANCEL);
    pl::testing::ResetUser();
}
