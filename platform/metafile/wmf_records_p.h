// Record numbers of 16-bit metafiles (the function word of each record) and the little-endian word
// layout both the recorder and the player use. A record is: size in words (32 bits), function (16 bits),
// parameters (16-bit words, most of them in reverse order of the call's arguments).
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "support/le_words.h"

namespace pl::metafile {

enum Func : uint16_t {
    kEof = 0x0000,
    kRealizePalette = 0x0035,
    kSetPalEntries = 0x0037,
    kSaveDC = 0x001E,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetROP2 = 0x0104,
    kSetRelAbs = 0x0105,
    kSetPolyFillMode = 0x0106,
    kSetStretchBltMode = 0x0107,
    kSetTextCharExtra = 0x0108,
    kRestoreDC = 0x0127,
    kInvertRegion = 0x012A,
    kPaintRegion = 0x012B,
    kSelectClipRegion = 0x012C,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kResizePalette = 0x0139,
    kDibCreatePatternBrush = 0x0142,
    kSetLayout = 0x0149,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetTextJustification = 0x020A,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kOffsetWindowOrg = 0x020F,
    kOffsetViewportOrg = 0x0211,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kOffsetClipRgn = 0x0220,
    kFillRegion = 0x0228,
    kSetMapperFlags = 0x0231,
    kSelectPalette = 0x0234,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kScaleViewportExt = 0x0412,
    kExcludeClipRect = 0x0415,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kFloodFill = 0x0419,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kFrameRegion = 0x0429,
    kAnimatePalette = 0x0436,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kExtFloodFill = 0x0548,
    kRoundRect = 0x061C,
    kPatBlt = 0x061D,
    kEscape = 0x0626,
    kCreateRegion = 0x06FF,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kBitBlt = 0x0922,
    kDibBitBlt = 0x0940,
    kExtTextOut = 0x0A32,
    kStretchBlt = 0x0B23,
    kDibStretchBlt = 0x0B41,
    kSetDibToDev = 0x0D33,
    kStretchDib = 0x0F43,
    kCreatePalette = 0x00F7,
};

// Brush styles a pattern brush record carries.
constexpr uint16_t kBrushPattern = 3;     // a monochrome 8 x 8 pattern: text and background colours
constexpr uint16_t kBrushDibPattern = 5;  // a colour DIB

// Options of a spaced text record: its box is filled with the background colour, or clips the text.
constexpr uint16_t kEtoOpaque = 0x0002;
constexpr uint16_t kEtoClipped = 0x0004;

constexpr uint32_t kHeaderWords = 9;
constexpr std::size_t kHeaderBytes = 18;

inline uint16_t Word(const uint8_t* p) {
    return ZcReadLe16(p);
}
inline int16_t Short(const uint8_t* p) {
    return static_cast<int16_t>(Word(p));
}
inline uint32_t DWord(const uint8_t* p) {
    return ZcReadLe32(p);
}

// Appends little-endian words.
class Words {
  public:
    void Add(int32_t v) { words_.push_back(static_cast<uint16_t>(v)); }
    void AddCoord(int64_t v) { Add(static_cast<int32_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v)); }
    void AddDWord(uint32_t v) {
        Add(static_cast<int32_t>(v & 0xFFFF));
        Add(static_cast<int32_t>(v >> 16));
    }
    // Bytes padded to a whole word.
    void AddBytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (std::size_t i = 0; i < n; i += 2) Add(p[i] | (i + 1 < n ? p[i + 1] << 8 : 0));
    }
    std::span<const uint16_t> Get() const { return words_; }
    std::size_t Size() const { return words_.size(); }

  private:
    std::vector<uint16_t> words_;
};

}  // namespace pl::metafile
