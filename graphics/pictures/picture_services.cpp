/*
 * Moves a ZcPict to and from the clipboard, loads it from a file, draws it, and turns a device
 * bitmap into a packed DIB. Drawing and copying branch on the picture's kind, while pasting and
 * importing try the bitmap class first and the metafile class second. Those two finish the new
 * picture before Replace puts it into the caller's pointer, so a failure leaves the old one in
 * place. Copying uses up the caller's reference whatever the outcome.
 */
#include "graphics/pictures/picture_services.h"

#include <new>

#include "graphics/pictures/pict_bmp.h"
#include "graphics/pictures/pict_wmf.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/dib.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {

// Hands the picture's data to the clipboard; the picture lets go of it only when the clipboard took it.
int32_t PutPicture(ZcPict& pict) {
    if (pict.GetKind() == ZcPictKindBitmap) {
        HGLOBAL dib = pict.GetData();
        if (!dib) return ZcError(ZC_E_NOMEMORY);
        if (!SetClipboardData(CF_DIB, dib)) return ZcError(ZC_E_NOTFOUND);
        // The block now belongs to the clipboard, so the picture must let go of it before
        // ZcCopyPictureToClipboard releases the picture.
        pict.DetachData();
        return ZC_OK;
    }
    if (pict.GetKind() != ZcPictKindMetafile) return ZcError(ZC_E_RANGE);
    const auto* record = static_cast<const METAFILEPICT*>(pict.GetData());
    if (!record->hMF) return ZcError(ZC_E_NOMEMORY);
    // CF_METAFILEPICT wants a global block holding the structure, so the record is copied into
    // one. Only the hMF handle is copied, not the metafile behind it.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, sizeof(METAFILEPICT));
    auto* p = block ? static_cast<METAFILEPICT*>(GlobalLock(block)) : nullptr;
    if (!p) {
        if (block) GlobalFree(block);
        return ZcError(ZC_E_NOMEMORY);
    }
    *p = *record;
    GlobalUnlock(block);
    if (!SetClipboardData(CF_METAFILEPICT, block)) {
        // Frees the wrapper alone: the metafile still belongs to the picture and goes with it.
        GlobalFree(block);
        return ZcError(ZC_E_NOTFOUND);
    }
    pict.DetachData();
    return ZC_OK;
}

// The caller's pointer takes the new picture (its creator's reference) and lets the old one go.
void Replace(ZcPict*& holder, ZcPict* made) {
    ZcPict* old = holder;
    holder = made;
    if (old) old->Release();
}

template <class T>
int32_t PasteAs(HANDLE data, ZcPict*& made) {
    // made is set on success alone, and the caller reads it as the sign that a format worked.
    // SetFromGlobal copies the data, which stays the clipboard's.
    T* pict = new (std::nothrow) T();
    if (!pict) return ZcError(ZC_E_NOMEMORY);
    const int32_t status = pict->SetFromGlobal(data);
    if (status != ZC_OK) {
        pict->Release();
        return status;
    }
    made = pict;
    return ZC_OK;
}

}  // namespace

int32_t ZcCopyPictureToClipboard(CWnd* window, ZcPict*& pict, int32_t empty_first) {
    int32_t status = ZcError(ZC_E_NOTFOUND);
    if (window && window->OpenClipboard()) {
        status = (empty_first == 0 || EmptyClipboard()) ? ZC_OK : ZC_E_NOTFOUND;
        if (status == ZC_OK) status = pict ? PutPicture(*pict) : ZC_E_RANGE;
        CloseClipboard();
    }
    ZcReleaseAndNull(pict);
    return status;
}

int32_t ZcPastePictureFromClipboard(CWnd* window, ZcPict*& pict) {
    if (!window || !window->OpenClipboard()) return ZcError(ZC_E_NOTFOUND);
    ZcPict* made = nullptr;
    int32_t status = ZcError(ZC_E_NOTFOUND);
    if (HANDLE dib = GetClipboardData(CF_DIB)) status = PasteAs<ZcPictBMP>(dib, made);
    if (!made) {
        // Reached also when a DIB was present but could not be used; with no metafile there, the
        // DIB's status stands.
        if (HANDLE mfp = GetClipboardData(CF_METAFILEPICT)) status = PasteAs<ZcPictWMF>(mfp, made);
    }
    CloseClipboard();
    if (!made) return status;
    Replace(pict, made);
    return ZC_OK;
}

