/*
 * Checks the window frame from two sides: the geometry that GetWindowRect, GetClientRect and
 * AdjustWindowRect report, and the pixels left on the frame surface. The first test compares the
 * insets of several styles and turns each client rectangle back into its window. The second
 * follows one window through showing, activation, a new caption, a move and a resize; its
 * WM_NCPAINT counts are running totals, so its steps depend on their order. The last compares a
 * framed dialog with a bare one made from the same template box.
 */
#include <gtest/gtest.h>

#include "platform/kernel/resources.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_test_fixture.h"
#include "platform/user/window_picture_testing.h"
#include "zcwin/controls.h"

using usertest::UserTest;

namespace {

// Written as a number so that the first test can hold SM_CYCAPTION against it; the other
// expectations build on the same value.
constexpr int kCaption = 18;

// How many pixels of the frame have the colour, inside the rectangle (window coordinates).
int Count(HWND h, RECT r, COLORREF colour) {
    int n = 0;
    // The right and bottom edges are excluded, as usual for a RECT: {1, 1, 199, 19} covers 198 *
    // 18 = 3564 pixels.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += pl::testing::FramePixel(h, x, y) == colour;
    return n;
}

// Takes WM_NCPAINT without drawing.
LRESULT CALLBACK SilentFrameProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    // Answering 0 here keeps the message from DefWindowProcA, so the default frame drawing does
    // not run.
    return m == WM_NCPAINT ? 0 : DefWindowProcA(h, m, wp, lp);
}

}  // namespace

// Borders and captions take room outside the client area; AdjustWindowRect gives the window back.
TEST_F(UserTest, FrameStylesAndTheRoomTheyTake) {
    struct Case {
        DWORD style;
        RECT inset;  // client against window: left, top, right, bottom
    };
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together. The third case shows that WS_DLGFRAME
    // alone takes no room, and the last that a system menu and DS_MODALFRAME add none to a
    // caption.
    const Case cases[] = {
        {WS_POPUP, {0, 0, 0, 0}},
        {WS_POPUP | WS_BORDER, {1, 1, 1, 1}},
        {WS_POPUP | WS_DLGFRAME, {0, 0, 0, 0}},
        {WS_POPUP | WS_CAPTION, {1, 1 + kCaption, 1, 1}},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, {1, 1 + kCaption, 1, 1}},
    };
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), kCaption);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The window is 200 by 100 pixels. In the caption cases its client area starts at (41, 49)
        // on the screen and measures 198 by 80.
        HWND h = Make(usertest::kPlain, c.style, RECT{40, 30, 240, 130});
        RECT client{}, window{};
        ASSERT_TRUE(GetClientRect(h, &client));
        ASSERT_TRUE(GetWindowRect(h, &window));
        POINT origin{0, 0};
        ClientToScreen(h, &origin);
        EXPECT_EQ(origin.x - window.left, c.inset.left);
        EXPECT_EQ(origin.y - window.top, c.inset.top);
        EXPECT_EQ(window.right - (origin.x + client.right), c.inset.right);
        EXPECT_EQ(window.bottom - (origin.y + client.bottom), c.inset.bottom);
        // The way back: the client area in screen coordinates, once grown for the style, must
        // match the window rectangle on all four sides.
        RECT grown{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
        EXPECT_TRUE(AdjustWindowRect(&grown, c.style, FALSE));
        EXPECT_EQ(grown.left, window.left);
        EXPECT_EQ(grown.top, window.top);
        EXPECT_EQ(grown.right, window.right);
        EXPECT_EQ(grown.bottom, window.bottom);
    }
    EXPECT_FALSE(AdjustWindowRect(nullptr, WS_CAPTION, FALSE));
}

