// The chart-type table: each chart type's name, whether it is 3D and whether its series may stack, in
// the order the formatting dialogs list them (2D types first). A row with name id 0 ends it.
#pragma once

#include <cstdint>

struct ZcChartTypeInfo {
    int32_t nameId;
    int32_t type;
    int32_t is3d;      // -1 or 0
    int32_t stacking;  // -1 or 0
};

// The 27 rows and the ending row of zeros.
const ZcChartTypeInfo* ZcChartTypeTable();

// The row's flag for a type code; 0 for a code no row has.
[[nodiscard]] int32_t ZcChartTypeCanStack(int32_t code);
[[nodiscard]] int32_t ZcChartTypeIs3d(int32_t code);
