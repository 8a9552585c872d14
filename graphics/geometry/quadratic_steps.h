// Forward-difference stepping of a quadratic Bezier curve, for 2D and 3D points alike.
#pragma once

#include <cstdint>

// Hands the points at t = 1/n, 2/n, ..., 1 (not p0) to add, which answers false to stop; -1 when every
// point was taken, 0 when add refused one.
template <class P, class Add>
[[nodiscard]] int32_t ZcStepQuadratic(const P& p0, const P& p1, const P& p2, int32_t steps, Add add) {
    if (steps <= 0) return -1;
    const float h = 1.0f / static_cast<float>(steps);
    const P a = p0 + p1 * -2.0f + p2 * 1.0f;
    const P b = (p1 - p0) * 2.0f;
    P d1 = a * (h * h) + b * h;
    const P d2 = a * (2.0f * h * h);
    P p = p0;
    for (int32_t i = 0; i < steps; ++i) {
        p += d1;
        if (!add(p)) return 0;
        d1 += d2;
    }
    return -1;
}
