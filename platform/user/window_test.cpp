/*
 * Drives the window calls through their C interface and checks answers, messages, geometry, pixels
 * and cursors. Most tests make windows with the fixture's Make and read the recorded messages back
 * through Log, Messages and Received. Where messages are counted or compared as a whole, the log
 * is cleared just before the step under test, so that creation messages do not mix in. Pixels, the
 * count of live windows and the message pump come from the pl::testing hooks, not from the window
 * calls. The last test needs no window and runs without the fixture.
 */
#include <gtest/gtest.h>

#include "platform/core/handle_table.h"
#include "platform/kernel/resources.h"
#include "platform/user/user_test_fixture.h"

using usertest::Log;
using usertest::UserTest;

// The rectangle is 100 by 50, so a one-pixel border on each side leaves a client area of 98 by 48.
// WM_SIZE and GetClientRect must agree on that.
TEST_F(UserTest, CreationMessagesSizesAndExtraBytes) {
    HWND h = Make(usertest::kPlain, WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{10, 20, 110, 70});
    ASSERT_NE(h, nullptr);
    const std::vector<UINT> order = Messages(h);
    // Stops the test here if messages are missing, because the lines below index the list
    // directly.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], UINT{WM_NCCREATE});
    EXPECT_EQ(order[1], UINT{WM_CREATE});
    EXPECT_EQ(order[2], UINT{WM_SIZE});
    EXPECT_EQ(order[3], UINT{WM_MOVE});
    // The one-pixel border takes two pixels off each side of the client area.
    const auto sized = Received(WM_SIZE, h);
    EXPECT_EQ(LOWORD(sized[0].lparam), 98);
    EXPECT_EQ(HIWORD(sized[0].lparam), 48);
    RECT r;
    ASSERT_TRUE(GetClientRect(h, &r));
    EXPECT_EQ(r.right, 98);
    EXPECT_EQ(r.bottom, 48);
    EXPECT_TRUE(IsWindowVisible(h));

    // SetWindowLongA answers the previous value, so the zeros here show that the extra bytes start
    // cleared.
    EXPECT_EQ(SetWindowLongA(h, 0, 0x12345678), 0);
    EXPECT_EQ(SetWindowLongA(h, 4, -7), 0);
    EXPECT_EQ(GetWindowLongA(h, 0), 0x12345678);
    EXPECT_EQ(GetWindowLongA(h, 4), -7);
    // A word that does not fit in the extra bytes is refused.
    EXPECT_EQ(SetWindowLongA(h, usertest::kExtra - 3, 1), 0);
    EXPECT_EQ(GetWindowLongA(h, usertest::kExtra - 3), 0);
    // Read once more to show that the refused write did not touch the word stored earlier.
    EXPECT_EQ(GetWindowLongA(h, 4), -7);
}

TEST_F(UserTest, RefusedCreationLeavesNothing) {
    // Compared as a difference, so windows that already exist do not disturb the check.
    const size_t before = pl::testing::LiveWindows();
    usertest::CreateAnswer() = -1;
    EXPECT_EQ(Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10}), nullptr);
    EXPECT_EQ(pl::testing::LiveWindows(), before);
    // The window got far enough to be torn down again: WM_DESTROY was logged although Make
    // answered null.
    EXPECT_FALSE(Received(WM_DESTROY).empty());
    // A child needs a parent; an unknown class makes nothing.
    EXPECT_EQ(Make(usertest::kPlain, WS_CHILD, RECT{0, 0, 10, 10}), nullptr);
    EXPECT_EQ(Make("NoSuchClass", WS_POPUP, RECT{0, 0, 10, 10}), nullptr);
    EXPECT_EQ(pl::testing::LiveWindows(), before);
}

TEST_F(UserTest, DestroyTakesChildrenAndLeavesStaleHandles) {
    HWND parent = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 100, 100});
    HWND child = Make(usertest::kPlain, WS_CHILD, RECT{0, 0, 10, 10}, parent);
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(UnregisterClassA(usertest::kPlain, nullptr));  // windows of the class remain
    // Left in the queue on purpose. The pump near the end must find nothing, which shows that
    // destroying the window removed its messages.
    ASSERT_TRUE(PostMessageA(child, WM_USER, 1, 2));
    // The comparison below covers the whole log, so the creation messages have to go first.
    Log().clear();
    ASSERT_TRUE(DestroyWindow(parent));
    // WM_DESTROY reaches the parent before the child; WM_NCDESTROY the child before the parent.
    std::vector<std::pair<HWND, UINT>> order;
    for (const auto& s : Log()) order.emplace_back(s.hwnd, s.message);
    const std::vector<std::pair<HWND, UINT>> expected = {
        {parent, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    RECT r;
    // The child was destroyed only through its parent, yet its handle must be refused just like
    // the parent's.
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(GetClientRect(parent, &r));
    EXPECT_FALSE(DestroyWindow(child));
    EXPECT_FALSE(PostMessageA(parent, WM_USER, 0, 0));
    EXPECT_EQ(SendMessageA(child, WM_USER, 0, 0), 0);
    // The message posted to the child went with it.
    EXPECT_EQ(pl::testing::PumpMessages(), 0);
    // A handle of another kind is refused as well.
    EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(uintptr_t{(1u << 27) | (1u << 16) | 1u})));
}

