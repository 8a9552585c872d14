/*
 * Turns brushes, pens and fonts into GDI objects sized for a given resolution. Most creators first
 * fill a LOGBRUSH, LOGPEN or LOGFONTA and then hand it to GDI; the handle they return belongs to
 * the caller. Pattern brushes draw on one shared table of bitmaps, which is built on first use and
 * stays the owner of its handles. Building that table also reads the screen resolution, so the two
 * are always brought up to date together.
 */
#include "graphics/drivers/gdi_resources.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "framework/app/units.h"
#include "framework/objects/string.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "support/utf8.h"
#include "zcwin/user.h"

// These values stand until the pattern table is first built, and remain if no display DC can be
// opened. Code that needs the measured resolution should go through ZcGetScreenResolution, which
// forces that step.
ZcPoint ZcScreenResolution{72, 72};
ZcPoint ZcMetafileResolution{1000, 1000};

namespace {

// Rows top to bottom, the most significant bit leftmost; 0 bits show the pattern colour.
constexpr uint8_t kPatternRows[2 * kZcPatternCount][8] = {
    {0x88, 0x00, 0x00, 0x00, 0x88, 0x00, 0x00, 0x00},
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
    {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44},
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},
    {0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB},
    {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},
    {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33},
    {0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC},
    {0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33},
    {0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC},
    {0x00, 0x33, 0x00, 0xCC, 0x00, 0x33, 0x00, 0xCC},
    {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},
    {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77},
    {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE},
    {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77},
    {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77},
    {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE},
    {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11},
    // The same patterns for fine devices.
    {0xC0, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00},
    {0xC0, 0xC0, 0x00, 0x00, 0xC0, 0x0C, 0x00, 0x00},
    {0x03, 0x03, 0x30, 0x30, 0x03, 0x03, 0x30, 0x30},
    {0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC},
    {0xFC, 0xFC, 0xCF, 0xCF, 0xFC, 0xFC, 0xCF, 0xCF},
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F},
    {0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1, 0xF0, 0x78},
    {0x3C, 0x78, 0xF0, 0xE1, 0xC3, 0x87, 0x0F, 0x1E},
    {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0},
    {0x00, 0x00, 0x0F, 0x0F, 0x00, 0x00, 0xF0, 0xF0},
    {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F},
    {0x7E, 0x3F, 0x9F, 0xCF, 0xE7, 0xF3, 0xF9, 0xFC},
    {0x7E, 0xFC, 0xF9, 0xF3, 0xE7, 0xCF, 0x9F, 0x3F},
    {0x00, 0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F},
    {0x7E, 0x3C, 0x99, 0xC3, 0xE7, 0xC3, 0x99, 0x3C},
    {0x81, 0xC3, 0x66, 0x3C, 0x18, 0x3C, 0x66, 0xC3},
};

// Owns the bitmaps in two halves, the coarse patterns first and the fine ones kZcPatternCount
// further on. Patterns() hands it out by reference, since a copy of a filled table would delete
// the same handles twice.
struct PatternTable {
    std::array<HBITMAP, 2 * kZcPatternCount> bitmaps{};
    bool made = false;

    // Whatever is still made at exit goes with the library.
    ~PatternTable() { Free(); }
    // Clearing made as well as the handles lets the next request build the table again.
    void Free() {
        if (!made) return;
        for (HBITMAP& b : bitmaps) {
            if (b) DeleteObject(b);
            b = nullptr;
        }
        made = false;
    }
};

PatternTable& Patterns() {
    // GDI's object table must outlive this one, which deletes its bitmaps at exit: it is made first.
    static PatternTable table = [] {
        GetStockObject(NULL_BRUSH);
        return PatternTable{};
    }();
    return table;
}

