// Test hooks of the window layer: pumping the queue, moving the clock, resetting state, reading pixels.
#include <cstring>

#include "platform/core/handle_table.h"
#include "platform/user/activation_p.h"
#include "platform/user/clipboard.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/input.h"
#include "platform/user/menu.h"
#include "platform/user/message_box_p.h"
#include "platform/user/queue.h"
#include "platform/user/timer.h"
#include "platform/user/user_testhooks.h"
#include "platform/user/window.h"

namespace pl::testing {

// A return value equal to the limit means that messages may still be waiting.
int PumpMessages(int limit) {
    MSG m;
    int n = 0;
    while (n < limit && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT is removed and counted, and pumping goes on past it.
        if (m.message != WM_QUIT) DispatchMessageA(&m);
        ++n;
    }
    return n;
}

void AdvanceClock(uint32_t ms) {
    constexpr int kLimit = 100000;
    // The clock goes from one due timer to the next, because a late timer gets a single message
    // for its missed periods. Advancing 250 ms over a fresh 100 ms timer stops at 100 and 200 and
    // delivers two messages; one jump would deliver one.
    const uint64_t target = pl::user::Now() + ms;
    for (;;) {
        // A pump that never runs dry (a paint nobody validates) would hold the timers back for ever.
        if (PumpMessages(kLimit) >= kLimit) break;
        uint64_t due;
        if (!pl::user::NextTimerDue(nullptr, &due) || due > target) break;
        pl::user::AdvanceClockTo(due);
        if (PumpMessages(kLimit) >= kLimit) break;
    }
    pl::user::AdvanceClockTo(target);
    PumpMessages(kLimit);
}

void ResetClipboard() {
    pl::user::ResetClipboard();
}

void ResetUser() {
    pl::user::ClearQueue();
    pl::user::ResetInput();
    pl::user::ResetMessageBoxes();
    pl::user::ResetMenus();
    pl::user::ResetClipboard();
    pl::user::KillAllTimers();
    pl::user::ResetActivation();
    ResetDialogs();
}

cairo_surface_t* WindowSurface(HWND hwnd) {
    const pl::user::Window* w = pl::user::Find(hwnd);
    // The surface stays the window's: callers borrow it and must not destroy it.
    return w ? w->surface.get() : nullptr;
}

cairo_surface_t* WindowFrameSurface(HWND hwnd) {
    const pl::user::Window* w = pl::user::Find(hwnd);
    return w ? w->frame.get() : nullptr;
}

COLORREF SurfacePixel(cairo_surface_t* s, int x, int y) {
    // RGB leaves the top byte zero, so the failure value cannot be mistaken for a colour, not even
    // white.
    if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) ||
        y >= cairo_image_surface_get_height(s))
        return 0xFFFFFFFFu;
    // Cairo may hold drawing back, and the flush brings it into memory before the bytes are read.
    cairo_surface_flush(s);
    const unsigned char* row =
        cairo_image_surface_get_data(s) + static_cast<size_t>(y) * cairo_image_surface_get_stride(s);
    uint32_t px;
    std::memcpy(&px, row + static_cast<size_t>(x) * 4, sizeof px);
    // Cairo keeps red in bits 16 to 23, a COLORREF keeps it in the low byte: 0x00FF0000 becomes
    // 0x000000FF.
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

COLORREF WindowPixel(HWND hwnd, int x, int y) {
    return SurfacePixel(WindowSurface(hwnd), x, y);
}

COLORREF FramePixel(HWND hwnd, int x, int y) {
    return SurfacePixel(WindowFrameSurface(hwnd), x, y);
}

std::size_t LiveWindows() {
    return pl::LiveCount(pl::HandleKind::Window);
}
std::size_t LiveTimers() {
    return pl::LiveCount(pl::HandleKind::Timer);
}

}  // namespace pl::testing
