// Shared by the chart tests: a host window's pixels against a stored PNG, rewritten first when
// ZC_UPDATE_GOLDEN is set.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/user/user_testhooks.h"

namespace charttest {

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

// The window's pixels against the golden image at path: how many differ.
inline int32_t DifferFromGolden(HWND hwnd, const std::string& path) {
    cairo_surface_t* drawn = pl::testing::WindowSurface(hwnd);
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

}  // namespace charttest
