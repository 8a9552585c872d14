/*
 * Keeps a bitmap as one moveable global block holding a DIB, and loads, stores, copies and draws
 * it. Streams and foreign blocks pass through KeepInInfoForm before the result becomes dib_, and
 * UpdateHeaders then derives info_ and file_ from it. Writing sends file_ followed by the block,
 * so the two must agree. Draw keeps the block locked while it works and notes the pointer in
 * lock_, which Clear and DetachData consult before letting the block go.
 */
#include "graphics/pictures/pict_bmp.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/objects/stored_level.h"
#include "framework/streams/file_stream.h"
#include "graphics/geometry/member_compare.h"
#include "support/dib_form.h"
#include "support/dib_layout.h"
#include "support/error.h"
#include "support/sat_math.h"

ZC_IMPLEMENT_CLASS(ZcPictBMP, 1, &ZcMakeDefault<ZcPictBMP>, &ZcPict::ClassInfo)

namespace {

constexpr uint16_t kBM = 0x4D42;  // "BM"
constexpr uint32_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);
// 14 + 40 = 54, where the bits start in a file with neither masks nor a colour table.
constexpr uint32_t kHeadersSize = kFileHeaderSize + sizeof(BITMAPINFOHEADER);
constexpr uint32_t kCoreHeaderSize = 12;
// The largest DIB the layout checks can accept: header, masks, a full table and 32-bit pixels.
constexpr uint64_t kMaxDibBytes = 124 + 12 + 4 * 65536 + 4 * uint64_t(kZcDibMaxPixels) + 4 * kZcDibMaxSide;

// The layout of a locked block, or false when it holds no valid DIB.
bool LayoutOf(HGLOBAL block, const void* p, ZcDibLayout& l) {
    return p && ZcParseDib(p, GlobalSize(block), true, l);
}

// One decision for files, stored forms and pasted blocks: the DIB in `block` (its bits at `bits_at` from
// its start, or behind its colour table when 0) is kept with a 40-byte header, its bits moved up behind
// the table, and replaced by its 40-byte form with any other header the decoder reads, so that stored
// charts hold one form. 1107 when the block holds no DIB, 1100 when no memory can be had; the block is
// the caller's either way.
int32_t KeepInInfoForm(HGLOBAL& block, uint64_t bits_at) {
    auto* p = static_cast<uint8_t*>(GlobalLock(block));
    const std::size_t size = GlobalSize(block);
    if (!p) return ZcError(ZC_E_UNKNOWNCLASS);
    uint32_t header = 0;
    if (size >= sizeof header) std::memcpy(&header, p, sizeof header);
    if (header == sizeof(BITMAPINFOHEADER)) {
        ZcDibLayout l;
        // SIZE_MAX stands for "no usable bits" and is what remains when the header does not parse.
        std::size_t from = SIZE_MAX;
        if (ZcParseDib(p, size, false, l)) from = ZcDibBitsStart(l.bits_offset, l.image_bytes, size, bits_at);
        // With 256 colours the bits belong at 40 + 1024 = 1064. If they start at 1080 they move by
        // 16 bytes, and since source and destination overlap, this has to be memmove.
        if (from != SIZE_MAX && from != l.bits_offset)
            std::memmove(p + l.bits_offset, p + from, l.image_bytes);
        GlobalUnlock(block);
        return from != SIZE_MAX ? ZC_OK : ZcError(ZC_E_UNKNOWNCLASS);
    }
    std::vector<uint8_t> form;
    const bool valid = ZcDibInfoHeaderForm(p, size, bits_at, form);
    GlobalUnlock(block);
    if (!valid) return ZcError(ZC_E_UNKNOWNCLASS);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, form.size());
    if (!copy) return ZcError(ZC_E_NOMEMORY);
    std::memcpy(GlobalLock(copy), form.data(), form.size());
    GlobalUnlock(copy);
    // The old block is freed only once its replacement is filled, so each failure above leaves the
    // caller's block untouched.
    GlobalFree(block);
    block = copy;
    return ZC_OK;
}

}  // namespace

// Takes over the block itself, not a copy. Clear frees it later, so the caller must not.
ZcPictBMP::ZcPictBMP(HGLOBAL dib) : dib_(dib) {
    UpdateHeaders();
}

ZcPictBMP::~ZcPictBMP() {
    Clear();
}

// Gives back a lock still held before freeing. Only the width and height of info_ are reset, and
// calling it on an empty picture is harmless.
void ZcPictBMP::Clear() {
    if (dib_) {
        if (lock_) GlobalUnlock(dib_);
        GlobalFree(dib_);
    }
    dib_ = nullptr;
    lock_ = nullptr;
    info_.biWidth = 0;
    info_.biHeight = 0;
}

