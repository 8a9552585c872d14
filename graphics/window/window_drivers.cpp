// ZcWindow: painting, and lending device contexts to display, text and print drivers.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "framework/app/application.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/text/tx_gdi2.h"
#include "graphics/window/window.h"
#include "support/constants.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"
#include "zcwin/print.h"
#include "zcwin/user.h"

namespace {

constexpr char kPrintDocument[] = "ZcChart: Print";

// Twips of a device length at a resolution (dots per inch, not 0).
int32_t ToTwips(int32_t length, int32_t resolution) {
    return static_cast<int32_t>(int64_t(length) * kZcTwipsPerInch / resolution);
}

// A name of the names block, or null when its offset or end lies outside the block.
const char* NameAt(const DEVNAMES* names, size_t size, WORD offset) {
    if (offset >= size) return nullptr;
    const char* name = reinterpret_cast<const char*>(names) + offset;
    return std::memchr(name, 0, size - offset) ? name : nullptr;
}

}  // namespace

int32_t ZcWindow::OnPaint(HDC paintDc, const ZcRect& update) {
    paintDc_ = paintDc;
    currentPaintDc_ = paintDc;
    const int32_t status = Draw(update);
    if (paintDc_ != paintDc) OutputDebugStringA("paintHDC not released");
    paintDc_ = nullptr;
    currentPaintDc_ = nullptr;
    return status;
}

int32_t ZcWindow::AttachDisplayDriver(ZcDsGdi2* driver) {
    int32_t status;
    if (paintDc_) {
        status = driver->SetHDC(paintDc_, ZcDcWindow);
        if (status == ZC_OK) paintDc_ = nullptr;  // the driver has it until its detach
    } else {
        HDC dc = GetDC(hwnd_);
        status = driver->SetHDC(dc, ZcDcWindow);
        if (status != ZC_OK && dc) ReleaseDC(hwnd_, dc);
    }
    if (status != ZC_OK) OutputDebugStringA("attach display driver FAILED\n");
    return status;
}

void ZcWindow::DetachDisplayDriver(ZcDsGdi2* driver) {
    HDC dc = driver->ReleaseHDC();
    if (dc && dc == currentPaintDc_) {
        if (paintDc_) OutputDebugStringA("Illegal detach paint driver call");
        paintDc_ = dc;
        return;
    }
    if (!dc)
        OutputDebugStringA("detach display driver called with null hdc\n");
    else if (!ReleaseDC(hwnd_, dc))
        OutputDebugStringA("detach display driver FAILED\n");
}

int32_t ZcWindow::AttachTextDriver(ZcTxGdi2* driver) {
    HDC dc = GetDC(hwnd_);
    const int32_t status = driver->SetHDC(dc);
    if (status != ZC_OK) {
        if (dc) ReleaseDC(hwnd_, dc);
        OutputDebugStringA("attach text driver FAILED\n");
    }
    return status;
}

void ZcWindow::DetachTextDriver(ZcTxGdi2* driver) {
    HDC dc = driver->ReleaseHDC();
    if (!dc)
        OutputDebugStringA("detach text driver called with null hdc\n");
    else if (!ReleaseDC(hwnd_, dc))
        OutputDebugStringA("detach text driver FAILED\n");
}

