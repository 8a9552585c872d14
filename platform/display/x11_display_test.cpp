/*
 * Runs real windows of the layer against an Xvfb server and checks what reaches the screen and
 * what comes back. The fixture gives a test one display connection for the layer and a second,
 * independent one for X11TestClient, which reads pixels and injects pointer and key input. Proc
 * logs messages into a shared list, and tests pump until that list or the screen shows the
 * expected state, since input and drawing cross between two connections. Menus, modal dialogs and
 * message boxes run their own loops, so timers started beforehand act from inside them and report
 * through global pointers. The last test needs no server and covers the headless path.
 */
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
#include "platform/kernel/resources.h"
#include "platform/testhooks.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/menu_testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"
#include "zcwin/zcwin.h"

namespace {

using displaytest::PumpUntil;
using displaytest::X11TestClient;
using displaytest::XvfbServer;

// One logged message with lParam split into signed halves: a point for mouse messages, the width
// and height for WM_SIZE.
struct Seen {
    UINT message;
    WPARAM wparam;
    int x, y;
    HWND hwnd;
};
// Proc is a free callback with no access to the fixture, so both share this list. SetUp clears it,
// which keeps messages of one test out of the next.
std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}
// Read when a window paints, not when it is made, so a test can change the colour between two
// paints.
COLORREF& Fill() {
    static COLORREF fill = RGB(200, 30, 60);
    return fill;
}

// Records input and sizes, takes the capture on a press, paints a filled client area with a frame and
// a line of text, and quits the loop on a timer.
LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    // The cast to short keeps the sign. A captured drag 50 pixels left of the window must log -50,
    // not 65486.
    const int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
    switch (m) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SIZE:
        case WM_CLOSE:
        case WM_MOUSEWHEEL:
            Log().push_back({m, wp, x, y, h});
            // The capture is what lets a drag that leaves the window, and its release, still
            // arrive here.
            if (m == WM_LBUTTONDOWN) SetCapture(h);
            if (m == WM_LBUTTONUP) ReleaseCapture();
            break;
        case WM_TIMER:
            KillTimer(h, wp);
            // The exit code turns up in the wParam of the message that ends GetMessageA, so a test
            // can tell this quit from another one.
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
            // Inset by 5, so pixels near the corner, such as (2, 2), keep the plain fill colour
            // that tests look for.
            Rectangle(dc, 5, 5, r.right - 5, r.bottom - 5);
            TextOutA(dc, 12, 12, "Shown on the display", 20);
            EndPaint(h, &ps);
            return 0;
        }
        default:
            break;
    }
    // Logged messages come here as well. WM_CLOSE depends on it: the default handling destroys the
    // window, which the closing test waits for.
    return DefWindowProcA(h, m, wp, lp);
}

constexpr const char* kClass = "ZcDisplayTest";

