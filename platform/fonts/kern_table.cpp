#include "platform/fonts/kern_table.h"

#include <algorithm>
#include <map>
#include <utility>

namespace pl::fonts {
namespace {

class Reader {
  public:
    Reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Has(std::size_t at, std::size_t n) const { return at <= size_ && n <= size_ - at; }
    uint16_t U16(std::size_t at) const { return static_cast<uint16_t>((data_[at] << 8) | data_[at + 1]); }
    uint32_t U32(std::size_t at) const { return (static_cast<uint32_t>(U16(at)) << 16) | U16(at + 2); }

  private:
    const uint8_t* data_;
    std::size_t size_;
};

using PairMap = std::map<std::pair<uint16_t, uint16_t>, int32_t>;

// A format 0 body at `at`: nPairs, three search words, then 6-byte pairs. The pair count is bounded by
// the bytes present (the 16-bit subtable length of large tables overflows and cannot be trusted).
void ReadFormat0(const Reader& r, std::size_t at, std::size_t end, bool override_pairs, PairMap& out) {
    if (!r.Has(at, 8)) return;
    const std::size_t count = r.U16(at);
    std::size_t p = at + 8;
    for (std::size_t i = 0; i < count && p + 6 <= end && r.Has(p, 6); ++i, p += 6) {
        const auto key = std::make_pair(r.U16(p), r.U16(p + 2));
        const int32_t value = static_cast<int16_t>(r.U16(p + 4));
        if (override_pairs)
            out[key] = value;
        else
            out[key] += value;
    }
}

}  // namespace

bool ParseKernTable(const uint8_t* data, std::size_t size, std::vector<GlyphKernPair>& pairs) {
    if (!data) return false;
    const Reader r(data, size);
    if (!r.Has(0, 4)) return false;
    PairMap found;
    if (r.U16(0) == 0) {
        // Version 0: 16-bit version and nTables; subtables of version, length, coverage.
        const std::size_t tables = r.U16(2);
        std::size_t at = 4;
        for (std::size_t t = 0; t < tables && r.Has(at, 6); ++t) {
            const std::size_t length = r.U16(at + 2);
            const uint16_t coverage = r.U16(at + 4);
            const bool horizontal = coverage & 0x1, minimum = coverage & 0x2, cross = coverage & 0x4;
            // The last subtable may run past its overflowed length: let it reach the end of the data.
            const std::size_t end = (t + 1 == tables || length < 6) ? size : std::min(size, at + length);
            if ((coverage >> 8) == 0 && horizontal && !minimum && !cross)
                ReadFormat0(r, at + 6, end, coverage & 0x8, found);
            if (length < 6) break;
            at += length;
        }
    } else if (r.U32(0) == 0x00010000u) {
        // Version 1.0: 32-bit version and nTables; subtables of length (32-bit), coverage, tuple index.
        if (!r.Has(0, 8)) return false;
        const std::size_t tables = r.U32(4);
        std::size_t at = 8;
        for (std::size_t t = 0; t < tables && r.Has(at, 8); ++t) {
            const std::size_t length = r.U32(at);
            const uint16_t coverage = r.U16(at + 4);
            const bool vertical = coverage & 0x8000, cross = coverage & 0x4000, variation = coverage & 0x2000;
            const std::size_t end = std::min(size, at + std::min(length, size));
            if ((coverage & 0xFF) == 0 && !vertical && !cross && !variation)
                ReadFormat0(r, at + 8, end, false, found);
            if (length < 8 || length > size - at) break;
            at += length;
        }
    } else {
        return false;
    }
    pairs.reserve(pairs.size() + found.size());
    for (const auto& [key, amount] : found)
        if (amount != 0) pairs.push_back(GlyphKernPair{key.first, key.second, amount});
    return true;
}

}  // namespace pl::fonts
