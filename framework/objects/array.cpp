/*
 * Keeps objects in numbered slots, where a slot may be empty. The number of slots is size_, count_
 * is how many are filled, and each filled slot owns one reference. Every change of size goes
 * through SetSize, which moves the slots to a new block, while the other methods shift or replace
 * pointers inside it. Positions handed to callers are the slot index plus 1, so a null position
 * means none. Methods that give up a reference first bring slots and count up to date, because a
 * Release may run code that looks at the array.
 */
#include "framework/objects/array.h"

#include <cstring>
#include <vector>

#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

ZC_IMPLEMENT_CLASS(ZcArray, 1, &ZcMakeDefault<ZcArray>, &ZcCollection::ClassInfo)

ZcArray::~ZcArray() {
    ZcWaive(SetSize(0), "emptying frees and cannot fail for want of memory");
}

// Allocates before changing anything, so a failure leaves the array as it was. New slots are taken
// to be empty: count_ is not touched when growing. Shrinking from 5 to 3 copies three pointers,
// recounts them, then releases the old slots 3 and 4.
int32_t ZcArray::SetSize(int32_t size) {
    if (size < 0) return ZcError(ZC_E_RANGE);
    ZcObject** old = slots_;
    const int32_t oldSize = size_;
    ZcObject** slots = nullptr;
    // Size 0 needs no block, which is why emptying cannot run out of memory.
    if (size > 0) {
        slots = reinterpret_cast<ZcObject**>(ZcNewGuardedSlots(size));
        if (!slots) return ZcError(ZC_E_NOMEMORY);
        const int32_t kept = size < oldSize ? size : oldSize;
        if (kept > 0) std::memcpy(slots, old, sizeof(ZcObject*) * kept);
    }
    slots_ = slots;
    size_ = size;
    if (size < oldSize) {
        count_ = 0;
        for (int32_t i = 0; i < size_; ++i)
            if (slots_[i]) ++count_;
    }
    // Released once the array is consistent again: an item's destructor may look at this array.
    for (int32_t i = size; i < oldSize; ++i)
        if (old[i]) old[i]->Release();
    // Freed last, since the loop above still reads the dropped items from the old block.
    ZcFreeGuarded(old);
    return ZC_OK;
}

// Undoes the offset of 1: position 1 is index 0. A null position or one past the end gives -1,
// which callers treat as no slot.
int32_t ZcArray::IndexOf(ZcPosition pos) const {
    const intptr_t index = reinterpret_cast<intptr_t>(pos) - 1;
    return index >= 0 && index < size_ ? static_cast<int32_t>(index) : -1;
}

ZcObject* ZcArray::GetAtIndexPos(int32_t index, ZcPosition* pos) const {
    if (pos) *pos = PosOf(index);
    return index >= 0 && index < size_ ? slots_[index] : nullptr;
}

ZcObject* ZcArray::GetAtIndex(int32_t index) const {
    return GetAtIndexPos(index, nullptr);
}

// Inside the array the items from index on move up by one; at or past the end the array grows to
// reach it. Index 6 in an array of 4 gives size 7, with slots 4 and 5 empty.
int32_t ZcArray::InsertAtIndex(int32_t index, ZcObject* object, ZcPosition* pos) {
    if (index < 0) return ZcError(ZC_E_RANGE);
    if (index < size_) {
        const int32_t status = SetSize(size_ + 1);
        if (status != ZC_OK) return status;
        // size_ is already the new size. Inserting at 1 into 4 slots makes it 5, and 5 - 1 - 1 = 3
        // pointers move up.
        std::memmove(slots_ + index + 1, slots_ + index, sizeof(ZcObject*) * (size_ - 1 - index));
    } else {
        const int32_t status = SetSize(index + 1);
        if (status != ZC_OK) return status;
    }
    // Overwritten without a Release: the pointer still standing here moved up one slot together
    // with its reference.
    slots_[index] = ZcAddRef(object);
    if (object) ++count_;
    if (pos) *pos = ToPos(index);
    return ZC_OK;
}

int32_t ZcArray::InsertAllAtIndex(int32_t index, ZcCollection* collection) {
    if (index < 0 || !collection) return ZcError(ZC_E_RANGE);
    std::vector<ZcObject*> items;  // taken first: the collection may be this array
    ZcPosition pos = nullptr;
    for (ZcObject* item = collection->GetHead(&pos); item; item = collection->GetNext(&pos))
        items.push_back(item);
    for (ZcObject* item : items) {
        // A failure stops here and leaves the items inserted so far in the array.
        const int32_t status = InsertAtIndex(index++, item, nullptr);
        if (status != ZC_OK) return status;
    }
    return ZC_OK;
}

