/*
 * Holds a 16-bit metafile with its mapping mode, extents and an optional 22-byte placeable header,
 * and moves it between memory, ".wmf" files, archives and a device context. Loading from a file or
 * an archive starts with Clear, sets the header and extents, and ends in ReadBits, which checks
 * the bits before a metafile is made of them. Saving goes the other way, through GetBits. A
 * nonzero headerFlag_ says that placeable_ is valid, while extents of 1 mark a file read without
 * that header, and Draw looks for them. The object owns the handle in pict_.hMF and deletes it in
 * Clear.
 */
#include "graphics/pictures/pict_wmf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "framework/objects/stored_level.h"
#include "framework/streams/file_stream.h"
#include "graphics/geometry/member_compare.h"
#include "support/error.h"
#include "support/le_words.h"
#include "support/map_mode.h"
#include "support/sat_math.h"

ZC_IMPLEMENT_CLASS(ZcPictWMF, 1, &ZcMakeDefault<ZcPictWMF>, &ZcPict::ClassInfo)

namespace {

constexpr uint32_t kMetaHeaderSize = sizeof(METAHEADER);
// A header and the end record: the least a metafile holds.
constexpr uint64_t kMinMetafile = kMetaHeaderSize + 6;

bool KnownVersion(uint16_t v) {
    return v == 0x0100 || v == 0x0300;
}

// The byte count the bits' own header gives, or 0 when the header does not fit the bytes present.
uint64_t CountedBytes(const uint8_t* p, uint64_t available) {
    if (available < kMetaHeaderSize) return 0;
    METAHEADER h;
    std::memcpy(&h, p, sizeof h);
    // mtSize counts 16-bit words: 12 words give 24 bytes, the least accepted. Bytes past the count
    // are tolerated, since a global block can be larger than the size asked for.
    const uint64_t bytes = uint64_t(h.mtSize) * 2;
    if ((h.mtType != 1 && h.mtType != 2) || h.mtHeaderSize != 9 || !KnownVersion(h.mtVersion) ||
        bytes < kMinMetafile || bytes > available)
        return 0;
    return bytes;
}

// The extents of the first window-extent record in the bits (already checked as a whole metafile), or
// false when there is none.
bool WindowExtent(const uint8_t* p, uint64_t bytes, int32_t& x, int32_t& y) {
    constexpr uint16_t kSetWindowExt = 0x020C;
    // Each record is checked against bytes - at before the step, so at cannot pass bytes and the
    // unsigned difference cannot wrap. This needs bytes to cover the header, which CountedBytes
    // ensures.
    for (uint64_t at = kMetaHeaderSize; bytes - at >= 6;) {
        const uint64_t words = ZcReadLe32(p + at);
        const uint16_t func = ZcReadLe16(p + at + 4);
        // A record takes at least 3 words, its size and function number; a count of 0 would keep
        // the loop in place. Function 0 is the end record.
        if (words < 3 || words * 2 > bytes - at || func == 0) return false;
        // The parameters follow the 6 bytes of size and function in reverse order, y before x, as
        // signed words. Together that is 10 bytes, hence the 5 words.
        if (func == kSetWindowExt && words >= 5) {
            y = int16_t(ZcReadLe16(p + at + 6)), x = int16_t(ZcReadLe16(p + at + 8));
            return true;
        }
        at += words * 2;
    }
    return false;
}

}  // namespace

HMETAFILE ZcMetafileFromGlobal(HGLOBAL bits) {
    const auto* p = static_cast<const uint8_t*>(GlobalLock(bits));
    if (!p) return nullptr;
    // The size parameter is a UINT, so a larger block size is capped rather than wrapped. The
    // block stays the caller's and is unlocked again on return.
    HMETAFILE mf = SetMetaFileBitsEx(static_cast<UINT>(std::min<size_t>(GlobalSize(bits), UINT32_MAX)), p);
    GlobalUnlock(bits);
    return mf;
}

