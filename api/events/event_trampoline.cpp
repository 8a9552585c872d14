#include "api/events/event_trampoline_p.h"
#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "model/chart/chart.h"
#include "zcchart/zcchart.h"

namespace {

bool IsEventCode(int32_t code) {
    return code >= 0 && code < ZcChartDLL::kEventEntries;
}

}  // namespace

// Events 1-12 select a part and 13-24 open its dialog, in the same part order.
ZcChEventIndices ZcChEventRecordIndices(int32_t code) {
    const int32_t part = code >= 13 ? code - 12 : code;
    if (code < 1 || code > 24) return {};
    switch (part) {
        case 6:
            return {1, 1};  // axis: the axis index after the axis id
        case 7:
            return {1, 3};  // axis labels: axis index and the two label indices
        case 9:             // data point
        case 10:
            return {0, 2};  // data-point label: series and point
        case 11:            // series
        case 12:
            return {0, 1};  // series label
        default:
            return {};  // the chart, sections, plot and axis title carry no shifted index
    }
}

int32_t ZcChEventTrampoline(ZcChart* source, int32_t code, void* record, int32_t handle) {
    ZcChEventHandler handler = nullptr;
    int32_t data = 0;
    // A copied chart carries its source's slots: its own handle, when it has one, names the chart.
    const auto chart = static_cast<ZcChHandle>(source && source->GetHandle() ? source->GetHandle() : handle);
    if (ZcChGetEventHandler(chart, code, &handler, &data) != ZC_OK || !handler) return -1;
    if (record) {
        const ZcChEventIndices shift = ZcChEventRecordIndices(code);
        auto* words = static_cast<int32_t*>(record);
        for (int32_t i = shift.first; i < shift.first + shift.count; ++i) ++words[i];
    }
    return handler(chart, code, record, data);
}

extern "C" {

int32_t WINAPI ZcChSetEventHandler(ZcChHandle handle, int32_t code, ZcChEventHandler handler, int32_t data) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!IsEventCode(code)) return ZC_OK;
        ZcChartDLL* instance = nullptr;
        ZcChart* chart = nullptr;
        if (const int32_t status = ZcChLookupHandle(handle, &instance, &chart); status != ZC_OK)
            return status;
        instance->events[code] = {handler, data};
        // The trampoline goes in also for a null handler: it then answers -1 and leaves the record alone.
        if (chart) chart->SetEventSlot(code, &ZcChEventTrampoline, static_cast<int32_t>(handle));
        return ZC_OK;
    });
}

int32_t WINAPI ZcChGetEventHandler(ZcChHandle handle, int32_t code, ZcChEventHandler* handler,
                                   int32_t* data) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!IsEventCode(code)) return ZC_OK;
        ZcChartDLL* instance = nullptr;
        if (const int32_t status = ZcChLookupHandle(handle, &instance, nullptr); status != ZC_OK)
            return status;
        if (handler) *handler = instance->events[code].handler;
        if (data) *data = instance->events[code].data;
        return ZC_OK;
    });
}

}  // extern "C"
