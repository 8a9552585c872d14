/*
 * Builds and edits the chained sub-paths of a ZcPath. Appends go to the newest sub-path, which is
 * linked directly behind the head, and end in AppendOwn, where the bounds grow with the entries.
 * Searching, inserting, removing and copying entries work on the one sub-path they are called on.
 * A failed append hands its status up and leaves the entries added before it in place.
 */
#include "graphics/geometry/path.h"

#include "graphics/geometry/point_list.h"

// A constructor has no status to give, so the copy ends at the first failed append. Blocks after
// the first come out reversed, and equal neighbouring points become one entry.
ZcPath::ZcPath(const ZcPointFList& list) {
    for (const ZcPointFList* b = &list; b; b = b->Next()) {
        for (uint32_t i = 0; i < b->Count(); ++i) {
            const ZcPathPoint e((*b)[i]);
            if ((i == 0 ? AddPointChained(e) : AddPoint(e)) != ZC_OK) return;
        }
    }
}

void ZcPath::RemoveAll() {
    ClearEntries();
    DeleteChain();
}

// bounds_ keeps its old value and means nothing until the next append, which starts it anew.
void ZcPath::ClearEntries() {
    entries_.Clear();
    attrs_[0] = attrs_[1] = attrs_[2] = 0;
}

int32_t ZcPath::AppendOwn(const ZcPathPoint& e) {
    const int32_t st = entries_.Append(e);
    if (st != ZC_OK) return st;
    if (entries_.Count() == 1) {
        // The first entry sets both corners. From then on p1 <= p2 holds, so an entry can pass
        // only one side of an axis and the else-if below is enough.
        bounds_ = ZcRectF(e, e);
    } else {
        if (e.x < bounds_.p1.x)
            bounds_.p1.x = e.x;
        else if (e.x > bounds_.p2.x)
            bounds_.p2.x = e.x;
        if (e.y < bounds_.p1.y)
            bounds_.p1.y = e.y;
        else if (e.y > bounds_.p2.y)
            bounds_.p2.y = e.y;
    }
    return ZC_OK;
}

int32_t ZcPath::Append(const ZcPathPoint& e) {
    return Newest()->AppendOwn(e);
}

int32_t ZcPath::AddPoint(const ZcPathPoint& e) {
    ZcPath* s = Newest();
    const uint32_t n = s->entries_.Count();
    if (n > 0 && s->entries_[n - 1].SameXY(e)) {
        // The point must stay if either of the two equal points had to. Other flags of the second
        // one are dropped.
        s->entries_[n - 1].flags |= (e.flags & ZcPathPoint::kKeep);
        return ZC_OK;
    }
    return s->AppendOwn(e);
}

int32_t ZcPath::Start(const ZcPathPoint& e) {
    RemoveAll();
    return AddPoint(e);
}

int32_t ZcPath::NewBlock() {
    return LinkNewBlock();
}

int32_t ZcPath::AddPointChained(const ZcPathPoint& e) {
    // An empty head takes the first sub-path itself, and Start also drops whatever was chained
    // behind it.
    if (entries_.Count() == 0) return Start(e);
    const int32_t st = NewBlock();
    return st != ZC_OK ? st : AddPoint(e);
}

int32_t ZcPath::AppendPath(const ZcPath& other, int32_t newSubPath, int32_t forward, uintptr_t attr0,
                           uintptr_t attr1, uintptr_t attr2) {
    const uint32_t n = other.Count();
    for (uint32_t i = 0; i < n; ++i) {
        // Backward, four entries are taken as 3, 2, 1, 0. Only other's own entries are read, not
        // its chain.
        const ZcPathPoint& e = other[forward ? i : n - 1 - i];
        const int32_t st = (i == 0 && newSubPath) ? AddPointChained(e) : AddPoint(e);
        if (st != ZC_OK) return st;
    }
    // After a new sub-path next_ is the one just started, or null when the path was empty and the
    // head took the points.
    ZcPath* target = (newSubPath && next_) ? next_ : this;
    target->attrs_[0] = attr0;
    target->attrs_[1] = attr1;
    target->attrs_[2] = attr2;
    return ZC_OK;
}