ZcPictWMF::ZcPictWMF(HMETAFILE metafile, const ZcRect& frame) {
    // The differences are negative when the frame's corners are swapped, so code that needs a size
    // takes the absolute value of the extents.
    pict_ = METAFILEPICT{MM_ISOTROPIC, frame.p2.x - frame.p1.x, frame.p2.y - frame.p1.y,
                         ZcWinHandleValue(metafile)};
    MakePlaceableHeader(frame);
}

ZcPictWMF::~ZcPictWMF() {
    Clear();
}

// Zeroing the handle makes a second call harmless, the destructor's included. The mapping mode and
// the bytes of placeable_ stay as they were; headerFlag_ 0 tells the other methods to ignore those
// bytes.
void ZcPictWMF::Clear() {
    if (pict_.hMF) DeleteMetaFile(Metafile());
    pict_.hMF = 0;
    pict_.xExt = pict_.yExt = 0;
    headerFlag_ = 0;
}

// Layout: key at byte 0, the four corners from byte 6, units per inch at 14, checksum at 20. The
// bytes not written here stay zero from the memset.
void ZcPictWMF::MakePlaceableHeader(const ZcRect& frame) {
    std::memset(placeable_, 0, sizeof placeable_);
    for (int i = 0; i < 4; ++i) placeable_[i] = uint8_t(ZcPlaceableKey >> (8 * i));
    const int32_t corners[4] = {frame.p1.x, frame.p1.y, frame.p2.x, frame.p2.y};
    for (int i = 0; i < 4; ++i) ZcWriteLe16(placeable_ + 6 + 2 * i, uint32_t(corners[i]));
    ZcWriteLe16(placeable_ + 14, 1000);
    // The checksum is the exclusive or of the first ten words, bytes 0 to 19, so it must be
    // computed after the other fields are in place.
    uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= ZcReadLe16(placeable_ + 2 * i);
    ZcWriteLe16(placeable_ + 20, sum);
    headerFlag_ = -1;
}

ZcPoint ZcPictWMF::GetSize() const {
    return {std::abs(pict_.xExt), std::abs(pict_.yExt)};
}

ZcPoint ZcPictWMF::GetDeviceSize(const ZcPoint& res) const {
    const ZcPoint s = GetSize();
    const int64_t u = ZcMapModeUnitsPerInch(pict_.mm);
    // A mapping mode without a fixed scale gives 0 here, and the extents are returned unscaled
    // instead of dividing by zero.
    if (u == 0) return s;
    // Adding half the divisor rounds to the nearest pixel: an extent of 100 at 96 pixels per inch
    // and 1000 units per inch gives (9600 + 500) / 1000 = 10. The 64-bit product keeps large
    // extents from overflowing.
    return {ZcSat32((int64_t(s.x) * res.x + u / 2) / u), ZcSat32((int64_t(s.y) * res.y + u / 2) / u)};
}

HANDLE ZcPictWMF::DetachData() {
    HANDLE metafile = Metafile();
    // The handle is zeroed before Clear, which would otherwise delete the metafile just handed
    // out. The caller now has to delete it.
    pict_.hMF = 0;
    Clear();
    return metafile;
}

// Replaces the contents with a copy of the record. A null record leaves the picture empty, and a
// record without a metafile still passes on its mode and extents; both are successes.
int32_t ZcPictWMF::SetFromPict(const METAFILEPICT* pict) {
    Clear();
    if (!pict) return ZC_OK;
    pict_.mm = pict->mm;
    pict_.xExt = pict->xExt;
    pict_.yExt = pict->yExt;
    if (pict->hMF) {
        // The metafile is duplicated in memory, so the source record keeps its own handle and each
        // side deletes its own.
        HMETAFILE copy = CopyMetaFileA(static_cast<HMETAFILE>(ZcWinHandleFromValue(pict->hMF)), nullptr);
        if (!copy) {
            Clear();
            return ZcError(ZC_E_NOMEMORY);
        }
        pict_.hMF = ZcWinHandleValue(copy);
    }
    return ZC_OK;
}

