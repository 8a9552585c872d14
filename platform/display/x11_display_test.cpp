#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_test_support.h"
#include "platform/display/display_testhooks.h"
#include "platform/display/x11_test_client.h"
#include "platform/display/xvfb_test_server.h"
#include "platform/testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"
#include "zcwin/zcwin.h"

namespace {

using displaytest::PumpUntil;
using displaytest::X11TestClient;
using displaytest::XvfbServer;

struct Seen {
    UINT message;
    WPARAM wparam;
    int x, y;
};
std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}
COLORREF& Fill() {
    static COLORREF fill = RGB(200, 30, 60);
    return fill;
}

// Records input and sizes, takes the capture on a press, paints a filled client area with a frame and
// a line of text, and quits the loop on a timer.
LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    const int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
    switch (m) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SIZE:
        case WM_CLOSE:
            Log().push_back({m, wp, x, y});
            if (m == WM_LBUTTONDOWN) SetCapture(h);
            if (m == WM_LBUTTONUP) ReleaseCapture();
            break;
        case WM_TIMER:
            KillTimer(h, wp);
            PostQuitMessage(3);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            RECT r;
            GetClientRect(h, &r);
            HBRUSH b = CreateSolidBrush(Fill());
            FillRect(dc, &r, b);
            DeleteObject(b);
            Rectangle(dc, 5, 5, r.right - 5, r.bottom - 5);
            TextOutA(dc, 12, 12, "Shown on the display", 20);
            EndPaint(h, &ps);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcA(h, m, wp, lp);
}

constexpr const char* kClass = "ZcDisplayTest";

class DisplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new XvfbServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        if (server_->Name().empty())
            GTEST_SKIP() << "Xvfb is not installed (scripts/deps.sh --test installs it)";
        pl::testing::ResetUser();
        Log().clear();
        Fill() = RGB(200, 30, 60);
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = kClass;
        ASSERT_TRUE(RegisterClassA(&wc));
        ASSERT_EQ(ZcOpenDisplay(server_->Name().c_str()), ZC_OK);
        client_ = std::make_unique<X11TestClient>(server_->Name());
    }
    void TearDown() override {
        if (server_->Name().empty()) return;
        for (HWND h : made_) DestroyWindow(h);
        ZcCloseDisplay();
        UnregisterClassA(kClass, nullptr);
        pl::testing::ResetUser();
    }

    HWND Make(int x, int y, int w, int h) {
        HWND hwnd = CreateWindowExA(0, kClass, "display test", WS_OVERLAPPED | WS_VISIBLE, x, y, w, h,
                                    nullptr, nullptr, nullptr, nullptr);
        made_.push_back(hwnd);
        return hwnd;
    }

    // The window's backing surface as 0xRRGGBB, composed with the given child at its place.
    static std::vector<uint32_t> Expected(HWND top, HWND child = nullptr) {
        std::vector<uint32_t> out;
        RECT r, cr{};
        GetClientRect(top, &r);
        if (child) {
            GetWindowRect(child, &cr);
            POINT o{0, 0};
            ClientToScreen(top, &o);
            cr = RECT{cr.left - o.x, cr.top - o.y, cr.right - o.x, cr.bottom - o.y};
        }
        for (int y = 0; y < r.bottom; ++y) {
            for (int x = 0; x < r.right; ++x) {
                const bool inChild = child && x >= cr.left && x < cr.right && y >= cr.top && y < cr.bottom;
                const COLORREF c = inChild ? pl::testing::WindowPixel(child, x - cr.left, y - cr.top)
                                           : pl::testing::WindowPixel(top, x, y);
                out.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            }
        }
        return out;
    }

    bool ShowsSurface(HWND top, HWND child = nullptr) {
        RECT r;
        GetClientRect(top, &r);
        return client_->Pixels(pl::testing::DisplayWindow(top), r.right, r.bottom) == Expected(top, child);
    }

    static bool Saw(UINT message) {
        for (const Seen& s : Log())
            if (s.message == message) return true;
        return false;
    }
    static const Seen* Last(UINT message) {
        for (auto it = Log().rbegin(); it != Log().rend(); ++it)
            if (it->message == message) return &*it;
        return nullptr;
    }

    static XvfbServer* server_;
    std::unique_ptr<X11TestClient> client_;
    std::vector<HWND> made_;
};
XvfbServer* DisplayTest::server_ = nullptr;

TEST_F(DisplayTest, WindowShowsItsComposedPictureAndRepaintsAfterBeingCovered) {
    HWND top = Make(100, 80, 240, 160);
    HWND child = CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 150, 90, 60, 40, top, nullptr, nullptr,
                                 nullptr);
    ASSERT_NE(child, nullptr);
    Fill() = RGB(20, 90, 200);  // the child paints last, in another colour
    ASSERT_NE(pl::testing::DisplayWindow(top), 0u);
    EXPECT_EQ(pl::testing::DisplayWindow(child), 0u);  // children live in their top-level's picture
    EXPECT_TRUE(PumpUntil([&] { return ShowsSurface(top, child); }));

    // Another client's window covers part of it, then goes: the uncovered part is shown again.
    xcb_connection_t* c = client_->Connection();
    const xcb_window_t cover = xcb_generate_id(c);
    const uint32_t values[] = {0x00FF00, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, cover, client_->Root(), 120, 100, 150, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, cover);
    client_->Sync();
    EXPECT_TRUE(PumpUntil([&] { return !ShowsSurface(top, child); }));
    xcb_destroy_window(c, cover);
    client_->Sync();
    EXPECT_TRUE(PumpUntil([&] { return ShowsSurface(top, child); }));
}