// Twips realised at a resolution, rounded half up; never negative.
LONG TwipsToDevice(int32_t dpi, float twips) {
    // The product is cut to a whole number before it is divided and rounded. At 96 dpi, 20 twips
    // give 1920 and so 1 unit; 7 twips give 672 and so 0, which GDI draws as a pen one pixel wide.
    const int64_t product = ZcTruncToInt32(static_cast<float>(dpi) * twips);
    const int64_t units = ZcRoundTwipsToDevice(product);
    return units < 0 ? 0 : static_cast<LONG>(units);
}

// The Windows dash style of pen styles 2-8 (finer dashes are left to the pen stroker).
constexpr UINT kDashStyles[] = {PS_DASH, PS_DOT,     PS_DASHDOT,   PS_DASHDOTDOT,
                                PS_DOT,  PS_DASHDOT, PS_DASHDOTDOT};

// A negative height asks GDI for the height of the em, not of the cell. It survives only when the
// caller passes a resolution of 0; otherwise ZcMakeLogFont replaces it.
constexpr LONG kDesignHeight = -2048;

void FillFromScratch(const char* face, LOGFONTA* out) {
    std::memset(out, 0, sizeof(*out));
    if (face) {
        // Cut to the field on a character boundary; the rest stays zero.
        std::memcpy(out->lfFaceName, face, ZcUtf8Prefix(face, std::strlen(face), LF_FACESIZE - 1));
    }
    out->lfHeight = kDesignHeight;
    out->lfCharSet = ANSI_CHARSET;
    out->lfOutPrecision = OUT_TT_ONLY_PRECIS;
    out->lfClipPrecision = CLIP_STROKE_PRECIS;
    out->lfQuality = DRAFT_QUALITY;
}

}  // namespace

