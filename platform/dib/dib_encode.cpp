/*
 * Converts 32-bit pixels, red in bits 16 to 23 and blue in the low byte, into uncompressed DIB
 * rows, and builds the colour tables that the 1, 4 and 8 bit formats need. Entry gives the colour
 * of a table index and Index finds the index for a colour, so the two must change together, or
 * encoded rows will no longer match the table written beside them. PackDib joins header, table and
 * rows into one block, while GetDIBits calls the table and row functions directly.
 */
#include "platform/dib/dib_encode.h"

#include <cstring>

#include "platform/dib/dib_testhooks.h"
#include "support/dib_layout.h"

namespace pl::dib {
namespace {

constexpr uint32_t kSixteen[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

uint32_t Entry(int32_t bit_count, uint32_t i) {
    if (bit_count == 1) return i ? 0xFFFFFF : 0;
    if (bit_count == 4) return kSixteen[i & 15];
    // The first 216 entries are a 6 x 6 x 6 colour cube in steps of 51. Index 47 is 1, 1, 5 in the
    // cube, giving 0x3333FF.
    if (i < 216) return (i / 36 * 51) << 16 | (i / 6 % 6 * 51) << 8 | (i % 6 * 51);
    // The last 40 entries are a grey ramp, from 0 at index 216 to 255 at index 255.
    const uint32_t g = (i - 216) * 255 / 39;
    return g << 16 | g << 8 | g;
}

int Dist(uint32_t a, uint32_t b) {
    const int dr = int(a >> 16 & 255) - int(b >> 16 & 255), dg = int(a >> 8 & 255) - int(b >> 8 & 255),
              db = int(a & 255) - int(b & 255);
    return dr * dr + dg * dg + db * db;
}

uint8_t Index(int32_t bit_count, uint32_t px) {
    const uint32_t r = px >> 16 & 255, g = px >> 8 & 255, b = px & 255;
    // The weights add up to 100, so the sum is compared with 128 * 100 instead of being divided.
    // Pure green gives 15045 and becomes 1; pure red gives 7650 and becomes 0.
    if (bit_count == 1) return (r * 30 + g * 59 + b * 11) >= 128 * 100 ? 1 : 0;
    if (bit_count == 8) {
        // Adding 25 rounds to the nearest step of 51: 25 goes to step 0 and 26 to step 1.
        const uint32_t i = (r + 25) / 51 * 36 + (g + 25) / 51 * 6 + (b + 25) / 51;
        if (r == g && g == b) {
            // Greys also try the ramp, which is finer than the cube. For 128 the cube offers 153
            // but the ramp offers 130 at index 236, so 236 wins. On a tie the cube index stays.
            const uint32_t k = 216 + (r * 39 + 127) / 255;
            if (Dist(Entry(8, k), px) < Dist(Entry(8, i), px)) return static_cast<uint8_t>(k);
        }
        return static_cast<uint8_t>(i);
    }
    uint8_t best = 0;
    for (uint32_t i = 1; i < 16; ++i)
        if (Dist(kSixteen[i], px) < Dist(kSixteen[best], px)) best = static_cast<uint8_t>(i);
    return best;
}

}  // namespace

uint32_t StandardTableSize(int32_t bit_count) {
    return bit_count <= 8 ? 1u << bit_count : 0;
}

void WriteStandardTable(int32_t bit_count, RGBQUAD* table) {
    for (uint32_t i = 0; i < StandardTableSize(bit_count); ++i) {
        const uint32_t e = Entry(bit_count, i);
        // RGBQUAD stores blue first, then green and red.
        table[i] = RGBQUAD{uint8_t(e & 255), uint8_t(e >> 8 & 255), uint8_t(e >> 16 & 255), 0};
    }
}

void EncodeRow(int32_t bit_count, const uint32_t* pixels, int32_t width, uint8_t* out) {
    const uint32_t bytes = ZcDibRowBytes(uint32_t(bit_count), width);
    switch (bit_count) {
        case 24:
            for (int32_t x = 0; x < width; ++x, out += 3) {
                const uint32_t px = pixels[x];
                out[0] = uint8_t(px), out[1] = uint8_t(px >> 8), out[2] = uint8_t(px >> 16);
            }
            std::memset(out, 0, bytes - 3 * uint32_t(width));  // the row's padding
            return;
        case 32:
            for (int32_t x = 0; x < width; ++x, out += 4) {
                const uint32_t px = pixels[x];
                out[0] = uint8_t(px), out[1] = uint8_t(px >> 8), out[2] = uint8_t(px >> 16), out[3] = 0;
            }
            return;
        default:
            break;
    }
    // The 1 and 4 bit cases OR their pixels into the bytes, so these must start at zero; this also
    // clears the row's padding.
    std::memset(out, 0, bytes);
    for (int32_t x = 0; x < width; ++x) {
        const uint32_t px = pixels[x];
        switch (bit_count) {
            case 1:
                // The leftmost pixel takes the highest bit: x = 10 goes to byte 1, bit 5.
                out[x >> 3] |= uint8_t(Index(1, px) << (7 - (x & 7)));
                break;
            case 4:
                out[x >> 1] |= uint8_t((x & 1) ? Index(4, px) : Index(4, px) << 4);
                break;
            case 8:
                out[x] = Index(8, px);
                break;
            default:
                break;
        }
    }
}

std::vector<uint8_t> PackDib(int32_t bit_count, int32_t width, int32_t height, const uint32_t* pixels) {
    // An empty vector answers sizes out of range. The product is taken in 64 bits so that it
    // cannot overflow before it is compared.
    if (width <= 0 || height <= 0 || width > kZcDibMaxSide || height > kZcDibMaxSide ||
        int64_t(width) * height > kZcDibMaxPixels)
        return {};
    const uint32_t table = StandardTableSize(bit_count);
    const uint64_t stride = ZcDibRowBytes(uint32_t(bit_count), width);
    std::vector<uint8_t> dib(40 + 4 * table + stride * uint64_t(height));
    BITMAPINFOHEADER h{40, width, height, 1, uint16_t(bit_count), BI_RGB, uint32_t(stride * uint64_t(height)),
                       0,  0,     0,      0};
    std::memcpy(dib.data(), &h, sizeof h);
    WriteStandardTable(bit_count, reinterpret_cast<RGBQUAD*>(dib.data() + 40));
    uint8_t* bits = dib.data() + 40 + 4 * table;
    // The input runs from the top row down and the positive header height means bottom-up, so row
    // 0 is written last in the block.
    for (int32_t y = 0; y < height; ++y)
        EncodeRow(bit_count, pixels + std::size_t(y) * width, width,
                  bits + std::size_t(height - 1 - y) * stride);
    return dib;
}

}  // namespace pl::dib

namespace pl::dib::testing {
std::vector<uint8_t> PackDib(int32_t bit_count, int32_t width, int32_t height, const uint32_t* pixels) {
    return pl::dib::PackDib(bit_count, width, height, pixels);
}
}  // namespace pl::dib::testing
