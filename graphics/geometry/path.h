// ZcPath: path entries (a float point with 16-bit flags) in sub-paths, each with its bounding rectangle and
// three attribute words. The object is the head sub-path; chain order and appends as for ZcPointFList.
// The attribute words are pointer-sized (callers keep pointers in them) and are never stored.
#pragma once

#include <cstdint>

#include "graphics/geometry/block_array.h"
#include "graphics/geometry/chained_blocks.h"
#include "graphics/geometry/rect.h"
#include "support/constants.h"

class ZcPointFList;

struct ZcPathPoint : ZcPointF {
    static constexpr uint16_t kKeep = 1;     // bit 0: a point that must stay
    static constexpr uint16_t kMissing = 2;  // bit 1: a missing data point

    uint16_t flags = kKeep;

    constexpr ZcPathPoint() = default;
    constexpr explicit ZcPathPoint(const ZcPointF& p) : ZcPointF(p.x, p.y) {}
    constexpr ZcPathPoint(const ZcPointF& p, int32_t keep) : ZcPointF(p.x, p.y), flags(keep ? kKeep : 0) {}
    // The entry's xy with its flags as they are (copies between paths keep them).
    static constexpr ZcPathPoint WithFlags(const ZcPointF& p, uint16_t f) {
        ZcPathPoint e(p);
        e.flags = f;
        return e;
    }
    bool SameXY(const ZcPointF& p) const { return x == p.x && y == p.y; }

    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};

class ZcPath : public ZcChainedBlocks<ZcPath> {
  public:
    // A sub-path holds at most this many entries.
    static constexpr uint32_t kMaxEntries = 4676;

    ZcPath() = default;
    explicit ZcPath(const ZcPointFList& list);
    ~ZcPath() { RemoveAll(); }

    void RemoveAll();
    void ClearEntries();
    [[nodiscard]] int32_t Append(const ZcPathPoint& e);
    [[nodiscard]] int32_t AddPoint(const ZcPathPoint& e);
    [[nodiscard]] int32_t Start(const ZcPathPoint& e);
    [[nodiscard]] int32_t NewBlock();
    [[nodiscard]] int32_t AddPointChained(const ZcPathPoint& e);
    [[nodiscard]] int32_t AppendPath(const ZcPath& other, int32_t newSubPath, int32_t forward,
                                     uintptr_t attr0, uintptr_t attr1, uintptr_t attr2);
    [[nodiscard]] int32_t IndexOf(const ZcPointF& p) const;
    [[nodiscard]] int32_t InsertAt(const ZcPathPoint& e, uint32_t index);
    void RemoveAt(uint32_t index);
    void Swap(ZcPath& other, int32_t chain);
    [[nodiscard]] int32_t AppendChain(ZcPath& other);
    [[nodiscard]] int32_t ContainsPoint(const ZcPointF& p, int32_t ownOnly) const;
    [[nodiscard]] int32_t MergeOverlapping(int32_t mark);
    // This sub-path's own entries and bounds become a copy of other's, with room for `extra` more.
    [[nodiscard]] int32_t CopyEntriesFrom(const ZcPath& other, uint32_t extra);
    // Room for n own entries up front (within the sub-path limit), so a long build does not regrow.
    [[nodiscard]] int32_t Reserve(uint32_t n) { return entries_.Reserve(n); }

    // This sub-path's own entries.
    uint32_t Count() const { return entries_.Count(); }
    uint32_t Capacity() const { return entries_.Capacity(); }
    bool UsesHeap() const { return entries_.UsesHeap(); }
    ZcPathPoint& operator[](uint32_t i) { return entries_[i]; }
    const ZcPathPoint& operator[](uint32_t i) const { return entries_[i]; }
    const ZcRectF& Bounds() const { return bounds_; }
    uintptr_t Attribute(int32_t i) const { return attrs_[i]; }

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;

  private:
    [[nodiscard]] int32_t AppendOwn(const ZcPathPoint& e);

    ZcBlockArray<ZcPathPoint, kMaxEntries> entries_;
    ZcRectF bounds_;
    uintptr_t attrs_[3] = {0, 0, 0};
};

// Segment geometry; segments are ZcRectF used as (start, end).
[[nodiscard]] int32_t ZcIntersectLines(const ZcRectF& a, const ZcRectF& b, ZcPointF* out,
                                       int32_t segmentsOnly);
[[nodiscard]] int32_t ZcPointWithinSegment(const ZcRectF& seg, const ZcPointF& p);
void ZcNormalizedRect(const ZcRectF& in, ZcRectF* out);
[[nodiscard]] int32_t ZcCrossesRay(const ZcPointF& p, const ZcPointF& a, const ZcPointF& b, const ZcPointF& c,
                                   const ZcPointF& d);
// Union of the own entries of two closed outlines into a: 0, ZC_E_NOMEMORY or ZC_E_FACILITY.
[[nodiscard]] int32_t ZcPathUnion(ZcPath& a, ZcPath& b, int32_t mark);

// Even-odd test over n points given by an accessor; shared by the point list and the path.
template <class At>
[[nodiscard]] int32_t ZcEvenOdd(const ZcPointF& p, uint32_t n, At at) {
    int32_t inside = 0;
    for (uint32_t k = 0; k < n; ++k)
        inside ^= ZcCrossesRay(p, at(k % n), at((k + 1) % n), at((k + 2) % n), at((k + 3) % n));
    return inside;
}
