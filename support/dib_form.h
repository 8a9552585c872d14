// The 40-byte form of a packed DIB, which pictures keep and store: DIBs from outside with another header
// form the decoder reads are rewritten into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The header sizes a DIB from outside may have: the 12-byte core header, the 40-byte header and its
// longer forms.
bool ZcDibKnownHeaderSize(uint32_t size);

// Where the bits of a DIB lie: at `bits_at` when that is past `natural` (right behind the colour table)
// and they fit there, else at `natural`; SIZE_MAX when they fit at neither.
std::size_t ZcDibBitsStart(std::size_t natural, uint64_t image_bytes, std::size_t available,
                           std::size_t bits_at);

// The DIB at `dib` (`available` bytes) in the 40-byte form: the 40-byte header (what a longer header
// carries beyond it is dropped; a core header's fields move into it), the bit-field masks behind it, an
// RGBQUAD colour table, then the bits, found by ZcDibBitsStart from `bits_at` (counted from the DIB's start;
// 0: right behind the table). False when the bytes hold no DIB the decoder draws.
bool ZcDibInfoHeaderForm(const uint8_t* dib, std::size_t available, std::size_t bits_at,
                         std::vector<uint8_t>& out);
