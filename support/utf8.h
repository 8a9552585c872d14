// UTF-8, the engine's ANSI code page: one character decoded, and text cut on a character boundary.
#pragma once

#include <cstddef>
#include <cstdint>

// The most bytes one character takes.
constexpr std::size_t kZcUtf8MaxBytes = 4;

// The bytes that continue a multi-byte sequence.
constexpr bool ZcIsUtf8Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes the character at s, of which `available` bytes (at least 1) may be read, and answers the bytes
// it takes. A byte that starts no valid sequence (overlong, a surrogate, past U+10FFFF, cut short) stands
// for itself as a Latin-1 code point. Reading stops at the first byte that continues nothing, so a
// terminating zero bounds it as well as `available` does.
inline std::size_t ZcDecodeUtf8(const unsigned char* s, std::size_t available, uint32_t& code_point) {
    const unsigned char lead = s[0];
    const std::size_t follow = lead < 0xC2 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : 0;
    code_point = lead;
    if (follow == 0 || follow >= available) return 1;
    uint32_t cp = lead & (0x3Fu >> follow);
    for (std::size_t k = 1; k <= follow; ++k) {
        if (!ZcIsUtf8Continuation(s[k])) return 1;
        cp = (cp << 6) | (s[k] & 0x3Fu);
    }
    const uint32_t least = follow == 1 ? 0x80u : follow == 2 ? 0x800u : 0x10000u;
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 1;
    code_point = cp;
    return follow + 1;
}

// The length of the longest prefix of `text` (`length` bytes) that holds at most `limit` bytes and ends
// on a character boundary: never half of a multi-byte character.
constexpr std::size_t ZcUtf8Prefix(const char* text, std::size_t length, std::size_t limit) {
    if (limit >= length) return length;
    std::size_t n = limit;
    while (n > 0 && ZcIsUtf8Continuation(static_cast<unsigned char>(text[n]))) --n;
    return n;
}
