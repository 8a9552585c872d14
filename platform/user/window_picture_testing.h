// For tests: a window with its visible children as one picture, and pictures against stored PNGs
// (rewritten first when ZC_UPDATE_GOLDEN is set).
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/user/user_testhooks.h"
#include "zcwin/controls.h"

namespace pl::testing {

// Pixels whose channels differ by more than a few steps; every pixel when the sizes differ.
inline int32_t DifferingPixels(cairo_surface_t* a, cairo_surface_t* b) {
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return w * h;
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    int32_t n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(pa[y * sa + x * 4 + c] - pb[y * sb + x * 4 + c]) > 8) {
                    ++n;
                    break;
                }
    return n;
}

// The picture against the golden image at path: how many pixels differ (-1 when it cannot be read).
inline int32_t DifferFromGolden(cairo_surface_t* drawn, const std::string& path) {
    cairo_surface_flush(drawn);
    if (std::getenv("ZC_UPDATE_GOLDEN")) {
        EXPECT_EQ(cairo_surface_write_to_png(drawn, path.c_str()), CAIRO_STATUS_SUCCESS);
    }
    cairo_surface_t* golden = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS) {
        ADD_FAILURE() << path;
        cairo_surface_destroy(golden);
        return -1;
    }
    const int32_t n = DifferingPixels(drawn, golden);
    cairo_surface_destroy(golden);
    return n;
}

// Draws `hwnd`'s client area at (x, y), then its visible children over it, back to front.
inline void DrawWithChildren(cairo_t* cr, HWND hwnd, double x, double y) {
    cairo_surface_t* own = WindowSurface(hwnd);
    if (!own) return;
    cairo_surface_flush(own);
    cairo_set_source_surface(cr, own, x, y);
    cairo_paint(cr);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // Group boxes frame their neighbours: they go under them.
    for (const bool frames : {true, false}) {
        for (HWND c = GetWindow(GetWindow(hwnd, GW_CHILD), GW_HWNDLAST); c; c = GetWindow(c, GW_HWNDPREV)) {
            const bool isFrame =
                (SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) &&
                (static_cast<DWORD>(GetWindowLongA(c, GWL_STYLE)) & BS_TYPEMASK) == BS_GROUPBOX;
            if (!IsWindowVisible(c) || isFrame != frames) continue;
            POINT at{0, 0};
            ClientToScreen(c, &at);
            DrawWithChildren(cr, c, x + at.x - origin.x, y + at.y - origin.y);
        }
    }
}

// The window and its children as one picture of its client size; the caller destroys it.
inline cairo_surface_t* ComposeWindow(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.right, r.bottom);
    cairo_t* cr = cairo_create(picture);
    DrawWithChildren(cr, hwnd, 0, 0);
    cairo_destroy(cr);
    cairo_surface_flush(picture);
    return picture;
}

// The whole window as one picture: its non-client frame (white where never drawn), the client area with
// its children inside it; the caller destroys it.
inline cairo_surface_t* ComposeFramed(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    cairo_surface_t* picture =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.right - r.left, r.bottom - r.top);
    cairo_t* cr = cairo_create(picture);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (cairo_surface_t* frame = WindowFrameSurface(hwnd)) {
        cairo_surface_flush(frame);
        cairo_set_source_surface(cr, frame, 0, 0);
        cairo_paint(cr);
    }
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    DrawWithChildren(cr, hwnd, client.x - r.left, client.y - r.top);
    cairo_destroy(cr);
    cairo_surface_flush(picture);
    return picture;
}

}  // namespace pl::testing