TEST_F(DisplayTest, PointerAndKeysArriveAsMessagesWithClientPointsFlagsAndCapture) {
    HWND top = Make(200, 150, 300, 200);
    SetFocus(top);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    client_->MovePointer(200 + 30, 150 + 40);
    ASSERT_TRUE(PumpUntil([&] { return Last(WM_MOUSEMOVE) && Last(WM_MOUSEMOVE)->x == 30; }));
    EXPECT_EQ(Last(WM_MOUSEMOVE)->y, 40);

    client_->Key(0xFFE1, true);  // Shift
    client_->Button(1, true);
    ASSERT_TRUE(PumpUntil([&] { return Saw(WM_LBUTTONDOWN); }));
    const Seen* down = Last(WM_LBUTTONDOWN);
    EXPECT_EQ(down->x, 30);
    EXPECT_EQ(down->y, 40);
    EXPECT_EQ(down->wparam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(GetCapture(), top);

    // A drag that leaves the window still reaches it through the capture, in its client coordinates.
    client_->MovePointer(150, 100);
    ASSERT_TRUE(PumpUntil([&] { return Last(WM_MOUSEMOVE)->x == -50; }));
    EXPECT_EQ(Last(WM_MOUSEMOVE)->y, -50);
    EXPECT_EQ(Last(WM_MOUSEMOVE)->wparam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    client_->Button(1, false);
    ASSERT_TRUE(PumpUntil([&] { return Saw(WM_LBUTTONUP); }));
    EXPECT_EQ(Last(WM_LBUTTONUP)->x, -50);
    EXPECT_EQ(GetCapture(), nullptr);

    // Keys go to the focus window while the pointer is over it (the server's focus follows the pointer).
    client_->MovePointer(200 + 10, 150 + 10);
    client_->Key(0xFFE1, false);
    ASSERT_TRUE(PumpUntil([&] { return GetKeyState(VK_SHIFT) >= 0; }));
    client_->Key('a', true);
    client_->Key('a', false);
    EXPECT_TRUE(PumpUntil([&] { return Last(WM_KEYUP)->wparam == 'A'; }));
    EXPECT_EQ(Last(WM_KEYDOWN)->wparam, static_cast<WPARAM>('A'));
}

TEST_F(DisplayTest, SizesFollowEachOtherBetweenTheLayerAndTheDisplay) {
    HWND top = Make(50, 60, 200, 120);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    const xcb_window_t xid = pl::testing::DisplayWindow(top);

    // Sized on the display: the window gets WM_SIZE, paints at its new size and shows it.
    const uint32_t size[] = {320, 240};
    xcb_configure_window(client_->Connection(), xid, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         size);
    client_->Sync();
    ASSERT_TRUE(PumpUntil([&] {
        const Seen* s = Last(WM_SIZE);
        return s && s->x == 320 && s->y == 240;
    }));
    RECT r;
    GetClientRect(top, &r);
    EXPECT_EQ(r.right, 320);
    EXPECT_EQ(r.bottom, 240);
    EXPECT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));

    // Moved by the layer: the display's window follows.
    MoveWindow(top, 70, 90, 150, 100, TRUE);
    client_->Sync();
    pl::testing::SyncDisplay();
    auto* g =
        xcb_get_geometry_reply(client_->Connection(), xcb_get_geometry(client_->Connection(), xid), nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->x, 70);
    EXPECT_EQ(g->y, 90);
    EXPECT_EQ(g->width, 150);
    EXPECT_EQ(g->height, 100);
    std::free(g);
    EXPECT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
}

TEST_F(DisplayTest, ClosingOnTheDisplayDestroysTheWindowAndItsXWindow) {
    const size_t before = pl::testing::LiveWindows();
    HWND top = Make(10, 10, 100, 80);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    const xcb_window_t xid = pl::testing::DisplayWindow(top);
    client_->RequestClose(xid);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(top); }));
    EXPECT_TRUE(Saw(WM_CLOSE));
    EXPECT_EQ(pl::testing::LiveWindows(), before);
    pl::testing::SyncDisplay();
    xcb_generic_error_t* error = nullptr;
    std::free(
        xcb_get_geometry_reply(client_->Connection(), xcb_get_geometry(client_->Connection(), xid), &error));
    EXPECT_NE(error, nullptr);  // the X window is gone too
    std::free(error);
}

TEST_F(DisplayTest, MessageLoopWaitsForTimersOnRealTime) {
    HWND top = Make(10, 10, 100, 80);
    SetTimer(top, 1, 60, nullptr);
    const auto start = std::chrono::steady_clock::now();
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(m.wParam, 3u);  // the timer's quit, not a loop that ran dry
    EXPECT_GE(waited, std::chrono::milliseconds(55));
    EXPECT_EQ(ZcOpenDisplay(server_->Name().c_str()), ZC_E_STATE);
}

TEST(DisplayChoice, WithoutADisplayTheOpenFailsAndWindowsStayHeadless) {
    EXPECT_EQ(ZcOpenDisplay("/nonexistent/zc-display:0"), ZC_E_CANNOTOPEN);
    EXPECT_TRUE(pl::testing::DebugOutputContains("ZcOpenDisplay: cannot connect"));
    ZcCloseDisplay();  // nothing open: nothing to do

    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = kClass;
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND top = CreateWindowExA(0, kClass, "", WS_VISIBLE, 0, 0, 50, 40, nullptr, nullptr, nullptr, nullptr);
    SetTimer(top, 1, 1000, nullptr);
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);  // headless: the clock jumps to the timer
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_EQ(pl::testing::WindowPixel(top, 2, 2), RGB(200, 30, 60));
    DestroyWindow(top);
    UnregisterClassA(kClass, nullptr);
    pl::testing::ResetUser();
}

}  // namespace
