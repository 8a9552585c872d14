// ZcXYZAxis: the value painter of the three axes of the 3D XYZ plot. The tick where another axis runs
// (at the crossing value, or at the scale end nearest a crossing beyond the scale) is left out.
#pragma once

#include "painters/axes/value_axis.h"

class ZcXYZAxis : public ZcValueAxis {
    ZC_DECLARE_CLASS(ZcXYZAxis)

  public:
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* NewInstance() const override;
    void DrawTickMark(ZcAxisTick& tick) override;

    using ZcValueAxis::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcXYZAxis& other) const { return 0; }
};
