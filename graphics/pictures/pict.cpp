/*
 * Supplies what pictures share whatever their kind: storing the base level, comparing, working out
 * sizes and placement, and moving bytes between streams and memory. The virtual GetSize,
 * GetDeviceSize and CompareContents feed the shared arithmetic and ordering. ExportThrough wraps a
 * writer so that a file is committed only when the whole write succeeded.
 */
#include "graphics/pictures/pict.h"

#include <algorithm>
#include <cstdlib>

#include "framework/objects/stored_level.h"
#include "framework/streams/file_stream.h"
#include "framework/streams/stream.h"
#include "support/error.h"
#include "support/sat_math.h"
#include "zcwin/kernel.h"

// No maker function is given because the class is abstract and cannot be created by itself.
ZC_IMPLEMENT_CLASS(ZcPict, 1, nullptr, &ZcObject::ClassInfo)

int32_t ZcPict::ReadBody(ZcArchive& ar, int32_t) {
    return ZcEndLevel(ar, ZcObject::Read(ar));
}

int32_t ZcPict::WriteBody(ZcArchive& ar) {
    return ZcEndLevel(ar, ZcObject::Write(ar));
}

int32_t ZcPict::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcPict::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcPict::IsEqual(const ZcObject* other) const {
    // The classes must match before the cast, as CompareContents is handed a picture of its own
    // class.
    if (!other || GetClass()->Compare(other->GetClass()) != 0) return 0;
    return CompareContents(static_cast<const ZcPict*>(other)) == 0 ? 1 : 0;
}

// Null sorts before any picture, and different classes are ordered by class before contents are
// looked at.
int32_t ZcPict::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t order = GetClass()->Compare(other->GetClass());
    return order != 0 ? order : CompareContents(static_cast<const ZcPict*>(other));
}

float ZcPict::WidthForHeight(float height) const {
    const ZcPoint s = GetSize();
    return height * static_cast<float>(s.x) / static_cast<float>(s.y);
}

float ZcPict::HeightForWidth(float width) const {
    const ZcPoint s = GetSize();
    return width * static_cast<float>(s.y) / static_cast<float>(s.x);
}

void ZcPict::PlaceIn(ZcRect& out, const ZcPoint& resolution, int32_t mode, const ZcRect& target) const {
    // Sums and products are worked in 64 bits, since corners near the int32 limits would overflow;
    // results are clamped on the way back.
    const int64_t x1 = target.p1.x, y1 = target.p1.y, x2 = target.p2.x, y2 = target.p2.y;
    const int64_t tx = x2 - x1 + 1, ty = y2 - y1 + 1;
    const ZcPoint p = GetDeviceSize(resolution);
    const int64_t px = p.x, py = p.y;
    const auto clamp = ZcSat32;
    out = target;
    if (mode == ZcPlaceNatural) {
        out.p1 = {clamp((x1 + x2 - px) / 2), clamp((y1 + y2 - py) / 2)};
        // Here p2 lies one past the picture, while the other modes give an inclusive p2. Draw
        // relies on this difference.
        out.p2 = {clamp(out.p1.x + px), clamp(out.p1.y + py)};
        return;
    }
    if (mode == ZcPlaceStretch || px == 0 || py == 0) return;
    // Cross-multiplying compares the two aspects without division. A 200x100 picture in a 100x100
    // target has across 20000 and down 10000: Fit keeps the full width and a height of 50, Cover
    // the full height and a width of 200.
    const int64_t across = px * ty, down = py * tx;
    const bool full_height = (mode == ZcPlaceFit && across < down) || (mode == ZcPlaceCover && across > down);
    if (full_height) {
        // Adding half the divisor rounds to the nearest pixel.
        const int64_t w = (px * ty + py / 2) / py;
        out.p1.x = clamp((x2 - w + x1) / 2);
        out.p2.x = clamp(out.p1.x + w - 1);
    } else {
        const int64_t h = (py * tx + px / 2) / px;
        out.p1.y = clamp((y2 - h + y1) / 2);
        out.p2.y = clamp(out.p1.y + h - 1);
    }
}

int32_t ZcPict::ExportThrough(const char* path, const std::function<int32_t(ZcFileStream&)>& write) {
    ZcFileStream file(path, ZcFileMode::Save);
    if (const int32_t status = file.GetStatus(); status != ZC_OK) return FileOpenError(status);
    const int32_t status = write(file);
    if (status != ZC_OK) {
        file.Discard();
        return status;
    }
    return file.Commit();
}

namespace {
constexpr uint64_t kPiece = 16384;
// What a block read from a stream of unknown length starts with; it doubles as the bytes arrive.
constexpr uint64_t kFirstRoom = 65536;
}  // namespace

int32_t ZcReadBlock(ZcStream& stream, uint64_t bytes, uint32_t offset, HGLOBAL& block) {
    const uint64_t total = offset + bytes;
    const bool known = stream.Remaining() >= 0;
    uint64_t room = known ? total : std::min(total, kFirstRoom);
    block = GlobalAlloc(GMEM_MOVEABLE, room);
    if (!block) return ZcError(ZC_E_NOMEMORY);
    int32_t status = stream.GetStatus();
    for (uint64_t done = offset; done < total && status == ZC_OK;) {
        // Pieces never reach past room, so done meets it exactly. With 200004 bytes in total and
        // an unknown length, room goes 65536, 131072, 200004.
        if (done == room) {
            room = std::min(total, room * 2);
            if (!GlobalReAlloc(block, room, GMEM_MOVEABLE)) {
                status = ZcError(ZC_E_NOMEMORY);
                break;
            }
        }
        const uint64_t piece = std::min(kPiece, room - done);
        // The block is locked for one piece at a time, because growing it may move it.
        status = stream.Read(static_cast<uint8_t*>(GlobalLock(block)) + done, static_cast<uint32_t>(piece));
        GlobalUnlock(block);
        done += piece;
    }
    // GlobalFree answers null on success, which also clears the caller's handle. A failed
    // GlobalReAlloc leaves the old block valid, so it is freed here too.
    if (status != ZC_OK) block = GlobalFree(block);
    return status;
}

int32_t ZcWritePieces(ZcStream& stream, const uint8_t* from, uint64_t bytes) {
    int32_t status = stream.GetStatus();
    // 40000 bytes go out as 16384, 16384 and 7232.
    for (uint64_t done = 0; done < bytes && status == ZC_OK; done += kPiece) {
        status = stream.Write(from + done, static_cast<uint32_t>(std::min(kPiece, bytes - done)));
    }
    return status;
}
