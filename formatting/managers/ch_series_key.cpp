#include <vector>

#include "formatting/managers/ch_series_key_p.h"

ZcChSeriesKey::ZcChSeriesKey(ZcChHandle chart, int32_t number) : series(number) {
    // A stale handle or a missing series keeps type 0; the dialog's setters then fail the same way.
    (void)ZcChGetChartType(chart, &chartType);
    (void)ZcChGetSeriesTypeByChartType(chart, series + 1, chartType, &seriesType);
}

bool ZcSeriesTypeHasMarkers(int32_t t) {
    return !(t >= 15 && t <= 20) && !(t >= 23 && t <= 25);
}

std::string ZcReadPartText(ZcChHandle chart, int32_t part, int32_t index1, int32_t index2, int32_t index3,
                           const std::function<int32_t(char*, int32_t)>& get) {
    int32_t size = 1;
    if (ZcChGetTextLength(chart, part, index1, index2, index3, 0, &size) != ZC_OK || size < 1) size = 1;
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    if (get(text.data(), size) != ZC_OK) return {};
    return std::string(text.data());
}
