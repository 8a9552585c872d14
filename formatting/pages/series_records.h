// The series records of the Format Plot dialog, read from a chart through the exports: one record per
// series of the data grid in its orientation (a chart with its series in rows gets one per row).
#pragma once

#include <cstdint>

#include "framework/objects/array.h"
#include "zcchart/zcchart.h"

// Empties `series` and fills it; `count` gets the records made. 1100 when a record cannot be made (the
// records made so far stay), else the status of counting the series.
int32_t ZcLoadSeriesRecords(ZcChHandle chart, ZcArray& series, int32_t* count);
