/*
 * Compares class descriptors and keeps them in a growing table searched by index, name or address.
 * The table stores pointers only, so a descriptor must outlive it. The ZcClassRegistry functions
 * pass each call on to one shared table.
 */
#include "framework/objects/class_registry.h"

#include <cstring>

#include "framework/objects/new_guarded.h"
#include "zcchart/zc_status.h"

// A null descriptor orders first, and two descriptors with equal names answer 0 even at different
// addresses.
int32_t ZcClassInfo::Compare(const ZcClassInfo* other) const {
    if (this == other) return 0;
    if (!other) return 1;
    const int r = std::strcmp(name, other->name);  // strcmp compares as unsigned char
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Matches by address, not by name, and answers -1 for true.
int32_t ZcClassInfo::IsKindOf(const ZcClassInfo* base) const {
    if (!base) return 0;
    if (this == base) return -1;
    if (!parents) return 0;
    for (const ZcClassInfo* const* p = parents; *p; ++p)
        if ((*p)->IsKindOf(base)) return -1;
    return 0;
}

ZcClassTable::~ZcClassTable() {
    ZcFreeGuarded(table_);
}

// The 151st class moves the table from 150 to 160 slots. The old block is freed only after the
// copy, so a failed allocation leaves the table as it was.
int32_t ZcClassTable::Register(const ZcClassInfo* info) {
    if (count_ == capacity_) {
        const int32_t capacity = table_ ? capacity_ + kGrowth : kInitialCapacity;
        auto* table = static_cast<const ZcClassInfo**>(ZcNewGuarded(sizeof(ZcClassInfo*) * capacity));
        if (!table) return ZC_E_NOMEMORY;
        for (int32_t i = 0; i < capacity; ++i) table[i] = i < count_ ? table_[i] : nullptr;
        ZcFreeGuarded(table_);
        table_ = table;
        capacity_ = capacity;
    }
    table_[count_++] = info;
    return ZC_OK;
}

const ZcClassInfo* ZcClassTable::GetAt(int32_t index) const {
    return index >= 0 && index < count_ ? table_[index] : nullptr;
}

int32_t ZcClassTable::IndexOfName(const char* name) const {
    if (!name) return -1;
    for (int32_t i = 0; i < count_; ++i)
        if (std::strcmp(table_[i]->name, name) == 0) return i;
    return -1;
}

int32_t ZcClassTable::IndexOf(const ZcClassInfo* info) const {
    for (int32_t i = 0; i < count_; ++i)
        if (table_[i] == info) return i;
    return -1;
}

// An unknown name gives index -1, which GetAt turns into null.
const ZcClassInfo* ZcClassTable::FindByName(const char* name) const {
    return GetAt(IndexOfName(name));
}

namespace ZcClassRegistry {
ZcClassTable& Global() {
    // Built on the first call, so static initialisers elsewhere can register in any order.
    static ZcClassTable table;
    return table;
}
int32_t Register(const ZcClassInfo* info) {
    return Global().Register(info);
}
const ZcClassInfo* GetAt(int32_t index) {
    return Global().GetAt(index);
}
int32_t IndexOfName(const char* name) {
    return Global().IndexOfName(name);
}
int32_t IndexOf(const ZcClassInfo* info) {
    return Global().IndexOf(info);
}
const ZcClassInfo* FindByName(const char* name) {
    return Global().FindByName(name);
}
int32_t GetCount() {
    return Global().GetCount();
}
}  // namespace ZcClassRegistry
