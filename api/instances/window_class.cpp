/*
 * Shares one registered window class among the chart windows through a use count, so acquire and
 * release must be paired.
 */
#include "api/instances/window_class.h"

#include "platform/mfc/win_app.h"
#include "zcwin/gdi.h"

namespace {

uint32_t uses = 0;

}  // namespace

void ZcChAcquireWindowClass(WNDPROC procedure) {
    if (uses == 0) {
        WNDCLASSA wc{};
        wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
        wc.lpfnWndProc = procedure;
        wc.cbWndExtra = 4;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = kZcChWindowClass;
        RegisterClassA(&wc);
    }
    ++uses;
}

void ZcChReleaseWindowClass() {
    // A release with no use left is ignored, since the unsigned count would otherwise wrap to
    // 4294967295.
    if (uses == 0) return;
    if (--uses == 0) UnregisterClassA(kZcChWindowClass, AfxGetInstanceHandle());
}

uint32_t ZcChWindowClassUses() {
    return uses;
}
