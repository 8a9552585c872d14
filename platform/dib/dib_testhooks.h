// Test hook of the DIB area: packed DIBs made from pixels, for fixtures above the platform.
#pragma once

#include <cstdint>
#include <vector>

namespace pl::dib::testing {
// A whole packed DIB (bottom-up, BI_RGB) of top-down pixels; empty when the size is refused.
std::vector<uint8_t> PackDib(int32_t bit_count, int32_t width, int32_t height, const uint32_t* pixels);
}  // namespace pl::dib::testing