// Must run whenever dib_ gets a new block, as WriteStream and Blit use the headers set here. For a
// 256-colour DIB with a 40-byte header, bfOffBits becomes 14 + 40 + 1024 = 1078.
void ZcPictBMP::UpdateHeaders() {
    info_ = BITMAPINFOHEADER{};
    const void* p = dib_ ? GlobalLock(dib_) : nullptr;
    ZcDibLayout l;
    const bool valid = LayoutOf(dib_, p, l);
    if (p && GlobalSize(dib_) >= sizeof info_) std::memcpy(&info_, p, sizeof info_);
    if (p) GlobalUnlock(dib_);
    file_.bfType = kBM;
    // GlobalSize can exceed the size asked for; counting it here keeps bfSize in step with the
    // bytes WriteStream sends.
    file_.bfSize = static_cast<DWORD>((dib_ ? GlobalSize(dib_) : 0) + kFileHeaderSize);
    file_.bfReserved1 = file_.bfReserved2 = 0;
    // Where the bits follow the header, the masks of a bit-field DIB and the colour table.
    file_.bfOffBits = valid ? kFileHeaderSize + l.bits_offset : kHeadersSize + 4 * ZcDibColorCount(info_);
}

// The resolution plays no part: a bitmap's device size is its pixel size.
ZcPoint ZcPictBMP::GetDeviceSize(const ZcPoint&) const {
    return GetSize();
}

HANDLE ZcPictBMP::DetachData() {
    HGLOBAL dib = dib_;
    if (lock_) GlobalUnlock(dib_);
    // dib_ is emptied before Clear so that Clear resets the sizes without freeing the block, which
    // now belongs to the caller.
    dib_ = nullptr;
    lock_ = nullptr;
    Clear();
    return dib;
}

// Copies the block and leaves the caller's own alone. The old picture goes first, so a failure
// leaves this one empty, and dib must not be the block held here.
int32_t ZcPictBMP::SetFromGlobal(HGLOBAL dib) {
    Clear();
    const size_t size = dib ? GlobalSize(dib) : 0;
    // A null or zero-sized block is no error; it simply gives an empty picture.
    if (size == 0) return ZC_OK;
    const void* from = GlobalLock(dib);
    if (!from) return ZcError(ZC_E_UNKNOWNCLASS);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (copy) {
        std::memcpy(GlobalLock(copy), from, size);
        GlobalUnlock(copy);
    }
    GlobalUnlock(dib);
    if (!copy) return ZcError(ZC_E_NOMEMORY);
    if (const int32_t status = KeepInInfoForm(copy, 0); status != ZC_OK) {
        GlobalFree(copy);
        return status;
    }
    dib_ = copy;
    UpdateHeaders();
    return ZC_OK;
}

int32_t ZcPictBMP::CopyFrom(const ZcPictBMP& other) {
    return SetFromGlobal(other.dib_);
}

ZcObject* ZcPictBMP::Clone() const {
    return ZcCloneChecked<ZcPictBMP>([this](ZcPictBMP& c) { return c.CopyFrom(*this); });
}

// A file_size of 0 means the length is unknown and bfSize from the file header decides. The old
// picture is dropped even when that header cannot be read.
int32_t ZcPictBMP::ReadStream(ZcStream& stream, int64_t file_size) {
    BITMAPFILEHEADER fh{};
    const int32_t read = stream.Read(&fh, sizeof fh);
    Clear();
    if (read != ZC_OK) return read;
    file_ = fh;
    const uint32_t own_offset = fh.bfOffBits;
    uint64_t total = file_size != 0 ? uint64_t(file_size) : fh.bfSize;
    if (fh.bfType != kBM) return ZcError(ZC_E_UNKNOWNCLASS);
    // The file header and a core header at least must be there, and the bytes the header counts must be
    // present, before anything is allocated.
    const int64_t remaining = stream.Remaining();
    // The lower bound is tested first because the subtractions are unsigned: a total under 14
    // would wrap to a huge number.
    if (total < kFileHeaderSize + kCoreHeaderSize || total - kFileHeaderSize > kMaxDibBytes ||
        (remaining >= 0 && uint64_t(remaining) < total - kFileHeaderSize))
        return ZcError(ZC_E_UNKNOWNCLASS);
    const uint64_t size = total - kFileHeaderSize;
    // The header size is read alone so that an unknown header is turned down before any memory is
    // taken. ZcReadBlock then leaves 4 bytes free at the front, where the value is put back.
    uint32_t header_size = 0;
    int32_t status = stream.Read(&header_size, 4);
    if (status == ZC_OK && !ZcDibKnownHeaderSize(header_size)) status = ZcError(ZC_E_UNKNOWNCLASS);
    HGLOBAL block = nullptr;
    if (status == ZC_OK) status = ZcReadBlock(stream, size - 4, 4, block);
    if (status != ZC_OK) return status;
    std::memcpy(GlobalLock(block), &header_size, 4);
    GlobalUnlock(block);
    // Bits the file placed after a gap are moved up behind the colour table, where drawing and the stored
    // form expect them.
    const uint64_t own = own_offset >= kFileHeaderSize ? own_offset - kFileHeaderSize : 0;
    status = KeepInInfoForm(block, own);
    if (status != ZC_OK) {
        GlobalFree(block);
        return status;
    }
    dib_ = block;
    UpdateHeaders();
    return ZC_OK;
}

