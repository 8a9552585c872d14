/*
 * Draws value axes for the 3D XYZ plot by filtering tick marks and handing those that remain to
 * the value painter.
 */
#include "painters/axes/xyz_axis.h"

#include <new>

#include "model/axis/axis.h"
#include "model/scale/compare_to.h"
#include "model/scale/scale_interval.h"

ZC_IMPLEMENT_CLASS(ZcXYZAxis, 1, &ZcMakeDefault<ZcXYZAxis>, &ZcValueAxis::ClassInfo)

int32_t ZcXYZAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcXYZAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcXYZAxis::NewInstance() const {
    return new (std::nothrow) ZcXYZAxis();
}

void ZcXYZAxis::DrawTickMark(ZcAxisTick& tick) {
    const ZcScaleInterval* interval = GetInterval();
    const double crossing = tick.axis->GetCrossingValue();
    if (tick.value == crossing) return;
    if (interval && tick.minorCounter == 0) {
        // Another axis runs along the scale end nearest a crossing beyond the scale.
        const double lo = interval->InverseTransform(interval->GetMinimum());
        // Both ends are turned back into data values to compare with the crossing. On a scale of 0
        // to 100, a crossing of -20 drops the first major tick and one of 120 drops the last;
        // minor ticks are dropped only when they equal the crossing.
        const double hi = interval->InverseTransform(interval->GetMaximum());
        if (crossing < lo && tick.index == 0) return;
        if (crossing > hi && tick.index == interval->GetDivisionCount()) return;
    }
    ZcValueAxis::DrawTickMark(tick);
}
