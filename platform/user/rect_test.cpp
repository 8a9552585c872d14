/*
 * Checks the rectangle functions and the desktop window. A table runs intersection and union,
 * which share a signature; after it one rectangle is carried through setting, inflating,
 * offsetting and copying, with steps that build on earlier results, so they cannot be reordered
 * freely. The desktop test needs the user fixture, while the arithmetic runs without it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/user/user_test_fixture.h"

using usertest::UserTest;

namespace {

// The comparisons below thus rest on EqualRect as well.
bool Same(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

}  // namespace

TEST(Rect, ArithmeticAndItsLimits) {
    struct Case {
        const char* what;
        BOOL (*op)(LPRECT, const RECT*, const RECT*);
        RECT a, b, out;
        BOOL answer;
    };
    const Case cases[] = {
        {"overlap", IntersectRect, {0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, TRUE},
        {"touching edges do not meet", IntersectRect, {0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE},
        {"union", UnionRect, {0, 0, 10, 10}, {5, 5, 20, 20}, {0, 0, 20, 20}, TRUE},
        {"union skips an empty side", UnionRect, {3, 3, 3, 9}, {5, 5, 20, 20}, {5, 5, 20, 20}, TRUE},
        {"union of empties", UnionRect, {3, 3, 3, 9}, {1, 1, 0, 0}, {0, 0, 0, 0}, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled with nines so that the rows expecting zeros show the function wrote its output.
        RECT out{9, 9, 9, 9};
        EXPECT_EQ(c.op(&out, &c.a, &c.b), c.answer);
        EXPECT_TRUE(Same(out, c.out));
    }
    RECT r;
    ASSERT_TRUE(SetRect(&r, 10, 20, 30, 40));
    EXPECT_TRUE(InflateRect(&r, -2, 3));
    // Left is 10 + 2, top 20 - 3, right 30 - 2 and bottom 40 + 3.
    EXPECT_TRUE(Same(r, RECT{12, 17, 28, 43}));
    EXPECT_TRUE(OffsetRect(&r, -12, 3));
    EXPECT_TRUE(Same(r, RECT{0, 20, 16, 46}));
    EXPECT_TRUE(PtInRect(&r, POINT{0, 20}));
    EXPECT_FALSE(PtInRect(&r, POINT{16, 20}));  // right and bottom lie outside
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
    const RECT before = r;
    // The left edge would still fit, 0 + INT32_MAX, but the right one, 16 + INT32_MAX, does not.
    // One bad edge is enough to refuse the move.
    EXPECT_FALSE(OffsetRect(&r, INT32_MAX, 0));
    EXPECT_FALSE(InflateRect(&r, 0, INT32_MAX));
    EXPECT_TRUE(Same(r, before));
    RECT copy;
    EXPECT_TRUE(CopyRect(&copy, &r));
    EXPECT_TRUE(Same(copy, r));
    EXPECT_FALSE(CopyRect(&copy, nullptr));
    EXPECT_FALSE(IsRectEmpty(&r));
    EXPECT_TRUE(SetRectEmpty(&r));
    EXPECT_TRUE(IsRectEmpty(&r));
    EXPECT_TRUE(IsRectEmpty(nullptr));
}

TEST_F(UserTest, TheDesktopIsTheScreen) {
    const HWND desktop = GetDesktopWindow();
    ASSERT_NE(desktop, nullptr);
    RECT client{}, window{};
    ASSERT_TRUE(GetClientRect(desktop, &client));
    ASSERT_TRUE(GetWindowRect(desktop, &window));
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    EXPECT_TRUE(Same(client, screen));
    EXPECT_TRUE(Same(window, screen));
    POINT p{12, 34};
    EXPECT_TRUE(ClientToScreen(desktop, &p));
    EXPECT_TRUE(ScreenToClient(desktop, &p));
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 34);
    EXPECT_FALSE(IsWindow(desktop));  // no window of the store: nothing else takes it
    EXPECT_FALSE(DestroyWindow(desktop));
    // The desktop is refused as a parent too, so no child window is made.
    EXPECT_EQ(Make(usertest::kPlain, WS_CHILD, RECT{0, 0, 10, 10}, desktop), nullptr);
}
