// ZcXYAxis: the value painter of the XY and bubble plots, drawn where it crosses its partner axis.
#pragma once

#include "painters/axes/value_axis.h"

class ZcXYAxis : public ZcValueAxis {
    ZC_DECLARE_CLASS(ZcXYAxis)

  public:
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t UsesPlotEdge() const override { return 0; }

    using ZcValueAxis::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcXYAxis& other) const { return 0; }
};
