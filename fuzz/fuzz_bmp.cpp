// Bytes read as a ".bmp" file and drawn under every placement mode onto a small memory DC: every input
// answers a status, nothing reads past the data, nothing hangs or leaks.
#include <cstddef>
#include <cstdint>

#include "framework/streams/memory_stream.h"
#include "graphics/pictures/pict_bmp.h"
#include "zcwin/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZcMemoryStream in(data, size);
    ZcPictBMP pict;
    if (pict.ReadStream(in, static_cast<int64_t>(size)) != ZC_OK) return 0;
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 24, 24);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int32_t mode = 0; mode <= 6; ++mode) pict.Draw(dc, {96, 96}, mode, ZcRect{{1, 2}, {22, 20}});
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
    return 0;
}
