// The drawing-layer sheet: an in-tree tool over the engine's own modules (not a host: it reaches the
// internal C++ drivers). Draws one sheet through the real drivers and writes it as a bitmap (sheet.bmp)
// and as a metafile (sheet.wmf) into the folder named on the command line, else by ZC_DEMO_OUT, else
// the current folder.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "examples/sheet/sheet.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/pictures/pict_bmp.h"
#include "graphics/pictures/pict_wmf.h"
#include "graphics/pictures/picture_services.h"
#include "graphics/text/tx_gdi2.h"
#include "support/constants.h"
#include "zcchart/zc_status.h"
#include "zcchart/zcchart.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"
#include "zcwin/metafile.h"

namespace {

// Draws the sheet on a bound display driver at its resolution, text measured on `measure`.
void DrawOn(ZcDsGdi2& display, HDC measure) {
    ZcTxGdi2 text;
    ZcWaive(text.SetHDC(measure), "the sheet shows whatever piece could be drawn");
    {
        // The block ends the render driver's life before the text driver gives its context back,
        // since the render driver was built on pointers to both drivers.
        ZcRenderDriver render(&text, &display);
        const ZcPoint res = display.GetResolution();
        // Sheet height in device dots: at 96 an inch, 15120 * 96 / 1440 = 1008. That is the device
        // y of chart 0, and the -1 makes chart y grow upward while device y grows downward.
        const float height = kSheetHeight * static_cast<float>(res.y) / float(kZcTwipsPerInch);
        render.SetDeviceMapping({0, 0}, {0, height}, {static_cast<float>(res.x), static_cast<float>(res.y)},
                                -1);
        DrawSheet(render);
    }
    text.ReleaseHDC();
}

int32_t WriteBitmap(const std::string& path) {
    constexpr int kDpi = 96;
    // At 96 dots an inch the bitmap comes out 23040 * 96 / 1440 = 1536 wide and 1008 high.
    const int width = static_cast<int>(kSheetWidth * kDpi / float(kZcTwipsPerInch));
    const int height = static_cast<int>(kSheetHeight * kDpi / float(kZcTwipsPerInch));
    // A bitmap compatible with the display (a memory DC's own would be monochrome).
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    // Each handle is made only if the one before it was, so the single test of bitmap below covers
    // all three failures.
    HDC dc = screen ? CreateCompatibleDC(screen) : nullptr;
    HBITMAP bitmap = dc ? CreateCompatibleBitmap(screen, width, height) : nullptr;
    if (screen) DeleteDC(screen);
    if (!bitmap) {
        if (dc) DeleteDC(dc);
        return ZC_E_DEVICE;
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    // The text driver measures on a context of its own.
    HDC measure = CreateCompatibleDC(dc);
    ZcDsGdi2 display;
    // Without a measuring context nothing is drawn, but control still runs through the clean-up
    // below with the error kept in status.
    int32_t status = measure ? display.SetHDC(dc, ZcDcOther) : ZC_E_DEVICE;
    if (status == ZC_OK) {
        DrawOn(display, measure);
        display.ReleaseHDC();
    }
    if (measure) DeleteDC(measure);
    // The bitmap leaves the context before it is converted; GDI also refuses to delete a bitmap
    // that is still selected.
    SelectObject(dc, old);
    HGLOBAL dib = status == ZC_OK ? ZcBitmapToDib(dc, bitmap) : nullptr;
    if (status == ZC_OK && !dib) status = ZC_E_NOMEMORY;
    if (dib) {
        ZcPictBMP pict;
        status = pict.SetFromGlobal(dib);
        GlobalFree(dib);
        if (status == ZC_OK) status = pict.ExportFile(path.c_str(), ZcPictKindBitmap, 0);
    }
    DeleteObject(bitmap);
    DeleteDC(dc);
    return status;
}

int32_t WriteMetafile(const std::string& path) {
    // Text cannot be measured on a metafile context, which only records, so a memory context does
    // the measuring.
    HDC reference = CreateCompatibleDC(nullptr);
    HDC dc = CreateMetaFileA(nullptr);
    if (!dc || !reference) {
        // CloseMetaFile is what ends a recording context, and the handle it returns has to be
        // deleted in turn.
        if (dc) DeleteMetaFile(CloseMetaFile(dc));
        if (reference) DeleteDC(reference);
        return ZC_E_DEVICE;
    }
    ZcDsGdi2 display;
    int32_t status = display.SetHDC(dc, ZcDcMetafile);
    ZcPoint res{1000, 1000};
    if (status == ZC_OK) {
        res = display.GetResolution();
        DrawOn(display, reference);
        display.ReleaseHDC();
    }
    HMETAFILE metafile = CloseMetaFile(dc);
    DeleteDC(reference);
    if (!metafile) return status == ZC_OK ? ZC_E_DEVICE : status;
    // The frame is the sheet in dots at the driver's resolution: 1000 an inch would give 16000 by
    // 10500. The initial 1000 counts only when the driver could not be bound, and then nothing is
    // exported.
    const ZcRect frame(
        {0, 0}, {static_cast<int32_t>(kSheetWidth * static_cast<float>(res.x) / float(kZcTwipsPerInch)),
                 static_cast<int32_t>(kSheetHeight * static_cast<float>(res.y) / float(kZcTwipsPerInch))});
    ZcPictWMF pict(metafile, frame);
    return status == ZC_OK ? pict.ExportFile(path.c_str(), ZcPictKindMetafile, 0) : status;
}

}  // namespace

int main(int argc, char** argv) {
    // A lone argument with a leading dash is never taken as a folder. Only --help and -h print to
    // stdout and return 0; other misuse goes to stderr and returns 2.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        const bool asked = argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"));
        std::fprintf(asked ? stdout : stderr, "usage: %s [OUTPUT-FOLDER]\n", argv[0]);
        return asked ? 0 : 2;
    }
    int32_t major = 0, minor = 0;
    ZcChGetDLLVersion(&major, &minor);
    std::printf("zcchart engine %d.%d\n", major, minor);
    // An argument given as an empty string still hides ZC_DEMO_OUT and so means the current
    // folder.
    const char* named = argc > 1 ? argv[1] : std::getenv("ZC_DEMO_OUT");
    const std::string folder = named && *named ? named : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "sheet: cannot make the folder %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    const std::string bmp = folder + "/sheet.bmp";
    const std::string wmf = folder + "/sheet.wmf";
    // The metafile is tried even when the bitmap failed; the exit code is 0 only if both were
    // written.
    const int32_t bmpStatus = WriteBitmap(bmp);
    if (bmpStatus == ZC_OK)
        std::printf("bitmap:   %s\n", bmp.c_str());
    else
        std::printf("bitmap not written (status %d)\n", bmpStatus);
    const int32_t wmfStatus = WriteMetafile(wmf);
    if (wmfStatus == ZC_OK)
        std::printf("metafile: %s\n", wmf.c_str());
    else
        std::printf("metafile not written (status %d)\n", wmfStatus);
    return bmpStatus == ZC_OK && wmfStatus == ZC_OK ? 0 : 1;
}
