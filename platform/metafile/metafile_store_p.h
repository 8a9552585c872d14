// The table of metafiles behind HMETAFILE: each holds its bits (header and records) in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "zcwin/metafile.h"

namespace pl::metafile {

// Checks the 18-byte header at the start of bits and answers the byte length it gives (mtSize x 2),
// or 0 when the header is damaged or that length exceeds `available`.
std::size_t ValidBitsLength(const uint8_t* bits, std::size_t available);

// A new metafile holding the bits (already checked); null when the table is full.
HMETAFILE AddMetafile(std::vector<uint8_t> bits);
// Null for a refused handle.
const std::vector<uint8_t>* MetafileBits(HMETAFILE metafile);

// Writes bits to a file; false when that fails.
bool WriteBitsFile(const char* path, const std::vector<uint8_t>& bits);

}  // namespace pl::metafile
