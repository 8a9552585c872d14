// The lookup every plot, 3D view and light export starts with, and the change codes the plot maps
// through its painter.
#pragma once

#include <cstdint>

#include "api/instances/export_apply.h"
#include "api/instances/handle_table.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"

namespace zc::api {

// What changed, as the plot's painter reads it.
enum PlotChange : int32_t {
    kPlotView = 0,
    kPlotLights = 1,
    kPlotWalls = 2,
    kPlotGap1 = 3,
    kPlotGap2 = 4,
    kPlotGap3 = 5,
    kPlotClockwise = 6,
    kPlotStartingAngle = 7,
    kPlotScaleAngle = 8,
    kPlotPie = 10,
    kPlotBubble = 11,
};

// The plot family: the chart and its plot (2001, 1102 without a plot).
inline auto PlotAt(ZcChHandle handle) {
    return [handle](auto op) -> int32_t {
        ZcChartDLL* instance = nullptr;
        ZcChart* chart = nullptr;
        ZcChartPlot* plot = nullptr;
        return ZcChGuardStatus([&]() -> int32_t {
            if (const int32_t status = ZcChLookupPlot(handle, &instance, &chart, &plot); status != ZC_OK)
                return status;
            return op(*chart, *plot);
        });
    };
}

inline void NotifyPlot(ZcChartPlot& plot, int32_t code) {
    plot.Update(&plot, code, 0);
}

}  // namespace zc::api
