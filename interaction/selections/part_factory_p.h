// The one place that makes a new selection of a chart part by its code and indices: for SelectPart,
// the Format commands and the exports.
#pragma once

#include <cstdint>

class ZcChart;
class ZcChartItemSelection;

// A new selection (count 1), owned by the chart's window, of the part with its indices (0-based, -1
// where one does not apply or is still open); null when that part cannot be made.
ZcChartItemSelection* ZcChMakePart(ZcChart& chart, int32_t partCode, const int32_t indices[4]);
