/*
 * Copies, clears, clones and compares the placeholder record of one format part. Equality and
 * ordering look at the count alone, so two sets that differ in alignment or grouping still compare
 * as equal.
 */
#include "framework/format/digit_set.h"

#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcDigitSet, 1, &ZcMakeDefault<ZcDigitSet>, &ZcObject::ClassInfo)

int32_t ZcDigitSet::Assign(const ZcDigitSet& other) {
    count = other.count;
    leftAlign = other.leftAlign;
    grouping = other.grouping;
    return ZC_OK;
}

void ZcDigitSet::Reset() {
    count = 0;
    leftAlign = 0;
    grouping = 0;
}

int32_t ZcDigitSet::IsEqual(const ZcObject* other) const {
    if (!other || other->GetClass() != GetClass()) return 0;
    return static_cast<const ZcDigitSet*>(other)->count == count ? 1 : 0;
}

int32_t ZcDigitSet::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // Objects of different classes are ordered by their class records, because the cast below is
    // valid only for the same class.
    if (other->GetClass() != GetClass()) return GetClass()->Compare(other->GetClass());
    return CompareContents(*static_cast<const ZcDigitSet*>(other));
}

int32_t ZcDigitSet::CompareContents(const ZcDigitSet& other) const {
    return count - other.count;
}

ZcObject* ZcDigitSet::Clone() const {
    auto* copy = new (std::nothrow) ZcDigitSet();
    if (copy && copy->Assign(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcDigitSet::NewInstance() const {
    return new (std::nothrow) ZcDigitSet();
}
