// ZcPointFList: float points in blocks (one polyline or polygon per block). The object is the head block;
// new blocks are linked right after it, so the chain runs head, newest, ..., oldest, and appends go to the
// newest block.
#pragma once

#include "graphics/geometry/block_array.h"
#include "graphics/geometry/chained_blocks.h"
#include "graphics/geometry/point.h"
#include "support/constants.h"

class ZcPath;

class ZcPointFList : public ZcChainedBlocks<ZcPointFList> {
  public:
    // A block grows as long as memory lasts (1100 when it does not).
    static constexpr uint32_t kMaxPoints = ZcBlockArray<ZcPointF, kZcUnboundedCount>::kMaxCount;

    ZcPointFList() = default;
    explicit ZcPointFList(const ZcPath& path);
    ~ZcPointFList() { RemoveAll(); }

    void RemoveAll();
    [[nodiscard]] int32_t Append(const ZcPointF& p);
    [[nodiscard]] int32_t Start(const ZcPointF& p);
    [[nodiscard]] int32_t NewBlock();
    [[nodiscard]] int32_t AppendChained(const ZcPointF& p);
    [[nodiscard]] int32_t AppendList(const ZcPointFList& other, int32_t openBlock, int32_t forward);
    // Even-odd test: -1 inside, 0 outside.
    [[nodiscard]] int32_t ContainsPoint(const ZcPointF& p, int32_t headOnly) const;

    // This block's own points.
    uint32_t Count() const { return points_.Count(); }
    uint32_t Capacity() const { return points_.Capacity(); }
    bool UsesHeap() const { return points_.UsesHeap(); }
    const ZcPointF* Points() const { return points_.Data(); }
    const ZcPointF& operator[](uint32_t i) const { return points_[i]; }

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;

  private:
    ZcBlockArray<ZcPointF, kZcUnboundedCount> points_;
};

// Hands each block of the chain to draw alone (a copy without the chain), in chain order, up to the
// first that answers 0; -1 when every block was drawn, 0 on that failure or when memory ran out.
template <class Draw>
int32_t ZcDrawBlocksApart(const ZcPointFList& list, Draw draw) {
    for (const ZcPointFList* b = &list; b; b = b->Next()) {
        if (b->Count() == 0) continue;
        ZcPointFList one;
        for (uint32_t i = 0; i < b->Count(); ++i)
            if (one.Append((*b)[i]) != ZC_OK) return 0;
        if (!draw(one)) return 0;
    }
    return -1;
}
