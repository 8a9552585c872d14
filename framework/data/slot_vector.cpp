/*
 * These routines keep counted references in a fixed-length run of slots, where null marks an empty
 * slot and a position is the address of a slot. Lookups go through SlotOf or PositionOf, which
 * check the range. The count of filled slots belongs to the caller: the element operations adjust
 * it, while Allocate, Free and Take leave it alone. The struct has no destructor, so its owner
 * must call Free.
 */
#include "framework/data/slot_vector.h"

#include "support/error.h"
#include "zcchart/zc_status.h"

ZcObject** ZcSlotVector::SlotOf(ZcPosition pos) const {
    if (!pos || !slots) return nullptr;
    const auto p = reinterpret_cast<uintptr_t>(pos);
    const auto begin = reinterpret_cast<uintptr_t>(slots);
    const auto end = reinterpret_cast<uintptr_t>(slots + size);
    // With 8-byte pointers, offset 16 is slot 2 and offset 12 is refused.
    if (p < begin || p >= end || (p - begin) % sizeof(ZcObject*) != 0) return nullptr;
    return reinterpret_cast<ZcObject**>(pos);
}

ZcPosition ZcSlotVector::PositionOf(int32_t index) const {
    if (!slots || index < 0 || index >= size) return nullptr;
    return reinterpret_cast<ZcPosition>(slots + index);
}

// An empty slot gives a null object with a valid position, so a walk must end on the null
// position, not on the null object.
ZcObject* ZcSlotVector::Locate(int32_t index, ZcPosition* pos) const {
    const ZcPosition p = PositionOf(index);
    if (pos) *pos = p;
    return p ? slots[index] : nullptr;
}

ZcObject* ZcSlotVector::Step(ZcPosition* pos, int32_t delta) const {
    if (!pos) return nullptr;
    ZcObject** slot = SlotOf(*pos);
    // A position that is not in the vector becomes index -1, so the walk ends instead of starting
    // over.
    return Locate(slot ? static_cast<int32_t>(slot - slots) + delta : -1, pos);
}

int32_t ZcSlotVector::AddToFirstEmpty(ZcObject* object, ZcPosition* pos, int32_t& count,
                                      int32_t whenNoneFound) {
    for (int32_t i = 0; i < size; ++i) {
        if (slots[i]) continue;
        slots[i] = ZcAddRef(object);
        ++count;
        if (pos) *pos = PositionOf(i);
        return ZC_OK;
    }
    return whenNoneFound;
}

// A null object is refused, as it would match the empty slots and lower the count. An object in
// three slots passes three references to the caller through the one pointer in *out.
bool ZcSlotVector::RemoveEvery(ZcObject* object, ZcObject** out, int32_t& count) {
    bool found = false;
    for (int32_t i = 0; object && i < size; ++i) {
        if (slots[i] != object) continue;
        slots[i] = nullptr;
        --count;
        found = true;
        // Slots still to be visited hold references of their own, so the object outlives the
        // loop's need for it.
        if (!out) object->Release();
    }
    if (found && out) *out = object;
    return found;
}

int32_t ZcSlotVector::RemoveAt(ZcPosition pos, ZcObject** out, int32_t& count) {
    ZcObject** slot = SlotOf(pos);
    if (!slot || !*slot) return ZcError(ZC_E_RANGE);
    ZcObject* item = *slot;
    *slot = nullptr;
    --count;
    if (out)
        *out = item;
    else
        item->Release();
    return ZC_OK;
}

int32_t ZcSlotVector::SetAt(int32_t index, ZcObject* object, int32_t& count) {
    if (!slots || index < 0 || index >= size) return ZcError(ZC_E_RANGE);
    ZcObject* old = slots[index];
    if (!old && object) ++count;
    if (old && !object) --count;
    // The new reference is taken before the old one is dropped, so storing the same object again
    // cannot destroy it.
    slots[index] = ZcAddRef(object);
    if (old) old->Release();
    return ZC_OK;
}

int32_t ZcSlotVector::Compare(const ZcSlotVector& other) const {
    for (int32_t i = 0; i < size; ++i) {
        if (i >= other.size) return 1;
        const ZcObject* a = slots[i];
        const ZcObject* b = other.slots[i];
        if (!a && !b) continue;
        if (!a) return 1;
        if (!b) return -1;
        if (const int32_t c = a->Compare(b)) return c;
    }
    // When all shared slots tie, the shorter vector orders first, even if the extra slots are
    // empty.
    return size == other.size ? 0 : -1;
}

bool ZcSlotVector::Equal(const ZcSlotVector& other) const {
    if (size != other.size) return false;
    for (int32_t i = 0; i < size; ++i) {
        const ZcObject* a = slots[i];
        const ZcObject* b = other.slots[i];
        if (!a && !b) continue;
        if (!a || !b || !a->IsEqual(b)) return false;
    }
    return true;
}

bool ZcSlotVector::Allocate(int32_t n) {
    // Allocating before Free keeps the old contents when memory runs out.
    auto** fresh = reinterpret_cast<ZcObject**>(ZcNewGuardedSlots(n));
    if (!fresh) return false;
    Free();
    slots = fresh;
    size = n;
    return true;
}

void ZcSlotVector::Free() {
    for (int32_t i = 0; i < size; ++i)
        if (slots[i]) slots[i]->Release();
    ZcFreeGuarded(slots);
    slots = nullptr;
    size = 0;
}

// The references move without being counted again; the receiver must free them.
ZcSlotVector ZcSlotVector::Take() {
    ZcSlotVector taken = *this;
    slots = nullptr;
    size = 0;
    return taken;
}
