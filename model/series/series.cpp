#include "model/series/series.h"

#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcSeries, 1, &ZcMakeDefault<ZcSeries>, &ZcObject::ClassInfo)

ZcObject* ZcSeries::NewInstance() const {
    return new (std::nothrow) ZcSeries;
}

int32_t ZcSeries::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    return CompareTo(*static_cast<const ZcSeries*>(other));
}

int32_t ZcSeries::CompareTo(const ZcSeries& other) const {
    if (position != other.position) return position - other.position;
    if (stackOrder != other.stackOrder) return stackOrder - other.stackOrder;
    return number_ - other.number_;
}

int32_t ZcSeries::Attach(ZcChart* chart, int32_t number) {
    chart_ = chart;
    number_ = number;
    return ZC_OK;
}

int32_t ZcSeries::SetDefaults() {
    position = number_;
    stackOrder = 0;
    excluded = 0;
    hidden = 0;
    secondaryAxis = 0;
    return ZC_OK;
}

int32_t ZcSeries::CopyFrom(const ZcSeries& other) {
    position = other.position;
    stackOrder = other.stackOrder;
    excluded = other.excluded;
    hidden = other.hidden;
    secondaryAxis = other.secondaryAxis;
    return ZC_OK;
}
