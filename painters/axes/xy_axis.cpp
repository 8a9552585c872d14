/*
 * Gives ZcXYAxis its comparison and a way to make a fresh default object, null when memory runs
 * out; its drawing is inherited.
 */
#include "painters/axes/xy_axis.h"

#include <new>

#include "model/scale/compare_to.h"

ZC_IMPLEMENT_CLASS(ZcXYAxis, 1, &ZcMakeDefault<ZcXYAxis>, &ZcValueAxis::ClassInfo)

int32_t ZcXYAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcXYAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcXYAxis::NewInstance() const {
    return new (std::nothrow) ZcXYAxis();
}
