// Constants every layer shares: the length and angle scales and the system's boolean values.
#pragma once

#include <cstdint>
#include <numbers>

// Lengths in chart files and on the sheet are twips.
constexpr int32_t kZcTwipsPerInch = 1440;

constexpr double kZcRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kZcDegreesPerRadian = 180.0 / std::numbers::pi;

// The system's boolean values as flags and answers hold them: true is all bits set.
constexpr int32_t kZcTrue = -1;
constexpr int32_t kZcFalse = 0;
