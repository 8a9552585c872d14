/*
 * Gives containers their default operations, built on the primitives a derived class supplies:
 * GetHead and GetNext for walking, Add, Remove and RemoveAt for changes. The searches are
 * therefore linear and answer the first match in walk order. Bulk operations treat the collection
 * itself as a special case, and storing writes the count here while the derived class handles the
 * items.
 */
#include "framework/objects/collection.h"

#include <vector>

#include "framework/objects/iterator_p.h"
#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcCollection, 1, nullptr, &ZcObject::ClassInfo)

int32_t ZcCollection::AddAll(ZcCollection* other) {
    if (!other) return ZcError(ZC_E_RANGE);
    if (other == this) {
        // Adding to the walked collection would move its positions; take the items first.
        std::vector<ZcObject*> items;
        ZcPosition pos = nullptr;
        for (ZcObject* item = GetHead(&pos); item; item = GetNext(&pos)) items.push_back(item);
        for (ZcObject* item : items) {
            // The first refusal ends the call, and the items added before it stay.
            const int32_t status = Add(item, nullptr);
            if (status != ZC_OK) return status;
        }
        return ZC_OK;
    }
    ZcIterator it(other);
    while (ZcObject* item = it.Next(1)) {
        const int32_t status = Add(item, nullptr);
        if (status != ZC_OK) return status;
    }
    return ZC_OK;
}

void ZcCollection::Compact() {}

// Walks from the head and lets whichever position turns up first decide. It also answers 0 when
// neither is met.
int32_t ZcCollection::ComparePositions(ZcPosition a, ZcPosition b) const {
    if (a == b) return 0;
    ZcPosition pos = nullptr;
    for (ZcObject* item = GetHead(&pos); item; item = GetNext(&pos)) {
        if (pos == a) return -1;
        if (pos == b) return 1;
    }
    return 0;
}

ZcPosition ZcCollection::FindItem(const ZcObject* object) const {
    ZcPosition pos = nullptr;
    for (ZcObject* item = GetHead(&pos); item; item = GetNext(&pos))
        if (item == object) return pos;
    return nullptr;
}

// Compares by value where FindItem compares addresses; only a positive IsEqual counts as a match.
ZcPosition ZcCollection::Find(const ZcObject* object) const {
    if (!object) return nullptr;
    ZcPosition pos = nullptr;
    for (ZcObject* item = GetHead(&pos); item; item = GetNext(&pos))
        if (item->IsEqual(object) > 0) return pos;
    return nullptr;
}

int32_t ZcCollection::Contains(const ZcObject* object) const {
    return FindItem(object) ? 1 : 0;
}

int32_t ZcCollection::CountOf(const ZcObject* object) const {
    int32_t n = 0;
    ZcPosition pos = nullptr;
    for (ZcObject* item = GetHead(&pos); item; item = GetNext(&pos))
        if (item == object) ++n;
    return n;
}

// Takes out one occurrence per item of `other`: with 8 stored twice and listed once, one 8
// remains. Items not present are skipped without an error.
int32_t ZcCollection::RemoveAllOf(ZcCollection* other) {
    if (!other) return ZcError(ZC_E_RANGE);
    if (other == this) {  // every item goes; walking while removing would lose the position
        RemoveAll();
        return ZC_OK;
    }
    ZcIterator it(other);
    while (ZcObject* item = it.Next(1)) {
        ZcObject* removed = nullptr;
        if (Remove(item, &removed) == ZC_OK && removed) removed->Release();
    }
    return ZC_OK;
}

int32_t ZcCollection::RemoveEqual(const ZcObject* object, ZcObject** out) {
    if (out) *out = nullptr;
    const ZcPosition pos = Find(object);
    if (!pos) return ZcError(ZC_E_NOTFOUND);
    return RemoveAt(pos, out);
}

// Stored level: 2 bytes count, then the ZcObject level. The count read back is left in count_ for the
// derived level, which restores its items and checks it.
int32_t ZcCollection::WriteBody(ZcArchive& ar) {
    ar.WriteInt16(count_);
    return ZcEndLevel(ar, ZcObject::Write(ar));
}

int32_t ZcCollection::ReadBody(ZcArchive& ar, int32_t) {
    int32_t count = 0;
    ZcWaive(ar.ReadCount(count, 0), "the archive keeps the failure; the caller reads it");
    count_ = count;
    return ZcEndLevel(ar, ZcObject::Read(ar));
}

int32_t ZcCollection::ReadAddedItems(ZcArchive& ar) {
    RemoveAll();  // earlier items would break the stored count
    int32_t status = ZcCollection::Read(ar);
    // Add counts the items itself, so the stored count is set aside and count_ starts again from
    // 0.
    const int32_t stored = count_;
    count_ = 0;
    // Asks for 4 bytes per item before the loop, 12 for a count of 3. The cast widens first, so
    // the product cannot overflow 32 bits.
    if (status == ZC_OK) status = ar.Require(static_cast<uint64_t>(stored) * 4);
    for (int32_t i = 0; i < stored && status == ZC_OK; ++i) {
        ZcObject* item = ar.ReadObject(nullptr, &ZcObject::ClassInfo);
        if ((status = ar.GetError()) != ZC_OK) break;
        status = ar.SetError(Add(item, nullptr));
        // Add took its own reference, so the one from reading is dropped whether or not the item
        // was accepted.
        if (item) item->Release();
    }
    return ZcEndLevel(ar, status);
}

int32_t ZcCollection::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcCollection::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
