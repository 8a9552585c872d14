// Test helper: an object stored through an archive and read back as a new object of its class.
#pragma once

#include <cstdint>

#include "graphics/geometry/testing/archive_fixture.h"
#include "zcchart/zc_status.h"

namespace zc_test {

// Writes the object and reads it back as a new object of its class (null when that fails).
template <class T>
T* StoreAndLoad(T& object, int32_t* status = nullptr) {
    WriteArchive w;
    w.ar.WriteObject(&object);
    int32_t result = w.ar.GetResult();
    T* read = nullptr;
    if (result == ZC_OK) {
        ReadArchive r(w.Bytes());
        // As a load does it: the maps are emptied before the caller may release what was read.
        read = static_cast<T*>(r.ar.ReadRoot(nullptr, &T::ClassInfo));
        result = r.ar.GetResult();
    }
    if (status) *status = result;
    return read;
}

}  // namespace zc_test