// Shares one server across the suite, while the layer's connection, the window class and the
// client are set up afresh for a test.
class DisplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new XvfbServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        // An empty name stands for no server. Skipping here keeps the test body from running, but
        // gtest still calls TearDown, which therefore makes the same check.
        if (server_->Name().empty())
            GTEST_SKIP() << "Xvfb is not installed (scripts/deps.sh --test installs it)";
        pl::testing::ResetUser();
        Log().clear();
        Fill() = RGB(200, 30, 60);
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = kClass;
        ASSERT_TRUE(RegisterClassA(&wc));
        // The layer has to be connected before a test makes its windows, or they would have no X
        // window to inspect.
        ASSERT_EQ(ZcOpenDisplay(server_->Name().c_str()), ZC_OK);
        client_ = std::make_unique<X11TestClient>(server_->Name());
    }
    void TearDown() override {
        if (server_->Name().empty()) return;
        // Windows go first, while their display is still open and their class registered; a class
        // cannot be unregistered while windows of it exist. A test may already have closed one of
        // these handles.
        for (HWND h : made_) DestroyWindow(h);
        ZcCloseDisplay();
        UnregisterClassA(kClass, nullptr);
        pl::testing::ResetUser();
    }

    // Tests count on the client area starting at (x, y): with a window made at (200, 150), a
    // pointer at (230, 190) is expected at client point (30, 40).
    HWND Make(int x, int y, int w, int h) {
        HWND hwnd = CreateWindowExA(0, kClass, "display test", WS_OVERLAPPED | WS_VISIBLE, x, y, w, h,
                                    nullptr, nullptr, nullptr, nullptr);
        // Recorded so that TearDown destroys it even when an assertion ends the test early.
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
            // Brings the child's screen rectangle into the client coordinates of the top-level.
            // With the client origin at (100, 80), a child at screen (250, 170) sized 60 by 40
            // becomes 150..210 by 90..130.
            cr = RECT{cr.left - o.x, cr.top - o.y, cr.right - o.x, cr.bottom - o.y};
        }
        // Row by row from the top left, because the result is compared element by element with the
        // pixels read from the server.
        for (int y = 0; y < r.bottom; ++y) {
            for (int x = 0; x < r.right; ++x) {
                const bool inChild = child && x >= cr.left && x < cr.right && y >= cr.top && y < cr.bottom;
                // Inside the child its own surface wins, read at coordinates relative to the
                // child's corner.
                const COLORREF c = inChild ? pl::testing::WindowPixel(child, x - cr.left, y - cr.top)
                                           : pl::testing::WindowPixel(top, x, y);
                // A COLORREF keeps red in its low byte, so the channels are swapped round:
                // RGB(200, 30, 60) becomes 0xC81E3C.
                out.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            }
        }
        return out;
    }

    // Compares what the server really holds for the X window with the layer's surfaces. A single
    // differing pixel, or a different size, gives false, so callers poll it while drawing is still
    // on its way.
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
    // Searches from the newest entry back and returns null when there is none. The pointer refers
    // into the log, so it must not be kept across pumping or a clear, either of which can move or
    // drop the entries.
    static const Seen* Last(UINT message) {
        for (auto it = Log().rbegin(); it != Log().rend(); ++it)
            if (it->message == message) return &*it;
        return nullptr;
    }

    static XvfbServer* server_;
    std::unique_ptr<X11TestClient> client_;
    // Top-level windows for TearDown to destroy. Children are left out, since they go with their
    // parent.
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
    // xcb reads these in ascending order of the mask bits: first the background pixel, green, then
    // override-redirect set to 1.
    const uint32_t values[] = {0x00FF00, 1};
    // Spans 120..270 by 100..200 on the screen, so it hides part of the top-level and also a
    // corner of the child, which starts at (250, 170). Restoring the picture therefore has to
    // bring back both.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, cover, client_->Root(), 120, 100, 150, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, cover);
    client_->Sync();
    // The cover must be seen to hide something first; otherwise the last check could pass on the
    // picture from before it was mapped.
    EXPECT_TRUE(PumpUntil([&] { return !ShowsSurface(top, child); }));
    xcb_destroy_window(c, cover);
    client_->Sync();
    EXPECT_TRUE(PumpUntil([&] { return ShowsSurface(top, child); }));
}

TEST_F(DisplayTest, PointerAndKeysArriveAsMessagesWithClientPointsFlagsAndCapture) {
    HWND top = Make(200, 150, 300, 200);
    SetFocus(top);
    // Input is sent once the window is on the screen, since the server delivers pointer events by
    // what it shows under the pointer.
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    client_->MovePointer(200 + 30, 150 + 40);
    // Last is tested for null first, because no move may have been logged when polling starts.
    ASSERT_TRUE(PumpUntil([&] { return Last(WM_MOUSEMOVE) && Last(WM_MOUSEMOVE)->x == 30; }));
    EXPECT_EQ(Last(WM_MOUSEMOVE)->y, 40);

    client_->Key(0xFFE1, true);  // Shift
    client_->Button(1, true);
    ASSERT_TRUE(PumpUntil([&] { return Saw(WM_LBUTTONDOWN); }));
    // Safe to hold for the next few checks because nothing pumps messages between here and its
    // last use.
    const Seen* down = Last(WM_LBUTTONDOWN);
    EXPECT_EQ(down->x, 30);
    EXPECT_EQ(down->y, 40);
    // The flags describe the state including this press, so the left button counts as held in its
    // own down message.
    EXPECT_EQ(down->wparam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(GetCapture(), top);

    // A drag that leaves the window still reaches it through the capture, in its client coordinates.
    client_->MovePointer(150, 100);
    // The window's client area starts at (200, 150), so screen point (150, 100) is (-50, -50) in
    // it.
    ASSERT_TRUE(PumpUntil([&] { return Last(WM_MOUSEMOVE)->x == -50; }));
    EXPECT_EQ(Last(WM_MOUSEMOVE)->y, -50);
    EXPECT_EQ(Last(WM_MOUSEMOVE)->wparam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT));
    client_->Button(1, false);
    ASSERT_TRUE(PumpUntil([&] { return Saw(WM_LBUTTONUP); }));
    EXPECT_EQ(Last(WM_LBUTTONUP)->x, -50);
    // Proc releases the capture on the button-up, so its absence shows the message was handled,
    // not just logged.
    EXPECT_EQ(GetCapture(), nullptr);

    // Keys go to the focus window while the pointer is over it (the server's focus follows the pointer).
    client_->MovePointer(200 + 10, 150 + 10);
    client_->Key(0xFFE1, false);
    // GetKeyState is negative while a key is down. Waiting for the release keeps Shift out of the
    // keystroke that follows.
    ASSERT_TRUE(PumpUntil([&] { return GetKeyState(VK_SHIFT) >= 0; }));
    client_->Key('a', true);
    client_->Key('a', false);
    // Key messages carry virtual-key codes, so a lower-case 'a' (0x61) is reported as 'A' (0x41)
    // without Shift.
    EXPECT_TRUE(PumpUntil([&] { return Last(WM_KEYUP)->wparam == 'A'; }));
    EXPECT_EQ(Last(WM_KEYDOWN)->wparam, static_cast<WPARAM>('A'));
}

