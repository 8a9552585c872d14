/*
 * Turns a start and a duration into the low and high value of a gantt bar, a rule that the 2D and
 * 3D gantt methods share through their point-value overrides. The dates method draws nothing and
 * only tells the plot which data column holds the dates.
 */
#include "methods/bars/gantt_method.h"

#include <cmath>

#include "model/series/method_views.h"

ZC_IMPLEMENT_CLASS(ZcGantt2dMethod, 1, &ZcMakeDefault<ZcGantt2dMethod>, &ZcBarHorz2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcGantt3dMethod, 1, &ZcMakeDefault<ZcGantt3dMethod>, &ZcBarHorz3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcDates2dMethod, 1, &ZcMakeDefault<ZcDates2dMethod>, &ZcBar2dMethod::ClassInfo)

int32_t ZcGetGanttValues(const ZcMethodData& data, int32_t point, const ZcMethodSeries& series,
                         const ZcMethodAxis& valueAxis, double& low, double& high, int32_t& negative) {
    // Set before the first return, so a gantt bar never counts as negative, whatever its start.
    negative = 0;
    double start = 0.0, duration = 0.0;
    if (!valueAxis.MapValue(data, point, series.firstColumn, start, nullptr) ||
        !valueAxis.MapValue(data, point, series.firstColumn + 1, duration, nullptr))
        return 0;
    // The outputs are written only once both columns are read; on a 0 return low and high keep the
    // caller's values.
    low = start;
    high = start + std::fabs(duration);
    return 1;
}

ZcObject* ZcGantt2dMethod::NewInstance() const {
    return new (std::nothrow) ZcGantt2dMethod;
}
ZcObject* ZcGantt3dMethod::NewInstance() const {
    return new (std::nothrow) ZcGantt3dMethod;
}
ZcObject* ZcDates2dMethod::NewInstance() const {
    return new (std::nothrow) ZcDates2dMethod;
}

void ZcDates2dMethod::AttachToPlot(ZcMethodSeries& series, ZcMethodPlot& plot) {
    // The plot has a single date column, so the last series attached wins.
    plot.dateColumn = series.firstColumn;
}
