// Where the parts of a packed DIB lie and whether its header can be trusted: every reader of outside
// DIB bytes (files, archives, the clipboard, StretchDIBits) goes through ZcParseDib first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zcwin/dib.h"

// Bitmaps are capped as the GDI bitmaps are, so a size from outside cannot exhaust memory.
constexpr int32_t kZcDibMaxSide = 32767;
constexpr int64_t kZcDibMaxPixels = int64_t(1) << 26;

struct ZcDibLayout {
    int32_t width = 0;
    int32_t height = 0;  // always positive
    bool top_down = false;
    uint16_t bit_count = 0;
    uint32_t compression = BI_RGB;
    uint32_t header_size = 0;
    uint32_t colors = 0;        // colour table entries
    uint32_t table_offset = 0;  // from the DIB's start: header plus bit-field masks stored after it
    uint32_t bits_offset = 0;   // from the DIB's start: table_offset + 4 x colors
    uint32_t stride = 0;        // bytes per row of uncompressed bits
    uint64_t image_bytes = 0;   // bytes the bits need (biSizeImage for the run-length forms)
    uint32_t masks[3] = {};     // red, green, blue for BI_BITFIELDS and the 16-bit default
};

// Colour count of a header: biClrUsed when not 0, else 2^bits for 1, 4 and 8 bits, else 0.
uint32_t ZcDibColorCount(const BITMAPINFOHEADER& h);

// Checks a header (and, for bit fields after a 40-byte header, its masks) found at the start of `bytes`
// of which `available` can be read; `need_bits` also requires the colour table and bits to fit.
// False for any fault: short data, sizes beyond the caps, bit counts, compressions, planes.
bool ZcParseDib(const void* bytes, std::size_t available, bool need_bits, ZcDibLayout& out);

// Bytes of one uncompressed row: ((bit count x width + 31) / 32) x 4.
uint64_t ZcDibRowBytes(uint32_t bit_count, int64_t width);
