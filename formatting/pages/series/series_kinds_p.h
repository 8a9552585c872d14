// Which series types the series pages offer a setting for.
#pragma once

#include <cstdint>

// 3D and 2D lines, areas and steps, XY, polar and the radar types.
inline bool ZcIsSmoothableSeries(int32_t type) {
    return type >= 5 && type <= 14;
}
// The 3D bar, horizontal bar, clustered bar and gantt types and their two-value forms.
inline bool ZcIsSidedBarSeries(int32_t type) {
    return type == 0 || type == 2 || type == 4 || type == 22 || type == 27 || type == 29 || type == 31;
}
// The 2D bar, horizontal bar and gantt types and the two-value 2D bars.
inline bool ZcIsPictureSeries(int32_t type) {
    return type == 1 || type == 3 || type == 21 || type == 28 || type == 30;
}
// The hi-lo marks, which have no pattern.
inline bool ZcIsHiLoMarkSeries(int32_t type) {
    return type >= 16 && type <= 19;
}
