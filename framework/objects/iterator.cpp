/*
 * Steps through a container by handing its position back to the container's own head, tail, next
 * and previous calls. A null position means not started or run off the end, and the next step then
 * enters at the head or the tail according to direction. The container is held by a counted
 * reference, while the current item is a plain pointer.
 */
#include "framework/objects/iterator_p.h"
#include "framework/objects/stored_level.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcIterator, 1, &ZcMakeDefault<ZcIterator>, &ZcObject::ClassInfo)

ZcIterator::ZcIterator(ZcCollection* collection) : collection_(ZcAddRef(collection)) {}

// The copy takes its own reference to the container and goes on from the same place independently.
ZcIterator::ZcIterator(const ZcIterator& other)
    : ZcObject(other),
      collection_(ZcAddRef(other.collection_)),
      position_(other.position_),
      current_(other.current_) {}

ZcIterator::~ZcIterator() {
    ZcReleaseAndNull(collection_);
}

int32_t ZcIterator::IsEqual(const ZcObject* other) const {
    if (!other || GetClass()->Compare(other->GetClass()) != 0) return 0;
    const auto* it = static_cast<const ZcIterator*>(other);
    // Equal means the same container object at the same position; containers with equal contents
    // do not count.
    return it->collection_ == collection_ && it->position_ == position_ ? 1 : 0;
}

int32_t ZcIterator::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    if (byClass != 0) return byClass;
    return ComparePosition(static_cast<const ZcIterator*>(other));
}

ZcObject* ZcIterator::Clone() const {
    return new (std::nothrow) ZcIterator(*this);
}

int32_t ZcIterator::ComparePosition(const ZcIterator* other) const {
    if (!other) return 1;
    if (collection_ != other->collection_) {
        // An iterator without a container orders before one that has one.
        if (!collection_ || !other->collection_) return collection_ ? 1 : -1;
        return collection_->Compare(other->collection_);
    }
    // Positions are compared only within one container; two iterators without a container are
    // equal.
    return collection_ ? collection_->ComparePositions(position_, other->position_) : 0;
}

ZcObject* ZcIterator::Step(int32_t n, bool forward) {
    // Cleared first, so a refused negative count also loses the current item, though the position
    // stays.
    current_ = nullptr;
    if (n < 0 || !collection_) return nullptr;
    if (n == 0) n = 1;
    ZcObject* item = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        // Checked at each step, so a count larger than what is left wraps around: on the last of
        // three items, Next(2) runs off the end and then answers the first.
        if (!position_)
            item = forward ? collection_->GetHead(&position_) : collection_->GetTail(&position_);
        else
            item = forward ? collection_->GetNext(&position_) : collection_->GetPrev(&position_);
        // An empty slot or the end: start over at the next call.
        if (!item) position_ = nullptr;
    }
    current_ = item;
    return item;
}

ZcObject* ZcIterator::Next(int32_t n) {
    return Step(n, true);
}
ZcObject* ZcIterator::Prev(int32_t n) {
    return Step(n, false);
}

void ZcIterator::SetCollection(ZcCollection* collection) {
    // The old position belongs to the old container, so it is dropped along with the current item.
    ZcReplaceRef(collection_, collection);
    position_ = nullptr;
    current_ = nullptr;
}

int32_t ZcIterator::WriteBody(ZcArchive& ar) {
    return ZcObject::Write(ar);
}
int32_t ZcIterator::ReadBody(ZcArchive& ar, int32_t) {
    return ZcObject::Read(ar);
}