int32_t ZcPictBMP::WriteStream(ZcStream& stream) {
    if (!dib_) return ZcError(ZC_E_NOMEMORY);  // an empty picture has no bytes to write
    int32_t status = stream.Write(&file_, sizeof file_);
    if (status != ZC_OK) return status;
    const auto* p = static_cast<const uint8_t*>(GlobalLock(dib_));
    status = ZcWritePieces(stream, p, std::min<uint64_t>(file_.bfSize - kFileHeaderSize, GlobalSize(dib_)));
    GlobalUnlock(dib_);
    return status;
}

// Every failure leaves the picture empty. The real file length is passed on, so it overrides the
// bfSize in the header. An empty file counts as no bitmap, and an unknown length as a file error.
int32_t ZcPictBMP::ImportFile(const char* path) {
    ZcFileStream file(path, ZcFileMode::Load);
    if (const int32_t status = file.GetStatus(); status != ZC_OK) {
        Clear();
        return FileOpenError(status);
    }
    const int64_t size = file.Remaining();
    if (size <= 0) {
        Clear();
        return size == 0 ? ZC_E_UNKNOWNCLASS : ZC_E_FILE;
    }
    return ReadStream(file, size);
}

// The kind and flags are ignored, as there is just one format to write.
int32_t ZcPictBMP::ExportFile(const char* path, int32_t, int32_t) {
    return ExportThrough(path, [this](ZcFileStream& file) { return WriteStream(file); });
}

// The bitmap goes out before the base level, and ReadBody must take them in the same order. An
// empty picture puts the archive in error.
int32_t ZcPictBMP::WriteBody(ZcArchive& ar) {
    if (ar.IsHealthy()) {
        if (!dib_)
            ar.SetError(ZC_E_NOMEMORY);
        else
            ar.SetError(WriteStream(*ar.GetStream()));
    }
    return ZcEndLevel(ar, ZcPict::Write(ar));
}

int32_t ZcPictBMP::ReadBody(ZcArchive& ar, int32_t) {
    // The 0 makes bfSize set the length, since the archive's stream may go on beyond this picture.
    if (ar.IsHealthy()) ar.SetError(ReadStream(*ar.GetStream(), 0));
    return ZcEndLevel(ar, ZcPict::Read(ar));
}

int32_t ZcPictBMP::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcPictBMP::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

// dib must be the locked dib_, whose size bounds the parse. The caller deletes the palette; null
// means there is no valid layout or no colour table.
HPALETTE ZcPictBMP::CreatePalette(const uint8_t* dib) const {
    ZcDibLayout l;
    if (!ZcParseDib(dib, GlobalSize(dib_), true, l) || l.colors == 0) return nullptr;
    // palNumEntries holds 16 bits, so a table of 65536 colours is cut to 65535.
    const uint32_t n = std::min<uint32_t>(l.colors, 0xFFFF);
    std::vector<uint8_t> buf(4 + 4 * size_t(n));
    auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* q = dib + l.table_offset + 4 * i;
        // Table entries are stored blue, green, red, while PALETTEENTRY wants red first.
        lp->palPalEntry[i] = PALETTEENTRY{q[2], q[1], q[0], 0};
    }
    return ::CreatePalette(lp);
}

// Depends on Draw having refreshed info_ and bfOffBits from this same block.
int32_t ZcPictBMP::Blit(HDC dc, const uint8_t* dib, const ZcPoint& at, const ZcPoint& size) {
    // A negative height marks a top-down DIB, but the source height must be passed as a positive
    // count.
    const int32_t height = info_.biHeight < 0 ? -info_.biHeight : info_.biHeight;
    const int lines = StretchDIBits(dc, at.x, at.y, size.x, size.y, 0, 0, info_.biWidth, height,
                                    dib + file_.bfOffBits - kFileHeaderSize,
                                    reinterpret_cast<const BITMAPINFO*>(dib), DIB_RGB_COLORS, SRCCOPY);
    return lines == 0 ? ZC_E_DEVICE : ZC_OK;
}

