/*
 * Turns a realised font's face tables into the metric records of the Windows font calls, in
 * logical units. FillMetricsAt does the shared arithmetic: FillTextMetrics calls it at the font's
 * scale and adds resolution and line flags, while FillEnumRecords calls it at scale 1 for bare
 * design units. Widths and kerning first ask ForChar which font draws a character, so a fallback
 * face brings its own glyph and scale. The FontData passed in also holds the table of advances
 * that CharAdvance fills as characters are measured.
 */
#include "platform/fonts/font_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace pl::fonts {
namespace {

// Clamps instead of cutting off high bits: U+2122 answers 0xFF, where a plain cast would leave
// 0x22.
BYTE CharCode(uint32_t c) {
    return static_cast<BYTE>(std::min<uint32_t>(c, 0xFF));
}

// TMPF_FIXED_PITCH has the reverse sense of its name in Windows: the bit is set for variable
// pitch, so a fixed-pitch face leaves it clear.
BYTE PitchAndFamily(const FaceTables& t) {
    return static_cast<BYTE>(TMPF_VECTOR | TMPF_TRUETYPE | (t.fixed_pitch ? 0 : TMPF_FIXED_PITCH) |
                             t.family_bits);
}

// Text metrics at a scale, with the realised weight and flags; shared by fonts and enumeration.
void FillMetricsAt(Face& face, double scale, unsigned synth, int32_t weight, bool italic, TEXTMETRICA& tm) {
    // Each value is rounded by itself and the height is the sum of the rounded parts, so ascent
    // plus descent always equals tmHeight. At scale 1/128, an ascent of 1854 gives 14 and a
    // descent of 434 gives 3, so the height is 17, although 2288 scaled in one step would round to
    // 18.
    const FaceTables& t = face.Tables();
    auto s = [scale](double v) { return ZcTruncToInt32(std::round(v * scale)); };
    tm = TEXTMETRICA{};
    tm.tmAscent = s(t.win_ascent);
    tm.tmDescent = s(t.win_descent);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = tm.tmHeight - s(t.units_per_em);
    // The line gap counts only as far as it exceeds what the win extents already add over the hhea
    // extents. hhea_descent is negative below the baseline, so subtracting it adds its depth. With
    // both extents at 2288 the whole gap remains; a negative result becomes 0 below.
    const int32_t gap = t.hhea_line_gap - ((t.win_ascent + t.win_descent) - (t.hhea_ascent - t.hhea_descent));
    tm.tmExternalLeading = std::max<LONG>(0, s(gap));
    // Bit 1 of synth means synthesised bold. Its extra width is added in design units, before
    // scaling, so that it grows with the font.
    const int32_t bold = (synth & 1) ? face.BoldStrength() : 0;
    tm.tmAveCharWidth = s(t.avg_char_width + bold);
    tm.tmMaxCharWidth = s(t.max_advance + bold);
    tm.tmWeight = weight;
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = CharCode(t.first_char);
    tm.tmLastChar = CharCode(std::max(t.first_char, t.last_char));
    // The default character is at least 0x1F: a face starting at 0x20 answers 0x20, one starting
    // at 0 answers 0x1F.
    tm.tmDefaultChar = tm.tmFirstChar > 0x1F ? tm.tmFirstChar : 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = italic ? 1 : 0;
    tm.tmPitchAndFamily = PitchAndFamily(t);
    tm.tmCharSet = ANSI_CHARSET;
}

// Appends a zero-terminated name and answers its offset.
LPSTR AddName(std::vector<char>& names, std::size_t base, const std::string& name) {
    // The names follow the fixed structure, so the offset counts from the structure's start and is
    // taken before the name is appended. An offset, unlike an address, stays right when the vector
    // reallocates and when the block is copied to the caller.
    const std::size_t at = base + names.size();
    names.insert(names.end(), name.begin(), name.end());
    names.push_back('\0');
    return reinterpret_cast<LPSTR>(at);
}

}  // namespace

