// Texts the dialogs read from the chart: the exported text size first, then the text into a buffer of
// that size. An unreadable text reads as empty.
#pragma once

#include <cstdint>
#include <string>

#include "zcchart/zcchart.h"

// Series and points as the exports number them (1-based).
std::string ZcReadSeriesLabel(ZcChHandle chart, int32_t series);
std::string ZcReadPointLabel(ZcChHandle chart, int32_t series, int32_t point);
