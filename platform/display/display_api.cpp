// Choosing the display: headless unless a host opens one.
#include <memory>
#include <string>

#include "platform/display/display_testhooks.h"
#include "platform/display/x11_display_p.h"
#include "support/boundary.h"
#include "zcchart/zc_status.h"
#include "zcwin/display.h"
#include "zcwin/kernel.h"

namespace pl::display {
namespace {

// Owns the one display of the process, empty until ZcOpenDisplay succeeds. Being a function-local
// static, it is built on first use.
std::unique_ptr<X11Display>& Opened() {
    static std::unique_ptr<X11Display> display;
    return display;
}

}  // namespace
}  // namespace pl::display

extern "C" {

int WINAPI ZcOpenDisplay(LPCSTR name) {
    return ZcGuardUndo<int>(
        ZC_E_CANNOTOPEN,
        [&]() -> int {
            auto& opened = pl::display::Opened();
            // A second open is refused and leaves the current display untouched; ZcCloseDisplay
            // has to come first.
            if (opened) return ZC_E_STATE;
            std::string error;
            opened = pl::display::X11Display::Open(name, &error);
            if (!opened) {
                OutputDebugStringA(("ZcOpenDisplay: " + error + "\n").c_str());
                return ZC_E_CANNOTOPEN;
            }
            // The backend is a plain pointer; ownership stays with Opened.
            pl::user::SetDisplayBackend(opened.get());
            // Windows that were visible before the display opened are announced now. Children are
            // skipped, as only top-level windows are passed on here.
            for (HWND hwnd : pl::user::AllWindows()) {
                const pl::user::Window* w = pl::user::Find(hwnd);
                if (w && !w->parent && (w->style & WS_VISIBLE)) opened->WindowChanged(hwnd);
            }
            return ZC_OK;
        },
        // A display half attached when a throw came is let go.
        [] {
            pl::display::Opened().reset();
            pl::user::SetDisplayBackend(nullptr);
        });
}

void WINAPI ZcCloseDisplay(void) {
    ZcGuardVoid([&] {
        // Detached before the display is destroyed, so the window code never holds a pointer to a
        // dead backend.
        pl::user::SetDisplayBackend(nullptr);
        pl::display::Opened().reset();
    });
}

}  // extern "C"

namespace pl::testing {

void SyncDisplay() {
    if (auto& d = pl::display::Opened()) d->Sync();
}

uint32_t DisplayWindow(HWND hwnd) {
    const auto& d = pl::display::Opened();
    // Gives 0 while no display is open.
    return d ? d->XWindowOf(hwnd) : 0;
}

}  // namespace pl::testing
