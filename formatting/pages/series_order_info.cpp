/*
 * Implements a small record that owns one counted reference to its name and otherwise holds plain
 * numbers. SetName swaps that reference, the destructor gives it up, and a clone shares the same
 * name object.
 */
#include <new>

#include "formatting/pages/series_order_info_p.h"
#include "framework/objects/string.h"

ZC_IMPLEMENT_CLASS(ZcSeriesOrderInfo, 1, ZcMakeDefault<ZcSeriesOrderInfo>, &ZcObject::ClassInfo)

ZcSeriesOrderInfo::~ZcSeriesOrderInfo() {
    ZcReleaseAndNull(name_);
}

int32_t ZcSeriesOrderInfo::CompareOrder(const ZcSeriesOrderInfo*) const {
    return 0;
}

// Only the classes are compared, never the fields; anything sorts after null.
int32_t ZcSeriesOrderInfo::Compare(const ZcObject* other) const {
    if (!other) return 1;
    return GetClass()->Compare(other->GetClass());
}

int32_t ZcSeriesOrderInfo::IsEqual(const ZcObject* other) const {
    return other && other->GetClass() == GetClass() ? 1 : 0;
}

ZcObject* ZcSeriesOrderInfo::Clone() const {
    auto* copy = new (std::nothrow) ZcSeriesOrderInfo();
    if (!copy) return nullptr;
    // Goes through SetName so that the copy holds its own reference to the shared name.
    copy->SetName(name_);
    copy->seriesNumber = seriesNumber;
    copy->secondaryAxis = secondaryAxis;
    copy->stackable = stackable;
    return copy;
}

void ZcSeriesOrderInfo::SetName(ZcString* name) {
    ZcReplaceRef(name_, name);
}

const char* ZcSeriesOrderInfo::GetNameText() const {
    return name_ ? name_->CStr() : "";
}
