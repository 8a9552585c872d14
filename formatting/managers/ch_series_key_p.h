// ZcChSeriesKey: the series a series or data-point dialog edits, with the chart type and the series' type
// under it, which decide the dialog's tabs and first page. The helpers below read a part's texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "zcchart/zcchart.h"

struct ZcChSeriesKey {
    // `series` is the engine's 0-based number; the exports get it plus 1.
    ZcChSeriesKey(ZcChHandle chart, int32_t series);

    int32_t series;
    int32_t chartType = 0;
    int32_t seriesType = 0;
};

// Series types whose points draw markers: all but the hi-lo marks and the pies.
bool ZcSeriesTypeHasMarkers(int32_t seriesType);

// A part's text (a ZcChGetTextLength part code and indices) read whole through `get` (buffer, size);
// empty when the getter fails.
std::string ZcReadPartText(ZcChHandle chart, int32_t part, int32_t index1, int32_t index2, int32_t index3,
                           const std::function<int32_t(char*, int32_t)>& get);
