/*
 * Fills a chain of float point blocks, one outline per block, and tests points against it; Start
 * resets the chain, Append extends the newest block and AppendChained opens another.
 */
#include "graphics/geometry/point_list.h"

#include "graphics/geometry/path.h"

ZcPointFList::ZcPointFList(const ZcPath& path) {
    for (const ZcPath* s = &path; s; s = s->Next()) {
        for (uint32_t i = 0; i < s->Count(); ++i) {
            const ZcPointF& p = (*s)[i];
            if ((i == 0 ? AppendChained(p) : Append(p)) != ZC_OK) return;
        }
    }
}

void ZcPointFList::RemoveAll() {
    points_.Clear();
    DeleteChain();
}

int32_t ZcPointFList::Append(const ZcPointF& p) {
    return Newest()->points_.Append(p);
}

int32_t ZcPointFList::Start(const ZcPointF& p) {
    RemoveAll();
    return Append(p);
}

int32_t ZcPointFList::NewBlock() {
    return LinkNewBlock();
}

int32_t ZcPointFList::AppendChained(const ZcPointF& p) {
    // An empty head is reused rather than left in front of the new block.
    if (points_.Count() == 0) return Start(p);
    const int32_t st = NewBlock();
    return st != ZC_OK ? st : Append(p);
}

// Copies only the block other itself holds, not its chain; on failure the points already added
// stay.
int32_t ZcPointFList::AppendList(const ZcPointFList& other, int32_t openBlock, int32_t forward) {
    const uint32_t n = other.Count();
    for (uint32_t i = 0; i < n; ++i) {
        // Backward order with n = 3 takes points 2, 1, 0.
        const ZcPointF& p = other[forward ? i : n - 1 - i];
        const int32_t st = (i == 0 && openBlock) ? AppendChained(p) : Append(p);
        if (st != ZC_OK) return st;
    }
    return ZC_OK;
}

int32_t ZcPointFList::ContainsPoint(const ZcPointF& p, int32_t headOnly) const {
    int32_t inside = 0;
    for (const ZcPointFList* b = this; b; b = headOnly ? nullptr : b->next_)
        inside ^= ZcEvenOdd(p, b->Count(), [b](uint32_t i) -> const ZcPointF& { return (*b)[i]; });
    return inside;
}
