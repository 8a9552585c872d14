// Field-by-field stored forms of the plain value classes: each field is read only while the archive and
// its stream are healthy, so a failed read leaves that field and the ones after it unchanged; the level
// ends by taking the stream's status into the archive's sticky error.
#pragma once

#include <concepts>
#include <cstdint>
#include <new>

#include "framework/objects/archive.h"
#include "framework/objects/object.h"
#include "framework/objects/stored_level.h"
#include "zcchart/zc_status.h"

// A field takes the value read only when the read succeeded.
template <class T, class Read>
inline void ZcReadInto(ZcArchive& ar, T& v, Read read) {
    if (!ar.IsHealthy()) return;
    T got{};
    read(got);
    if (ar.IsHealthy()) v = got;
}
inline void ZcReadField(ZcArchive& ar, float& v) {
    ZcReadInto(ar, v, [&ar](float& g) { ar.Read4(g); });
}
inline void ZcReadField(ZcArchive& ar, int32_t& v) {
    ZcReadInto(ar, v, [&ar](int32_t& g) { ar.Read4(g); });
}
inline void ZcReadField(ZcArchive& ar, uint8_t& v) {
    ZcReadInto(ar, v, [&ar](uint8_t& g) { ar.ReadByte(g); });
}
// A 16-bit field, sign-extended into a 32-bit word.
inline void ZcReadField16(ZcArchive& ar, int32_t& v) {
    ZcReadInto(ar, v, [&ar](int32_t& g) { ar.ReadInt16(g); });
}
inline void ZcReadField16(ZcArchive& ar, uint16_t& v) {
    ZcReadInto(ar, v, [&ar](uint16_t& g) { ar.Read2(g); });
}

// Reads the version word of a class that stores one into `version`: true when the body follows; a
// version above `own` sets ZC_E_NEWERSCHEMA (unless the archive already failed).
inline bool ZcReadVersion(ZcArchive& ar, int32_t own, int32_t& version) {
    if (!ar.IsHealthy()) return false;
    ar.ReadInt16(version);
    if (!ar.IsHealthy()) return false;
    if (version > own) {
        ar.SetError(ZC_E_NEWERSCHEMA);
        return false;
    }
    return true;
}
inline bool ZcReadVersion(ZcArchive& ar, int32_t own) {
    int32_t version = 0;
    return ZcReadVersion(ar, own, version);
}

// Read and Write of a class whose stored form starts with a version word.
template <class T>
int32_t ZcReadVersioned(ZcArchive& ar, int32_t own, T& v) {
    if (ZcReadVersion(ar, own)) v.ReadBody(ar, 0);
    return ZcEndLevel(ar);
}
template <class T>
int32_t ZcWriteVersioned(ZcArchive& ar, int32_t own, const T& v) {
    ar.WriteInt16(own);
    return v.WriteBody(ar);
}

// Two parts stored one after the other through their own Read and Write (corners of rectangles and boxes).
template <class A, class B>
int32_t ZcReadParts(ZcArchive& ar, A& a, B& b) {
    a.Read(ar);
    b.Read(ar);
    return ZcEndLevel(ar);
}
template <class A, class B>
int32_t ZcWriteParts(ZcArchive& ar, const A& a, const B& b) {
    a.Write(ar);
    b.Write(ar);
    return ZcEndLevel(ar);
}

// Pointer forms of heap value objects: a 16-bit presence word (-1 or 0), then the object.
template <class T>
void ZcWritePresent(ZcArchive& ar, const T* v) {
    ar.WriteInt16(v ? -1 : 0);
    if (v) v->Write(ar);
}
// Deletes what the pointer held; a new default object is read when the word says one follows (none
// when it cannot be made).
template <class T>
void ZcReadPresent(ZcArchive& ar, T*& v) {
    delete v;
    v = nullptr;
    int32_t present = 0;
    if (ar.IsHealthy()) ar.ReadInt16(present);
    if (!ar.IsHealthy() || present == 0) return;
    v = new (std::nothrow) T();
    if (v) v->Read(ar);
}

// Stored blocks of a chained list: the block count, then per block in chain order its count and entries.
template <class List>
int32_t ZcWriteBlocks(ZcArchive& ar, const List& head) {
    // The stored counts are 16-bit: a list they cannot hold is refused, not cut.
    bool fits = uint32_t(head.CountBlocks()) <= 0xFFFFu;
    for (const List* b = &head; b && fits; b = b->Next()) fits = b->Count() <= 0xFFFFu;
    if (!fits) ar.SetError(ZC_E_RANGE);
    if (!ar.IsHealthy()) return ZcEndLevel(ar);
    ar.WriteUInt16(static_cast<uint32_t>(head.CountBlocks()));
    for (const List* b = &head; b; b = b->Next()) {
        ar.WriteUInt16(b->Count());
        for (uint32_t i = 0; i < b->Count(); ++i) (*b)[i].Write(ar);
    }
    return ZcEndLevel(ar);
}

// The plain value classes: stored through a Read and a Write of their own, not as objects. The class
// test comes last so that a type the operators are merely tried on may be incomplete.
template <class T>
concept ZcStoredValue = requires(T& v, const T& c, ZcArchive& ar) {
    v.Read(ar);
    c.Write(ar);
    requires !std::derived_from<T, ZcObject>;
};

// Stream forms of the value classes; the outcome is in the archive's sticky error.
template <ZcStoredValue T>
ZcArchive& operator<<(ZcArchive& ar, const T& v) {
    v.Write(ar);
    return ar;
}
template <ZcStoredValue T>
ZcArchive& operator>>(ZcArchive& ar, T& v) {
    v.Read(ar);
    return ar;
}
template <ZcStoredValue T>
ZcArchive& operator<<(ZcArchive& ar, const T* v) {
    ZcWritePresent(ar, v);
    return ar;
}
template <ZcStoredValue T>
ZcArchive& operator>>(ZcArchive& ar, T*& v) {
    ZcReadPresent(ar, v);
    return ar;
}
