/*
 * Keeps key-to-value pairs in a B-tree whose items are associations. SetAt wraps a key and a value
 * in a new association and adds it; lookup and removal build a stack association from the key
 * alone and let the tree's search match it against the stored ones. Comparing, storing and reading
 * reuse the tree's own work. The code relies on the items being associations, because it casts
 * what the tree hands back.
 */
#include "framework/objects/map_p.h"
#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcMap, 1, &ZcMakeDefault<ZcMap>, &ZcBtree::ClassInfo)

int32_t ZcMap::Add(ZcObject* object, ZcPosition* pos) {
    // Null skips the class check, so the tree decides what to answer for it.
    if (object && !object->IsKindOf(&ZcAssociation::ClassInfo)) return ZcError(ZC_E_WRONGCLASS);
    return ZcBtree::Add(object, pos);
}

int32_t ZcMap::SetAt(ZcObject* key, ZcObject* value, ZcPosition* pos) {
    auto* pair = new (std::nothrow) ZcAssociation(key, value);
    if (!pair) return ZcError(ZC_E_NOMEMORY);
    const int32_t status = Add(pair, pos);
    pair->Release();  // on success the map holds the only reference
    return status;
}

ZcPosition ZcMap::FindKey(ZcObject* key) const {
    const ZcAssociation probe(key, nullptr);
    return Find(&probe);
}

ZcObject* ZcMap::Lookup(ZcObject* key) const {
    const ZcObject* found = GetAt(FindKey(key));
    return found ? static_cast<const ZcAssociation*>(found)->GetValue() : nullptr;
}

int32_t ZcMap::RemoveKey(ZcObject* key, ZcAssociation** out) {
    if (out) *out = nullptr;
    const ZcAssociation probe(key, nullptr);
    ZcObject* removed = nullptr;
    const int32_t status = RemoveEqual(&probe, &removed);
    if (out)
        *out = static_cast<ZcAssociation*>(removed);
    else if (removed)
        removed->Release();
    return status;
}

int32_t ZcMap::CompareContents(const ZcMap* other) const {
    return ZcBtree::CompareContents(other);
}

int32_t ZcMap::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // Class order comes first, so the cast below is reached only when both classes compare equal.
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : CompareContents(static_cast<const ZcMap*>(other));
}

// Stored form: the ZcBtree level through its Write.
int32_t ZcMap::WriteBody(ZcArchive& ar) {
    return ZcEndLevel(ar, ZcBtree::Write(ar));
}

int32_t ZcMap::ReadBody(ZcArchive& ar, int32_t) {
    return ZcEndLevel(ar, ZcBtree::Read(ar));
}

int32_t ZcMap::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcMap::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
