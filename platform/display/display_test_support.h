// What the display tests share: waiting for the display to catch up, and a window's pixels.
#pragma once

#include <cairo.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/display/display_testhooks.h"
#include "platform/user/user_testhooks.h"

namespace displaytest {

// Pumps the queue and lets the display present until `done` holds, for at most `seconds`.
inline bool PumpUntil(const std::function<bool()>& done, int seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        pl::testing::PumpMessages();
        pl::testing::SyncDisplay();
        if (done()) return true;
        ::usleep(2000);
    }
    return false;
}

// A window's backing surface as 0xRRGGBB, row by row.
inline std::vector<uint32_t> SurfacePixels(HWND hwnd) {
    cairo_surface_t* s = pl::testing::WindowSurface(hwnd);
    if (!s) return {};
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(
            out.data() + static_cast<size_t>(y) * static_cast<size_t>(w),
            cairo_image_surface_get_data(s) + static_cast<size_t>(y) * cairo_image_surface_get_stride(s),
            static_cast<size_t>(w) * 4);
    for (uint32_t& px : out) px &= 0xFFFFFF;
    return out;
}

}  // namespace displaytest
