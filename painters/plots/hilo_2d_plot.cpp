// ZcHiLo2dPlot: the hi-lo chart's X axis, dated by a series of dates.
#include <new>

#include "model/axis/axis.h"
#include "model/axis/axis_id.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart_plot.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/category_axis.h"
#include "painters/plots/scale_interval_maker_p.h"
#include "painters/plots/xlabeled_2d_plot.h"

ZC_IMPLEMENT_PLOT_PAINTER(ZcHiLo2dPlot, ZcXLabeled2dPlot)

ZcAxisPainter* ZcHiLo2dPlot::CreateXAxisPainter(ZcChartPlot& plot) {
    if (plot.xValueColumn < 0) return ZcXLabeled2dPlot::CreateXAxisPainter(plot);
    return ZcNewDateAxisPainter(plot.GetAxis(ZcAxisX));
}

int32_t ZcHiLo2dPlot::SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                ZcChart& chart) {
    ZcAxis* x = plot.GetAxis(ZcAxisX);
    ZcAxisPainter* painter = x ? x->GetPainter() : nullptr;
    ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr;
    const ZcAxis* owner = x && x->GetSharedScaleAxis() ? x->GetSharedScaleAxis() : x;
    if (plot.xValueColumn >= 0 && interval && !x->GetFixedScale() && !owner->GetFixedScale()) {
        // The last date's mark takes a whole day, so the scale runs a day past it.
        double minimum = 0.0, maximum = 0.0;
        GetAxisRange(*x, minimum, maximum);
        interval->SetMax(maximum + 1.0);
    }
    return ZcXLabeled2dPlot::SetUpAxes(driver, inner, plot, chart);
}
