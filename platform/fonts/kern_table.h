// Reader of the sfnt 'kern' table (the version 0 and the version 1.0 headers, format 0
// subtables): horizontal kerning pairs of glyph indices in design units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pl::fonts {

struct GlyphKernPair {
    uint16_t left;
    uint16_t right;
    int32_t amount;  // design units
};

// Appends the pairs of every horizontal, non-cross-stream, non-minimum format 0 subtable, sorted by
// (left, right), one entry per pair (amounts of several subtables add up; an override subtable replaces).
// Answers false for a table that is not a kern table; a truncated subtable keeps the pairs before it.
bool ParseKernTable(const uint8_t* data, std::size_t size, std::vector<GlyphKernPair>& pairs);

}  // namespace pl::fonts
