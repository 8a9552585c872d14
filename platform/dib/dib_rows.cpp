#include "platform/dib/dib_rows.h"

#include <algorithm>
#include <cstring>

namespace pl::dib {

bool DibRows::Init(const uint8_t* dib, const ZcDibLayout& layout, const uint8_t* bits) {
    layout_ = layout;
    bits_ = bits;
    const uint32_t n = std::min<uint32_t>(layout.colors, 256);
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* q = dib + layout.table_offset + 4 * i;
        palette_[i] = uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
    }
    for (int c = 0; c < 3; ++c) {
        Channel& ch = channels_[c];
        ch.mask = layout.masks[c];
        if (!ch.mask) continue;
        while (!((ch.mask >> ch.shift) & 1)) ++ch.shift;
        ch.max = ch.mask >> ch.shift;
    }
    plain_ = layout.bit_count == 32 && layout.masks[0] == 0xFF0000 && layout.masks[1] == 0xFF00 &&
             layout.masks[2] == 0xFF;
    if (layout.compression == BI_RLE8 || layout.compression == BI_RLE4) ExpandRle();
    return true;
}

// Runs past the row end or the last row are dropped; pixels never reached stay index 0.
void DibRows::ExpandRle() {
    const int64_t w = layout_.width, h = layout_.height;
    indices_.assign(std::size_t(w * h), 0);
    const bool four = layout_.compression == BI_RLE4;
    const uint8_t* p = bits_;
    const uint8_t* end = bits_ + layout_.image_bytes;
    int64_t x = 0, y = 0;
    auto put = [&](uint8_t v) {
        if (x < w && y < h) indices_[std::size_t(y * w + x)] = v;
        ++x;
    };
    while (end - p >= 2 && y < h) {
        const uint8_t count = p[0], value = p[1];
        p += 2;
        if (count > 0) {
            for (int i = 0; i < count && x < w; ++i) put(four ? ((i & 1) ? value & 0xF : value >> 4) : value);
            continue;
        }
        if (value == 0) {
            x = 0, ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (end - p < 2) break;
            x += p[0], y += p[1];
            p += 2;
        } else {
            const int64_t bytes = four ? (value + 1) / 2 : value;
            const int64_t padded = (bytes + 1) & ~int64_t(1);
            if (end - p < bytes) break;
            for (int i = 0; i < value; ++i) put(four ? ((i & 1) ? p[i / 2] & 0xF : p[i / 2] >> 4) : p[i]);
            p += std::min<int64_t>(padded, end - p);
        }
    }
}

const uint8_t* DibRows::Stored(int32_t row) const {
    const int32_t stored = layout_.top_down ? row : layout_.height - 1 - row;
    if (!indices_.empty()) return indices_.data() + std::size_t(stored) * std::size_t(layout_.width);
    return bits_ + std::size_t(stored) * layout_.stride;
}

uint32_t DibRows::Pixel(const uint8_t* q, int32_t x) const {
    if (!indices_.empty()) return palette_[q[x]];
    switch (layout_.bit_count) {
        case 1:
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
    if (indices_.empty() && layout_.bit_count == 24) {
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
    const int32_t stored = layout_.top_down ? row : layout_.height - 1 - row;
    if (!indices_.empty()) {
        const uint8_t* q = indices_.data() + std::size_t(stored) * std::size_t(w);
        for (int32_t x = 0; x < w; ++x) out[x] = palette_[q[x]];
        return;
    }
    const uint8_t* q = bits_ + std::size_t(stored) * layout_.stride;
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
