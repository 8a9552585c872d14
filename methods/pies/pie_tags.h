// Part tags of what a pie draws next: a slice as its series' data point, a label as its data-point label.
// Each tag lives until the driver's ClearPartTag that closes it.
#pragma once

#include <cstdint>

#include "model/parts/chart_item_selection.h"

class ZcGraphicsDriver;
class ZcSeries;

inline constexpr int32_t kZcPickSlice = 165;
inline constexpr int32_t kZcPickSliceLabel = 174;

class ZcSliceTag {
  public:
    // `which` is the series' selection: 0 its data point, 1 its data-point label.
    ZcSliceTag(ZcGraphicsDriver& driver, ZcSeries* series, int32_t which, int32_t code);
    ~ZcSliceTag();
    ZcSliceTag(const ZcSliceTag&) = delete;
    ZcSliceTag& operator=(const ZcSliceTag&) = delete;

  private:
    ZcGraphicsDriver& driver_;
    ZcPickTag tag_;
    bool set_ = false;
};
