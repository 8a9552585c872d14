// The line smoother: a run of data points becomes a quadratic curve through their midpoints or a uniform
// cubic B-spline, cut into `factor` segments per piece by forward differences. The data points stay
// marked as vertices (bit 0), so markers and handles find them on the curve. Points are kept in a plain
// vector: a smoothed run of thousands of points outgrows a path's sub-path.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/geometry/path.h"

enum ZcSmoothingType : int32_t { ZcSmoothNone = 0, ZcSmoothQuadratic = 1, ZcSmoothBSpline = 2 };

// The post pass that puts the data points back on the curve: 1 at every factor-th output point (XY,
// polar), 2 at the data points' x positions (category lines, radar).
enum ZcSmoothPostPass : int32_t { ZcSmoothPostNone = 0, ZcSmoothPostByIndex = 1, ZcSmoothPostByX = 2 };

// `out` is replaced by the curve. Fewer than 3 points, factor 0 or an unknown type copy the input. With
// `angular`, x holds degrees: a closed curve's ends are brought within 360 of each other and x merges
// within 0.1. 0, or ZC_E_NOMEMORY with what was built so far in `out`.
[[nodiscard]] int32_t ZcSmoothPolyline(const std::vector<ZcPathPoint>& in, std::vector<ZcPathPoint>& out,
                                       int32_t type, int32_t factor, int32_t postPass, int32_t closed,
                                       int32_t angular);