// Calls after the first return at once, so each function that needs the table can call this
// freely. A bitmap that could not be made stays null in its slot.
void ZcMakePatternBitmaps() {
    PatternTable& table = Patterns();
    if (table.made) return;
    if (HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {
        ZcScreenResolution = {GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
        DeleteDC(screen);
    }
    for (int32_t i = 0; i < 2 * kZcPatternCount; ++i) {
        // Rows of monochrome bitmaps are aligned to 16 bits: each row byte has a padding byte.
        uint8_t bits[16] = {};
        for (int32_t row = 0; row < 8; ++row) bits[2 * row] = kPatternRows[i][row];
        table.bitmaps[i] = CreateBitmap(8, 8, 1, 1, bits);
    }
    table.made = true;
}

void ZcFreePatternBitmaps() {
    Patterns().Free();
}

// Answers from the coarse half only, and with null for a number out of range, where ZcCreateBrush
// wraps instead. The handle is borrowed: the caller must not delete it, and it ends with
// ZcFreePatternBitmaps.
HBITMAP ZcGetPatternBitmap(int32_t pattern) {
    ZcMakePatternBitmaps();
    if (pattern < 0 || pattern >= kZcPatternCount) return nullptr;
    return Patterns().bitmaps[pattern];
}

ZcPoint ZcGetScreenResolution() {
    ZcMakePatternBitmaps();
    return ZcScreenResolution;
}

COLORREF ZcMapColor(HDC dc, const ZcColor& color) {
    return RGB(color.red, color.green, color.blue);
}

// lbHatch is never written, so the record is complete only for solid and empty brushes.
// ZcCreateBrush builds the other two styles itself and passes a zeroed record for the rest.
void ZcMakeLogBrush(HDC dc, const ZcBrush& brush, LOGBRUSH* out) {
    switch (brush.style) {
        case ZcBrushSolid:
            out->lbStyle = BS_SOLID;
            out->lbColor = ZcMapColor(dc, brush.fillColor);
            break;
        case ZcBrushPattern:
            out->lbStyle = BS_PATTERN;
            out->lbColor = 0;
            break;
        case ZcBrushHatch:
            out->lbStyle = BS_HATCHED;
            out->lbColor = 0;
            break;
        default:
            // Style 0, and any style a stored form may carry beyond the table: nothing is filled.
            out->lbStyle = BS_NULL;
            out->lbColor = 0;
            break;
    }
}

HBRUSH ZcCreateBrush(HDC dc, const ZcBrush& brush, const ZcPoint& resolution) {
    if (brush.style == ZcBrushPattern) {
        ZcMakePatternBitmaps();
        // Numbers past the table wrap, so kZcPatternCount + 2 gives pattern 2. Fine devices read
        // the second half, where the same pattern is drawn with larger dots; the horizontal
        // resolution alone decides.
        const int32_t n = brush.pattern % kZcPatternCount;
        HBITMAP bitmap = Patterns().bitmaps[resolution.x >= kZcFinePatternDpi ? kZcPatternCount + n : n];
        return bitmap ? CreatePatternBrush(bitmap) : nullptr;
    }
    // GDI has six hatches, 0 to HS_DIAGCROSS, so pattern 7 wraps to 1, the vertical one.
    if (brush.style == ZcBrushHatch)
        return CreateHatchBrush(brush.pattern % (HS_DIAGCROSS + 1), ZcMapColor(dc, brush.patternColor));
    LOGBRUSH lb{};
    ZcMakeLogBrush(dc, brush, &lb);
    return CreateBrushIndirect(&lb);
}

void ZcMakeLogPen(HDC dc, const ZcPen& pen, LOGPEN* out, const ZcPoint& resolution) {
    const int32_t style = pen.style;
    if (style <= ZcPenNone || style > ZcPenSolidWide) {
        // Style 0, and any style a stored form may carry beyond the table: no line.
        out->lopnStyle = PS_NULL;
        out->lopnWidth = {0, 0};
        out->lopnColor = 0;
        return;
    }
    out->lopnColor = ZcMapColor(dc, pen.color);
    if (style == ZcPenSolid || style == ZcPenSolidWide) {
        // PS_INSIDEFRAME keeps a wide outline within the figure's box instead of letting half of
        // it spill over. GDI uses only the x width of the record.
        out->lopnStyle = PS_INSIDEFRAME;
        out->lopnWidth = {TwipsToDevice(resolution.x, pen.width), TwipsToDevice(resolution.y, pen.width)};
        return;
    }
    // The checks above leave only styles 2 to 8, which index entries 0 to 6. The width stays 1
    // whatever the pen asks for, since GDI draws wider dashed pens of this kind solid.
    out->lopnStyle = kDashStyles[style - 2];
    out->lopnWidth = {1, 1};
}

HPEN ZcCreatePenFromLogPen(const LOGPEN& pen) {
    return CreatePenIndirect(&pen);
}

HPEN ZcCreatePen(HDC dc, const ZcPen& pen, const ZcPoint& resolution) {
    LOGPEN lp{};
    ZcMakeLogPen(dc, pen, &lp, resolution);
    return ZcCreatePenFromLogPen(lp);
}

// Only the two solid styles have a geometric form; for any other the answer is null, which the
// caller must be ready for.
HPEN ZcCreateGeometricPen(HDC dc, const ZcPen& pen, const ZcPoint& resolution) {
    if (pen.style != ZcPenSolid && pen.style != ZcPenSolidWide) return nullptr;
    const DWORD cap = pen.cap == ZcCapRound    ? PS_ENDCAP_ROUND
                      : pen.cap == ZcCapSquare ? PS_ENDCAP_SQUARE
                                               : PS_ENDCAP_FLAT;
    const DWORD join = pen.join == ZcJoinRound   ? PS_JOIN_ROUND
                       : pen.join == ZcJoinBevel ? PS_JOIN_BEVEL
                                                 : PS_JOIN_MITER;
    const LOGBRUSH brush{BS_SOLID, ZcMapColor(dc, pen.color), 0};
    // A geometric pen gets at least one unit, even where the twips round to 0.
    const LONG width = std::max<LONG>(1, TwipsToDevice(resolution.x, pen.width));
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | cap | join, static_cast<DWORD>(width), &brush, 0, nullptr);
}

// 4 is an exact weight and slant, 3 the right weight class and slant, 2 the right class but the
// wrong slant, 1 the wrong class. Asked for upright bold, an upright member of weight 600 rates 3.
// ZcMakeLogFont relies on this order to decide which fields to overwrite.
int32_t ZcFontMatch::Rate(const LOGFONTA& member) const {
    const LONG wanted = (style & ZcFontBold) ? FW_BOLD : FW_NORMAL;
    const LONG memberClass = member.lfWeight > FW_MEDIUM ? FW_BOLD : FW_NORMAL;
    const bool wantItalic = (style & ZcFontItalic) != 0;
    const bool memberItalic = member.lfItalic != 0;
    if (member.lfWeight == wanted && wantItalic == memberItalic) return 4;
    if (memberClass != wanted) return 1;
    return wantItalic == memberItalic ? 3 : 2;
}

// Returning 0 ends the enumeration, which happens at an exact match and also at the first member
// that is not TrueType. Among equal ratings below 4 the first one seen is kept.
int CALLBACK ZcFontMatchProc(const LOGFONTA* member, const TEXTMETRICA* metrics, DWORD type, LPARAM data) {
    auto* match = reinterpret_cast<ZcFontMatch*>(data);
    if (!(type & TRUETYPE_FONTTYPE)) return 0;
    const int32_t rating = match->Rate(*member);
    if (rating == 4 || rating > match->best) {
        match->best = rating;
        *match->out = *member;
        // A TrueType member's metrics are the extended record with its em size.
        const auto* ntm = reinterpret_cast<const NEWTEXTMETRICA*>(metrics);
        match->out->lfHeight = -static_cast<LONG>(ntm->ntmSizeEM);
    }
    return match->best < 4 ? 1 : 0;
}

void ZcMakeLogFont(HDC dc, const ZcFont& font, LOGFONTA* out, const ZcPoint& resolution) {
    ZcString* face = font.GetFaceName();
    ZcFontMatch match;
    match.style = font.GetStyle();
    match.out = out;
    if (face) {
        // Enumeration needs some DC, so the screen's is borrowed when the caller has none, and
        // only that one is released.
        HDC enumDc = dc ? dc : GetDC(nullptr);
        if (enumDc) {
            EnumFontFamiliesA(enumDc, face->CStr(), ZcFontMatchProc, reinterpret_cast<LPARAM>(&match));
            if (!dc) ReleaseDC(nullptr, enumDc);
        }
    }
    // These steps run from the worst match up. With no match the record is built from the face
    // name; a wrong weight class gets its weight forced, and a wrong slant gets its italic flag
    // forced, so GDI synthesises what the member lacks. A rating of 3 or 4 keeps the member's own
    // values.
    if (match.best == 0) FillFromScratch(face ? face->CStr() : nullptr, out);
    if (match.best <= 1) out->lfWeight = (match.style & ZcFontBold) ? FW_BOLD : FW_NORMAL;
    if (match.best <= 2) out->lfItalic = (match.style & ZcFontItalic) ? 1 : 0;
    out->lfWidth = 0;
    out->lfEscapement = 0;
    out->lfUnderline = (font.GetEffects() & ZcFontUnderline) ? 1 : 0;
    out->lfStrikeOut = (font.GetEffects() & ZcFontStrikeout) ? 1 : 0;
    if (resolution.y != 0) {
        const int64_t pixels = ZcTruncToInt32(font.GetSize() * static_cast<float>(resolution.y));
        // Size in points times dpi over 72, with 36 added to the magnitude to round it: 12 points
        // at 100 dpi give -1236 / 72 = -17. A resolution of 0 skips this and leaves the em height
        // of the design.
        out->lfHeight = static_cast<LONG>((-36 - pixels) / 72);
    }
}

HFONT ZcCreateFontFromLogFont(const LOGFONTA& font) {
    return CreateFontIndirectA(&font);
}

HFONT ZcCreateFont(HDC dc, const ZcFont& font, const ZcPoint& resolution) {
    LOGFONTA lf{};
    ZcMakeLogFont(dc, font, &lf, resolution);
    return ZcCreateFontFromLogFont(lf);
}