// Closes the gap but keeps the size. Removing index 1 of 4 moves two pointers down and leaves slot
// 3 empty.
int32_t ZcArray::RemoveAtIndex(int32_t index, ZcObject** out) {
    if (out) *out = nullptr;
    if (index < 0 || index >= size_) return ZcError(ZC_E_RANGE);
    ZcObject* item = slots_[index];
    std::memmove(slots_ + index, slots_ + index + 1, sizeof(ZcObject*) * (size_ - 1 - index));
    // This pointer now also stands one slot lower; left here it would be released twice.
    slots_[size_ - 1] = nullptr;
    if (item) --count_;
    HandOut(item, out);
    return ZC_OK;
}

int32_t ZcArray::SetAtIndex(int32_t index, ZcObject* object) {
    if (index < 0) return ZcError(ZC_E_RANGE);
    if (index >= size_) {
        const int32_t status = SetSize(index + 1);
        if (status != ZC_OK) return status;
    }
    ZcObject* old = slots_[index];
    // The new reference is taken before the old one is released, so setting the object a slot
    // already holds cannot destroy it.
    slots_[index] = ZcAddRef(object);
    // Filling an empty slot adds 1, clearing a filled one takes 1 away, and replacing or leaving
    // it empty changes nothing.
    count_ += (object ? 1 : 0) - (old ? 1 : 0);
    if (old) old->Release();
    return ZC_OK;
}

int32_t ZcArray::Add(ZcObject* object, ZcPosition* pos) {
    if (!object) return ZcError(ZC_E_RANGE);
    // Reuses the first empty slot if the counts say there is one, and grows the array only
    // otherwise.
    if (size_ > count_) {
        for (int32_t i = 0; i < size_; ++i) {
            if (!slots_[i]) {
                slots_[i] = ZcAddRef(object);
                ++count_;
                if (pos) *pos = ToPos(i);
                return ZC_OK;
            }
        }
        // Reached when count_ is below the number of filled slots. The object is still added, at
        // the end.
        OutputDebugStringA("array count incorrect");
    }
    return InsertAtIndex(size_, object, pos);
}

// Moves filled slots down in order, references included. With A, empty, B the first loop leaves A,
// B, B and kept is 2.
void ZcArray::Compact() {
    int32_t kept = 0;
    for (int32_t i = 0; i < size_; ++i)
        if (slots_[i]) slots_[kept++] = slots_[i];
    // Clears the leftover copies, which SetSize would otherwise release although the lower slots
    // still own them.
    for (int32_t i = kept; i < size_; ++i) slots_[i] = nullptr;
    ZcWaive(SetSize(kept), "shrinking fails only short of memory, leaving the empty slots behind");
}

// The difference of the slot indices.
int32_t ZcArray::ComparePositions(ZcPosition a, ZcPosition b) const {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(a) - reinterpret_cast<intptr_t>(b));
}

ZcObject* ZcArray::GetAt(ZcPosition pos) const {
    return GetAtIndex(IndexOf(pos));
}
ZcObject* ZcArray::GetHead(ZcPosition* pos) const {
    return GetAtIndexPos(0, pos);
}
ZcObject* ZcArray::GetTail(ZcPosition* pos) const {
    return GetAtIndexPos(size_ - 1, pos);
}

ZcObject* ZcArray::GetNext(ZcPosition* pos) const {
    if (!pos) return nullptr;
    const int32_t index = IndexOf(*pos);
    // An invalid position must stay -1: adding 1 would give 0 and start again at the head.
    return GetAtIndexPos(index < 0 ? -1 : index + 1, pos);
}

ZcObject* ZcArray::GetPrev(ZcPosition* pos) const {
    if (!pos) return nullptr;
    const int32_t index = IndexOf(*pos);
    return GetAtIndexPos(index < 0 ? -1 : index - 1, pos);
}

// Empties the first slot holding this very object and leaves the gap, unlike RemoveAtIndex.
// Further slots with the same object stay.
int32_t ZcArray::Remove(ZcObject* object, ZcObject** out) {
    if (out) *out = nullptr;
    if (!object) return ZcError(ZC_E_NOTFOUND);
    for (int32_t i = 0; i < size_; ++i) {
        if (slots_[i] == object) {
            slots_[i] = nullptr;
            --count_;
            HandOut(object, out);
            return ZC_OK;
        }
    }
    return ZcError(ZC_E_NOTFOUND);
}

void ZcArray::RemoveAll() {
    ZcWaive(SetSize(0), "emptying takes no memory");
}

