// A font file's face, loaded once: its FreeType face, the table values the metrics need, per-glyph
// design metrics measured on first use, its kerning pairs and the Cairo faces that draw it.
#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fonts/kern_table.h"
#include "zcwin/font.h"

namespace pl::fonts {

// Values of the face's tables, design units.
struct FaceTables {
    int32_t units_per_em = 2048;
    int32_t win_ascent = 0, win_descent = 0;                       // OS/2 usWin*, descent positive
    int32_t hhea_ascent = 0, hhea_descent = 0, hhea_line_gap = 0;  // descent negative
    int32_t typo_ascent = 0, typo_descent = 0, typo_line_gap = 0;  // descent negative
    int32_t avg_char_width = 0, max_advance = 0;
    int32_t cap_height = 0, x_height = 0;
    int32_t caret_rise = 1, caret_run = 0;
    int32_t italic_angle_tenths = 0;  // post italicAngle, tenths of a degree
    int32_t underline_position = 0, underline_thickness = 0;
    int32_t strikeout_position = 0, strikeout_size = 0;
    int32_t sub_x = 0, sub_y = 0, sub_off_x = 0, sub_off_y = 0;
    int32_t sup_x = 0, sup_y = 0, sup_off_x = 0, sup_off_y = 0;
    int32_t bbox_x_min = 0, bbox_y_min = 0, bbox_x_max = 0, bbox_y_max = 0;
    uint32_t fs_selection = 0, fs_type = 0;
    uint32_t lowest_rec_ppem = 0;
    int32_t weight = FW_NORMAL;
    bool italic = false;
    bool fixed_pitch = false;
    uint8_t family_bits = FF_DONTCARE;  // FF_* from the face's classification
    uint32_t first_char = 0x20, last_char = 0xFF;
    std::array<uint8_t, 10> panose{};
};

// Design metrics of one glyph (bold: with the synthetic emboldening applied).
struct GlyphBox {
    int32_t advance = 0;
    int32_t x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    bool empty = true;  // no contours
};

class Face {
  public:
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The face of a file, loaded on first use and kept for the process; null when it cannot be read or
    // has no scalable outlines.
    static std::shared_ptr<Face> Get(const std::string& file, int index);
    // A face over bytes already in memory, not cached (for readers of font data from elsewhere).
    static std::shared_ptr<Face> FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, int index);

    const FaceTables& Tables() const { return tables_; }
    const std::string& Family() const { return family_; }
    const std::string& Style() const { return style_; }
    const std::string& FullName() const { return full_name_; }
    // Outlines of cubic curves (CFF, Type 1): converted to quadratic splines for glyph outlines.
    bool Cubic() const { return cubic_; }

    // 0 (the missing-glyph glyph) for a code point the face lacks.
    uint32_t GlyphIndex(uint32_t code_point);
    // Synthesis flags: bit 0 bold, bit 1 italic.
    const GlyphBox& Box(uint32_t glyph, unsigned synth);
    // The advance of a code point's glyph, cached flat for the first 256 code points.
    int32_t Advance(uint32_t code_point, unsigned synth);
    // The glyph's design outline with synthesis applied; null when it cannot be loaded. Valid until the
    // next outline or box is asked of this face.
    const FT_Outline* Outline(uint32_t glyph, unsigned synth);
    // The synthetic emboldening in design units (also added to every advance).
    int32_t BoldStrength() const { return tables_.units_per_em / 24; }

    // Kerning pairs by code point (both at most 0xFFFF), sorted by (first, second), design units.
    const std::vector<KERNINGPAIR>& KerningPairs();
    // The kerning of one glyph followed by another, design units; 0 when the face lists no such pair.
    int32_t Kerning(uint32_t left, uint32_t right);

    // A Cairo face over a FreeType face of its own (Cairo sets its sizes); bold adds Cairo's emboldening.
    cairo_font_face_t* CairoFace(bool bold);

    // Slant of synthesised italics: x grows by this much per unit of y.
    static constexpr double kItalicShear = 0.2126;

  private:
    Face() = default;
    bool Load(std::shared_ptr<const std::vector<uint8_t>> bytes, int index);
    // The glyph pairs of the 'kern' table, sorted by (left, right); read on first need.
    const std::vector<GlyphKernPair>& GlyphKerning();

    // The file, read once; every FreeType face of this file reads it (Cairo's faces keep it alive).
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    FT_Face face_ = nullptr;
    int index_ = 0;
    FaceTables tables_;
    std::string family_, style_, full_name_;
    bool cubic_ = false;
    std::unordered_map<uint32_t, uint32_t> glyph_index_;
    std::array<std::unordered_map<uint32_t, GlyphBox>, 4> boxes_;
    std::array<std::array<int32_t, 256>, 4> advances_{};  // -1: not measured yet
    // The 'kern' table, read on first need: its glyph pairs, and the same by code point.
    bool glyph_kerning_loaded_ = false;
    std::vector<GlyphKernPair> glyph_kerning_;
    bool kerning_loaded_ = false;
    std::vector<KERNINGPAIR> kerning_;
    std::array<cairo_font_face_t*, 2> cairo_{};
};

// The process's FreeType library; null when it cannot be made.
FT_Library Library();

}  // namespace pl::fonts
