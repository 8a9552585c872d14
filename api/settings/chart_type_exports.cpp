// The chart-type exports.
#include "api/instances/handle_table.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/plot/plot_painter.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

ZCCH_API int32_t WINAPI ZcChGetChartType(ZcChHandle handle, int32_t* type) {
    return ZcChWithChart(handle, [&](ZcChart& chart) {
        // A null `type` is skipped and the call still answers ZC_OK.
        if (type) *type = chart.GetChartType();
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChSetChartType(ZcChHandle handle, int32_t type) {
    return ZcChWithChart(handle, [&](ZcChart& chart) {
        // Checked before the chart is touched, so a refused type leaves the current one in place.
        if (type < 0 || type >= ZcChartTypeCount) return ZcError(ZC_E_RANGE);
        chart.SetChartType(type);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGet3dChart(ZcChHandle handle, int32_t* flag) {
    return ZcChWithChart(handle, [&](ZcChart& chart) {
        // A chart without a plot, or a plot without a painter, answers 0 with ZC_OK. Otherwise the
        // painter's own value is passed on, which is -1 for 3D types.
        const ZcChartPlot* plot = chart.GetPlot();
        const ZcPlotPainter* painter = plot ? plot->GetPainter() : nullptr;
        if (flag) *flag = painter ? painter->Is3D() : 0;
        return ZC_OK;
    });
}
