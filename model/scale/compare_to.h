// IsEqual and Compare of a class whose own CompareTo orders two objects of that class: the class
// first, then CompareTo.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"

template <class T>
[[nodiscard]] int32_t ZcIsEqualByCompareTo(const T& self, const ZcObject* other) {
    if (!other || self.GetClass()->Compare(other->GetClass()) != 0) return 0;
    return self.CompareTo(*static_cast<const T*>(other)) == 0 ? 1 : 0;
}

template <class T>
[[nodiscard]] int32_t ZcCompareByCompareTo(const T& self, const ZcObject* other) {
    if (!other) return 1;
    const int32_t byClass = self.GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : self.CompareTo(*static_cast<const T*>(other));
}
