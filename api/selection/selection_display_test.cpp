#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/display/display_test_support.h"
#include "platform/display/display_testhooks.h"
#include "platform/display/x11_test_client.h"
#include "platform/display/xvfb_test_server.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zcchart.h"
#include "zcwin/display.h"

namespace {

using displaytest::PumpUntil;
using displaytest::SurfacePixels;

// A host's framed window, as the viewer makes one: its messages go to the chart it holds.
ZcChHandle g_framed = 0;
LRESULT CALLBACK FramedProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (g_framed) return ZcChWinProc(g_framed, hwnd, message, wparam, lparam, 0);
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

struct Box {
    int left, top, right, bottom;
};

// The boxes of the pixel regions of one colour (connected through their sides), of at least `least` pixels.
std::vector<Box> RegionsOf(const std::vector<uint32_t>& pixels, int width, uint32_t colour, int least) {
    const int height = static_cast<int>(pixels.size()) / width;
    std::vector<bool> seen(pixels.size());
    std::vector<Box> out;
    for (int start = 0; start < static_cast<int>(pixels.size()); ++start) {
        if (seen[start] || pixels[start] != colour) continue;
        Box b{width, height, -1, -1};
        int count = 0;
        std::vector<int> todo{start};
        seen[start] = true;
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            const int x = i % width, y = i / width;
            b = Box{std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
            ++count;
            const int next[] = {x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, y > 0 ? i - width : -1,
                                y + 1 < height ? i + width : -1};
            for (const int n : next)
                if (n >= 0 && !seen[n] && pixels[n] == colour) seen[n] = true, todo.push_back(n);
        }
        if (count >= least) out.push_back(b);
    }
    return out;
}

TEST(ChartWindowOnDisplay, ClicksInAFramedWindowSelectThePartDrawnThereAndSizingRepaintsItAll) {
    displaytest::XvfbServer server;
    if (server.Name().empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/deps.sh --test installs it)";
    ASSERT_EQ(ZcOpenDisplay(server.Name().c_str()), ZC_OK);
    displaytest::X11TestClient client(server.Name());
    WNDCLASSA wc{};
    wc.lpfnWndProc = FramedProc;
    wc.lpszClassName = "ZcFramedChartHost";
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND frame = CreateWindowExA(0, wc.lpszClassName, "Chart", WS_OVERLAPPEDWINDOW, 40, 40, 640, 480, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(ZcChNew(&g_framed, frame), ZC_OK);
    ASSERT_EQ(ZcChSetTitle(g_framed, "Quarterly Sales"), ZC_OK);
    ShowWindow(frame, SW_SHOW);
    const xcb_window_t xid = pl::testing::DisplayWindow(frame);
    ASSERT_NE(xid, 0u);
    auto shown = [&] {
        RECT r;
        GetClientRect(frame, &r);
        return client.Pixels(xid, r.right, r.bottom) == SurfacePixels(frame);
    };
    // Moved by the host: the server reports the move back.
    MoveWindow(frame, 60, 50, 640, 480, TRUE);
    client.Sync();
    ASSERT_TRUE(PumpUntil(shown));
    RECT client_rect;
    GetClientRect(frame, &client_rect);
    // Clicks go where the X window shows the client area, as a user's do.
    auto* at = xcb_translate_coordinates_reply(
        client.Connection(), xcb_translate_coordinates(client.Connection(), xid, client.Root(), 0, 0),
        nullptr);
    ASSERT_NE(at, nullptr);
    const POINT origin{at->dst_x, at->dst_y};
    std::free(at);
    auto clickAt = [&](int x, int y) {
        client.MovePointer(origin.x + x, origin.y + y);
        client.Button(1, true);
        client.Button(1, false);
        int32_t part = -1, i1 = 0, i2 = 0, i3 = 0, i4 = 0;
        PumpUntil(
            [&] { return ZcChGetSelectedPart(g_framed, &part, &i1, &i2, &i3, &i4) == ZC_OK && part >= 0; },
            2);
        ZcChRemoveSelection(g_framed);
        pl::testing::PumpMessages();
        return std::vector<int32_t>{part, i1};
    };

    // The centre of every drawn bar selects that bar's series (the default chart: red, green, blue and
    // yellow series), as the chart itself finds it there; a bar so short that a grid line or the axis is
    // nearer its centre is left out.
    const std::vector<uint32_t> pixels = SurfacePixels(frame);
    const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    int bars = 0;
    for (int series = 0; series < 4; ++series) {
        for (const Box& b : RegionsOf(pixels, client_rect.right, colours[series], 40)) {
            const POINT centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
            int32_t part = -1, i1 = 0, i2 = 0, i3 = 0, i4 = 0;
            ASSERT_EQ(ZcChPointToChartPart(g_framed, &centre, &part, &i1, &i2, &i3, &i4), ZC_OK);
            if (part != 5) continue;
            EXPECT_EQ(i1, series + 1);
            EXPECT_EQ(clickAt(centre.x, centre.y), (std::vector<int32_t>{5, series + 1}))
                << "bar at " << centre.x << "," << centre.y;
            ++bars;
        }
    }
    EXPECT_GE(bars, 12);
    // The middle of the title's text selects the title: its rows are the first ones with dark pixels.
    int top = -1, bottom = -1, left = client_rect.right, right = -1;
    for (int y = 0; y < client_rect.bottom && (top < 0 || bottom < 0); ++y) {
        bool dark = false;
        for (int x = 0; x < client_rect.right; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * client_rect.right + x];
            if (((p >> 16) & 0xFF) < 96 && ((p >> 8) & 0xFF) < 96 && (p & 0xFF) < 96 && y > 4 && x > 4 &&
                x < client_rect.right - 4) {
                dark = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (dark && top < 0) top = y;
        if (!dark && top >= 0) bottom = y - 1;
    }
    ASSERT_GE(bottom, top);
    EXPECT_EQ(clickAt((left + right) / 2, (top + bottom) / 2)[0], 1);

    // Shrunk and grown on the display: every pixel of the client area is painted at its new size.
    for (const uint32_t w : {400u, 700u}) {
        const uint32_t size[] = {w, w * 3 / 4};
        xcb_configure_window(client.Connection(), xid, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             size);
        client.Sync();
        EXPECT_TRUE(PumpUntil([&] {
            RECT r;
            return GetClientRect(frame, &r) && r.right == static_cast<LONG>(w) &&
                   r.bottom == static_cast<LONG>(w * 3 / 4) && shown();
        })) << w;
    }

    ZcChDelete(g_framed);
    g_framed = 0;
    DestroyWindow(frame);
    UnregisterClassA(wc.lpszClassName, nullptr);
    ZcCloseDisplay();
    pl::testing::ResetUser();
}

}  // namespace
