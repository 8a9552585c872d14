// The drawing, picture, print-record and clipboard exports.
#include <cstdint>
#include <memory>
#include <new>

#include "api/instances/chart_dll.h"
#include "api/instances/export_apply.h"
#include "api/instances/handle_table.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/pictures/pict.h"
#include "graphics/window/window.h"
#include "model/chart/chart.h"
#include "support/constants.h"
#include "support/error.h"
#include "support/sat_math.h"
#include "zcchart/zcchart.h"
#include "zcwin/gdi.h"

using zc::api::ChartAt;
using zc::api::WithRecord;

namespace {

// The host's metafile resolution as it set it; (0, 0) until then.
POINT& HostMetafileResolution() {
    // Kept apart from ZcMetafileResolution, which drawing uses: the getter must give back a 0 or
    // negative axis as it was set, while drawing needs a usable number.
    static POINT resolution{0, 0};
    return resolution;
}

// A lookup that succeeds without a chart also becomes ZC_E_NOCHART, so callers can use the pointer
// unchecked after ZC_OK.
int32_t LookupChart(ZcChHandle handle, ZcChart** chart) {
    *chart = nullptr;
    const int32_t status = ZcChLookupHandle(handle, nullptr, chart);
    if (status != ZC_OK) return status;
    return *chart ? ZC_OK : ZcError(ZC_E_NOCHART);
}

// Window pixels to twips at a resolution; a resolution of 0 or less counts as the screen's.
int32_t PixelsToTwips(int32_t pixels, int32_t resolution, int32_t screen) {
    if (resolution <= 0) resolution = screen > 0 ? screen : 96;
    // The product is formed in 64 bits, since at 1440 twips to the inch about 1.5 million pixels
    // would overflow 32. At 96 dots per inch 1000 pixels give 15000 twips.
    return static_cast<int32_t>(static_cast<int64_t>(pixels) * kZcTwipsPerInch / resolution);
}

// Scope ends that undo a step of a draw however it ends.
struct DcRestore {
    // Level -1 undoes the latest SaveDC, so this may be created only after a save that succeeded.
    HDC dc;
    ~DcRestore() { RestoreDC(dc, -1); }
};
struct DriverRelease {
    ZcDsGdi2* driver;
    ~DriverRelease() { driver->ReleaseHDC(); }
};

}  // namespace

extern "C" {

int32_t WINAPI ZcChDraw(ZcChHandle handle, HDC dc, int32_t mode, const RECT* rect, int32_t layout,
                        int32_t stretch) {
    return ZcChGuardStatus([&]() -> int32_t {
        // Checked ahead of the handle, so a bad mode gives ZC_E_RANGE even when the handle is
        // stale.
        if (mode < ZcDcOther || mode > ZcDcMetafile) return ZcError(ZC_E_RANGE);
        ZcChart* chart = nullptr;
        int32_t status = LookupChart(handle, &chart);
        if (status != ZC_OK) return status;
        if (!rect) return ZcError(ZC_E_RANGE);
        const std::unique_ptr<ZcDsGdi2> display(ZcCreateDisplayDriver());
        if (!display) return ZcError(ZC_E_NOMEMORY);
        // Nothing has been changed on the DC yet, so a failed save can return without a restore.
        if (SaveDC(dc) <= 0) return ZcError(ZC_E_DEVICE);
        // The host's DC goes back as it was given, also when the drawing throws.
        const DcRestore restore{dc};
        // MM_TEXT makes one logical unit a pixel, whatever mapping the host had set. A metafile
        // keeps the host's mapping.
        if (mode != ZcDcMetafile) SetMapMode(dc, MM_TEXT);
        status = display->SetHDC(dc, mode);
        if (status == ZC_OK) {
            const ZcRect target({rect->left, rect->top}, {rect->right, rect->bottom});
            // Declared after restore and so destroyed before it: the driver lets go of the DC
            // first, then the DC's saved state returns. It exists only when SetHDC succeeded.
            const DriverRelease release{display.get()};
            status = chart->DrawToDC(*display, display->GetResolution(), target, layout, stretch);
        }
        return status;
    });
}

int32_t WINAPI ZcChLayout(ZcChHandle handle) {
    return ZcChWithChart(handle, [&](ZcChart& chart) { return chart.Layout(); });
}

int32_t WINAPI ZcChGetBitmap(ZcChHandle handle, int32_t options, HGLOBAL* dib) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChart* chart = nullptr;
        int32_t status = LookupChart(handle, &chart);
        if (status != ZC_OK) return status;
        if (!dib) return ZcError(ZC_E_RANGE);
        ZcPict* picture = nullptr;
        status = chart->RenderPicture(&picture, 1, options);
        // The data is taken out of the picture before the picture is released, so the handle
        // outlives it and is the host's to free with GlobalFree. After an error the host's word is
        // left alone.
        if (status == ZC_OK) *dib = static_cast<HGLOBAL>(picture->DetachData());
        if (picture) picture->Release();
        return status;
    });
}