TEST_F(DisplayTest, SizesFollowEachOtherBetweenTheLayerAndTheDisplay) {
    HWND top = Make(50, 60, 200, 120);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    // Kept for the whole test: resizing from either side has to keep the same X window, and later
    // geometry requests use this id.
    const xcb_window_t xid = pl::testing::DisplayWindow(top);

    // Sized on the display: the window gets WM_SIZE, paints at its new size and shows it.
    const uint32_t size[] = {320, 240};
    xcb_configure_window(client_->Connection(), xid, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         size);
    client_->Sync();
    ASSERT_TRUE(PumpUntil([&] {
        const Seen* s = Last(WM_SIZE);
        // The log holds the low and high words of lParam, which for WM_SIZE are the new client
        // width and height.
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
    // The geometry is asked over the client's connection, which has no ordering with the layer's.
    // The layer's move has to reach the server before that question does.
    pl::testing::SyncDisplay();
    auto* g =
        xcb_get_geometry_reply(client_->Connection(), xcb_get_geometry(client_->Connection(), xid), nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->x, 70);
    EXPECT_EQ(g->y, 90);
    EXPECT_EQ(g->width, 150);
    EXPECT_EQ(g->height, 100);
    // xcb hands replies over as malloc'ed memory that the caller frees.
    std::free(g);
    EXPECT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
}

TEST_F(DisplayTest, AFramedWindowsClientAreaIsTheXWindowThroughMovesSizesAndClicks) {
    // This style has a caption and sizing border, so the window rectangle is larger than the
    // client area and the two origins differ. Mixing them up would show as an offset in the checks
    // below.
    HWND top = CreateWindowExA(0, kClass, "framed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 50, 260, 200,
                               nullptr, nullptr, nullptr, nullptr);
    made_.push_back(top);
    const xcb_window_t xid = pl::testing::DisplayWindow(top);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    // Asked anew at each use, as the origin changes when the window is moved.
    auto clientOnScreen = [&] {
        POINT o{0, 0};
        ClientToScreen(top, &o);
        return o;
    };

    // Moved by the layer, the server tells the move back: the client area stays where the X window is.
    MoveWindow(top, 80, 70, 300, 220, TRUE);
    client_->Sync();
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    auto* g =
        xcb_get_geometry_reply(client_->Connection(), xcb_get_geometry(client_->Connection(), xid), nullptr);
    ASSERT_NE(g, nullptr);
    // Compared with the client origin and not with the (80, 70) given to MoveWindow, which places
    // the outer frame.
    EXPECT_EQ(g->x, clientOnScreen().x);
    EXPECT_EQ(g->y, clientOnScreen().y);
    std::free(g);

    // Sized on the display: the whole X window is client area, painted and shown.
    const uint32_t size[] = {340, 260};
    xcb_configure_window(client_->Connection(), xid, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         size);
    client_->Sync();
    // Size and picture are tested together, because the new size can be in place before the
    // repaint has reached the server.
    ASSERT_TRUE(PumpUntil([&] {
        RECT r;
        return GetClientRect(top, &r) && r.right == 340 && r.bottom == 260 && ShowsSurface(top);
    }));

    // A click lands at its own point of the client area.
    const POINT o = clientOnScreen();
    client_->MovePointer(o.x + 30, o.y + 40);
    client_->Button(1, true);
    client_->Button(1, false);
    ASSERT_TRUE(PumpUntil([&] { return Saw(WM_LBUTTONDOWN); }));
    EXPECT_EQ(Last(WM_LBUTTONDOWN)->x, 30);
    EXPECT_EQ(Last(WM_LBUTTONDOWN)->y, 40);
}

// Returning TRUE for WM_INITDIALOG lets the dialog code choose the first focus; FALSE leaves the
// rest to default handling.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT m, WPARAM, LPARAM) {
    return m == WM_INITDIALOG ? TRUE : FALSE;
}

TEST_F(DisplayTest, KeysTypingPunctuationAndLatin1LettersReachAnEditAsCharacters) {
    constexpr UINT kEditDialog = 9302;
    constexpr int kEdit = 100;
    pl::user::DialogItem edit;
    edit.id = kEdit;
    edit.windowClass = "edit";
    // ES_AUTOHSCROLL lets the text grow past the visible width, so longer strings are not cut off
    // at the edge of the box.
    edit.style = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    edit.box = RECT{10, 10, 150, 24};
    // The template has to be registered under its id before CreateDialogParamA looks that id up.
    pl::testing::AddDialogTemplate(pl::user::DialogTemplate{kEditDialog,
                                                            WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT,
                                                            "Type",
                                                            RECT{20, 20, 180, 50},
                                                            "",
                                                            8,
                                                            {edit}});
    HWND dialog =
        CreateDialogParamA(pl::EngineModule(), MAKEINTRESOURCEA(kEditDialog), nullptr, PlainDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    made_.push_back(dialog);
    HWND field = GetDlgItem(dialog, kEdit);
    SetFocus(field);
    ASSERT_TRUE(PumpUntil([&] { return pl::testing::DisplayWindow(dialog) != 0; }));
    RECT r;
    GetWindowRect(field, &r);
    // The pointer is put over the middle of the edit because the server sends keys to the window
    // under it.
    client_->MovePointer((r.left + r.right) / 2, (r.top + r.bottom) / 2);

    // The host's loop translates the keys as they come.
    auto typedText = [&](const std::string& want) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        char text[64] = {};
        while (std::chrono::steady_clock::now() < end) {
            MSG m;
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessageA(&m);
            }
            pl::testing::SyncDisplay();
            GetWindowTextA(field, text, sizeof text);
            if (want == text) break;
            ::usleep(2000);
        }
        return std::string(text);
    };
    // Latin-1 letters take one byte typed and two in the field: 0xC9 becomes 0xC3 0x89, as 0xC0 |
    // (0xC9 >> 6) and 0x80 | (0xC9 & 0x3F).
    const struct {
        const char* typed;  // Latin-1
        const char* text;   // UTF-8
    } cases[] = {
        {"saved1.zcc", "saved1.zcc"},
        {"a.b-c_d,e;f:g=h+i/j\\k", "a.b-c_d,e;f:g=h+i/j\\k"},
        {"\xC9t\xE9", "\xC3\x89t\xC3\xA9"},
    };
    for (const auto& k : cases) {
        // Emptied first, so leftovers of the previous case cannot be mixed into this one.
        SetWindowTextA(field, "");
        client_->Type(k.typed);
        EXPECT_EQ(typedText(k.text), k.text);
    }
}

TEST_F(DisplayTest, ClosingOnTheDisplayDestroysTheWindowAndItsXWindow) {
    // Counted before the window is made, so the same number afterwards means that nothing of it
    // was left behind.
    const size_t before = pl::testing::LiveWindows();
    HWND top = Make(10, 10, 100, 80);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    // Saved now, because the id can no longer be looked up through the window once that is
    // destroyed.
    const xcb_window_t xid = pl::testing::DisplayWindow(top);
    client_->RequestClose(xid);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(top); }));
    EXPECT_TRUE(Saw(WM_CLOSE));
    EXPECT_EQ(pl::testing::LiveWindows(), before);
    pl::testing::SyncDisplay();
    xcb_generic_error_t* error = nullptr;
    // For a window that no longer exists the reply is null and the error is filled in instead;
    // free accepts the null.
    std::free(
        xcb_get_geometry_reply(client_->Connection(), xcb_get_geometry(client_->Connection(), xid), &error));
    EXPECT_NE(error, nullptr);  // the X window is gone too
    std::free(error);
}

