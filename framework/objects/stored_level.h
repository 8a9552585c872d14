// How one class level is stored: its class header, then its body. Shared by every stored class.
#pragma once

#include <concepts>
#include <cstdint>

#include "framework/objects/archive.h"
#include "framework/objects/object.h"
#include "zcchart/zc_status.h"

// A level's body ends with the failure of its last step (mostly the level below it), else with the
// stream's status taken into the sticky error.
inline int32_t ZcEndLevel(ZcArchive& ar, int32_t status = ZC_OK) {
    return status != ZC_OK ? status : ar.CheckStream();
}

// Write of class T's own level: T's class header (not the object's exact class), then T's body.
template <class T>
int32_t ZcWriteLevel(ZcArchive& ar, T& self) {
    const int32_t status = ar.WriteClass(&T::ClassInfo);
    return status != ZC_OK ? status : self.T::WriteBody(ar);
}

// Read of class T's own level: the header of exactly T, then T's body with the stored schema.
template <class T>
int32_t ZcReadLevel(ZcArchive& ar, T& self) {
    const ZcClassInfo* cls = &T::ClassInfo;
    int32_t schema = 0;
    const int32_t status = ar.ReadClass(cls, schema, true);
    return status != ZC_OK ? status : self.T::ReadBody(ar, schema);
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
