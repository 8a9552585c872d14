// Saturating int32 arithmetic for device coordinates: rectangles and lengths read from chart files may lie
// anywhere in the int32 range, and their sums must never overflow.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"

inline int32_t ZcSat32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}
inline int32_t ZcSatAdd(int32_t a, int64_t b) {
    return ZcSat32(static_cast<int64_t>(a) + b);
}
inline ZcPoint ZcSatAdd(const ZcPoint& a, const ZcPoint& b) {
    return {ZcSatAdd(a.x, b.x), ZcSatAdd(a.y, b.y)};
}
inline ZcPoint ZcSatSub(const ZcPoint& a, const ZcPoint& b) {
    return {ZcSatAdd(a.x, -static_cast<int64_t>(b.x)), ZcSatAdd(a.y, -static_cast<int64_t>(b.y))};
}
