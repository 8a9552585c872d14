// Table-driven cosine and sine of angles in degrees, the angle normaliser and the arc step rule.
#pragma once

#include <cstdint>

// cos of whole degrees 0..90; a few entries sit one unit of the last place off the nearest float, as every
// circular drawing of stored charts was made with them.
extern const float ZcCosTable[91];

float ZcCosDeg(float degrees);
float ZcSinDeg(float degrees);
// Into [0, 360); -0.0 and non-finite angles are answered unchanged.
float ZcNormalizeDegrees(float degrees);
// Angle step in whole degrees between consecutive arc points.
[[nodiscard]] int32_t ZcArcSegmentCount(float size, int32_t step);