int32_t ZcPictWMF::SetFromGlobal(HGLOBAL pict) {
    Clear();
    if (!pict) return ZC_OK;
    if (GlobalSize(pict) < sizeof(METAFILEPICT)) return ZcError(ZC_E_UNKNOWNCLASS);
    const auto* p = static_cast<const METAFILEPICT*>(GlobalLock(pict));
    if (!p) return ZcError(ZC_E_UNKNOWNCLASS);
    // The record is copied out so that the block can be unlocked before SetFromPict, which may
    // fail.
    const METAFILEPICT record = *p;
    GlobalUnlock(pict);
    return SetFromPict(&record);
}

int32_t ZcPictWMF::CopyFrom(const ZcPictWMF& other) {
    const int32_t status = SetFromPict(&other.pict_);
    // This has to follow SetFromPict, whose Clear resets the flag.
    headerFlag_ = other.headerFlag_;
    if (headerFlag_) std::memcpy(placeable_, other.placeable_, sizeof placeable_);
    return status;
}

ZcObject* ZcPictWMF::Clone() const {
    return ZcCloneChecked<ZcPictWMF>([this](ZcPictWMF& c) { return c.CopyFrom(*this); });
}

int32_t ZcPictWMF::GetBits(HGLOBAL& bits) const {
    // Callers such as WriteBody test the handle before freeing it, so it has to be null on each
    // failure path.
    bits = nullptr;
    // Called without a buffer, GetMetaFileBitsEx only reports the size needed; the second call
    // below copies the bits.
    const UINT size = pict_.hMF ? GetMetaFileBitsEx(Metafile(), 0, nullptr) : 0;
    if (size == 0) return ZcError(ZC_E_NOMEMORY);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, size);
    if (!block) return ZcError(ZC_E_NOMEMORY);
    const UINT copied = GetMetaFileBitsEx(Metafile(), size, GlobalLock(block));
    GlobalUnlock(block);
    if (copied != size) {
        GlobalFree(block);
        return ZcError(ZC_E_NOMEMORY);
    }
    bits = block;
    return ZC_OK;
}

// Reads 22 bytes and keeps them as the placeable header if they start with the key. Otherwise
// strict makes it an error, as in an archive whose flag promised a header, while a plain file is
// rewound to where its metafile starts.
int32_t ZcPictWMF::ReadPlaceable(ZcStream& stream, bool strict) {
    uint8_t h[ZcPlaceableSize];
    if (const int32_t status = stream.Read(h, sizeof h); status != ZC_OK) return status;
    const uint32_t key = ZcReadLe16(h) | uint32_t(ZcReadLe16(h + 2)) << 16;
    if (key == ZcPlaceableKey) {
        std::memcpy(placeable_, h, sizeof h);
        headerFlag_ = -1;
        // The corners are signed 16-bit values and may come in either order: left 400 and right
        // -100 give an extent of 500.
        const int32_t left = int16_t(ZcReadLe16(h + 6)), top = int16_t(ZcReadLe16(h + 8));
        const int32_t right = int16_t(ZcReadLe16(h + 10)), bottom = int16_t(ZcReadLe16(h + 12));
        pict_.mm = MM_ISOTROPIC;
        pict_.xExt = std::abs(right - left);
        pict_.yExt = std::abs(bottom - top);
        return ZC_OK;
    }
    if (strict) return ZcError(ZC_E_UNKNOWNCLASS);
    headerFlag_ = 0;
    pict_.mm = MM_ANISOTROPIC;
    // Extents of 1 stand for "no header"; Draw then leaves the window to the metafile's own
    // records.
    pict_.xExt = pict_.yExt = 1;
    return stream.Seek(-int32_t(ZcPlaceableSize), ZC_SEEK_CURRENT);
}