int32_t ZcArray::RemoveAt(ZcPosition pos, ZcObject** out) {
    if (out) *out = nullptr;
    if (size_ == 0) return ZcError(ZC_E_NOTFOUND);
    // A position that names no slot becomes -1 here and is refused with ZC_E_RANGE.
    return RemoveAtIndex(IndexOf(pos), out);
}

// Compares slot by slot until the first difference. If one array runs out first it orders before
// the longer one, so A comes before A, B.
int32_t ZcArray::CompareContents(const ZcArray* other) const {
    if (!other) return 1;
    for (int32_t i = 0;; ++i) {
        if (i >= size_) return size_ == other->size_ ? 0 : -1;
        if (i >= other->size_) return 1;
        const ZcObject* a = slots_[i];
        const ZcObject* b = other->slots_[i];
        if (!a || !b) {
            if (a != b) return a ? -1 : 1;  // a filled slot orders before an empty one
            continue;
        }
        const int32_t r = a->Compare(b);
        if (r != 0) return r;
    }
}

int32_t ZcArray::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // The cast below is reached only when the classes compare as the same.
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : CompareContents(static_cast<const ZcArray*>(other));
}

int32_t ZcArray::IsEqual(const ZcObject* other) const {
    if (!other || GetClass()->Compare(other->GetClass()) != 0) return 0;
    const auto* array = static_cast<const ZcArray*>(other);
    if (array->size_ != size_) return 0;
    for (int32_t i = 0; i < size_; ++i) {
        const ZcObject* a = slots_[i];
        const ZcObject* b = array->slots_[i];
        // The same object, or two empty slots, match without a call. A negative answer from
        // IsEqual counts as not equal.
        if (a != b && (!a || !b || a->IsEqual(b) <= 0)) return 0;
    }
    return 1;
}

// Shares the items instead of cloning them: SetAtIndex adds a reference for this array and
// releases what the slot held before.
int32_t ZcArray::Copy(const ZcArray& other) {
    if (&other == this) return ZC_OK;
    int32_t status = SetSize(other.size_);
    for (int32_t i = 0; i < other.size_ && status == ZC_OK; ++i) status = SetAtIndex(i, other.slots_[i]);
    return status;
}

ZcObject* ZcArray::Clone() const {
    auto* copy = static_cast<ZcArray*>(NewInstance());
    if (copy && copy->Copy(*this) != ZC_OK) {
        copy->Release();
        return nullptr;
    }
    return copy;
}

// Turns shared items into copies of their own. If one cannot be cloned, the slots before it
// already hold copies and the rest keep the old items.
int32_t ZcArray::CloneMembers() {
    for (int32_t i = 0; i < size_; ++i) {
        if (!slots_[i]) continue;
        ZcObject* copy = slots_[i]->Clone();
        if (!copy) return ZcError(ZC_E_NOCLONE);
        ZcObject* old = slots_[i];
        slots_[i] = copy;  // the slot holds the copy's first reference
        old->Release();
    }
    return ZC_OK;
}

// Stored form: 2 bytes size, the ZcCollection level, then every slot as an object reference.
int32_t ZcArray::WriteBody(ZcArchive& ar) {
    // Writes the number of slots, not of items, because empty slots are stored too, as null
    // references.
    ar.WriteInt16(size_);
    int32_t status = ZcCollection::Write(ar);
    for (int32_t i = 0; i < size_ && status == ZC_OK; ++i) {
        ar.WriteObject(slots_[i]);
        status = ar.GetError();
    }
    return ZcEndLevel(ar, status);
}

int32_t ZcArray::ReadBody(ZcArchive& ar, int32_t) {
    int32_t size = 0;
    // Even a null reference takes 4 bytes, so a size the remaining stream cannot hold is refused
    // before any slots are allocated.
    if (ar.ReadCount(size, 4) != ZC_OK) return ar.GetError();
    int32_t status = ar.SetError(SetSize(size));
    if (status == ZC_OK) status = ZcCollection::Read(ar);
    // The collection level has just been read; its count is set aside to be checked against the
    // slots really filled.
    const int32_t stored = count_;
    for (int32_t i = 0; i < size_ && status == ZC_OK; ++i) {
        ZcReadMember(ar, slots_[i]);  // the reading reference becomes the slot's
        status = ar.GetError();
    }
    // Recounted after a failure as well, so that count_ matches the slots of a partly read array.
    count_ = 0;
    for (int32_t i = 0; i < size_; ++i)
        if (slots_[i]) ++count_;
    if (status == ZC_OK && count_ != stored) status = ar.SetError(ZC_E_RANGE);  // the stored count disagrees
    return ZcEndLevel(ar, status);
}

int32_t ZcArray::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcArray::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
