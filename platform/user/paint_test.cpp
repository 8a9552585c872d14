/*
 * Drives painting through the message queue and checks what reaches the window's surface. The
 * painter procedure answers WM_PAINT and appends what BeginPaint reported to a list shared by the
 * process, since a window procedure has no direct way to the fixture; the tests invalidate, pump
 * messages, then read that list and single pixels. The fixture empties the list and registers the
 * painter class before a test body runs, so counts begin at zero. Borrowed device contexts are
 * checked by comparing the live count before and after.
 */
#include <gtest/gtest.h>

#include "platform/core/handle_table.h"
#include "platform/user/user_test_fixture.h"
#include "zcwin/gdi.h"

using usertest::UserTest;

namespace {

struct PaintSeen {
    RECT rcPaint;
    BOOL fErase;
};
std::vector<PaintSeen>& Paints() {
    static std::vector<PaintSeen> paints;
    return paints;
}

// Fills its whole client area red at every paint; the paint DC keeps the fill to the update rectangle.
LRESULT CALLBACK RedPainter(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m != WM_PAINT) return DefWindowProcA(h, m, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    Paints().push_back({ps.rcPaint, ps.fErase});
    RECT all;
    GetClientRect(h, &all);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red);
    // FillRect takes the brush as an argument and leaves it unselected, so it can be deleted
    // before EndPaint.
    DeleteObject(red);
    EndPaint(h, &ps);
    return 0;
}

class Paint : public UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        Paints().clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = RedPainter;
        wc.lpszClassName = "ZcTestPainter";
        ASSERT_NE(RegisterClassA(&wc), 0);
    }
    void TearDown() override {
        UserTest::TearDown();
        // A class cannot be unregistered while a window of it exists, so this runs after the base
        // teardown.
        EXPECT_TRUE(UnregisterClassA("ZcTestPainter", nullptr));
    }
};

size_t LiveDcs() {
    return pl::LiveCount(pl::HandleKind::Dc);
}

}  // namespace

TEST_F(Paint, PaintComesFromTheUpdateRegion) {
    HWND h = Make("ZcTestPainter", WS_POPUP, RECT{0, 0, 40, 30});
    ASSERT_NE(h, nullptr);
    // Taken after the window is made, so the comparison at the end covers just the DCs that
    // painting borrowed.
    const size_t dcs = LiveDcs();
    RECT a{2, 3, 6, 8}, b{10, 1, 12, 4}, u;
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, FALSE);
    // The answer is the box around both rectangles: {2, 3, 6, 8} and {10, 1, 12, 4} give {2, 1,
    // 12, 8}.
    ASSERT_TRUE(GetUpdateRect(h, &u, FALSE));
    EXPECT_EQ(u.left, 2);
    EXPECT_EQ(u.top, 1);
    EXPECT_EQ(u.right, 12);
    EXPECT_EQ(u.bottom, 8);
    // A hidden window is not painted until it is shown.
    pl::testing::PumpMessages();
    EXPECT_TRUE(Paints().empty());
    // Drops both rectangles, so the paint 40 wide below has to come from ShowWindow.
    ValidateRect(h, nullptr);
    ShowWindow(h, SW_SHOW);
    pl::testing::PumpMessages();
    ASSERT_EQ(Paints().size(), 1u);
    EXPECT_EQ(Paints()[0].rcPaint.right, 40);
    EXPECT_EQ(Paints()[0].fErase, TRUE);  // shown with an erase and no background to erase with
    EXPECT_EQ(pl::testing::WindowPixel(h, 39, 29), RGB(255, 0, 0));

    // Only the invalid part is drawn again.
    cairo_t* cr = cairo_create(pl::testing::WindowSurface(h));
    // Blue goes straight onto the surface without invalidating, so a pixel that is red afterwards
    // must have been painted again.
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    InvalidateRect(h, &a, FALSE);
    pl::testing::PumpMessages();
    ASSERT_EQ(Paints().size(), 2u);
    EXPECT_EQ(Paints()[1].fErase, FALSE);
    // Rectangle a covers x 2 to 5 and y 3 to 7: (5, 7) is its last pixel, (6, 7) and (1, 3) lie
    // just outside.
    EXPECT_EQ(pl::testing::WindowPixel(h, 2, 3), RGB(255, 0, 0));
    EXPECT_EQ(pl::testing::WindowPixel(h, 5, 7), RGB(255, 0, 0));
    EXPECT_EQ(pl::testing::WindowPixel(h, 6, 7), RGB(0, 0, 255));
    EXPECT_EQ(pl::testing::WindowPixel(h, 1, 3), RGB(0, 0, 255));
    EXPECT_FALSE(GetUpdateRect(h, &u, FALSE));
    EXPECT_EQ(pl::testing::PumpMessages(), 0);
    EXPECT_EQ(LiveDcs(), dcs);
}

TEST_F(Paint, UpdateWindowPaintsAtOnceAndOnlyWhenNeeded) {
    HWND h = Make("ZcTestPainter", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
    // Gets the first paint of a visible window out of the way before counting.
    pl::testing::PumpMessages();
    Paints().clear();
    UpdateWindow(h);
    EXPECT_TRUE(Paints().empty());
    RECT outside{20, 20, 30, 30};
    InvalidateRect(h, &outside, FALSE);  // clipped to the client area: nothing to paint
    EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));
    InvalidateRect(h, nullptr, FALSE);
    // Nothing is pumped here, so the paint has to reach the procedure from within UpdateWindow.
    UpdateWindow(h);
    EXPECT_EQ(Paints().size(), 1u);
}

TEST_F(Paint, EraseUsesTheClassBrush) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "ZcTestGreen";
    wc.hbrBackground = CreateSolidBrush(RGB(0, 255, 0));
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND h = CreateWindowExA(0, "ZcTestGreen", "", WS_POPUP | WS_VISIBLE, 0, 0, 8, 8, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    pl::testing::PumpMessages();
    EXPECT_EQ(pl::testing::WindowPixel(h, 7, 7), RGB(0, 255, 0));
    EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE));  // the default paint validated it
    DestroyWindow(h);
    EXPECT_TRUE(UnregisterClassA("ZcTestGreen", nullptr));
    DeleteObject(wc.hbrBackground);
}

TEST_F(Paint, WindowDcsAreLentAndTakenBack) {
    HWND a = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    HWND b = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 10, 10});
    const size_t dcs = LiveDcs();
    HDC dc = GetDC(a);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(ReleaseDC(b, dc), 0);  // not b's
    EXPECT_EQ(ReleaseDC(a, dc), 1);
    EXPECT_EQ(ReleaseDC(a, dc), 0);
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    // A window destroyed with a DC still out takes the DC with it.
    GetDC(b);
    DestroyWindow(b);
    EXPECT_EQ(LiveDcs(), dcs);
    EXPECT_EQ(GetDC(b), nullptr);
}
