/*
 * Converts a double to int32 by truncation, with saturation at both ends.
 */
#include "graphics/geometry/point.h"

#include <cmath>

int32_t ZcTruncToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}
