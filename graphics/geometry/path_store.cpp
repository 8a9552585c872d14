// ZcPath and ZcPointFList: stored forms of point lists and paths: version 1, the block count, then each
// block's count and points. Blocks are read back through the chained appends, so the blocks after the first
// come back reversed.
#include "graphics/geometry/path.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/store.h"

namespace {

constexpr int32_t kListVersion = 1;

// Reads `blocks` blocks of points through read(), adding the first of each with chained(), the rest with
// plain(); an append failure becomes the archive's error.
template <class ReadOne, class Chained, class Plain>
void ReadBlocks(ZcArchive& ar, ReadOne read, Chained chained, Plain plain) {
    uint32_t blocks = 0;
    if (ar.IsHealthy()) ar.ReadUInt16(blocks);
    for (uint32_t b = 0; b < blocks && ar.IsHealthy(); ++b) {
        uint32_t n = 0;
        ar.ReadUInt16(n);
        for (uint32_t i = 0; i < n && ar.IsHealthy(); ++i) {
            const auto p = read();
            if (!ar.IsHealthy()) break;
            ar.SetError(i == 0 ? chained(p) : plain(p));
        }
    }
}

}  // namespace

int32_t ZcPointFList::ReadBody(ZcArchive& ar, int32_t) {
    RemoveAll();
    ReadBlocks(
        ar,
        [&ar] {
            ZcPointF p;
            p.Read(ar);
            return p;
        },
        [this](const ZcPointF& p) { return AppendChained(p); },
        [this](const ZcPointF& p) { return Append(p); });
    return ZcEndLevel(ar);
}

int32_t ZcPointFList::WriteBody(ZcArchive& ar) const {
    return ZcWriteBlocks(ar, *this);
}

int32_t ZcPointFList::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kListVersion, *this);
}

int32_t ZcPointFList::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kListVersion, *this);
}

int32_t ZcPathPoint::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField16(ar, flags);
    ZcReadField(ar, x);
    ZcReadField(ar, y);
    return ZcEndLevel(ar);
}

int32_t ZcPathPoint::WriteBody(ZcArchive& ar) const {
    ar.Write2(flags).Write4(x).Write4(y);
    return ZcEndLevel(ar);
}

int32_t ZcPath::ReadBody(ZcArchive& ar, int32_t) {
    RemoveAll();
    ReadBlocks(
        ar,
        [&ar] {
            ZcPathPoint e;
            e.Read(ar);
            return e;
        },
        [this](const ZcPathPoint& e) { return AddPointChained(e); },
        [this](const ZcPathPoint& e) { return AddPoint(e); });
    return ZcEndLevel(ar);
}

int32_t ZcPath::WriteBody(ZcArchive& ar) const {
    return ZcWriteBlocks(ar, *this);
}

int32_t ZcPath::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kListVersion, *this);
}

int32_t ZcPath::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kListVersion, *this);
}