int32_t WINAPI ZcChGetMetaFile(ZcChHandle handle, int32_t options, HMETAFILE* metafile, int32_t* width,
                               int32_t* height) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChart* chart = nullptr;
        int32_t status = LookupChart(handle, &chart);
        if (status != ZC_OK) return status;
        if (!metafile || !width || !height) return ZcError(ZC_E_RANGE);
        // The size is written before rendering, so width and height are set even when the
        // rendering then fails; metafile is written only on success.
        const ZcPoint screen = ZcGetScreenResolution();
        *width = PixelsToTwips(chart->GetSize().x, chart->GetResolution().x, screen.x);
        *height = PixelsToTwips(chart->GetSize().y, chart->GetResolution().y, screen.y);
        ZcPict* picture = nullptr;
        status = chart->RenderPicture(&picture, 2, options);
        // Detached as in ZcChGetBitmap; the host ends the handle with DeleteMetaFile.
        if (status == ZC_OK) *metafile = static_cast<HMETAFILE>(picture->DetachData());
        if (picture) picture->Release();
        return status;
    });
}

int32_t WINAPI ZcChWritePictureToFile(ZcChHandle handle, const char* path, int32_t kind, int32_t options) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChart* chart = nullptr;
        const int32_t status = LookupChart(handle, &chart);
        if (status != ZC_OK) return status;
        // A null or empty path counts as a file that cannot be opened, not as a bad argument.
        if (!path || !*path) return ZcError(ZC_E_CANNOTOPEN);
        // Kind 1 writes a bitmap, and other values, 4 for example, write a metafile.
        return chart->WritePicture(path, kind == 1 ? 1 : 2, options);
    });
}

int32_t WINAPI ZcChGetMetafileRes(POINT* resolution) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!resolution) return ZcError(ZC_E_RANGE);
        *resolution = HostMetafileResolution();
        return ZC_OK;
    });
}

int32_t WINAPI ZcChSetMetafileRes(const POINT* resolution) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!resolution) return ZcError(ZC_E_RANGE);
        // Stored unchanged for the getter. With {0, 300} on a screen of 96 by 96,
        // ZcChGetMetafileRes gives {0, 300} while drawing uses {96, 300}.
        HostMetafileResolution() = *resolution;
        // Drawing at a resolution of 0 would divide by it: such an axis takes the screen's.
        const ZcPoint screen = ZcGetScreenResolution();
        ZcMetafileResolution = {resolution->x > 0 ? resolution->x : screen.x,
                                resolution->y > 0 ? resolution->y : screen.y};
        return ZC_OK;
    });
}

int32_t WINAPI ZcChEditCopy(ZcChHandle handle) {
    return ZcChWithChart(handle, [&](ZcChart& chart) { return chart.Copy(); });
}

int32_t WINAPI ZcChEditPaste(ZcChHandle handle) {
    return ZcChWithChart(handle, [&](ZcChart& chart) { return chart.Paste(); });
}

int32_t WINAPI ZcChGetPrintInformation(ZcChHandle handle, ZcChPrintInformation* info) {
    return WithRecord(ChartAt(handle), info,
                      [](ZcChart& chart, ZcChPrintInformation& out) { chart.PrintInfo().Get(out); });
}

// Set may correct what it is given: a sizeMode of 3 is stored as 0, so a host that needs the
// effective values must read the record back.
int32_t WINAPI ZcChSetPrintInformation(ZcChHandle handle, const ZcChPrintInformation* info) {
    return WithRecord(ChartAt(handle), info,
                      [](ZcChart& chart, const ZcChPrintInformation& in) { chart.PrintInfo().Set(in); });
}

int32_t WINAPI ZcChPrint(ZcChHandle handle) {
    // One copy through the same path, so both print exports treat handles and errors alike.
    return ZcChPrintCopies(handle, 1);
}

int32_t WINAPI ZcChPrintCopies(ZcChHandle handle, int32_t copies) {
    return ZcChWithChart(handle, [&](ZcChart& chart) { return chart.Print(copies); });
}

// A cancelled dialog also gives ZC_OK, so the status does not say whether anything was printed.
int32_t WINAPI ZcChPrintSetup(ZcChHandle handle) {
    return ZcChWithChart(handle, [&](ZcChart& chart) { return chart.OnPrintSetup(); });
}

int32_t WINAPI ZcChGetChartTwips(ZcChHandle handle, SIZE* size) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChart* chart = nullptr;
        const int32_t status = LookupChart(handle, &chart);
        if (status != ZC_OK) return status;
        if (!size) return ZcError(ZC_E_RANGE);
        // The size comes from the chart's bounds, not from its window's pixels.
        const ZcRectF& bounds = chart->GetBounds();
        // Fractions are cut, not rounded: a width of 7199.9 gives 7199.
        size->cx = ZcTruncToInt32(bounds.p2.x - bounds.p1.x);
        size->cy = ZcTruncToInt32(bounds.p2.y - bounds.p1.y);
        return ZC_OK;
    });
}

}  // extern "C"
