// ZcAxisTick: the walk record of a painter's tick walk: the interval's walk state plus where the tick is
// drawn. One record serves a whole walk; callbacks move only its across coordinate.
#pragma once

#include "graphics/geometry/point.h"
#include "model/scale/tick_record.h"

class ZcAxis;
class ZcRenderDriverBase;

struct ZcAxisTick : ZcTickRecord {
    ZcRenderDriverBase* driver = nullptr;
    ZcAxis* axis = nullptr;
    ZcPointF point;  // in the axis plane: one coordinate along the axis, the other across it
    float* across = nullptr;
    int32_t labelLevel = 0;  // the highest label level a tick mark shows (date axes)
};
