/*
 * Keeps the registered chart instances in one array and turns a host's handle back into the
 * objects behind it. The series and plot lookups start with the handle lookup, and the axis lookup
 * with the plot one, so a stale handle gives the same code from each. The lookups add no reference
 * to what they hand out.
 */
#include "api/instances/handle_table.h"

#include "api/instances/chart_dll.h"
#include "framework/objects/array.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/series/series.h"
#include "support/error.h"

namespace {

constexpr uint16_t kFirstSerial = 1000;
uint16_t nextSerial = kFirstSerial;

}  // namespace

ZcArray& ZcChHandleTable() {
    static ZcArray table;
    return table;
}

uint16_t ZcChNextSerial() {
    const uint16_t serial = nextSerial++;
    // After 65535 is given out the 16-bit counter wraps to 0, so it moves on to 1.
    if (nextSerial == 0) nextSerial = 1;
    return serial;
}

void ZcChSetNextSerial(uint16_t serial) {
    nextSerial = serial ? serial : 1;
}

int32_t ZcChLookupHandle(ZcChHandle handle, ZcChartDLL** instance, ZcChart** chart) {
    const auto slot = static_cast<int32_t>(handle >> 16);
    const auto* found = static_cast<ZcChartDLL*>(ZcChHandleTable().GetAtIndex(slot));
    // Handle 0x000203E8 needs serial 1000 in slot 2, and fails once serial 1001 sits there.
    if (!found || found->GetSerial() != static_cast<uint16_t>(handle & 0xFFFFu)) return ZcError(ZC_E_NOCHART);
    if (instance) *instance = const_cast<ZcChartDLL*>(found);
    if (chart) *chart = found->GetChart();
    return ZC_OK;
}

int32_t ZcChLookupSeries(ZcChHandle handle, int32_t index, ZcChartDLL** instance, ZcChart** chart,
                         ZcSeries** series) {
    *instance = nullptr;
    *chart = nullptr;
    *series = nullptr;
    const int32_t status = ZcChLookupHandle(handle, instance, chart);
    if (status != ZC_OK) return status;
    // Index 1 asks the chart for series 0; without a chart the answer is ZC_E_NOSERIES.
    if (*chart) *series = (*chart)->GetSeries(index - 1);
    return *series ? ZC_OK : ZcError(ZC_E_NOSERIES);
}

int32_t ZcChLookupPlot(ZcChHandle handle, ZcChartDLL** instance, ZcChart** chart, ZcChartPlot** plot) {
    *instance = nullptr;
    *chart = nullptr;
    *plot = nullptr;
    const int32_t status = ZcChLookupHandle(handle, instance, chart);
    if (status != ZC_OK) return status;
    // An instance whose chart could not be made is no chart.
    if (!*chart) return ZcError(ZC_E_NOCHART);
    *plot = (*chart)->GetPlot();
    return *plot ? ZC_OK : ZcError(ZC_E_NOTFOUND);
}

int32_t ZcChLookupAxis(ZcChHandle handle, int32_t id, int32_t, ZcChartDLL** instance, ZcChart** chart,
                       ZcChartPlot** plot, ZcAxis** axis) {
    *axis = nullptr;
    const int32_t status = ZcChLookupPlot(handle, instance, chart, plot);
    // A missing plot (ZC_E_NOTFOUND) passes on to the next test, which answers ZC_E_NOAXIS.
    if (status == ZC_E_NOCHART) return status;
    // The cast makes a negative id large, so one test covers both ends.
    if (!*plot || static_cast<uint32_t>(id) > ZcAxisZ) return ZcError(ZC_E_NOAXIS);
    *axis = (*plot)->GetAxis(id);
    return *axis ? ZC_OK : ZcError(ZC_E_NOAXIS);
}