TEST_F(DisplayTest, MessageLoopWaitsForTimersOnRealTime) {
    HWND top = Make(10, 10, 100, 80);
    SetTimer(top, 1, 60, nullptr);
    // Measured on a steady clock, so adjustments of the system time cannot change the result.
    const auto start = std::chrono::steady_clock::now();
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(m.wParam, 3u);  // the timer's quit, not a loop that ran dry
    // Slightly under the 60 ms of the timer, to allow for rounding. A loop that skipped ahead
    // without waiting would come out far below this.
    EXPECT_GE(waited, std::chrono::milliseconds(55));
    // One display at a time: opening again while one is open is refused, even with the same name.
    EXPECT_EQ(ZcOpenDisplay(server_->Name().c_str()), ZC_E_STATE);
}

TEST_F(DisplayTest, WheelNotchesGoToTheFocusWindowWithDeltaFlagsAndScreenPoint) {
    HWND top = Make(40, 30, 200, 150);
    SetFocus(top);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    client_->MovePointer(40 + 20, 30 + 25);
    client_->Key(0xFFE3, true);  // Control
    // X reports wheel notches as presses of button 4 (away from the user) and button 5 (towards
    // the user).
    client_->Button(4, true);
    client_->Button(4, false);
    // Control is let go between the notches, so the first turn must carry MK_CONTROL and the
    // second no flag.
    client_->Key(0xFFE3, false);
    client_->Button(5, true);
    client_->Button(5, false);
    std::vector<WPARAM> turns;
    // The result of the wait needs no check of its own: the comparison of the turns at the end
    // fails if fewer than two arrived.
    PumpUntil([&] {
        turns.clear();
        for (const Seen& s : Log())
            if (s.message == WM_MOUSEWHEEL) turns.push_back(s.wparam);
        return turns.size() >= 2;
    });
    for (const Seen& s : Log()) {
        if (s.message != WM_MOUSEWHEEL) continue;
        EXPECT_EQ(s.hwnd, top);
        EXPECT_EQ(s.x, 40 + 20);  // screen coordinates, not client ones
        EXPECT_EQ(s.y, 30 + 25);
    }
    // One message per notch (the release is no turn), away from the user positive.
    EXPECT_EQ(turns, (std::vector<WPARAM>{MAKEWPARAM(MK_CONTROL, WHEEL_DELTA),
                                          MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))}));
}

