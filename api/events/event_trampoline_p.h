// ZcChEventTrampoline: the callback that stands in the chart's event slots for the host's handlers. It
// finds the host's handler by the chart's handle (the slot's data word), makes the record's part
// indices 1-based in place and calls the handler.
#pragma once

#include <cstdint>

class ZcChart;

// -1 without a handler (the record untouched), else the handler's answer.
[[nodiscard]] int32_t ZcChEventTrampoline(ZcChart* chart, int32_t code, void* record, int32_t handle);

// The record words an event's handler sees 1-based: the first index and how many follow it.
struct ZcChEventIndices {
    int32_t first = 0;
    int32_t count = 0;
};
ZcChEventIndices ZcChEventRecordIndices(int32_t code);