void FillTextMetrics(FontData& font, int32_t dpi_x, int32_t dpi_y, TEXTMETRICA& out) {
    FillMetricsAt(*font.face, font.scale, font.synth, font.weight, font.italic, out);
    out.tmDigitizedAspectX = dpi_x;
    out.tmDigitizedAspectY = dpi_y;
    out.tmUnderlined = font.logfont.lfUnderline ? 1 : 0;
    out.tmStruckOut = font.logfont.lfStrikeOut ? 1 : 0;
}

int32_t CellHeight(const FontData& font) {
    // Ascent and descent are scaled apart and then added, as for tmHeight; scaling their sum could
    // round to a different number.
    const FaceTables& t = font.face->Tables();
    return font.Scale(t.win_ascent) + font.Scale(t.win_descent);
}

UINT FillOutlineTextMetrics(FontData& font, int32_t dpi_x, int32_t dpi_y, UINT bytes,
                            OUTLINETEXTMETRICA* out) {
    // The names are gathered before anything else because their lengths, with the terminating
    // zeros, decide the size a null `out` asks for. The record is built in a local and copied out
    // at the end, so a buffer below the fixed size is left untouched.
    Face& face = *font.face;
    const FaceTables& t = face.Tables();
    constexpr std::size_t kFixed = sizeof(OUTLINETEXTMETRICA);
    std::vector<char> names;
    OUTLINETEXTMETRICA otm{};
    otm.otmpFamilyName = AddName(names, kFixed, face.Family());
    otm.otmpFaceName = AddName(names, kFixed, face.FullName());
    otm.otmpStyleName = AddName(names, kFixed, face.Style());
    otm.otmpFullName = AddName(names, kFixed, face.FullName());
    const std::size_t total = kFixed + names.size();
    if (!out) return static_cast<UINT>(total);
    if (bytes < kFixed) return 0;

    otm.otmSize = static_cast<UINT>(total);
    FillTextMetrics(font, dpi_x, dpi_y, otm.otmTextMetrics);
    std::memcpy(&otm.otmPanoseNumber, t.panose.data(), sizeof(PANOSE));
    const bool bold = font.weight >= FW_SEMIBOLD;
    // The style bits are cleared and set again from the realised font, while the file's other bits
    // pass through. A regular face made bold by synthesis thus reports 0x20 and loses the 0x40 its
    // file may carry.
    uint32_t selection = t.fs_selection & ~(0x1u | 0x2u | 0x10u | 0x20u | 0x40u);
    if (font.italic) selection |= 0x1;
    if (font.logfont.lfUnderline) selection |= 0x2;
    if (font.logfont.lfStrikeOut) selection |= 0x10;
    if (bold) selection |= 0x20;
    if (!bold && !font.italic) selection |= 0x40;
    otm.otmfsSelection = selection;
    otm.otmfsType = t.fs_type;
    otm.otmsCharSlopeRise = t.caret_rise;
    otm.otmsCharSlopeRun = t.caret_run;
    otm.otmItalicAngle = t.italic_angle_tenths;
    otm.otmEMSquare = static_cast<UINT>(t.units_per_em);
    otm.otmAscent = font.Scale(t.typo_ascent);
    otm.otmDescent = font.Scale(t.typo_descent);
    // The field is unsigned: a negative gap would wrap to a huge number, so it stops at 0. The
    // other unsigned sizes below are held the same way.
    otm.otmLineGap = static_cast<UINT>(std::max(0, font.Scale(t.typo_line_gap)));
    otm.otmsCapEmHeight = static_cast<UINT>(std::max(0, font.Scale(t.cap_height)));
    otm.otmsXHeight = static_cast<UINT>(std::max(0, font.Scale(t.x_height)));
    // Font coordinates grow upwards, so the top of the box is y_max and is the larger of the two
    // vertical values.
    otm.otmrcFontBox = RECT{font.Scale(t.bbox_x_min), font.Scale(t.bbox_y_max), font.Scale(t.bbox_x_max),
                            font.Scale(t.bbox_y_min)};
    otm.otmMacAscent = font.Scale(t.hhea_ascent);
    otm.otmMacDescent = font.Scale(t.hhea_descent);
    otm.otmMacLineGap = static_cast<UINT>(std::max(0, font.Scale(t.hhea_line_gap)));
    otm.otmusMinimumPPEM = t.lowest_rec_ppem;
    otm.otmptSubscriptSize = POINT{font.Scale(t.sub_x), font.Scale(t.sub_y)};
    otm.otmptSubscriptOffset = POINT{font.Scale(t.sub_off_x), font.Scale(t.sub_off_y)};
    otm.otmptSuperscriptSize = POINT{font.Scale(t.sup_x), font.Scale(t.sup_y)};
    otm.otmptSuperscriptOffset = POINT{font.Scale(t.sup_off_x), font.Scale(t.sup_off_y)};
    otm.otmsStrikeoutSize = static_cast<UINT>(std::max(0, font.Scale(t.strikeout_size)));
    otm.otmsStrikeoutPosition = font.Scale(t.strikeout_position);
    otm.otmsUnderscoreSize = font.Scale(t.underline_thickness);
    otm.otmsUnderscorePosition = font.Scale(t.underline_position);

    if (bytes < total) {
        // The names do not fit: none is given, so no offset points past the caller's buffer.
        otm.otmSize = static_cast<UINT>(kFixed);
        otm.otmpFamilyName = otm.otmpFaceName = otm.otmpStyleName = otm.otmpFullName = nullptr;
        std::memcpy(out, &otm, kFixed);
        return static_cast<UINT>(kFixed);
    }
    std::memcpy(out, &otm, kFixed);
    // The names land directly behind the structure, which is what the offsets counted from kFixed
    // expect.
    std::memcpy(reinterpret_cast<char*>(out) + kFixed, names.data(), names.size());
    return static_cast<UINT>(total);
}