// Expects pict_.hMF to be 0, since the handle is overwritten without being deleted; both callers
// run Clear first.
int32_t ZcPictWMF::ReadBits(ZcStream& stream, uint64_t bytes, bool fit) {
    // The size comes from outside: it must fit the bytes present before anything is allocated. A file's
    // header may count more than the file holds (some writers count the placeable header too): it is
    // cut to the bytes there.
    const int64_t remaining = stream.Remaining();
    // The count is rounded down to whole words: a header claiming 2000 bytes with 1977 left gives
    // 1976. A negative remaining count skips the comparison.
    if (fit && remaining >= 0 && uint64_t(remaining) < bytes) bytes = uint64_t(remaining) & ~uint64_t(1);
    if (bytes < kMinMetafile || bytes > UINT32_MAX || (remaining >= 0 && uint64_t(remaining) < bytes))
        return ZcError(ZC_E_UNKNOWNCLASS);
    HGLOBAL block = nullptr;
    int32_t status = ZcReadBlock(stream, bytes, 0, block);
    if (status != ZC_OK) return status;
    auto* p = static_cast<uint8_t*>(GlobalLock(block));
    // The header's own word count is lowered to match the cut, 988 in that example; otherwise
    // CountedBytes would reject the bits for claiming more than is present.
    if (fit && uint64_t(ZcReadLe32(p + 6)) * 2 > bytes)
        ZcWriteLe16(p + 6, uint32_t(bytes / 2)), ZcWriteLe16(p + 8, uint32_t(bytes / 2) >> 16);
    const bool whole = CountedBytes(p, bytes) != 0;
    // A frame without size draws nothing: the metafile's own window gives it one.
    int32_t x = 0, y = 0;
    if (whole && headerFlag_ && (pict_.xExt == 0 || pict_.yExt == 0) && WindowExtent(p, bytes, x, y) &&
        x != 0 && y != 0)
        pict_.xExt = std::abs(x), pict_.yExt = std::abs(y);
    GlobalUnlock(block);
    if (!whole) status = ZcError(ZC_E_UNKNOWNCLASS);
    if (status == ZC_OK) {
        // The metafile gets its own copy of the bits, so the block is freed below whether or not
        // this succeeds.
        HMETAFILE mf = ZcMetafileFromGlobal(block);
        if (mf)
            pict_.hMF = ZcWinHandleValue(mf);
        else
            status = ZcError(ZC_E_NOMEMORY);
    }
    GlobalFree(block);
    return status;
}

int32_t ZcPictWMF::WriteBits(ZcStream& stream) const {
    HGLOBAL bits = nullptr;
    int32_t status = GetBits(bits);
    if (status != ZC_OK) return status;
    const auto* p = static_cast<const uint8_t*>(GlobalLock(bits));
    // The block may be larger than the metafile, so the length written comes from the metafile's
    // header and not from GlobalSize.
    const uint64_t count = CountedBytes(p, GlobalSize(bits));
    status = count ? ZcWritePieces(stream, p, count) : ZC_E_NOMEMORY;
    GlobalUnlock(bits);
    GlobalFree(bits);
    return status;
}

int32_t ZcPictWMF::ImportFile(const char* path) {
    Clear();
    ZcFileStream file(path, ZcFileMode::Load);
    if (const int32_t status = file.GetStatus(); status != ZC_OK) return FileOpenError(status);
    // Too short for a header and an end record: not a metafile.
    const int64_t size = file.Remaining();
    if (size >= 0 && uint64_t(size) < kMinMetafile) return ZcError(ZC_E_UNKNOWNCLASS);
    // This leaves the stream at the metafile's own header, either just past the placeable header
    // or back at the start.
    int32_t status = ReadPlaceable(file, false);
    if (status != ZC_OK) return status;
    uint8_t h[kMetaHeaderSize];
    ZcWaive(file.Read(h, sizeof h), "the stream's status is read next");
    if ((status = file.GetStatus()) != ZC_OK) return status;
    if (!KnownVersion(ZcReadLe16(h + 4))) {
        Clear();
        return ZcError(ZC_E_UNKNOWNCLASS);
    }
    // The header was only looked at for its version and size; ReadBits has to read it again as
    // part of the bits.
    if ((status = file.Seek(-int32_t(kMetaHeaderSize), ZC_SEEK_CURRENT)) != ZC_OK) return status;
    const uint64_t words = ZcReadLe16(h + 6) | uint64_t(ZcReadLe16(h + 8)) << 16;
    status = ReadBits(file, words * 2, true);
    if (status != ZC_OK) Clear();
    return status;
}

