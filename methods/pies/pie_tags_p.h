// Part tags of what a pie draws next: a slice as its series' data point, a label as its data-point label.
// Each tag lives until the driver's ClearPartTag that closes it.
#pragma once

#include <cstdint>

#include "model/series/series_pick.h"

class ZcGraphicsDriver;
class ZcSeries;

inline constexpr int32_t kZcPickSlice = 165;
inline constexpr int32_t kZcPickSliceLabel = 174;

class ZcSliceTag {
  public:
    // `which` is the kind of the series' selection named; `point` the pie's row.
    ZcSliceTag(ZcGraphicsDriver& driver, ZcSeries* series, int32_t which, int32_t code, int32_t point);
    ~ZcSliceTag();
    ZcSliceTag(const ZcSliceTag&) = delete;
    ZcSliceTag& operator=(const ZcSliceTag&) = delete;

  private:
    ZcGraphicsDriver& driver_;
    ZcSeriesPickRecord tag_;
    bool set_ = false;
};
