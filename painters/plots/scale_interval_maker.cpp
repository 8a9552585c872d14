#include "painters/plots/scale_interval_maker.h"

#include <new>

#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/scale/scale_interval.h"

ZcScaleInterval* ZcCreateScaleInterval(const ZcAxis&) {
    return new (std::nothrow) ZcScaleInterval;
}

ZcAxisPainter* ZcWithInterval(ZcAxisPainter* painter, ZcScaleInterval* interval) {
    // A painter without an interval is still installed.
    if (painter && interval) painter->SetInterval(interval);
    if (interval) interval->Release();
    return painter;
}