int32_t ZcPictWMF::ExportFile(const char* path, int32_t, int32_t flags) {
    // The placeable header is written only if the picture has one and bit 0 of flags is clear.
    const bool header = headerFlag_ != 0 && (flags & 1) == 0;
    return ExportThrough(path, [&](ZcFileStream& file) {
        const int32_t status = header ? file.Write(placeable_, sizeof placeable_) : file.GetStatus();
        return status == ZC_OK ? WriteBits(file) : status;
    });
}

int32_t ZcPictWMF::WriteBody(ZcArchive& ar) {
    HGLOBAL bits = nullptr;
    if (ar.IsHealthy()) ar.SetError(GetBits(bits));
    if (ar.IsHealthy()) {
        const auto* p = static_cast<const uint8_t*>(GlobalLock(bits));
        const uint64_t count = CountedBytes(p, GlobalSize(bits));
        // ReadBody relies on this order: flag, byte count, then either the placeable header or
        // four words (mode, extents, handle), then the bits, then the base class part.
        ar.Write4(headerFlag_).Write4(static_cast<int32_t>(count));
        if (headerFlag_)
            ar.WriteBytes(placeable_, sizeof placeable_);
        else
            ar.Write4(pict_.mm).Write4(pict_.xExt).Write4(pict_.yExt).Write4(pict_.hMF);
        if (ar.IsHealthy()) ar.SetError(ZcWritePieces(*ar.GetStream(), p, count));
        GlobalUnlock(bits);
    }
    if (bits) GlobalFree(bits);
    return ZcEndLevel(ar, ZcPict::Write(ar));
}

int32_t ZcPictWMF::ReadBody(ZcArchive& ar, int32_t) {
    Clear();
    int32_t flag = 0, count = 0;
    ar.Read4(flag).Read4(count);
    if (ar.IsHealthy()) {
        if (flag) {
            ar.SetError(ReadPlaceable(*ar.GetStream(), true));
        } else {
            int32_t mm = 0, x = 0, y = 0;
            uint32_t handle = 0;
            ar.Read4(mm).Read4(x).Read4(y).Read4(handle);  // the handle word is not used
            if (ar.IsHealthy()) pict_.mm = mm, pict_.xExt = x, pict_.yExt = y;
        }
    }
    // With fit false the bits must hold the full count; an archive's bits are not cut to what is
    // there.
    if (ar.IsHealthy())
        ar.SetError(count < 0 ? ZC_E_UNKNOWNCLASS : ReadBits(*ar.GetStream(), uint64_t(count), false));
    // After a failure no half-read header or extents remain, only an empty picture.
    if (!ar.IsHealthy()) Clear();
    return ZcEndLevel(ar, ZcPict::Read(ar));
}

int32_t ZcPictWMF::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcPictWMF::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

// Plays one copy into the box at the given place. The whole mapping is set again for each copy,
// from the viewport origin Draw saved, because the records of the copy before may have changed it.
bool ZcPictWMF::PlayCopy(HDC dc, const POINT& origin, const ZcPoint& at, const ZcPoint& size) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    OffsetViewportOrgEx(dc, at.x, at.y, nullptr);
    SetViewportExtEx(dc, size.x, size.y, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, std::abs(pict_.xExt), std::abs(pict_.yExt), nullptr);
    return PlayMetaFile(dc, Metafile());
}

