// The chart handle table and the lookups with which every export starts. A handle is the instance's
// slot in the high 16 bits and its serial in the low 16 bits; a handle whose slot is empty or holds an
// instance of another serial is stale (2001).
#pragma once

#include <cstdint>

#include "api/instances/export_guard.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

class ZcArray;
class ZcAxis;
class ZcChart;
class ZcChartDLL;
class ZcChartPlot;
class ZcSeries;

// Slots of the first registration.
inline constexpr int32_t kZcHandleTableFirstSize = 10;

// The table of registered instances, made on first use.
ZcArray& ZcChHandleTable();
// The serial the next instance takes (1000 at load); it wraps past 65535 to 1, never to 0, so that no
// handle is 0.
uint16_t ZcChNextSerial();
// Tests set the counter to reach the wrap.
void ZcChSetNextSerial(uint16_t serial);

inline ZcChHandle ZcChMakeHandle(int32_t slot, uint16_t serial) {
    return (static_cast<ZcChHandle>(slot) << 16) | serial;
}

// 2001 with the outs untouched, or 0 with the instance and its chart (which may be null).
[[nodiscard]] int32_t ZcChLookupHandle(ZcChHandle handle, ZcChartDLL** instance, ZcChart** chart);
// Outs cleared first. 2003 for no series at the 1-based index.
[[nodiscard]] int32_t ZcChLookupSeries(ZcChHandle handle, int32_t index, ZcChartDLL** instance,
                                       ZcChart** chart, ZcSeries** series);
// Outs cleared first. 2004 for no plot, an id outside 0-3 or a missing axis; the axis index is not used.
[[nodiscard]] int32_t ZcChLookupAxis(ZcChHandle handle, int32_t id, int32_t axisIndex, ZcChartDLL** instance,
                                     ZcChart** chart, ZcChartPlot** plot, ZcAxis** axis);
// Outs cleared first. 2001 also for an instance without a chart; 1102 for a chart without a plot.
[[nodiscard]] int32_t ZcChLookupPlot(ZcChHandle handle, ZcChartDLL** instance, ZcChart** chart,
                                     ZcChartPlot** plot);
// The lookup the formatting dialogs start with: the chart and its plot.
[[nodiscard]] inline int32_t ZcChLookupChartData(ZcChHandle handle, ZcChartDLL** instance, ZcChart** chart,
                                                 ZcChartPlot** plot) {
    return ZcChLookupPlot(handle, instance, chart, plot);
}

// The chart operation, or the lookup's code (2001 also for an instance without a chart).
template <class Op>
[[nodiscard]] int32_t ZcChWithChart(ZcChHandle handle, Op op) {
    // The operation runs inside the export boundary: a throw below answers 1100.
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChart* chart = nullptr;
        if (const int32_t status = ZcChLookupHandle(handle, nullptr, &chart); status != ZC_OK) return status;
        if (!chart) return ZcError(ZC_E_NOCHART);
        return op(*chart);
    });
}
