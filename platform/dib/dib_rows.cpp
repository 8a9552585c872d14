/*
 * Turns the pixel data of a parsed DIB into 0x00RRGGBB values, whatever its bit count or row
 * order. Init must run first: it copies the layout, palette and channel masks, and expands a
 * run-length image to one index per pixel. Uncompressed pixels are not copied, so their buffer has
 * to outlive the reads. Row and Sample both find their line through Stored, then decode a full row
 * or chosen columns; Sample also sets the top byte to 0xFF, which Row leaves at 0.
 */
#include "platform/dib/dib_rows.h"

#include <algorithm>
#include <cstring>

namespace pl::dib {

void DibRows::Init(const uint8_t* dib, const ZcDibLayout& layout, const uint8_t* bits,
                   const std::vector<int32_t>* rows, const std::vector<int32_t>* cols) {
    layout_ = layout;
    bits_ = bits;
    const uint32_t n = std::min<uint32_t>(layout.colors, 256);
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* q = dib + layout.table_offset + 4 * i;
        // Table entries lie in memory as blue, green, red and a fourth byte, which is dropped
        // here.
        palette_[i] = uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
    }
    for (int c = 0; c < 3; ++c) {
        Channel& ch = channels_[c];
        ch.mask = layout.masks[c];
        // An empty mask has no set bit to stop the shift loop below; its max stays 0, so Get
        // returns 0 for that channel.
        if (!ch.mask) continue;
        while (!((ch.mask >> ch.shift) & 1)) ++ch.shift;
        // Mask 0xF800 gives shift 11 and max 31, so Get scales a field of 31 to 31 * 255 / 31 =
        // 255.
        ch.max = ch.mask >> ch.shift;
    }
    plain_ = layout.bit_count == 32 && layout.masks[0] == 0xFF0000 && layout.masks[1] == 0xFF00 &&
             layout.masks[2] == 0xFF;
    rle_ = layout.compression == BI_RLE8 || layout.compression == BI_RLE4;
    init_cols_ = cols;
    init_slots_.clear();
    if (!rle_) return;
    // Run-length images are bottom-up: the rows asked for as stored rows.
    std::vector<int32_t> stored;
    // With height 3, image row 0 becomes stored row 2. Rows outside the image become -1, which
    // Expand ignores.
    if (rows)
        for (const int32_t r : *rows)
            stored.push_back(r >= 0 && r < layout.height ? layout.height - 1 - r : -1);
    expanded_.Expand(layout, bits, rows ? &stored : nullptr, cols);
    // Looked up once here, so that Sample needs no binary search per pixel.
    if (cols)
        for (const int32_t c : *cols) init_slots_.push_back(expanded_.Slot(c));
}

const uint8_t* DibRows::Stored(int32_t row) const {
    const int32_t stored = layout_.top_down ? row : layout_.height - 1 - row;
    if (rle_) return expanded_.Line(stored);
    return bits_ + std::size_t(stored) * layout_.stride;
}

uint32_t DibRows::Pixel(const uint8_t* q, int32_t x) const {
    if (rle_) return palette_[q[expanded_.Slot(x)]];
    switch (layout_.bit_count) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            return palette_[(q[x >> 3] >> (7 - (x & 7))) & 1];
        case 4:
            return palette_[(x & 1) ? q[x >> 1] & 0xF : q[x >> 1] >> 4];
        case 8:
            return palette_[q[x]];
        case 24:
            q += 3 * x;
            return uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
        default: {
            const int step = layout_.bit_count / 8;
            q += step * x;
            uint32_t px = q[0] | uint32_t(q[1]) << 8;
            if (step == 4) px |= uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
            if (plain_) return px & 0xFFFFFF;
            return uint32_t(channels_[0].Get(px)) << 16 | uint32_t(channels_[1].Get(px)) << 8 |
                   channels_[2].Get(px);
        }
    }
}

void DibRows::Sample(int32_t row, const int32_t* cols, int32_t count, uint32_t* out) const {
    const uint8_t* q = Stored(row);
    // The columns are recognised by address, not by content, so the vector given to Init must stay
    // alive and unchanged while Sample is in use. A smaller count reads a prefix of it.
    if (rle_ && init_cols_ && cols == init_cols_->data() && std::size_t(count) <= init_slots_.size()) {
        for (int32_t i = 0; i < count; ++i)
            if (cols[i] >= 0) out[i] = 0xFF000000u | palette_[q[init_slots_[std::size_t(i)]]];
        return;
    }
    // Same result as Pixel for 24 bits, without choosing the format again for each column.
    if (!rle_ && layout_.bit_count == 24) {
        for (int32_t i = 0; i < count; ++i)
            if (const int32_t x = cols[i]; x >= 0) {
                const uint8_t* p = q + 3 * std::size_t(x);
                out[i] = 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            }
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        if (cols[i] >= 0) out[i] = 0xFF000000u | Pixel(q, cols[i]);
}

void DibRows::Row(int32_t row, uint32_t* out) const {
    const int32_t w = layout_.width;
    const uint8_t* q = Stored(row);
    if (rle_) {
        // Columns not kept by Expand map to the blank slot at the line's end, and so take palette
        // entry 0.
        for (int32_t x = 0; x < w; ++x) out[x] = palette_[q[expanded_.Slot(x)]];
        return;
    }
    switch (layout_.bit_count) {
        case 1:
            for (int32_t x = 0; x < w; ++x) out[x] = palette_[(q[x >> 3] >> (7 - (x & 7))) & 1];
            break;
        case 4:
            for (int32_t x = 0; x < w; ++x) out[x] = palette_[(x & 1) ? q[x >> 1] & 0xF : q[x >> 1] >> 4];
            break;
        case 8:
            for (int32_t x = 0; x < w; ++x) out[x] = palette_[q[x]];
            break;
        case 24:
            for (int32_t x = 0; x < w; ++x, q += 3)
                out[x] = uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
            break;
        case 16:
        case 32: {
            const int step = layout_.bit_count / 8;
            for (int32_t x = 0; x < w; ++x, q += step) {
                uint32_t px = q[0] | uint32_t(q[1]) << 8;
                if (step == 4) px |= uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
                out[x] = plain_ ? (px & 0xFFFFFF)
                                : uint32_t(channels_[0].Get(px)) << 16 | uint32_t(channels_[1].Get(px)) << 8 |
                                      channels_[2].Get(px);
            }
            break;
        }
        default:
            std::fill_n(out, w, 0u);
    }
}

}  // namespace pl::dib
