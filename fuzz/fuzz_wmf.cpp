// Bytes read as a ".wmf" file and drawn onto a small memory DC, played directly as metafile bits, and
// pasted as a clipboard METAFILEPICT block (its first bytes the mapping mode and extents, its handle the
// metafile of the bytes, a stale one or any value, the block sometimes short): every record is checked
// against the bytes present, nothing hangs, nothing leaks.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "graphics/pictures/pict_wmf.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"
#include "zcwin/metafile.h"

namespace {

// One scratch file per process: the reader under test opens files by name.
const std::string& ScratchPath() {
    static const std::string path = "/tmp/fuzz_wmf_" + std::to_string(getpid()) + ".wmf";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(ScratchPath().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 24, 24);
    HGDIOBJ old = SelectObject(dc, bitmap);
    ZcPictWMF pict;
    if (pict.ImportFile(ScratchPath().c_str()) == ZC_OK)
        for (int32_t mode : {0, 1, 2, 5})
            ZcWaive(pict.Draw(dc, {96, 96}, mode, ZcRect{{1, 2}, {22, 20}}),
                    "a damaged input may be refused");
    HMETAFILE mf = SetMetaFileBitsEx(static_cast<UINT>(size), data);
    if (mf) PlayMetaFile(dc, mf);
    METAFILEPICT record{};
    std::memcpy(&record, data, std::min(size, sizeof record));
    const uint8_t road = size ? data[size - 1] : 0;
    if (road % 4 == 0) record.hMF = ZcWinHandleValue(mf);
    if (road % 4 == 1) record.hMF = 0;
    if (road % 4 == 2 && mf) {
        DeleteMetaFile(mf);  // stale
        record.hMF = ZcWinHandleValue(mf);
        mf = nullptr;
    }
    const size_t blockSize = road & 0x80 ? road % sizeof record : sizeof record;
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, blockSize)) {
        std::memcpy(GlobalLock(block), &record, blockSize);
        GlobalUnlock(block);
        ZcPictWMF pasted;
        if (pasted.SetFromGlobal(block) == ZC_OK)
            for (int32_t mode : {0, 2})
                ZcWaive(pasted.Draw(dc, {96, 96}, mode, ZcRect{{1, 2}, {22, 20}}),
                        "a damaged input may be refused");
        GlobalFree(block);
    }
    if (mf) DeleteMetaFile(mf);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
    std::remove(ScratchPath().c_str());
    return 0;
}
