/*
 * Counts series or points by reading the grid's orientation first and then asking for its rows or
 * columns.
 */
#include "formatting/pages/grid_counts_p.h"

namespace {

int32_t CountAlong(ZcChHandle chart, bool series, int32_t* count) {
    int32_t inRows = 0;
    const int32_t status = ZcChGetDataSeriesInRows(chart, &inRows);
    if (status != ZC_OK) return status;
    // Rows are counted for series in rows, and also for points when the series are in columns.
    return (inRows != 0) == series ? ZcChGetRowCount(chart, count) : ZcChGetColumnCount(chart, count);
}

}  // namespace

int32_t ZcGridSeriesCount(ZcChHandle chart, int32_t* count) {
    return CountAlong(chart, true, count);
}

int32_t ZcGridPointCount(ZcChHandle chart, int32_t* count) {
    return CountAlong(chart, false, count);
}
