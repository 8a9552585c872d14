/*
 * Builds the interval that fits an axis's scale type and hands it to an axis painter. An interval
 * travels with one reference: the factory returns it, and ZcWithInterval gives it to the painter
 * and then drops that reference. Callers therefore pass in a fresh interval and do not touch it
 * afterwards.
 */
#include <new>

#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/scale/date_interval.h"
#include "model/scale/log_interval.h"
#include "model/scale/percent_interval.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/date_axis.h"
#include "painters/plots/scale_interval_maker_p.h"

ZcScaleInterval* ZcCreateScaleInterval(const ZcAxis& axis) {
    switch (axis.GetScaleType()) {
        case ZcAxisScaleLog: {
            auto* log = new (std::nothrow) ZcLogInterval;
            if (log) log->SetBase(axis.GetLogBase());
            return log;
        }
        case ZcAxisScalePercent: {
            auto* percent = new (std::nothrow) ZcPercentInterval;
            if (percent) percent->SetPercentBasis(axis.GetPercentBasis());
            return percent;
        }
        default:
            return new (std::nothrow) ZcScaleInterval;
    }
}

ZcAxisPainter* ZcWithInterval(ZcAxisPainter* painter, ZcScaleInterval* interval) {
    // A painter without an interval is still installed.
    if (painter && interval) painter->SetInterval(interval);
    // Released even when there is no painter, so a failed painter allocation does not leak the
    // interval.
    if (interval) interval->Release();
    return painter;
}

ZcAxisPainter* ZcNewDateAxisPainter(const ZcAxis* axis) {
    auto* interval = new (std::nothrow) ZcDateInterval;
    if (interval && axis) interval->SetSkipWeekends(axis->GetSkipWeekends());
    return ZcWithInterval(new (std::nothrow) ZcDateAxis, interval);
}