TEST_F(UserTest, CoordinatesAndWindowFromPoint) {
    // The border puts the client origin at (101, 51), and the children's rectangles count from
    // there. The child therefore covers 111 to 160 across and 71 to 120 down on the screen.
    HWND top = Make(usertest::kPlain, WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{100, 50, 300, 250});
    HWND child = Make(usertest::kPlain, WS_CHILD | WS_VISIBLE, RECT{10, 20, 60, 70}, top);
    HWND hidden = Make(usertest::kPlain, WS_CHILD, RECT{100, 100, 150, 150}, top);
    HWND disabled = Make(usertest::kPlain, WS_CHILD | WS_VISIBLE | WS_DISABLED, RECT{100, 20, 150, 70}, top);
    ASSERT_TRUE(hidden && disabled);
    POINT p{0, 0};
    ASSERT_TRUE(ClientToScreen(child, &p));
    EXPECT_EQ(p.x, 100 + 1 + 10);
    EXPECT_EQ(p.y, 50 + 1 + 20);
    // Converts the child's origin (111, 71) back through the parent's (101, 51), which gives the
    // position the child was created at.
    ASSERT_TRUE(ScreenToClient(top, &p));
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
    // GetWindowRect answers in screen coordinates for a child too: its bottom is 51 + 70.
    RECT wr;
    ASSERT_TRUE(GetWindowRect(child, &wr));
    EXPECT_EQ(wr.left, 111);
    EXPECT_EQ(wr.bottom, 121);

    // Hidden and disabled children let the point through to the window below. (220, 170) lies
    // inside the hidden one and (220, 80) inside the disabled one, so both find the parent. The
    // parent spans 100 to 299 across, which leaves 99 and 300 just outside.
    struct Case {
        POINT screen;
        HWND expected;
    } cases[] = {
        {{115, 75}, child},  {{111, 71}, child},   {{161, 121}, top},  // right and bottom edges are outside
        {{220, 170}, top},                                             // over the hidden child
        {{220, 80}, top},                                              // over the disabled child
        {{99, 60}, nullptr}, {{300, 60}, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowFromPoint(c.screen), c.expected) << c.screen.x << "," << c.screen.y;
    ShowWindow(top, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{115, 75}), nullptr);
    EXPECT_FALSE(IsWindowVisible(child));  // visible only while its parent is
}

TEST_F(UserTest, MoveShowEnableAnswersAndMessages) {
    // Starts hidden and empty at the origin, so the first move changes both position and size and
    // must send one message for each.
    HWND h = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 0, 0});
    Log().clear();
    ASSERT_TRUE(MoveWindow(h, 5, 6, 40, 30, FALSE));
    EXPECT_EQ(Received(WM_MOVE, h).size(), 1u);
    ASSERT_EQ(Received(WM_SIZE, h).size(), 1u);
    // A pop-up without a border has a client area as large as the window, so the size arrives
    // unreduced.
    EXPECT_EQ(Received(WM_SIZE, h)[0].lparam, MAKELPARAM(40, 30));
    Log().clear();
    ASSERT_TRUE(MoveWindow(h, 5, 6, 40, 30, TRUE));  // nothing changed: no message
    EXPECT_TRUE(Log().empty());

    // ShowWindow and EnableWindow answer the previous state, not success.
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_TRUE(ShowWindow(h, SW_SHOW));
    EXPECT_TRUE(ShowWindow(h, SW_HIDE));
    // The answer is whether the window was disabled before: false for the first call, true once it
    // has been disabled.
    EXPECT_FALSE(EnableWindow(h, FALSE));
    EXPECT_FALSE(IsWindowEnabled(h));
    EXPECT_TRUE(EnableWindow(h, TRUE));
    EXPECT_FALSE(EnableWindow(h, TRUE));
    // Three calls were made but only two changed the state; enabling an enabled window sends
    // nothing.
    EXPECT_EQ(Received(WM_ENABLE, h).size(), 2u);
}