int32_t ZcPath::IndexOf(const ZcPointF& p) const {
    for (uint32_t i = 0; i < entries_.Count(); ++i)
        if (entries_[i].SameXY(p)) return static_cast<int32_t>(i);
    return -1;
}

int32_t ZcPath::InsertAt(const ZcPathPoint& e, uint32_t index) {
    const uint32_t n = entries_.Count();
    if (n > 0) {
        // Index 0 takes the last entry as the one before it.
        ZcPathPoint& before = entries_[(index + n - 1) % n];
        // The outline is closed, so index n means the edge from the last entry back to entry 0.
        ZcPathPoint& at = entries_[index % n];
        // Merging here replaces the keep bit with the new one, while AddPoint only ever sets it.
        const uint16_t keep = e.flags & ZcPathPoint::kKeep;
        if (before.SameXY(e)) {
            before.flags = static_cast<uint16_t>((before.flags & ~ZcPathPoint::kKeep) | keep);
            return ZC_OK;
        }
        if (at.SameXY(e)) {
            at.flags = static_cast<uint16_t>((at.flags & ~ZcPathPoint::kKeep) | keep);
            return ZC_OK;
        }
    }
    if (index > n) index = n;
    // Appended to this sub-path itself (never merged into an equal last entry, which the shift below
    // would then overwrite), then moved into place.
    const int32_t st = AppendOwn(e);
    if (st != ZC_OK) return st;
    // Moves from the end down so that no entry is overwritten before it is copied: with n = 4 and
    // index 1, 3 goes to 4, 2 to 3, 1 to 2.
    for (uint32_t i = n; i > index; --i) entries_[i] = entries_[i - 1];
    entries_[index] = e;
    return ZC_OK;
}

int32_t ZcPath::CopyEntriesFrom(const ZcPath& other, uint32_t extra) {
    const int32_t st = entries_.CopyFrom(other.entries_, extra);
    if (st == ZC_OK) bounds_ = other.bounds_;
    return st;
}

void ZcPath::RemoveAt(uint32_t index) {
    if (index < entries_.Count()) entries_.RemoveAt(index);
}

// The attribute words stay where they are, so a sub-path can take a new outline and keep its
// attributes. MergeOverlapping relies on chain = 0 leaving the links alone.
void ZcPath::Swap(ZcPath& other, int32_t chain) {
    entries_.SwapWith(other.entries_);
    std::swap(bounds_, other.bounds_);
    if (chain) std::swap(next_, other.next_);
}

int32_t ZcPath::AppendChain(ZcPath& other) {
    ZcPath* last = Last();
    ZcPath* target = last;
    if (last->Count() > 0) {
        target = new (std::nothrow) ZcPath;
        if (!target) return ZC_E_NOMEMORY;
        last->next_ = target;
    }
    target->Swap(other, 0);
    target->attrs_[0] = other.attrs_[0];
    target->attrs_[1] = other.attrs_[1];
    target->attrs_[2] = other.attrs_[2];
    target->next_ = other.next_;
    // The chain now belongs to target; a link left here would let other's destructor delete it as
    // well.
    other.next_ = nullptr;
    other.ClearEntries();
    return ZC_OK;
}

// Answers 0 or -1. Sub-paths combine by exclusive or, so a point inside two nested ones counts as
// outside, as in a hole.
int32_t ZcPath::ContainsPoint(const ZcPointF& p, int32_t ownOnly) const {
    int32_t inside = 0;
    for (const ZcPath* s = this; s; s = ownOnly ? nullptr : s->next_)
        inside ^= ZcEvenOdd(p, s->Count(), [s](uint32_t i) -> const ZcPointF& { return (*s)[i]; });
    return inside;
}