// Shown and sized framed windows get WM_NCPAINT; the default draws border and caption, in the colours of
// the activation state, with the text and the close box; a window that swallows it keeps a bare frame.
TEST_F(UserTest, TheDefaultFrameFollowsShowSizeTextAndActivation) {
    HWND h = Make(usertest::kPlain, WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{10, 10, 210, 110});
    HWND plain = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 50, 50});
    EXPECT_TRUE(Received(WM_NCPAINT, h).empty());
    // SW_SHOWNA shows without activating, so the first frame comes in the inactive colours.
    ShowWindow(h, SW_SHOWNA);
    ShowWindow(plain, SW_SHOWNA);
    EXPECT_EQ(Received(WM_NCPAINT, h).size(), 1u);
    EXPECT_TRUE(Received(WM_NCPAINT, plain).empty());
    const RECT bar{1, 1, 199, 1 + kCaption};
    EXPECT_EQ(pl::testing::FramePixel(h, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(pl::testing::FramePixel(h, 199, 99), GetSysColor(COLOR_WINDOWFRAME));
    // The bar has 3564 pixels; the limit of 2000 leaves room for the text and the close box.
    EXPECT_GT(Count(h, bar, GetSysColor(COLOR_INACTIVECAPTION)), 2000);
    EXPECT_GT(Count(h, bar, GetSysColor(COLOR_BTNFACE)), 50);  // the close box
    // Counting stops at x = 120, left of the close box, so the button's pixels cannot pass for
    // text.
    const int inactiveText = Count(h, RECT{1, 1, 120, 1 + kCaption}, GetSysColor(COLOR_INACTIVECAPTIONTEXT));
    EXPECT_GT(inactiveText, 10);

    SetActiveWindow(h);
    // No inactive pixel may remain left of x = 150, which shows that activation repainted the bar
    // and not just the text.
    EXPECT_EQ(Count(h, RECT{1, 1, 150, 1 + kCaption}, GetSysColor(COLOR_INACTIVECAPTION)), 0);
    EXPECT_GT(Count(h, bar, GetSysColor(COLOR_ACTIVECAPTION)), 2000);
    const int shortText = Count(h, RECT{1, 1, 120, 1 + kCaption}, GetSysColor(COLOR_CAPTIONTEXT));
    SetWindowTextA(h, "a much longer caption");
    EXPECT_GT(Count(h, RECT{1, 1, 120, 1 + kCaption}, GetSysColor(COLOR_CAPTIONTEXT)), shortText);

    // Showing gave the first message and the new text the second; the repaint on activation adds
    // none to the count.
    EXPECT_EQ(Received(WM_NCPAINT, h).size(), 2u);  // the new text
    MoveWindow(h, 20, 20, 200, 100, TRUE);          // moved only
    EXPECT_EQ(Received(WM_NCPAINT, h).size(), 2u);
    // A new size does need a new frame: at 300 by 120 the bottom right border pixel moves to (299,
    // 119).
    MoveWindow(h, 20, 20, 300, 120, TRUE);
    EXPECT_EQ(Received(WM_NCPAINT, h).size(), 3u);
    EXPECT_EQ(pl::testing::FramePixel(h, 299, 119), GetSysColor(COLOR_WINDOWFRAME));

    WNDCLASSA wc{};
    wc.lpfnWndProc = SilentFrameProc;
    wc.lpszClassName = "ZcSilentFrame";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND silent = CreateWindowExA(0, "ZcSilentFrame", "quiet", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100,
                                  60, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(silent, nullptr);
    // WS_VISIBLE shows the window during creation, yet without the default drawing no frame
    // surface comes into being.
    EXPECT_EQ(pl::testing::WindowFrameSurface(silent), nullptr);
    // The window goes first, since a class cannot be unregistered while one of its windows exists.
    DestroyWindow(silent);
    EXPECT_TRUE(UnregisterClassA("ZcSilentFrame", nullptr));
}

// A dialog's template gives its client size; the caption comes on top of it.
TEST_F(UserTest, ADialogsCaptionLiesOutsideItsTemplateBox) {
    // Both templates share the box and the font size and differ in their frame styles, so any
    // difference in window size comes from the frame.
    pl::testing::AddDialogTemplate(
        pl::user::DialogTemplate{9501,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                 "Framed",
                                 RECT{0, 0, 100, 50},
                                 "",
                                 8,
                                 {}});
    pl::testing::AddDialogTemplate(
        pl::user::DialogTemplate{9502, WS_POPUP | DS_SETFONT, "Bare", RECT{0, 0, 100, 50}, "", 8, {}});
    const auto proc = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; };
    HWND framed = CreateDialogParamA(pl::EngineModule(), MAKEINTRESOURCEA(9501), nullptr, proc, 0);
    HWND bare = CreateDialogParamA(pl::EngineModule(), MAKEINTRESOURCEA(9502), nullptr, proc, 0);
    ASSERT_TRUE(framed && bare);
    RECT fc{}, bc{}, fw{}, bw{};
    GetClientRect(framed, &fc);
    GetClientRect(bare, &bc);
    GetWindowRect(framed, &fw);
    GetWindowRect(bare, &bw);
    EXPECT_EQ(fc.right, bc.right);
    EXPECT_EQ(fc.bottom, bc.bottom);
    // Two borders of one pixel make the framed dialog 2 wider; with the caption it is 2 + 18 = 20
    // taller.
    EXPECT_EQ(fw.right - fw.left, bw.right - bw.left + 2);
    EXPECT_EQ(fw.bottom - fw.top, bw.bottom - bw.top + 2 + kCaption);
    ShowWindow(framed, SW_SHOW);
    SetActiveWindow(framed);
    // Lets the queued messages run, so that the dialog has painted before its picture is taken.
    pl::testing::PumpMessages();
    cairo_surface_t* picture = pl::testing::ComposeFramed(framed);
    EXPECT_EQ(cairo_image_surface_get_height(picture), fw.bottom - fw.top);
    EXPECT_EQ(pl::testing::SurfacePixel(picture, 5, 5), GetSysColor(COLOR_ACTIVECAPTION));
    // Row 2 + 18 + 5 = 25 lies below the caption, in the client area, where the dialog's
    // background shows.
    EXPECT_EQ(pl::testing::SurfacePixel(picture, 5, 2 + kCaption + 5), GetSysColor(COLOR_BTNFACE));
    cairo_surface_destroy(picture);
    DestroyWindow(framed);
    DestroyWindow(bare);
}