HDC ZcWindow::CreatePrinterDC(ZcApplication* application, int32_t orientation, int32_t copies) {
    PRINTDLGA* printer = application ? application->GetDefaultPrinter() : nullptr;
    if (!printer || !printer->hDevNames) return nullptr;
    const size_t size = GlobalSize(printer->hDevNames);
    if (size < sizeof(DEVNAMES)) return nullptr;
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(printer->hDevNames));
    if (!names) return nullptr;
    const size_t modeSize = printer->hDevMode ? GlobalSize(printer->hDevMode) : 0;
    auto* mode = modeSize ? static_cast<DEVMODEA*>(GlobalLock(printer->hDevMode)) : nullptr;
    // Fields go only where the caller's block holds them, and the block is handed on only when it holds
    // the fixed part and the record it claims, so that nothing is read or written past its end.
    if (mode && modeSize >= offsetof(DEVMODEA, dmOrientation) + sizeof mode->dmOrientation)
        mode->dmOrientation = orientation == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    if (mode && modeSize >= offsetof(DEVMODEA, dmCopies) + sizeof mode->dmCopies)
        mode->dmCopies = static_cast<SHORT>(copies);
    const size_t fixedPart = offsetof(DEVMODEA, dmFields) + sizeof mode->dmFields;
    const bool whole =
        mode && modeSize >= fixedPart && modeSize >= std::min<size_t>(mode->dmSize, sizeof *mode);
    HDC dc = nullptr;
    const char* driverName = NameAt(names, size, names->wDriverOffset);
    const char* device = NameAt(names, size, names->wDeviceOffset);
    const char* port = NameAt(names, size, names->wOutputOffset);
    if (driverName && device && port) dc = CreateDCA(driverName, device, port, whole ? mode : nullptr);
    if (mode) GlobalUnlock(printer->hDevMode);
    GlobalUnlock(printer->hDevNames);
    return dc;
}

int32_t ZcWindow::AttachPrintDriver(ZcDsGdi2* driver, int32_t orientation, ZcPoint* resolution,
                                    ZcPoint* pageSize, ZcPoint* physicalPageSize, int32_t copies) {
    HDC dc = CreatePrinterDC(&ZcTheApplication(), orientation, copies);
    if (!dc) {
        OutputDebugStringA("attach print driver FAILED\n");
        return ZC_E_DEVICE;
    }
    int32_t status = ZC_E_DEVICE;
    bool started = false;
    const ZcPoint dpi{GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
    *resolution = dpi;
    POINT physical{};
    // A printer without a resolution would divide by zero below.
    if (dpi.x > 0 && dpi.y > 0) {
        *pageSize = {ToTwips(GetDeviceCaps(dc, HORZRES), dpi.x), ToTwips(GetDeviceCaps(dc, VERTRES), dpi.y)};
        if (Escape(dc, GETPHYSPAGESIZE, 0, nullptr, &physical) > 0) {
            *physicalPageSize = {ToTwips(physical.x, dpi.x), ToTwips(physical.y, dpi.y)};
            started = Escape(dc, STARTDOC, sizeof kPrintDocument, kPrintDocument, nullptr) > 0;
            if (started) {
                SetWindowOrgEx(dc, 0, 0, nullptr);
                status = driver->SetHDC(dc, ZcDcPrinter);
            }
        }
    }
    if (status != ZC_OK) {
        // A started job is abandoned before its DC goes, so no half-made page is left behind.
        if (started) AbortDoc(dc);
        DeleteDC(dc);
        OutputDebugStringA("attach print driver FAILED\n");
    }
    return status;
}

int32_t ZcWindow::DetachPrintDriver(ZcDsGdi2* driver) {
    HDC dc = driver->ReleaseHDC();
    int32_t status = ZC_OK;
    if (Escape(dc, NEWFRAME, 0, nullptr, nullptr) > 0) {
        Escape(dc, ENDDOC, 0, nullptr, nullptr);
    } else {
        // The page did not make it: end the job as aborted before the DC is deleted.
        AbortDoc(dc);
        status = ZC_E_DEVICE;
    }
    DeleteDC(dc);
    if (status == ZC_E_DEVICE) OutputDebugStringA("detach print driver FAILED\n");
    return status;
}

ZcDsGdi2* ZcCreateDisplayDriver() {
    return new (std::nothrow) ZcDsGdi2;
}

ZcDsGdi2* ZcCreatePrintDriver() {
    return new (std::nothrow) ZcDsGdi2;
}

ZcDsGdi2* ZcCreatePictureDriver() {
    return new (std::nothrow) ZcDsGdi2;
}

ZcTxGdi2* ZcCreateTextDriver() {
    return new (std::nothrow) ZcTxGdi2;
}
