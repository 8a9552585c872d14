// Bytes read as a ".bmp" file three ways (a stream, a file imported by name, and the clipboard's packed
// DIB block without the file header) and drawn under every placement mode onto a small memory DC: every
// input answers a status, nothing reads past the data, nothing hangs or leaks. A file the importer takes
// holds a DIB the clipboard road takes too, when its bits stand where a packed DIB has them (a file's
// offset may cut the colour table short, which a packed DIB cannot say).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/streams/memory_stream.h"
#include "graphics/pictures/pict_bmp.h"
#include "support/dib_layout.h"
#include "support/le_words.h"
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
    for (int32_t mode = 0; mode <= 6; ++mode)
        ZcWaive(pict.Draw(dc, {96, 96}, mode, ZcRect{{1, 2}, {22, 20}}), "a damaged input may be refused");
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
}

// Where a packed DIB's bits start after its header and full colour table (a core header's entries are
// three bytes); 0 when the header is not one the readers take.
uint64_t PackedBitsOffset(const uint8_t* dib, size_t size) {
    if (size >= 12 && ZcReadLe32(dib) == 12) {
        const uint32_t bits = ZcReadLe16(dib + 10);
        return 12 + (bits <= 8 ? uint64_t(3) << bits : 0);
    }
    ZcDibLayout layout;
    return ZcParseDib(dib, size, false, layout) ? layout.bits_offset : 0;
}

// Whether the file's bits start no earlier than a packed DIB would have them.
bool BitsWherePackedPutsThem(const uint8_t* data, size_t size) {
    if (size < sizeof(BITMAPFILEHEADER)) return false;
    const uint8_t* dib = data + sizeof(BITMAPFILEHEADER);
    const uint64_t packed = PackedBitsOffset(dib, size - sizeof(BITMAPFILEHEADER));
    const uint32_t offBits = ZcReadLe32(data + 10);
    return packed != 0 && offBits >= sizeof(BITMAPFILEHEADER) && offBits - sizeof(BITMAPFILEHEADER) >= packed;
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
        if (imported.ImportFile(ScratchPath().c_str()) == ZC_OK && BitsWherePackedPutsThem(data, size)) {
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
