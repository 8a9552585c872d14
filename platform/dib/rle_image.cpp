#include "platform/dib/rle_image.h"

#include <algorithm>

namespace pl::dib {
namespace {

// Sorted, unique entries of `from` within [0, limit), or all of [0, limit) for null.
std::vector<int32_t> Wanted(const std::vector<int32_t>* from, int32_t limit) {
    std::vector<int32_t> out;
    if (!from) {
        out.resize(std::size_t(limit));
        for (int32_t i = 0; i < limit; ++i) out[std::size_t(i)] = i;
        return out;
    }
    for (const int32_t v : *from)
        if (v >= 0 && v < limit) out.push_back(v);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace

const uint8_t* RleImage::Line(int32_t stored) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), stored);
    const std::size_t slot =
        it != rows_.end() && *it == stored ? std::size_t(it - rows_.begin()) : rows_.size();
    return indices_.data() + slot * line_;
}

int32_t RleImage::Slot(int32_t col) const {
    if (all_cols_) return col >= 0 && col < width_ ? col : width_;
    const auto it = std::lower_bound(cols_.begin(), cols_.end(), col);
    return int32_t(it != cols_.end() && *it == col ? it - cols_.begin() : cols_.end() - cols_.begin());
}

// Pixels x .. x + n - 1 of a line, value(i) for the i-th: only the kept columns are written.
template <class Value>
void RleImage::Put(uint8_t* line, int64_t x, int64_t n, Value value) {
    if (!line) return;
    const int64_t end = std::min<int64_t>(x + n, width_);
    if (all_cols_) {
        for (int64_t c = std::max<int64_t>(x, 0); c < end; ++c) line[c] = value(c - x);
        return;
    }
    for (auto it = std::lower_bound(cols_.begin(), cols_.end(), x); it != cols_.end() && *it < end; ++it)
        line[it - cols_.begin()] = value(*it - x);
}

// Runs past the row end or the last row are dropped; a run cut short by the end of the data keeps the
// pixels it has; pixels never reached stay index 0. Decoding stops after the last row asked for.
void RleImage::Expand(const ZcDibLayout& layout, const uint8_t* bits, const std::vector<int32_t>* rows,
                      const std::vector<int32_t>* cols) {
    width_ = layout.width;
    all_cols_ = cols == nullptr;
    rows_ = Wanted(rows, layout.height);
    cols_ = all_cols_ ? std::vector<int32_t>{} : Wanted(cols, layout.width);
    line_ = (all_cols_ ? std::size_t(width_) : cols_.size()) + 1;
    indices_.assign((rows_.size() + 1) * line_, 0);
    if (rows_.empty()) return;
    const bool four = layout.compression == BI_RLE4;
    const uint8_t* p = bits;
    const uint8_t* end = bits + layout.image_bytes;
    int64_t x = 0, y = 0, line_y = -1;
    uint8_t* line = nullptr;
    auto seek = [&] {
        if (y == line_y) return;
        line_y = y;
        const auto it = std::lower_bound(rows_.begin(), rows_.end(), y);
        line = it != rows_.end() && *it == y ? indices_.data() + std::size_t(it - rows_.begin()) * line_
                                             : nullptr;
    };
    while (end - p >= 2 && y <= rows_.back()) {
        const uint8_t count = p[0], value = p[1];
        p += 2;
        if (count > 0) {
            seek();
            Put(line, x, count,
                [&](int64_t i) { return uint8_t(four ? ((i & 1) ? value & 0xF : value >> 4) : value); });
            x += count;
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
            const int64_t bytes = std::min<int64_t>(four ? (value + 1) / 2 : value, end - p);
            const int64_t pixels = std::min<int64_t>(value, four ? 2 * bytes : bytes);
            seek();
            Put(line, x, pixels,
                [&](int64_t i) { return uint8_t(four ? ((i & 1) ? p[i / 2] & 0xF : p[i / 2] >> 4) : p[i]); });
            x += value;
            p += std::min<int64_t>((bytes + 1) & ~int64_t(1), end - p);
        }
    }
}

}  // namespace pl::dib