int32_t ZcPictWMF::Draw(HDC dc, const ZcPoint& resolution, int32_t mode, const ZcRect& target) {
    // Nothing to draw: no metafile, or extents that give it no shape.
    if (!pict_.hMF || pict_.xExt == 0 || pict_.yExt == 0) return ZC_OK;
    // The modes are narrowed first: an anisotropic picture has no shape of its own to keep and is
    // stretched, an isotropic one has no natural size and is fitted, and tiling is drawn as
    // covering.
    if (pict_.mm == MM_ANISOTROPIC && mode != ZcPlaceStretch)
        mode = ZcPlaceStretch;
    else if (mode == ZcPlaceNatural && pict_.mm == MM_ISOTROPIC)
        mode = ZcPlaceFit;
    else if (mode == ZcPlaceTile)
        mode = ZcPlaceCover;
    // The mapping and clipping changes below last until RestoreDC, so no path between the two may
    // return early.
    if (SaveDC(dc) == 0) return ZcError(ZC_E_DEVICE);
    const int64_t x1 = target.p1.x, y1 = target.p1.y, x2 = target.p2.x, y2 = target.p2.y;
    const auto at = [](int64_t x, int64_t y) { return ZcPoint(ZcSat32(x), ZcSat32(y)); };
    // The target includes its right and bottom edges but a clip rectangle does not, hence the 1
    // added, in 64 bits so that it cannot overflow.
    IntersectClipRect(dc, target.p1.x, target.p1.y, ZcSat32(x2 + 1), ZcSat32(y2 + 1));
    const ZcPoint size = GetSize();
    // A playback that stopped at a damaged record leaves what played drawn, and is answered.
    bool played = true;
    if (mode == ZcPlaceAcross || mode == ZcPlaceStacked) {
        POINT origin{};
        GetViewportOrgEx(dc, &origin);
        // Copies that would not advance (a flat target or picture) are not drawn at all.
        if (mode == ZcPlaceAcross) {
            const int64_t w = ZcTruncToInt32(WidthForHeight(float(y2 - y1)));
            if (w > 0)
                for (int64_t x = x1; x < x2; x += w)
                    played &= PlayCopy(dc, origin, at(x, y1), at(w, y2 - y1));
        } else {
            // Copies are stacked from the bottom edge up. With y1 = 0, y2 = 100 and h = 40 their
            // tops are 60, 20 and -20, and the clip rectangle cuts the last.
            const int64_t h = ZcTruncToInt32(HeightForWidth(float(x2 - x1)));
            if (h > 0)
                for (int64_t y = y2; y > y1; y -= h)
                    played &= PlayCopy(dc, origin, at(x1, y - h), at(x2 - x1, h));
        }
    } else {
        ZcRect r;
        PlaceIn(r, resolution, mode, target);
        const ZcPoint span = at(int64_t(r.p2.x) - r.p1.x + 1, int64_t(r.p2.y) - r.p1.y + 1);
        // Natural placement gets here only for mapping modes other than isotropic and anisotropic,
        // so SetMapMode alone fixes the scale and no extents are set.
        if (mode == ZcPlaceNatural) {
            SetMapMode(dc, pict_.mm);
            OffsetViewportOrgEx(dc, r.p1.x, r.p1.y, nullptr);
        } else {
            SetMapMode(dc, MM_ANISOTROPIC);
            OffsetViewportOrgEx(dc, r.p1.x, r.p1.y, nullptr);
            SetViewportExtEx(dc, span.x, span.y, nullptr);
            // Without a placeable header (extents 1) the metafile's own window records set the window.
            if (pict_.xExt != 1 && pict_.yExt != 1) {
                SetWindowOrgEx(dc, 0, 0, nullptr);
                SetWindowExtEx(dc, size.x, size.y, nullptr);
            }
        }
        played = PlayMetaFile(dc, Metafile());
    }
    RestoreDC(dc, -1);
    return played ? ZC_OK : ZcError(ZC_E_UNKNOWNCLASS);
}
