// Update regions, WM_PAINT and the device contexts that draw on a window's backing surface.
#include <algorithm>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/gdi/dc.h"
#include "platform/user/display_backend.h"
#include "platform/user/window.h"
#include "support/boundary.h"

namespace pl::user {
namespace {

constexpr int kWindowDpi = 96;

void ReleaseWindowDcs(HWND hwnd);

// How a DC was lent decides how it is taken back and whether the display hears of it.
struct LentDc {
    HDC dc;
    HWND hwnd;
    bool frame;  // over the non-client frame's surface (GetWindowDC)
};

// Every DC handed out for a window, so that ReleaseDC takes back only its own and a destroyed
// window leaves none behind.
std::vector<LentDc>& LentDcs() {
    static std::vector<LentDc> lent;
    // Registered once, on the first use of the list.
    static const bool listening = (AddDestroyListener(ReleaseWindowDcs), true);
    (void)listening;
    return lent;
}

// Takes back the DCs the program still holds for a destroyed window, without telling the display.
void ReleaseWindowDcs(HWND hwnd) {
    auto& lent = LentDcs();
    for (auto it = lent.begin(); it != lent.end();) {
        if (it->hwnd == hwnd) {
            gdi::ReleaseSurfaceDc(it->dc);
            // Erasing moves the later entries down, so the loop goes on from the iterator it
            // returns.
            it = lent.erase(it);
        } else {
            ++it;
        }
    }
}

cairo_rectangle_int_t ClientArea(const Window& w) {
    const SIZE s = ClientSize(w);
    return cairo_rectangle_int_t{0, 0, s.cx, s.cy};
}

// The rectangle clipped to the client area; the whole client area for null.
cairo_rectangle_int_t Clipped(const Window& w, const RECT* rect) {
    const cairo_rectangle_int_t area = ClientArea(w);
    if (!rect) return area;
    // In a client area of 50 x 50, the rectangle (40, 40, 80, 30) gives l 40, t 40, r 50 and b 30,
    // so width 10 and height 0. Sizes are never negative.
    const int l = std::max(rect->left, 0), t = std::max(rect->top, 0);
    const int r = std::min(rect->right, area.width), b = std::min(rect->bottom, area.height);
    return cairo_rectangle_int_t{l, t, r > l ? r - l : 0, b > t ? b - t : 0};
}

// Gives back a window's DC; what it drew (`drawn`, null for the whole client area) is shown.
int GiveBack(HWND hwnd, HDC dc, const RECT* drawn) {
    if (!dc) return 0;
    auto& lent = LentDcs();
    // Window and DC must both match: one lent for another window is left alone and 0 returned.
    const auto it =
        std::find_if(lent.begin(), lent.end(), [&](const LentDc& l) { return l.dc == dc && l.hwnd == hwnd; });
    if (it == lent.end()) return 0;
    // Read before the erase, which invalidates the iterator.
    const bool frame = it->frame;
    lent.erase(it);
    // The screen's DC came from CreateDCA, so it is deleted, not released as a surface's.
    if (!hwnd) return DeleteDC(dc) ? 1 : 0;
    const bool released = gdi::ReleaseSurfaceDc(dc);
    // Displays show client areas only.
    if (DisplayBackend* d = ActiveDisplay(); d && !frame) d->Damaged(hwnd, drawn);
    return released ? 1 : 0;
}

// The smallest rectangle around the whole region: two far corners give one that also covers what
// lies between. Extents at (10, 10) of 20 x 5 become (10, 10, 30, 15).
RECT UpdateBounds(const Window& w) {
    cairo_rectangle_int_t e;
    cairo_region_get_extents(w.update.get(), &e);
    return RECT{e.x, e.y, e.x + e.width, e.y + e.height};
}

// Sends WM_ERASEBKGND when an erase is pending; answers whether the background still needs erasing.
bool Erase(HWND hwnd, HDC dc) {
    Window* w = Find(hwnd);
    if (!w || !w->erase) return false;
    // Cleared before sending, so a handler that paints doesn't set off a second erase. The window
    // isn't used after the call, as the handler may destroy it.
    w->erase = false;
    return SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
}

}  // namespace
}  // namespace pl::user

using pl::user::Find;
using pl::user::Window;

extern "C" {

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!hwnd) {
            // A null window invalidates the whole of each window.
            for (HWND h : pl::user::AllWindows()) InvalidateRect(h, nullptr, erase);
            return TRUE;
        }
        Window* w = Find(hwnd);
        if (!w) return FALSE;
        const cairo_rectangle_int_t r = pl::user::Clipped(*w, rect);
        // A rectangle wholly outside the client area adds nothing and asks for no erase.
        if (r.width > 0 && r.height > 0) {
            cairo_region_union_rectangle(w->update.get(), &r);
            // Only ever set here: a later call without erase doesn't cancel one that is pending.
            if (erase) w->erase = true;
        }
        return TRUE;
    });
}

BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Window* w = Find(hwnd);
        if (!w) return FALSE;
        const cairo_rectangle_int_t r = pl::user::Clipped(*w, rect);
        cairo_region_subtract_rectangle(w->update.get(), &r);
        // The erase stays pending while any part still needs painting.
        if (cairo_region_is_empty(w->update.get())) w->erase = false;
        return TRUE;
    });
}

// Sends WM_PAINT straight to the procedure, ahead of the queue. A hidden window keeps its region
// until it is shown.
BOOL WINAPI UpdateWindow(HWND hwnd) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Window* w = Find(hwnd);
        if (!w) return FALSE;
        if (!cairo_region_is_empty(w->update.get()) && pl::user::IsVisibleChain(*w))
            SendMessageA(hwnd, WM_PAINT, 0, 0);
        return TRUE;
    });
}

// Only looks: the region stays, though with erase the background may be erased now.
BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Window* w = Find(hwnd);
        if (!w) return FALSE;
        const bool pending = !cairo_region_is_empty(w->update.get());
        if (rect) *rect = pending ? pl::user::UpdateBounds(*w) : RECT{0, 0, 0, 0};
        if (pending && erase) {
            if (HDC dc = GetDC(hwnd)) {
                pl::user::Erase(hwnd, dc);
                ReleaseDC(hwnd, dc);
            }
        }
        return pending ? TRUE : FALSE;
    });
}

// The order counts: the bounds are read while the region is still full, the clip is set before the
// erase so that it too keeps to them, and the region is emptied last.
HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    return ZcGuard<HDC>(nullptr, [&]() -> HDC {
        Window* w = Find(hwnd);
        if (!w || !paint) return nullptr;
        *paint = PAINTSTRUCT{};
        paint->rcPaint = pl::user::UpdateBounds(*w);
        HDC dc = GetDC(hwnd);
        if (!dc) return nullptr;
        // Drawing is kept to what needs painting (the update region's bounds).
        IntersectClipRect(dc, paint->rcPaint.left, paint->rcPaint.top, paint->rcPaint.right,
                          paint->rcPaint.bottom);
        paint->hdc = dc;
        paint->fErase = pl::user::Erase(hwnd, dc) ? TRUE : FALSE;
        // Looked up again, as the WM_ERASEBKGND handler may have destroyed the window.
        if ((w = Find(hwnd))) {
            // With the region empty, retrieval no longer finds a WM_PAINT to make for this window.
            w->update.reset(cairo_region_create());
            w->erase = false;
        }
        return dc;
    });
}

BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!paint) return FALSE;
        // Only the painted rectangle is reported to the display, unlike ReleaseDC, which reports
        // the whole client area.
        pl::user::GiveBack(hwnd, paint->hdc, &paint->rcPaint);
        return TRUE;
    });
}

// Without a window, the screen's DC.
HDC WINAPI GetDC(HWND hwnd) {
    return ZcGuard<HDC>(nullptr, [&]() -> HDC {
        const Window* w = Find(hwnd);
        if (hwnd && !w) return nullptr;
        // Drawing goes straight to the window's backing surface; the display is told when the DC
        // is given back.
        HDC dc = w ? pl::gdi::CreateDcForSurface(w->surface.get(), pl::user::kWindowDpi, pl::user::kWindowDpi)
                   : CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        if (dc) pl::user::LentDcs().push_back({dc, hwnd, false});
        return dc;
    });
}

HDC WINAPI GetWindowDC(HWND hwnd) {
    return ZcGuard<HDC>(nullptr, [&]() -> HDC {
        Window* w = Find(hwnd);
        // Leaves both cases to GetDC: the screen's DC for null, nothing for a handle that names no
        // window.
        if (!w) return GetDC(hwnd);
        cairo_surface_t* frame = pl::user::FrameSurface(*w);
        HDC dc =
            frame ? pl::gdi::CreateDcForSurface(frame, pl::user::kWindowDpi, pl::user::kWindowDpi) : nullptr;
        // The mark keeps GiveBack from reporting frame drawing as client damage.
        if (dc) pl::user::LentDcs().push_back({dc, hwnd, true});
        return dc;
    });
}

int WINAPI ReleaseDC(HWND hwnd, HDC dc) {
    // What was drawn isn't known, so null stands for the whole client area.
    return ZcGuard<int>(0, [&]() -> int { return pl::user::GiveBack(hwnd, dc, nullptr); });
}

}  // extern "C"
