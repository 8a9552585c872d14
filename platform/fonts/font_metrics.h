// Metrics of a realised font in its logical units: text metrics, outline text metrics, ABC widths,
// advances of UTF-8 text and kerning pairs. Everything comes from the face's caches: no disk access.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/fonts/font_data.h"
#include "support/utf8.h"
#include "zcwin/font.h"

namespace pl::fonts {

void FillTextMetrics(FontData& font, int32_t dpi_x, int32_t dpi_y, TEXTMETRICA& out);
// The text metrics' height (ascent plus descent).
int32_t CellHeight(const FontData& font);

// GetOutlineTextMetricsA: the size needed when `out` is null; 0 when `bytes` cannot hold the structure;
// otherwise the structure and, where they fit, its names, answering the bytes written.
UINT FillOutlineTextMetrics(FontData& font, int32_t dpi_x, int32_t dpi_y, UINT bytes,
                            OUTLINETEXTMETRICA* out);

ABC CharABC(FontData& font, uint32_t code_point);

// The advance of a code point, and of UTF-8 text (no kerning, as text output does not kern).
int32_t CharAdvance(FontData& font, uint32_t code_point);
int64_t TextAdvance(FontData& font, const char* text, std::size_t bytes);

// GetKerningPairsA: the number of pairs when `pairs` is null, else the number copied (at most count).
// Only the font's own face: the pairs of its fallback faces are not the font's.
DWORD CopyKerningPairs(FontData& font, DWORD count, KERNINGPAIR* pairs);

// The kerning of one character followed by another, logical units: the pair's amount in the face that
// draws both (the font's own face or the fallback face of characters it lacks); 0 where two faces draw
// them, as glyphs of two faces were never designed as a pair.
int32_t CharPairKerning(FontData& font, uint32_t first, uint32_t second);

// The enumeration records of a face at its em size (design units).
void FillEnumRecords(Face& face, const std::string& family, ENUMLOGFONTA& elf, NEWTEXTMETRICA& ntm);

// Decodes UTF-8, calling f(code point, offset of its first byte, bytes it takes) for each character; a
// byte that starts no valid sequence stands for itself as a Latin-1 code point.
template <class F>
void ForEachCharacter(const char* text, std::size_t bytes, F&& f) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; i < bytes;) {
        uint32_t cp = 0;
        const std::size_t n = ZcDecodeUtf8(s + i, bytes - i, cp);
        f(cp, i, n);
        i += n;
    }
}

// The same, calling f(code point).
template <class F>
void ForEachCodePoint(const char* text, std::size_t bytes, F&& f) {
    ForEachCharacter(text, bytes, [&f](uint32_t cp, std::size_t, std::size_t) { f(cp); });
}

}  // namespace pl::fonts