TEST_F(DisplayTest, TheScreenIsTheDisplaysWhileItIsOpen) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1600);  // the test server's screen
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1200);
    // TearDown closes again, which is harmless: closing with nothing open does nothing.
    ZcCloseDisplay();
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), GetDeviceCaps(screen, HORZRES));  // headless again
    DeleteDC(screen);
}

TEST_F(DisplayTest, ATitleSetAfterShowingReachesTheXWindow) {
    HWND top = Make(10, 10, 120, 80);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(top); }));
    // Reads the title as another client sees it. The property value has no terminating zero, so
    // its length must be passed along; a missing reply gives an empty string.
    auto name = [&] {
        xcb_connection_t* c = client_->Connection();
        auto* r = xcb_get_property_reply(c,
                                         xcb_get_property(c, 0, pl::testing::DisplayWindow(top),
                                                          XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256),
                                         nullptr);
        std::string out;
        if (r)
            out.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
        return out;
    };
    EXPECT_EQ(name(), "display test");
    ASSERT_TRUE(SetWindowTextA(top, "Sales by region"));
    // Makes sure the new title has reached the server before the other connection reads it.
    pl::testing::SyncDisplay();
    EXPECT_EQ(name(), "Sales by region");
}

TEST_F(DisplayTest, PointerGoesToTheWindowTheServerShowsOnTopAndActivationRaises) {
    // The windows cover 100..300 by 100..250 and 150..350 by 130..280, so they overlap in 150..300
    // by 130..250, where the click at (200, 180) falls.
    HWND first = Make(100, 100, 200, 150);
    HWND second = Make(150, 130, 200, 150);                        // in front in the layer's own order
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(second); }));  // the first is partly covered
    const xcb_window_t x1 = pl::testing::DisplayWindow(first), x2 = pl::testing::DisplayWindow(second);
    // The server lists the children of the root from the bottom of the stack up. Windows other
    // than these two are left out, so the result does not depend on what else is on the screen.
    auto stacking = [&] {  // bottom to top
        xcb_connection_t* c = client_->Connection();
        auto* r = xcb_query_tree_reply(c, xcb_query_tree(c, client_->Root()), nullptr);
        std::vector<xcb_window_t> order;
        if (r) {
            const xcb_window_t* w = xcb_query_tree_children(r);
            for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
                if (w[i] == x1 || w[i] == x2) order.push_back(w[i]);
        }
        std::free(r);
        return order;
    };

    // Another client (a window manager, say) raises the first: a click where they overlap is the first's.
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(client_->Connection(), x1, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    client_->Sync();
    client_->MovePointer(200, 180);
    client_->Button(1, true);
    client_->Button(1, false);
    ASSERT_TRUE(PumpUntil([&] { return Saw(WM_LBUTTONUP); }));
    EXPECT_EQ(Last(WM_LBUTTONDOWN)->hwnd, first);
    // This gives 100. Had the second window been credited with the click, x would be 200 - 150 =
    // 50.
    EXPECT_EQ(Last(WM_LBUTTONDOWN)->x, 200 - 100);

    // Activating the second brings its X window to the front.
    SetActiveWindow(second);
    pl::testing::SyncDisplay();
    EXPECT_EQ(stacking(), (std::vector<xcb_window_t>{x1, x2}));
    // Raised without being activated, which shows that stacking follows the layer's order and not
    // just the active window.
    SetWindowPos(first, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pl::testing::SyncDisplay();
    EXPECT_EQ(stacking(), (std::vector<xcb_window_t>{x2, x1}));
}

TEST_F(DisplayTest, ACapturedPopUpTakesPressesOutsideEveryWindow) {
    HWND popup = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, 300, 200, 120, 90, nullptr, nullptr,
                                 nullptr, nullptr);
    made_.push_back(popup);
    ASSERT_TRUE(PumpUntil([&] { return ShowsSurface(popup); }));
    // Set by the test itself: the press comes outside, so Proc has had no chance to take the
    // capture.
    SetCapture(popup);
    client_->MovePointer(20, 30);  // over no window of the layer
    client_->Button(1, true);
    client_->Button(1, false);
    ASSERT_TRUE(PumpUntil([&] { return Saw(WM_LBUTTONUP); }));  // the proc lets the capture go on it
    EXPECT_EQ(Last(WM_LBUTTONDOWN)->hwnd, popup);
    // Points outside stay relative to the captured window, here (-280, -170).
    EXPECT_EQ(Last(WM_LBUTTONDOWN)->x, 20 - 300);
    EXPECT_EQ(Last(WM_LBUTTONDOWN)->y, 30 - 200);

    // Without the capture the pointer is free again: a press out there reaches no one.
    Log().clear();
    client_->MovePointer(25, 35);
    client_->Button(1, true);
    client_->Button(1, false);
    // Serves as a marker. Input arrives in order, so once this move is logged the earlier press
    // would have been logged too if anyone had received it.
    client_->MovePointer(300 + 5, 200 + 5);
    ASSERT_TRUE(PumpUntil([&] { return Saw(WM_MOUSEMOVE); }));
    EXPECT_FALSE(Saw(WM_LBUTTONDOWN));
}

