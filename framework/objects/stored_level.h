// How one class level is stored: its class header, then its body. Shared by every stored class.
#pragma once

#include <concepts>
#include <cstdint>

#include "framework/objects/archive.h"
#include "framework/objects/object.h"
#include "zcchart/zc_status.h"

// The level's Write: its own class header (not the object's exact class), then its body.
template <class Body>
int32_t ZcWriteLevel(ZcArchive& ar, const ZcClassInfo* level, Body body) {
    const int32_t status = ar.WriteClass(level);
    return status != ZC_OK ? status : body();
}

// The level's Read: the header of exactly this level's class, then its body with the stored schema.
template <class Body>
int32_t ZcReadLevel(ZcArchive& ar, const ZcClassInfo* level, Body body) {
    const ZcClassInfo* cls = level;
    int32_t schema = 0;
    const int32_t status = ar.ReadClass(cls, schema, true);
    return status != ZC_OK ? status : body(schema);
}

// Reads a reference of the class or one derived from it, releasing what the pointer held.
template <class T>
requires std::derived_from<T, ZcObject> ZcArchive& operator>>(ZcArchive& ar, T*& object) {
    ZcReleaseAndNull(object);
    object = static_cast<T*>(ar.ReadObject(nullptr, &T::ClassInfo));
    return ar;
}

// Reads a stored object of exactly the class into the given one.
template <class T>
requires std::derived_from<T, ZcObject> ZcArchive& operator>>(ZcArchive& ar, T& object) {
    ar.ReadObject(&object, &T::ClassInfo);
    return ar;
}

// Replaces a held member by a reference read from the archive (any class).
inline void ZcReadMember(ZcArchive& ar, ZcObject*& member) {
    ZcObject* read = ar.ReadObject(nullptr, &ZcObject::ClassInfo);
    ZcObject* old = member;
    member = read;
    if (old) old->Release();
}
