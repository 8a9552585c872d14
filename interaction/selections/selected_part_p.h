// What the chart's selected part is, read into a small record that presets the select dialogs of a part
// selection made without its indices: the series-family parts and the axis parts.
#pragma once

#include <cstdint>

class ZcChart;

struct ZcChSelectedPartRef {
    ZcChart* chart = nullptr;
    int32_t partCode = -1;
    int32_t index[4] = {-1, -1, -1, -1};

    // Kept for a series or series-label part; otherwise every index -1.
    static ZcChSelectedPartRef ForSeries(ZcChart& chart);
    // Also kept for a data-point or point-label part.
    static ZcChSelectedPartRef ForPoint(ZcChart& chart);
};

struct ZcChSelectedAxisPart {
    ZcChart* chart = nullptr;
    int32_t partCode = -1;
    int32_t index[4] = {-1, -1, -1, -1};

    // Kept for an axis, axis-label or axis-title part; otherwise every index -1.
    static ZcChSelectedAxisPart FromChart(ZcChart& chart);
};
