// Making display and printer DCs by name, and what each kind of DC reports of its device.
#include <cmath>

#include "platform/gdi/dc.h"
#include "platform/gdi/printer.h"
#include "support/boundary.h"
#include "zcwin/kernel.h"

namespace pl::gdi {
namespace {

// The headless display.
constexpr int32_t kScreenWidth = 1920;
constexpr int32_t kScreenHeight = 1080;
// At this resolution the display's 1920 x 1080 pixels come out as 508 x 286 millimetres.
constexpr int32_t kScreenDpi = 96;

// Ignores case, and a null name is not the display, which lets CreateDCA pass its arguments
// unchecked.
bool IsDisplay(const char* name) {
    return name && lstrcmpiA(name, "DISPLAY") == 0;
}

// An inch is 25.4 mm: 1080 pixels at 96 dpi are 285.75 mm, rounded to 286. A resolution of zero or
// less answers 0 and avoids the division.
int Millimetres(int32_t pixels, int32_t dpi) {
    return dpi > 0 ? static_cast<int>(std::lround(pixels * 25.4 / dpi)) : 0;
}

}  // namespace
}  // namespace pl::gdi

extern "C" {

HDC WINAPI CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devmode) {
    return ZcGuard<HDC>(nullptr, [&]() -> HDC {
        // The device name counts when no driver is given; a driver name other than DISPLAY leads
        // to the printer path whatever the device is called.
        if (pl::gdi::IsDisplay(driver) || (!driver && pl::gdi::IsDisplay(device))) {
            HDC dc = pl::gdi::CreateDcOfKind(pl::gdi::DcKind::Screen, nullptr);
            // The handle is looked up again because creation may have failed; in that case the
            // null handle is what the caller gets.
            if (pl::gdi::Dc* d = pl::gdi::GetDc(dc)) d->dpi_x = d->dpi_y = pl::gdi::kScreenDpi;
            return dc;
        }
        return pl::gdi::CreatePrinterDc(device, devmode);
    });
}

int WINAPI GetDeviceCaps(HDC dc, int index) {
    return ZcGuard<int>(0, [&]() -> int {
        using pl::gdi::DcKind;
        const pl::gdi::Dc* d = pl::gdi::GetDc(dc);
        if (!d) return 0;
        const bool printer = d->kind == DcKind::Printer;
        // The print job is set for printer DCs, so it is read behind that test. Memory and
        // metafile DCs report the display's size, not that of a selected bitmap.
        const int32_t width = printer ? d->print->page_width : pl::gdi::kScreenWidth;
        const int32_t height = printer ? d->print->page_height : pl::gdi::kScreenHeight;
        const bool mono = d->kind == DcKind::Memory && d->monochrome;
        switch (index) {
            case DRIVERVERSION:
                return 0x4000;
            case TECHNOLOGY:
                return printer ? DT_RASPRINTER : d->kind == DcKind::Metafile ? DT_METAFILE : DT_RASDISPLAY;
            case HORZSIZE:
                return pl::gdi::Millimetres(width, d->dpi_x);
            case VERTSIZE:
                return pl::gdi::Millimetres(height, d->dpi_y);
            case HORZRES:
            case PHYSICALWIDTH:
                // Shared by two indexes: the resolution is answered for every kind, the physical
                // page size for printers, with 0 elsewhere.
                return (index == HORZRES || printer) ? width : 0;
            case VERTRES:
            case PHYSICALHEIGHT:
                return (index == VERTRES || printer) ? height : 0;
            case PHYSICALOFFSETX:
            case PHYSICALOFFSETY:
            case SCALINGFACTORX:
            case SCALINGFACTORY:
                return 0;  // a PDF page is printable to its edges
            case BITSPIXEL:
                return mono ? 1 : 32;
            case PLANES:
                return 1;
            case NUMBRUSHES:
            case NUMPENS:
                return -1;
            case NUMFONTS:
                return 0;
            case NUMCOLORS:
                // A monochrome memory DC has two colours; -1 is the usual answer for devices of
                // more than 8 bits per pixel.
                return mono ? 2 : -1;
            case CURVECAPS:
                return 0x00FF;
            case LINECAPS:
                return 0x00FE;
            case POLYGONALCAPS:
                return 0x00FF;
            case TEXTCAPS:
                return 0x7807;
            case CLIPCAPS:
                return 1;
            case RASTERCAPS:
                return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
                       RC_STRETCHBLT | RC_STRETCHDIB | (printer ? RC_BANDING : 0);
            case ASPECTX:
            case ASPECTY:
                return 36;
            case ASPECTXY:
                // The diagonal of the two aspects above: the square root of 36² + 36² is 50.9,
                // rounded to 51. Change the three together.
                return 51;
            case LOGPIXELSX:
                return d->dpi_x;
            case LOGPIXELSY:
                return d->dpi_y;
            case SIZEPALETTE:
            case NUMRESERVED:
            case COLORRES:
                return 0;  // true colour: no palette
            default:
                return 0;
        }
    });
}

}  // extern "C"
