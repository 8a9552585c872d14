// Bytes read as a ".bmp" file three ways (a stream, a file imported by name, and the clipboard's packed
// DIB block without the file header) and drawn under every placement mode onto a small memory DC: every
// input answers a status, nothing reads past the data, nothing hangs or leaks. A file the importer takes
// holds a DIB the clipboard road takes too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/streams/memory_stream.h"
#include "graphics/pictures/pict_bmp.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"

namespace {

const std::string& ScratchPath() {
    static const std::string path = "/tmp/fuzz_bmp_" + std::to_string(getpid()) + ".bmp";
    return path;
}

void DrawAll(ZcPictBMP& pict) {
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 24, 24);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int32_t mode = 0; mode <= 6; ++mode) pict.Draw(dc, {96, 96}, mode, ZcRect{{1, 2}, {22, 20}});
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
}

// The bytes in a movable block, as a paste hands them over.
int32_t FromBlock(ZcPictBMP& pict, const uint8_t* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) return ZC_E_NOMEMORY;
    if (size) std::memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
    const int32_t status = pict.SetFromGlobal(block);
    GlobalFree(block);
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        ZcMemoryStream in(data, size);
        ZcPictBMP pict;
        if (pict.ReadStream(in, static_cast<int64_t>(size)) == ZC_OK) DrawAll(pict);
    }
    std::FILE* f = std::fopen(ScratchPath().c_str(), "wb");
    if (f) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
        ZcPictBMP imported;
        if (imported.ImportFile(ScratchPath().c_str()) == ZC_OK) {
            ZcPictBMP pasted;
            if (FromBlock(pasted, data + sizeof(BITMAPFILEHEADER), size - sizeof(BITMAPFILEHEADER)) != ZC_OK)
                std::abort();
        }
        std::remove(ScratchPath().c_str());
    }
    ZcPictBMP pasted;
    if (FromBlock(pasted, data, size) == ZC_OK) DrawAll(pasted);
    return 0;
}