// A tracked menu on the display waits for its user: a timer inside its loop clicks on the server.
struct MenuClick {
    X11TestClient* client;
    int item;  // the position clicked, -1 for a point outside every window
    bool overrideRedirect = false;
    bool framed = false;
};
// A timer callback gets no user argument, so the current case is passed this way. It points at a
// local of the test and is valid only while the menu is tracked.
MenuClick* g_menuClick = nullptr;

// Runs inside the loop of TrackPopupMenu, while the test itself is blocked in that call. It
// inspects the X window of the menu first, since the click at the end closes it.
void CALLBACK ClickMenu(HWND owner, UINT, UINT_PTR id, DWORD) {
    // Stopped at once, so a second tick cannot click again.
    KillTimer(owner, id);
    MenuClick& c = *g_menuClick;
    const std::vector<HWND> windows = pl::testing::MenuWindows();
    if (windows.empty()) return;
    // The menu must be mapped on the server before the other connection asks about it.
    pl::testing::SyncDisplay();
    xcb_connection_t* x = c.client->Connection();
    auto* a = xcb_get_window_attributes_reply(
        x, xcb_get_window_attributes(x, pl::testing::DisplayWindow(windows[0])), nullptr);
    c.overrideRedirect = a && a->override_redirect && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    // Its border is the X window's own, around the client area at the layer's place.
    auto* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, pl::testing::DisplayWindow(windows[0])), nullptr);
    POINT origin{0, 0};
    ClientToScreen(windows[0], &origin);
    // X geometry gives the outer corner of the border, so with a border of 1 the client area
    // begins one pixel further right and down.
    c.framed = g && g->border_width == 1 && g->x + 1 == origin.x && g->y + 1 == origin.y;
    std::free(g);
    // The fallback rectangle has its middle at (5, 5), away from both the owner at (200, 150) and
    // the menu opened at (260, 190).
    const RECT r = c.item >= 0 ? pl::testing::MenuItemRect(windows[0], c.item) : RECT{5, 5, 6, 6};
    c.client->MovePointer((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    c.client->Button(1, true);
    c.client->Button(1, false);
}

TEST_F(DisplayTest, APopUpMenuIsAnOverrideRedirectWindowWhereAClickChoosesOrDismisses) {
    HWND owner = Make(200, 150, 300, 200);
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 10, "Copy");
    AppendMenuA(menu, MF_STRING, 11, "Save As...");
    const struct {
        int item;
        UINT expected;
    } cases[] = {{1, 11}, {-1, 0}};  // an item, then a press outside every window
    for (const auto& k : cases) {
        MenuClick click{client_.get(), k.item};
        g_menuClick = &click;
        // Started before the blocking call, so that it fires within the menu's own loop.
        SetTimer(owner, 4, 50, ClickMenu);
        // With TPM_RETURNCMD the chosen command id is the return value, and 0 means the menu was
        // dismissed.
        const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD, 260, 190, 0, owner, nullptr);
        // Cleared before the local it points to goes out of scope.
        g_menuClick = nullptr;
        EXPECT_TRUE(click.overrideRedirect) << k.item;
        EXPECT_TRUE(click.framed);
        EXPECT_EQ(static_cast<UINT>(chosen), k.expected);
        EXPECT_TRUE(pl::testing::MenuWindows().empty());
    }
    DestroyMenu(menu);
}