int32_t ZcPictBMP::Draw(HDC dc, const ZcPoint& resolution, int32_t mode, const ZcRect& target) {
    // An empty picture has nothing to draw.
    if (!dib_) return ZC_OK;
    // Pairs with RestoreDC(dc, -1) on each later way out, which also undoes the clipping.
    if (SaveDC(dc) == 0) return ZcError(ZC_E_DEVICE);
    const auto* dib = static_cast<const uint8_t*>(lock_ = GlobalLock(dib_));
    ZcDibLayout l;
    if (!LayoutOf(dib_, dib, l)) {
        GlobalUnlock(dib_);
        lock_ = nullptr;
        RestoreDC(dc, -1);
        return ZcError(ZC_E_UNKNOWNCLASS);
    }
    std::memcpy(&info_, dib, sizeof info_);
    file_.bfOffBits = kFileHeaderSize + l.bits_offset;
    // Target corners are inclusive but the clip rectangle leaves out its right and bottom edges,
    // hence the 1. It is added in 64 bits so that a corner at the int32 limit cannot overflow.
    IntersectClipRect(dc, target.p1.x, target.p1.y, ZcSat32(int64_t(target.p2.x) + 1),
                      ZcSat32(int64_t(target.p2.y) + 1));
    HPALETTE palette = nullptr, old_palette = nullptr;
    if (l.colors != 0 && l.bit_count < 24 && (palette = CreatePalette(dib)) != nullptr) {
        old_palette = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    int32_t status = ZC_OK;
    const ZcPoint pixels = GetSize();
    // Copies that would not advance (a zero tile, a flat picture) are not drawn at all.
    const int64_t x1 = target.p1.x, y1 = target.p1.y, x2 = target.p2.x, y2 = target.p2.y;
    const auto at = [](int64_t x, int64_t y) { return ZcPoint(ZcSat32(x), ZcSat32(y)); };
    if (mode == ZcPlaceTile) {
        // Tiles grow in whole steps with the x resolution: 96 gives a factor of 1, 150 gives 2,
        // and 600 gives 6.
        const int64_t factor = (int64_t(resolution.x) - 50) / 100 + 1;
        const ZcPoint tile = at(pixels.x * factor, pixels.y * factor);
        if (tile.x > 0 && tile.y > 0)
            for (int64_t y = y1; y < y2 && status == ZC_OK; y += tile.y)
                for (int64_t x = x1; x < x2 && status == ZC_OK; x += tile.x)
                    status = Blit(dc, dib, at(x, y), tile);
    } else if (mode == ZcPlaceAcross) {
        // Each copy is drawn w + 1 wide but the next starts after w, so neighbours share one pixel
        // column and rounding leaves no gap.
        const int64_t w = ZcTruncToInt32(WidthForHeight(float(y2 - y1)));
        if (w > 0)
            for (int64_t x = x1; x < x2 && status == ZC_OK; x += w)
                status = Blit(dc, dib, at(x, y1), at(w + 1, y2 - y1 + 1));
    } else if (mode == ZcPlaceStacked) {
        // Copies run upward from y2, and each is h + 1 high so that its last row meets the one
        // below.
        const int64_t h = ZcTruncToInt32(HeightForWidth(float(x2 - x1)));
        if (h > 0)
            for (int64_t y = y2; y > y1 && status == ZC_OK; y -= h)
                status = Blit(dc, dib, at(x1, y - h), at(x2 - x1 + 1, h + 1));
    } else {
        ZcRect r;
        PlaceIn(r, resolution, mode, target);
        // Turns an inclusive p2 into a size: a stretch over 0 to 99 gives 99 + 1 - 0 = 100.
        // Natural placement already answers p2 one past the end.
        const int64_t grow = mode != ZcPlaceNatural ? 1 : 0;
        status = Blit(dc, dib, r.p1, at(int64_t(r.p2.x) + grow - r.p1.x, int64_t(r.p2.y) + grow - r.p1.y));
    }
    if (palette) {
        // The old palette goes back first, because a palette should not be deleted while it is
        // selected into a device context.
        SelectPalette(dc, old_palette, FALSE);
        RealizePalette(dc);
        DeleteObject(palette);
    }
    GlobalUnlock(dib_);
    // Cleared along with the unlock, or Clear would unlock the block a second time.
    lock_ = nullptr;
    RestoreDC(dc, -1);
    return status;
}