// The black box grows outwards to whole units and C takes the remainder, so A + B + C is exactly
// the rounded advance. With edges at 10.4 and 30.2 and an advance of 40, A is 10, B is 31 - 10 =
// 21 and C is 9. A glyph without an outline puts its whole advance in C.
ABC CharABC(FontData& primary, uint32_t code_point) {
    uint32_t glyph = 0;
    FontData& font = primary.ForChar(code_point, glyph);
    const GlyphBox& box = font.face->Box(glyph, font.synth);
    const int32_t advance = font.Scale(box.advance);
    if (box.empty) return ABC{0, 0, advance};
    // 64-bit values keep the subtractions from overflowing when the edges lie near the ends of the
    // 32-bit range.
    const int64_t a = ZcTruncToInt32(std::floor(box.x_min * font.scale));
    const int64_t width = std::max<int64_t>(0, ZcTruncToInt32(std::ceil(box.x_max * font.scale)) - a);
    return ABC{static_cast<INT>(a), static_cast<UINT>(ZcTruncToInt32(static_cast<double>(width))),
               ZcTruncToInt32(static_cast<double>(advance - a - width))};
}

int32_t CharAdvance(FontData& font, uint32_t code_point) {
    const auto measure = [&] {
        uint32_t glyph = 0;
        FontData& drawn = font.ForChar(code_point, glyph);
        return drawn.Scale(drawn.face->Box(glyph, drawn.synth).advance);
    };
    // Code points beyond the table are measured on each call. Within it, a negative entry means
    // not yet measured.
    if (code_point >= font.advances.size()) return measure();
    // The table belongs to the font asked, even when a fallback font draws the character. The
    // reference is held while measure() runs, so nothing reached from there may resize `advances`.
    int32_t& cached = font.advances[code_point];
    if (cached < 0) cached = measure();
    return cached;
}

int64_t TextAdvance(FontData& font, const char* text, std::size_t bytes) {
    // Adds advances that are already rounded: three of 10.67 units make 33, not 32. The 64-bit sum
    // leaves room for long texts.
    int64_t width = 0;
    ForEachCodePoint(text, bytes, [&](uint32_t cp) { width += CharAdvance(font, cp); });
    return width;
}

