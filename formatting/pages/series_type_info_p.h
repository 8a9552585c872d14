// The series types each chart type offers in the formatting dialogs: one row per (chart type, series
// type) with the columns a point takes and whether lines, markers and stacking apply. A chart type's rows
// stand together, in the order the dialogs list them; a row with name id 0 ends the table.
#pragma once

#include <cstdint>

struct ZcSeriesTypeInfo {
    int32_t nameId;
    int32_t chartType;
    int32_t seriesType;
    int32_t columns;
    int32_t lines;      // -1 or 0
    int32_t markers;    // -1 or 0
    int32_t stackable;  // -1 or 0
};

const ZcSeriesTypeInfo* ZcSeriesTypeTable();

// The first row with both codes, or null.
const ZcSeriesTypeInfo* ZcFindSeriesTypeInfo(int32_t chartType, int32_t seriesType);
// Its columns per point; 0 when there is no row.
int32_t ZcSeriesTypeColumns(int32_t chartType, int32_t seriesType);
// Its stackable flag; 0 when there is no row.
int32_t ZcSeriesTypeCanStack(int32_t chartType, int32_t seriesType);
