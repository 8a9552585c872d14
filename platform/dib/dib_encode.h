// Writing pixels as DIB rows: the standard colour tables of the indexed bit counts and packed DIBs.
#pragma once

#include <cstdint>
#include <vector>

#include "zcwin/dib.h"

namespace pl::dib {

// The table GetDIBits writes for an indexed bit count: black and white for 1 bit, the 16 standard colours
// for 4, a 6 x 6 x 6 colour cube then a grey ramp for 8; nothing for the others.
void WriteStandardTable(int32_t bit_count, RGBQUAD* table);
uint32_t StandardTableSize(int32_t bit_count);

// One row of 0x00RRGGBB pixels in the bit count's form (indexed forms against the standard table).
void EncodeRow(int32_t bit_count, const uint32_t* pixels, int32_t width, uint8_t* out);

// A whole packed DIB (bottom-up, BI_RGB) of top-down pixels; empty when the size is refused.
std::vector<uint8_t> PackDib(int32_t bit_count, int32_t width, int32_t height, const uint32_t* pixels);

}  // namespace pl::dib
