// What the tick walk benches share: every tick of a laid-out interval walked, minor ticks included, with
// the positions summed so that the walk cannot be left out.
#pragma once

#include "model/scale/scale_interval.h"

namespace zc_bench {

inline float WalkTicks(ZcScaleInterval& interval) {
    float along = 0, sum = 0;
    ZcTickRecord t;
    t.along = &along;
    for (ZcTickRecord* r = interval.BeginTicks(t, -1); r; r = interval.NextTicks(t, -1)) sum += along;
    return sum;
}

}  // namespace zc_bench
