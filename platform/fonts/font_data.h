// A realised logical font: the LOGFONTA it was made from, the face it matched, its em height in
// logical units and the synthesis it needs. The GDI object table holds one per font object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fonts/face.h"
#include "support/sat_math.h"
#include "zcwin/font.h"

namespace pl {

struct FontData {
    LOGFONTA logfont{};                 // as the caller gave it
    std::shared_ptr<fonts::Face> face;  // never null
    double em = 0;                      // logical units per em square
    double scale = 0;                   // logical units per design unit (em / units per em)
    unsigned synth = 0;                 // bit 0: synthesised bold, bit 1: synthesised italic
    int32_t weight = FW_NORMAL;         // the realised weight
    bool italic = false;                // the realised italic flag
    bool antialias = false;             // the logical font's quality asks for antialiasing
    // Logical advances of the first code points, -1 until measured.
    std::array<int32_t, 256> advances = [] {
        std::array<int32_t, 256> a;
        a.fill(-1);
        return a;
    }();

    // Fonts of the same size and style on the faces that draw the characters this face lacks, found on
    // first need; and for each such character the index of its font there (-1: no face has it).
    std::vector<std::shared_ptr<FontData>> fallbacks;
    std::unordered_map<uint32_t, int32_t> fallback_of;

    // Outlines under the identity matrix (what 3D text asks for on every paint) by code point, made on
    // first need: the metrics and the native records.
    struct Outline {
        GLYPHMETRICS metrics{};
        std::vector<uint8_t> bytes;
    };
    std::unordered_map<uint32_t, Outline> outlines;

    // Design units to logical units, rounded to the nearest unit.
    int32_t Scale(double design) const;
    // The font that draws a character, with its glyph: this one, or where the face lacks the character
    // the fallback that has it (this one again, with the missing glyph, when none has).
    FontData& ForChar(uint32_t code_point, uint32_t& glyph);
};

namespace fonts {

// Realises a logical font; null when its height is out of range or no scalable face can be found.
// Heights: negative is minus the em height, positive the cell height (ascent + descent), 0 a default.
std::shared_ptr<FontData> Realise(const LOGFONTA& logfont);

// The font of the stock font objects (which carry no font data of their own).
const std::shared_ptr<FontData>& StockFont();

}  // namespace fonts
}  // namespace pl
