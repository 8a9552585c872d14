#include "painters/plots/xy_plot.h"

#include <new>

#include "model/axis/axis_id.h"
#include "model/chart/chart_plot.h"
#include "painters/axes/xy_axis.h"
#include "painters/plots/scale_interval_maker.h"

ZC_IMPLEMENT_PLOT_PAINTER(ZcXYPlot, ZcChartPlotPainter)
ZC_IMPLEMENT_PLOT_PAINTER(ZcBubble2dPlot, ZcXYPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcPolar2dPlot, ZcXYPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcRadar2dPlot, ZcPolar2dPlot)

namespace {

ZcAxisPainter* NewXY(ZcChartPlot& plot, int32_t axisId) {
    const ZcAxis* axis = plot.GetAxis(axisId);
    return ZcWithInterval(new (std::nothrow) ZcXYAxis, axis ? ZcCreateScaleInterval(*axis) : nullptr);
}

}  // namespace

ZcAxisPainter* ZcXYPlot::CreateXAxisPainter(ZcChartPlot& plot) {
    return NewXY(plot, ZcAxisX);
}

ZcAxisPainter* ZcXYPlot::CreateYAxisPainter(ZcChartPlot& plot) {
    return NewXY(plot, ZcAxisY);
}
