// Saturating int32 arithmetic and float-to-int32 conversion: coordinates, lengths and measures read from
// files or fonts may lie anywhere, and their sums and conversions must never overflow or wrap.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

[[nodiscard]] inline int32_t ZcSat32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}
[[nodiscard]] inline int32_t ZcSatAdd(int32_t a, int64_t b) {
    return ZcSat32(static_cast<int64_t>(a) + b);
}

// Truncation toward zero, clamped to the int32 range; NaN gives 0.
[[nodiscard]] inline int32_t ZcTruncToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}
// The greatest integer at or below v, clamped to the int32 range; NaN gives 0.
[[nodiscard]] inline int32_t ZcFloorToInt32(double v) {
    const int32_t t = ZcTruncToInt32(v);
    return static_cast<double>(t) > v && t != INT32_MIN ? t - 1 : t;
}
// Rounding half away from zero, clamped to the int32 range; NaN gives 0.
[[nodiscard]] inline int32_t ZcRoundToInt32(double v) {
    return ZcTruncToInt32(std::round(v));
}
// A double narrowed to float, clamped to the finite float range (NaN stays NaN).
inline float ZcSatFloat(double v) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}
