/*
 * Holds a fixed table of the series types that each chart type offers and answers questions about
 * it by linear search. The column and stacking queries both go through ZcFindSeriesTypeInfo and
 * turn a missing row into 0. The table is constant and is handed out by pointer, so callers can
 * walk it themselves up to the end row.
 */
#include "formatting/pages/series_type_info_p.h"

namespace {

// Set flags are -1, and ZcSeriesTypeCanStack returns them unchanged, so callers get -1 and not 1.
constexpr int32_t Y = -1;
constexpr int32_t N = 0;

// 2D chart types first, then 3D, as the chart type list shows them.
constexpr ZcSeriesTypeInfo kRows[] = {
    {5041, 1, 1, 1, N, Y, Y},   {5069, 1, 28, 2, N, Y, N},  {5044, 3, 6, 1, Y, Y, Y},
    {5046, 5, 8, 1, N, Y, Y},   {5048, 7, 10, 1, N, Y, Y},  {5041, 9, 1, 1, N, Y, Y},
    {5044, 9, 6, 1, Y, Y, Y},   {5046, 9, 8, 1, N, Y, Y},   {5048, 9, 10, 1, N, Y, Y},
    {5069, 9, 28, 2, N, Y, N},  {5042, 11, 3, 1, N, Y, Y},  {5071, 11, 30, 2, N, Y, N},
    {5064, 21, 21, 2, N, Y, N}, {5055, 14, 24, 1, N, N, N}, {5052, 18, 14, 1, N, Y, N},
    {5051, 18, 13, 1, Y, Y, N}, {5050, 17, 12, 2, Y, Y, N}, {5049, 16, 11, 2, Y, Y, N},
    {5053, 19, 15, 3, N, N, N}, {5066, 20, 26, 1, N, Y, N}, {5059, 20, 16, 2, N, N, N},
    {5060, 20, 17, 3, N, N, N}, {5061, 20, 18, 3, N, N, N}, {5062, 20, 19, 4, N, N, N},
    {5063, 20, 20, 4, N, N, N}, {5041, 20, 1, 1, N, Y, Y},  {5044, 20, 6, 1, Y, Y, Y},
    {5046, 20, 8, 1, N, Y, Y},  {5048, 20, 10, 1, N, Y, Y}, {5069, 20, 28, 2, N, Y, N},
    {5067, 24, 33, 1, N, N, N}, {5040, 0, 0, 1, N, Y, Y},   {5070, 0, 27, 2, N, Y, N},
    {5043, 2, 5, 1, N, Y, Y},   {5045, 4, 7, 1, N, Y, Y},   {5047, 6, 9, 1, N, Y, Y},
    {5040, 8, 0, 1, N, Y, Y},   {5043, 8, 5, 1, N, Y, Y},   {5045, 8, 7, 1, N, Y, Y},
    {5047, 8, 9, 1, N, Y, Y},   {5070, 8, 27, 2, N, Y, N},  {5058, 12, 4, 1, N, Y, Y},
    {5073, 12, 31, 2, N, Y, N}, {5057, 10, 2, 1, N, Y, Y},  {5072, 10, 29, 2, N, Y, N},
    {5065, 22, 22, 2, N, Y, N}, {5054, 13, 23, 1, N, N, N}, {5056, 15, 25, 1, N, N, N},
    {5068, 23, 32, 1, N, N, N}, {5074, 25, 34, 3, N, Y, N}, {5074, 26, 34, 3, N, Y, N},
    {0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

const ZcSeriesTypeInfo* ZcSeriesTypeTable() {
    return kRows;
}

// Both codes are needed, since a series type recurs: type 28 has a row under chart types 1, 9 and
// 20. The loop stops on the name id because 0 is a valid chart type and a valid series type, as in
// the row for 0/0.
const ZcSeriesTypeInfo* ZcFindSeriesTypeInfo(int32_t chartType, int32_t seriesType) {
    for (const ZcSeriesTypeInfo* row = kRows; row->nameId != 0; ++row)
        if (row->chartType == chartType && row->seriesType == seriesType) return row;
    return nullptr;
}

// Each real row has at least 1 column, so 0 can only mean that the chart type does not offer the
// series type.
int32_t ZcSeriesTypeColumns(int32_t chartType, int32_t seriesType) {
    const ZcSeriesTypeInfo* row = ZcFindSeriesTypeInfo(chartType, seriesType);
    return row ? row->columns : 0;
}

// A result of 0 does not tell a missing row from one that cannot stack.
int32_t ZcSeriesTypeCanStack(int32_t chartType, int32_t seriesType) {
    const ZcSeriesTypeInfo* row = ZcFindSeriesTypeInfo(chartType, seriesType);
    return row ? row->stackable : 0;
}