// A modal dialog on the display waits for its user: a timer inside its loop clicks its OK button on the
// server, and the click ends it.
struct ClickOk {
    X11TestClient* client;
    bool shown = false;
};
ClickOk* g_clickOk = nullptr;

INT_PTR CALLBACK OkDialogProc(HWND d, UINT m, WPARAM wp, LPARAM) {
    if (m == WM_INITDIALOG) {
        // Started here so that it fires once the modal loop is running, when the dialog can be
        // clicked.
        SetTimer(d, 7, 50, nullptr);
        return TRUE;
    }
    if (m == WM_TIMER) {
        KillTimer(d, wp);
        g_clickOk->shown = pl::testing::DisplayWindow(d) != 0;
        pl::testing::SyncDisplay();
        RECT r;
        // Screen coordinates of the layer are used directly as root coordinates of the server, so
        // the middle of this rectangle is where to click.
        GetWindowRect(GetDlgItem(d, IDOK), &r);
        g_clickOk->client->MovePointer((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        g_clickOk->client->Button(1, true);
        g_clickOk->client->Button(1, false);
        return TRUE;
    }
    if (m == WM_COMMAND && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        // Ends the modal loop; the id given here becomes the result of DialogBoxParamA.
        EndDialog(d, LOWORD(wp));
        return TRUE;
    }
    return FALSE;
}

TEST_F(DisplayTest, AModalDialogShowsOnTheDisplayAndEndsWithTheButtonClickedThere) {
    constexpr UINT kOkDialog = 9301;
    pl::user::DialogItem ok;
    ok.id = IDOK;
    ok.windowClass = "button";
    ok.style = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    ok.text = "OK";
    ok.box = RECT{40, 30, 90, 44};
    // Copied for its window class; the other fields that differ are set below.
    pl::user::DialogItem cancel = ok;
    cancel.id = IDCANCEL;
    cancel.style = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    cancel.text = "Cancel";
    cancel.box = RECT{100, 30, 150, 44};
    pl::testing::AddDialogTemplate(pl::user::DialogTemplate{
        kOkDialog, WS_POPUP | WS_CAPTION | DS_SETFONT, "Ask", RECT{20, 20, 180, 70}, "", 8, {ok, cancel}});
    HWND owner = Make(0, 0, 400, 300);
    ClickOk click{client_.get()};
    g_clickOk = &click;
    const INT_PTR result =
        DialogBoxParamA(pl::EngineModule(), MAKEINTRESOURCEA(kOkDialog), owner, OkDialogProc, 0);
    g_clickOk = nullptr;
    EXPECT_TRUE(click.shown);
    // IDOK can come only from the OK button, as Cancel would end the dialog with its own id.
    EXPECT_EQ(result, IDOK);  // headless, nothing could have ended it but the cancel rule
    // A modal dialog disables its owner while it runs, so this checks that the owner was enabled
    // again.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// A message box with no answer set is shown to the user: a timer inside its loop answers it on the server.
struct BoxAnswer {
    X11TestClient* client;
    int button;       // clicked when not 0
    uint32_t keysym;  // else pressed
    std::string title;
    bool painted = false;
};
BoxAnswer* g_boxAnswer = nullptr;

void CALLBACK AnswerBox(HWND owner, UINT, UINT_PTR id, DWORD) {
    KillTimer(owner, id);
    // The box is not returned to anyone while it is open, but it is the active window while its
    // loop runs.
    const HWND box = GetActiveWindow();
    pl::testing::SyncDisplay();
    BoxAnswer& a = *g_boxAnswer;
    // The text and the buttons, placed after they were made, are painted at their new sizes.
    a.painted = true;
    // Visits each child of the box. One child that is still white at (2, 2) turns the flag false
    // for good.
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        a.painted &= pl::testing::WindowPixel(c, 2, 2) != RGB(255, 255, 255);  // a new surface is white
    xcb_connection_t* c = a.client->Connection();
    auto* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, pl::testing::DisplayWindow(box), XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256),
        nullptr);
    if (r)
        a.title.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    if (a.button) {
        RECT b;
        // The buttons of the box use their answer as control id, so IDNO finds the No button.
        GetWindowRect(GetDlgItem(box, a.button), &b);
        a.client->MovePointer((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        a.client->Button(1, true);
        a.client->Button(1, false);
    } else {
        a.client->Key(a.keysym, true);
        a.client->Key(a.keysym, false);
    }
}

TEST_F(DisplayTest, AMessageBoxWithoutAnAnswerAsksTheUserOnTheDisplay) {
    struct Case {
        UINT type;
        int click;
        uint32_t keysym;
        int expected;
    } cases[] = {
        {MB_YESNO | MB_ICONQUESTION, IDNO, 0, IDNO},
        {MB_OK, 0, 0xFF1B, IDOK},                            // Escape in a box with only OK
        {MB_OKCANCEL | MB_DEFBUTTON2, 0, 0xFF0D, IDCANCEL},  // Return takes the default button
        {MB_YESNO, 0, 0xFF1B, IDYES},                        // no Cancel: Escape does nothing, the timer's
    };
    HWND owner = Make(0, 0, 300, 200);
    for (const Case& k : cases) {
        BoxAnswer answer{client_.get(), k.click, k.keysym, {}};
        g_boxAnswer = &answer;
        SetTimer(owner, 5, 50, AnswerBox);
        // Escape must have no effect in a Yes/No box, so something else has to end it. This second
        // timer fires well after the key was sent at 50 ms; had Escape closed the box, the result
        // would not be IDYES.
        if (k.expected == IDYES)
            SetTimer(owner, 6, 400, [](HWND o, UINT, UINT_PTR id, DWORD) {
                KillTimer(o, id);
                PostMessageA(GetActiveWindow(), WM_COMMAND, IDYES, 0);
            });
        EXPECT_EQ(MessageBoxA(owner, "Replace the file?", "Save As", k.type), k.expected) << k.type;
        g_boxAnswer = nullptr;
        EXPECT_EQ(answer.title, "Save As");
        EXPECT_TRUE(answer.painted);
        // The layer also records the boxes it shows; the newest record must hold the answer that
        // was returned.
        EXPECT_EQ(pl::testing::MessageBoxes().back().answer, k.expected);
        EXPECT_EQ(GetActiveWindow(), owner);
    }
}

// Uses plain TEST rather than the fixture, so it runs without Xvfb and has to register and clean
// up by itself.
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
    // The window was painted in memory without any display. The point (2, 2) lies outside the
    // frame drawn at 5, so it shows the fill.
    EXPECT_EQ(pl::testing::WindowPixel(top, 2, 2), RGB(200, 30, 60));
    DestroyWindow(top);
    UnregisterClassA(kClass, nullptr);
    pl::testing::ResetUser();
}

}  // namespace
