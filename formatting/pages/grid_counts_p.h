// The chart's series and points as its data grid holds them in its orientation: with the series in rows a
// row is a series and a column a point. Every series counts, hidden ones and further value columns too, so
// that series n of the dialogs is series n of the exports.
#pragma once

#include <cstdint>

#include "zcchart/zcchart.h"

int32_t ZcGridSeriesCount(ZcChHandle chart, int32_t* count);
int32_t ZcGridPointCount(ZcChHandle chart, int32_t* count);