HGLOBAL ZcBitmapToDib(HDC dc, HBITMAP bitmap) {
    HPALETTE old = SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    RealizePalette(dc);
    HGLOBAL block = nullptr;
    BITMAP bm{};
    if (GetObjectA(bitmap, sizeof bm, &bm) == sizeof bm) {
        const uint32_t depth = uint32_t(bm.bmPlanes) * bm.bmBitsPixel;
        // Rounds up to a depth a DIB can have: 4 planes of 1 bit give 4 bits and 16 table entries,
        // while 16 or 32 bits give 24 and no table.
        const uint16_t bits = depth <= 1 ? 1 : depth <= 4 ? 4 : depth <= 8 ? 8 : 24;
        const uint32_t entries = bits == 24 ? 0 : 1u << bits;
        const size_t head = sizeof(BITMAPINFOHEADER) + 4 * size_t(entries);
        block = GlobalAlloc(GMEM_MOVEABLE, head);
        bool ok = block != nullptr;
        if (ok) {
            auto* info = static_cast<BITMAPINFO*>(GlobalLock(block));
            info->bmiHeader = BITMAPINFOHEADER{40, bm.bmWidth, bm.bmHeight, 1, bits, BI_RGB, 0, 0, 0, 0, 0};
            // Without a pixel buffer this call only fills in the header, including the image size
            // needed to enlarge the block.
            ok = GetDIBits(dc, bitmap, 0, UINT(bm.bmHeight), nullptr, info, DIB_RGB_COLORS) != 0;
            uint64_t image = info->bmiHeader.biSizeImage;
            // Rows are padded to 4 bytes: 9 pixels of 1 bit give (9 + 31) / 32 * 4 = 4 bytes, so
            // two rows take 8.
            if (image == 0)
                image = (uint64_t(bits) * uint32_t(bm.bmWidth) + 31) / 32 * 4 * uint32_t(bm.bmHeight);
            GlobalUnlock(block);
            // The block is unlocked first because growing may move it. If growing fails, the old
            // block is still valid and is freed below.
            HGLOBAL grown = ok ? GlobalReAlloc(block, head + image, GMEM_MOVEABLE) : nullptr;
            ok = grown != nullptr;
            if (ok) {
                block = grown;
                auto* p = static_cast<uint8_t*>(GlobalLock(block));
                ok = GetDIBits(dc, bitmap, 0, UINT(bm.bmHeight), p + head, reinterpret_cast<BITMAPINFO*>(p),
                               DIB_RGB_COLORS) != 0;
                GlobalUnlock(block);
            }
        }
        if (!ok && block) {
            GlobalFree(block);
            block = nullptr;
        }
    }
    if (old) {
        SelectPalette(dc, old, TRUE);
        RealizePalette(dc);
    }
    return block;
}

int32_t ZcDrawPicture(HDC dc, const ZcPoint& resolution, ZcPict* pict, int32_t mode, const ZcRect& target) {
    if (!pict) return ZcError(ZC_E_RANGE);
    switch (pict->GetKind()) {
        case ZcPictKindBitmap:
            return static_cast<ZcPictBMP*>(pict)->Draw(dc, resolution, mode, target);
        case ZcPictKindMetafile:
            return static_cast<ZcPictWMF*>(pict)->Draw(dc, resolution, mode, target);
        default:
            return ZcError(ZC_E_RANGE);
    }
}

int32_t ZcImportPictureFromFile(const char* path, ZcPict*& pict) {
    ZcPictBMP* bitmap = new (std::nothrow) ZcPictBMP();
    ZcPictWMF* metafile = new (std::nothrow) ZcPictWMF();
    ZcPict* made = nullptr;
    int32_t status = ZcError(ZC_E_NOMEMORY);
    if (bitmap && metafile) {
        status = bitmap->ImportFile(path);
        // Only 1107 passes the file on to the metafile reader; another failure, such as a file
        // that cannot be opened, is answered at once.
        if (status == ZC_OK)
            made = bitmap;
        else if (status == ZC_E_UNKNOWNCLASS && (status = metafile->ImportFile(path)) == ZC_OK)
            made = metafile;
    }
    if (made) Replace(pict, made);
    // Both objects were made up front, so the one not handed over is released here, also when the
    // other could not be allocated.
    if (bitmap && made != bitmap) bitmap->Release();
    if (metafile && made != metafile) metafile->Release();
    return status;
}
