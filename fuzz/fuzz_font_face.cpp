// Font files on arbitrary bytes: every measure and outline of the face answers without reading out of
// bounds, overflowing or leaking.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/fonts/face.h"
#include "platform/fonts/font_data.h"
#include "platform/fonts/font_metrics.h"
#include "platform/fonts/glyph_outline.h"

// Loads the bytes as a font face and, if they are accepted, runs the metric, outline and kerning
// calls at three em sizes with four synth values each, twelve passes in all. Calls with
// variable-sized answers go twice, once for the size and once to fill a buffer of exactly that
// size, so a write past the promised size leaves the allocation.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto bytes = std::make_shared<std::vector<uint8_t>>(data, data + size);
    std::shared_ptr<pl::fonts::Face> face = pl::fonts::Face::FromBytes(bytes, 0);
    if (!face) return 0;
    for (const double em : {2048.0, 16.0, 32767.0}) {
        for (unsigned synth = 0; synth < 4; ++synth) {
            pl::FontData font;
            font.face = face;
            font.em = em;
            // Font units to em size: at 1000 units per em, an em of 16 gives 0.016.
            font.scale = em / face->Tables().units_per_em;
            font.synth = synth;
            TEXTMETRICA tm;
            pl::fonts::FillTextMetrics(font, 96, 96, tm);
            std::vector<char> otm(pl::fonts::FillOutlineTextMetrics(font, 96, 96, 0, nullptr));
            pl::fonts::FillOutlineTextMetrics(font, 96, 96, static_cast<UINT>(otm.size()),
                                              reinterpret_cast<OUTLINETEXTMETRICA*>(otm.data()));
            // Runs from zero through ASCII, Latin-1 and the euro sign to the last Unicode code
            // point.
            for (uint32_t c : {0u, 32u, 65u, 111u, 0xE9u, 0x20ACu, 0x10FFFFu}) {
                pl::fonts::CharABC(font, c);
                GLYPHMETRICS gm;
                const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
                const DWORD n = pl::fonts::GlyphOutline(font, c, GGO_NATIVE, gm, 0, nullptr, identity);
                if (n != GDI_ERROR && n > 0) {
                    std::vector<uint8_t> out(n);
                    pl::fonts::GlyphOutline(font, c, GGO_NATIVE, gm, n, out.data(), identity);
                }
            }
            // The length counts bytes: eleven ASCII characters plus two for the UTF-8 accented
            // letter.
            pl::fonts::TextAdvance(font, "Sales 2024 \xC3\xA9", 13);
            std::vector<KERNINGPAIR> pairs(pl::fonts::CopyKerningPairs(font, 0, nullptr));
            pl::fonts::CopyKerningPairs(font, static_cast<DWORD>(pairs.size()), pairs.data());
            // A table may list many pairs; 64 lookups keep each pass short.
            for (std::size_t i = 0; i < std::min<std::size_t>(pairs.size(), 64); ++i)
                pl::fonts::CharPairKerning(font, pairs[i].wFirst, pairs[i].wSecond);
            // This second character does not fit the 16-bit fields of a KERNINGPAIR.
            pl::fonts::CharPairKerning(font, 'A', 0x10FFFF);
        }
    }
    return 0;
}