DWORD CopyKerningPairs(FontData& font, DWORD count, KERNINGPAIR* pairs) {
    const std::vector<KERNINGPAIR>& all = font.face->KerningPairs();
    if (!pairs) return static_cast<DWORD>(all.size());
    // A count larger than the list copies the whole list, and 0 copies nothing. Only the amounts
    // are scaled; the character codes pass unchanged.
    const std::size_t n = std::min<std::size_t>(count, all.size());
    for (std::size_t i = 0; i < n; ++i)
        pairs[i] = KERNINGPAIR{all[i].wFirst, all[i].wSecond, font.Scale(all[i].iKernAmount)};
    return static_cast<DWORD>(n);
}

int32_t CharPairKerning(FontData& font, uint32_t first, uint32_t second) {
    uint32_t left = 0, right = 0;
    FontData& drawn = font.ForChar(first, left);
    // Fonts are compared by address, so this relies on ForChar answering the same object for
    // characters drawn by the same font. The call also fills `right`, so it must come before the
    // test for glyph 0, the missing glyph, which has no kerning.
    if (&font.ForChar(second, right) != &drawn || left == 0 || right == 0) return 0;
    return drawn.Scale(drawn.face->Kerning(left, right));
}

void FillEnumRecords(Face& face, const std::string& family, ENUMLOGFONTA& elf, NEWTEXTMETRICA& ntm) {
    const FaceTables& t = face.Tables();
    elf = ENUMLOGFONTA{};
    LOGFONTA& lf = elf.elfLogFont;
    // A negative height asks for an em size, so a font created from this record is realised at one
    // logical unit per design unit.
    lf.lfHeight = -t.units_per_em;
    lf.lfWeight = t.weight;
    lf.lfItalic = t.italic ? 1 : 0;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = static_cast<BYTE>((t.fixed_pitch ? FIXED_PITCH : VARIABLE_PITCH) | t.family_bits);
    // Names are cut on a character boundary to leave room for the terminating zero.
    auto copy = [](void* dst, std::size_t size, const std::string& s) {
        // The terminating zero is not copied: it is there because elf was cleared above, and the
        // prefix stops at least one byte short of the field's end.
        std::memcpy(dst, s.data(), ZcUtf8Prefix(s.data(), s.size(), size - 1));
    };
    copy(lf.lfFaceName, LF_FACESIZE, family);
    copy(elf.elfFullName, LF_FULLFACESIZE, face.FullName());
    copy(elf.elfStyle, LF_FACESIZE, face.Style());

    TEXTMETRICA tm;
    FillMetricsAt(face, 1.0, 0, t.weight, t.italic, tm);
    static_assert(offsetof(NEWTEXTMETRICA, ntmFlags) >= sizeof(TEXTMETRICA) - 3);
    ntm = NEWTEXTMETRICA{};
    // The two structures share their leading members, so the copy runs through tmCharSet and stops
    // before the tail padding of TEXTMETRICA, where ntmFlags may begin.
    std::memcpy(&ntm, &tm, offsetof(TEXTMETRICA, tmCharSet) + 1);
    DWORD flags = 0;
    if (t.italic) flags |= NTM_ITALIC;
    if (t.weight >= FW_SEMIBOLD) flags |= NTM_BOLD;
    // Regular excludes the other two flags, while a bold italic face carries both of those.
    if (!t.italic && t.weight < FW_SEMIBOLD) flags |= NTM_REGULAR;
    flags |= face.Cubic() ? NTM_PS_OPENTYPE : NTM_TT_OPENTYPE;
    ntm.ntmFlags = flags;
    ntm.ntmSizeEM = static_cast<UINT>(t.units_per_em);
    ntm.ntmCellHeight = static_cast<UINT>(t.win_ascent + t.win_descent);
    ntm.ntmAvgWidth = static_cast<UINT>(std::max(0, t.avg_char_width));
}

}  // namespace pl::fonts
