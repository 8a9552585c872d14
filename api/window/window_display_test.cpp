/*
 * Shows a chart window on a virtual X server and compares what the server holds with the window's
 * own surface, pixel by pixel. It then resizes the window from the X side and checks that the
 * chart is laid out again for the new size. Painting and resizing arrive through the message
 * queue, so the comparisons are polled by `PumpUntil`.
 */
#include <gtest/gtest.h>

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

TEST(ChartWindowOnDisplay, ShowsTheChartAndLaysItOutAgainWhenSizedOnTheDisplay) {
    displaytest::XvfbServer server;
    if (server.Name().empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/deps.sh --test installs it)";
    ASSERT_EQ(ZcOpenDisplay(server.Name().c_str()), ZC_OK);
    displaytest::X11TestClient client(server.Name());
    ZcChHandle chart = 0;
    ASSERT_EQ(ZcChCreateWindow(&chart, nullptr), ZC_OK);
    ZcChMove(chart, 30, 40, 402, 302);  // a 400 x 300 client area inside the border
    HWND hwnd = ZcChGetHWND(chart);
    const xcb_window_t xid = pl::testing::DisplayWindow(hwnd);
    ASSERT_NE(xid, 0u);
    auto shown = [&](int w, int h) { return client.Pixels(xid, w, h) == SurfacePixels(hwnd); };
    EXPECT_TRUE(PumpUntil([&] { return shown(400, 300); }));
    const std::vector<uint32_t> small = SurfacePixels(hwnd);

    const uint32_t size[] = {520, 360};
    // Resized by a separate client and not by `ZcChMove`, so the new size has to come back to the
    // window through the display.
    xcb_configure_window(client.Connection(), xid, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    client.Sync();
    EXPECT_TRUE(PumpUntil([&] {
        RECT r;
        return GetClientRect(hwnd, &r) && r.right == 520 && r.bottom == 360 && shown(520, 360);
    }));

    // Laid out for its new size: what a copy of the chart draws in a window made at that size.
    ZcChHandle fresh = 0;
    ASSERT_EQ(ZcChCreateWindow(&fresh, nullptr), ZC_OK);
    // `fresh` already names a chart, so the copy goes into it and its window stays; 0 asks for a
    // deep copy.
    ASSERT_EQ(ZcChCopy(chart, &fresh, 0), ZC_OK);
    // The border takes one pixel on each side, so 522 x 362 leaves the same 520 x 360 client area.
    ZcChMove(fresh, 600, 40, 522, 362);
    HWND freshWindow = ZcChGetHWND(fresh);
    EXPECT_TRUE(
        PumpUntil([&] { return shown(520, 360) && SurfacePixels(freshWindow) == SurfacePixels(hwnd); }));
    EXPECT_NE(SurfacePixels(hwnd).size(), small.size());

    // The charts and their windows go first, while the display is still open.
    ZcChDelete(fresh);
    ZcChDelete(chart);
    ZcCloseDisplay();
    pl::testing::ResetUser();
}

}  // namespace