TEST_F(UserTest, ResizeKeepsPixelsWithoutRepaint) {
    HWND h = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, RECT{0, 0, 4, 4});
    // Handles the first paint now, so that no update region from creation is left to spoil the
    // GetUpdateRect check after the resize.
    pl::testing::PumpMessages();
    cairo_surface_t* s = pl::testing::WindowSurface(h);
    ASSERT_NE(s, nullptr);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    // Marks a single corner pixel directly on the backing surface. After growing from 4 to 8 it
    // must still be red, while the added area is white.
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_TRUE(MoveWindow(h, 0, 0, 8, 8, FALSE));
    EXPECT_EQ(pl::testing::WindowPixel(h, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(pl::testing::WindowPixel(h, 7, 7), RGB(255, 255, 255));
    // Column 8 lies outside a window 8 pixels wide. The hook answers all bits set, which no RGB
    // value can equal because its top byte is zero.
    EXPECT_EQ(pl::testing::WindowPixel(h, 8, 0), 0xFFFFFFFFu);
    EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));
    // The same kind of call with repainting asked for must leave an update region that reaches the
    // new width.
    ASSERT_TRUE(MoveWindow(h, 0, 0, 6, 6, TRUE));
    RECT u;
    EXPECT_TRUE(GetUpdateRect(h, &u, FALSE));
    EXPECT_EQ(u.right, 6);
}

// A window made after one of its size was destroyed starts white, not with the pixels it left behind.
TEST_F(UserTest, ANewWindowStartsWhiteWhereADestroyedOneOfItsSizeWas) {
    // The first round leaves a fully red surface behind. Later rounds would see red in the corners
    // if a reused surface were handed out uncleared.
    for (int round = 0; round < 3; ++round) {
        HWND h = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, RECT{0, 0, 6, 5});
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(pl::testing::WindowPixel(h, 0, 0), RGB(255, 255, 255)) << round;
        EXPECT_EQ(pl::testing::WindowPixel(h, 5, 4), RGB(255, 255, 255)) << round;
        cairo_t* cr = cairo_create(pl::testing::WindowSurface(h));
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        EXPECT_EQ(pl::testing::WindowPixel(h, 5, 4), RGB(255, 0, 0));
        ASSERT_TRUE(DestroyWindow(h));
    }
    // A window of no size has no pixels to hand on, and one sized to nothing again none to take.
    for (int round = 0; round < 2; ++round) {
        HWND h = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, RECT{0, 0, 0, 0});
        ASSERT_NE(h, nullptr);
        ASSERT_TRUE(MoveWindow(h, 0, 0, 3, 3, FALSE));
        ASSERT_TRUE(MoveWindow(h, 0, 0, 0, 0, FALSE));
        ASSERT_TRUE(DestroyWindow(h));
    }
}

TEST_F(UserTest, ClassCursorAnswersSetCursor) {
    HWND h = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
    HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    ASSERT_NE(cross, nullptr);
    // The zero answer shows that the class had no cursor before.
    EXPECT_EQ(SetClassLongA(h, GCL_HCURSOR, static_cast<LONG>(pl::HandleValue(cross))), 0u);
    // Cleared first, so that finding the cross afterwards proves the default procedure set it.
    SetCursor(nullptr);
    EXPECT_TRUE(
        DefWindowProcA(h, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), cross);
    // With the class cursor cleared the system leaves the cursor to the window.
    EXPECT_EQ(SetClassLongA(h, GCL_HCURSOR, 0), pl::HandleValue(cross));
    SetCursor(nullptr);
    EXPECT_FALSE(
        DefWindowProcA(h, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), nullptr);
}

// Loading a standard cursor twice gives the same handle, and different cursors give different
// ones. Ids belong to their module: 2225 loads from the program's module but not from the system,
// and 32512 is not found in the program's module.
TEST(Cursors, StandardAndEngineCursorsAreShared) {
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
    EXPECT_NE(LoadCursorA(nullptr, IDC_WAIT), arrow);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, "arrow"), nullptr);
    HMODULE engine = GetModuleHandleA(nullptr);
    EXPECT_NE(LoadCursorA(engine, MAKEINTRESOURCEA(2225)), nullptr);
    EXPECT_EQ(LoadCursorA(engine, MAKEINTRESOURCEA(32512)), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(2225)), nullptr);

    // SetCursor answers the cursor it replaces, so the arrow set here is what the next call must
    // return.
    SetCursor(arrow);
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    EXPECT_EQ(SetCursor(wait), arrow);
    // A stale or foreign handle is refused and changes nothing.
    EXPECT_EQ(SetCursor(reinterpret_cast<HCURSOR>(uintptr_t{0x12345})), nullptr);
    EXPECT_EQ(GetCursor(), wait);
    // Leaves no cursor set for tests that run later in the same process.
    SetCursor(nullptr);
}
