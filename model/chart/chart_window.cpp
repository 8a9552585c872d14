// ZcChart: the window side: size, keys, cursors, the message dispatch, invalidation and the counted
// attachment of its drivers.
#include "framework/app/application.h"
#include "framework/objects/cursor.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "model/chart/chart.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {

constexpr int32_t kSmallestClient = 10;

// The display's resolution, for a window not yet measured.
ZcPoint ScreenResolution() {
    // These values stand if no screen context can be created, so the caller still has a resolution
    // to divide by.
    ZcPoint r{96, 96};
    if (HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {
        r = {GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
        DeleteDC(screen);
    }
    return r;
}

}  // namespace

void ZcChart::OnSize(const ZcPoint& size) {
    ZcWindow::OnSize(size);
    int32_t w = size.x - 1;
    int32_t h = size.y - 1;
    // One side too small replaces both: a size of 200 by 1 gives h = 0, and the bounds are then
    // worked out from 10 by 10.
    if (w < 1 || h < 1) w = h = kSmallestClient;
    ZcPoint res = GetResolution();
    // Before the window is measured its resolution may be 0.
    if (res.x <= 0 || res.y <= 0) res = ScreenResolution();
    SetBounds(BoundsToLastUnit({w, h}, res));
    // The mapping takes its origin from the lower edge of the bounds, so it has to follow
    // SetBounds.
    if (render_)
        render_->SetFlatMapping({0.0f, bounds_.p2.y}, {0.5f, 0.5f},
                                {static_cast<float>(res.x), static_cast<float>(res.y)});
}

// Converts the last pixel position to twips, 1440 to the inch: 191 at a resolution of 96 becomes
// 2865. Neither part of the resolution may be 0, which OnSize sees to before calling.
ZcRectF ZcChart::BoundsToLastUnit(const ZcPoint& last, const ZcPoint& resolution) {
    return ZcRectF({0.0f, 0.0f},
                   {static_cast<float>(last.x) * kTwipsPerInch / static_cast<float>(resolution.x),
                    static_cast<float>(last.y) * kTwipsPerInch / static_cast<float>(resolution.y)});
}

void ZcChart::OnKey(int32_t key) {
    // Without selections Escape keeps the selection.
    if (key == VK_ESCAPE && !allowSelections) return;
    ZcWindow::OnKey(key);
}

void ZcChart::LoadCursors(ZcApplication* application) {
    ZcWindow::LoadCursors(application);
    // Loaded once and kept; a call without an application leaves the cursor to a later call.
    if (!rotationCursor_ && application)
        rotationCursor_ = application->LoadCursor(MAKEINTRESOURCEA(kRotationCursor));
}

LRESULT ZcChart::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The spreadsheet link's refresh; a failure goes only to the debugger.
    if (message == static_cast<UINT>(kLinkUpdateMessage)) {
        // The message ends here even when there is no link, and its answer is 0 whether or not the
        // update worked.
        if (link_ &&
            UpdateSsLink(static_cast<int32_t>(wParam), reinterpret_cast<const void*>(lParam)) != ZC_OK)
            OutputDebugStringA("SS::LinkUpdate failed\n");
        return 0;
    }
    return ZcWindow::WindowProc(message, wParam, lParam);
}

void ZcChart::Invalidate() {
    // A request made while invalidation is off is dropped, not remembered, so code that turns it
    // on again must invalidate for itself.
    if (invalidationEnabled) ZcWindow::Invalidate();
}

void ZcChart::InvalidateRect(const ZcRect& r) {
    if (invalidationEnabled) ZcWindow::InvalidateRect(r);
}

// Driver attachment.

int32_t ZcChart::AttachDisplayDriver() {
    // Only the first attachment reaches the window; later ones just raise the count. The count
    // goes up after success only, so a failed call must not be paired with a detach.
    if (displayCount_ == 0) {
        if (!display_) return ZcError(ZC_E_DEVICE);
        const int32_t status = ZcWindow::AttachDisplayDriver(display_);
        if (status != ZC_OK) return status;
    }
    ++displayCount_;
    return ZC_OK;
}

int32_t ZcChart::AttachTextDriver() {
    if (textCount_ == 0) {
        if (!text_) return ZcError(ZC_E_DEVICE);
        const int32_t status = ZcWindow::AttachTextDriver(text_);
        if (status != ZC_OK) return status;
    }
    ++textCount_;
    return ZC_OK;
}

int32_t ZcChart::AttachDrivers() {
    int32_t status = AttachDisplayDriver();
    if (status != ZC_OK) return status;
    // Both or neither: a display driver left attached would keep the window's DC.
    status = AttachTextDriver();
    if (status != ZC_OK) DetachDisplayDriver();
    return status;
}

void ZcChart::DetachDisplayDriver() {
    // An extra detach is reported and ignored, which keeps the count from going below 0, where the
    // next attach would skip the window.
    if (displayCount_ == 0) {
        OutputDebugStringA("chart display driver detached too many times");
        return;
    }
    // The window lets go of the driver when the last user does: after two attachments the first
    // detach only takes the count from 2 to 1.
    if (--displayCount_ == 0) ZcWindow::DetachDisplayDriver(display_);
}

void ZcChart::DetachTextDriver() {
    if (textCount_ == 0) {
        OutputDebugStringA("chart text driver detached too many times");
        return;
    }
    if (--textCount_ == 0) ZcWindow::DetachTextDriver(text_);
}

void ZcChart::DetachDrivers() {
    // Takes one from each count, so it belongs only after an AttachDrivers that succeeded; a
    // failed one has already given back its display attachment.
    DetachDisplayDriver();
    DetachTextDriver();
}
