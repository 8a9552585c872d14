/*
 * Implements the entries of the window map and the map itself. Compare orders by class first and
 * by handle value within a class, and IsEqual goes by the handle as well. The window pointer takes
 * part in neither, so an entry built with just a handle compares equal to the stored one.
 */
#include <cstdint>

#include "graphics/window/window_mapper_p.h"

ZC_IMPLEMENT_CLASS(ZcWindowMapper, 1, &ZcMakeDefault<ZcWindowMapper>, &ZcObject::ClassInfo)

ZcObject* ZcWindowMapper::NewInstance() const {
    return new (std::nothrow) ZcWindowMapper;
}

int32_t ZcWindowMapper::CompareHandles(const ZcWindowMapper& other) const {
    const auto a = reinterpret_cast<uintptr_t>(hwnd_);
    const auto b = reinterpret_cast<uintptr_t>(other.hwnd_);
    return a < b ? -1 : a > b ? 1 : 0;
}

int32_t ZcWindowMapper::IsEqual(const ZcObject* other) const {
    if (!other || !other->IsKindOf(&ZcWindowMapper::ClassInfo)) return 0;
    return static_cast<const ZcWindowMapper*>(other)->hwnd_ == hwnd_ ? 1 : 0;
}

int32_t ZcWindowMapper::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    // Entries of different classes are settled here, so the cast below sees an object of this
    // entry's class.
    if (byClass != 0) return byClass;
    return CompareHandles(*static_cast<const ZcWindowMapper*>(other));
}

ZcObject* ZcWindowMapper::Clone() const {
    return new (std::nothrow) ZcWindowMapper(*this);
}

ZcBtree& ZcTheWindowMap() {
    static ZcBtree map;
    return map;
}
