// IsEqual and Compare of a class whose slot 17 compares the members of two objects of the class, and
// Clone through the class's own copy.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "zcchart/zc_status.h"

template <class T>
[[nodiscard]] int32_t ZcIsEqualByMembers(const T& self, const ZcObject* other) {
    if (!other || other->GetClass()->Compare(&T::ClassInfo) != 0) return 0;
    return self.CompareMembers(*static_cast<const T*>(other)) == 0 ? 1 : 0;
}

template <class T>
[[nodiscard]] int32_t ZcCompareByMembers(const T& self, const ZcObject* other) {
    if (!other) return 1;
    const int32_t byClass = self.GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : self.CompareMembers(*static_cast<const T*>(other));
}

// A new default object with the other's contents copied in by the class's own copy.
template <class T, class Copy>
ZcObject* ZcCloneBy(Copy copy) {
    auto* made = new (std::nothrow) T();
    if (made) copy(*made);
    return made;
}

// The same for a copy that answers a status: a failed copy releases the new object and answers null.
template <class T, class Copy>
ZcObject* ZcCloneChecked(Copy copy) {
    auto* made = new (std::nothrow) T();
    if (made && copy(*made) != ZC_OK) ZcReleaseAndNull(made);
    return made;
}
