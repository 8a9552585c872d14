// The ids of a plot's four axes.
#pragma once

#include <cstdint>

enum ZcAxisId : int32_t { ZcAxisX = 0, ZcAxisY = 1, ZcAxisY2 = 2, ZcAxisZ = 3 };
