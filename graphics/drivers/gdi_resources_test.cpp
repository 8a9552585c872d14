/*
 * Checks that pens, brushes, colours, fill patterns and fonts turn into the expected GDI
 * descriptions and objects at given resolutions. Several tables fill the description structure
 * with junk before the call, so that a member left unset shows up. Created objects are read back
 * with GetObjectA or painted on a small canvas and compared as text grids. The resource calls all
 * get a null device context. The pattern test works on the library's shared bitmaps and screen
 * resolution, so it resets them first and frees the bitmaps at its end.
 */
#include "graphics/drivers/gdi_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "platform/fonts/font_testhooks.h"
#include "platform/gdi/test_canvas.h"

using pl::gdi::testing::TestCanvas;

namespace {

// Fills an 8 x 8 canvas (black text colour, white background) with the brush.
std::string PatternGrid(HBRUSH brush) {
    // The canvas is exactly one 8 x 8 tile, so the grid shows each bit of the pattern once.
    TestCanvas canvas(8, 8);
    RECT all{0, 0, 8, 8};
    FillRect(canvas.dc(), &all, brush);
    return canvas.Grid();
}

// The grid that rows of a pattern bitmap give: 0 bits in the text colour.
std::string RowsGrid(const uint8_t (&rows)[8]) {
    std::string out;
    for (uint8_t row : rows) {
        // Bit 7 is the leftmost pixel, as in a GDI monochrome bitmap. Row 0x11 (00010001) becomes
        // "###.###.", because the 0 bits take the black text colour.
        for (int bit = 7; bit >= 0; --bit) out += (row >> bit) & 1 ? '.' : '#';
        out += '\n';
    }
    return out;
}

// The three colour parts differ, so a swapped channel changes the expected RGB(10, 20, 30).
ZcPen MakePen(int32_t style, float width) {
    ZcPen pen(ZcColor(10, 20, 30));
    pen.style = style;
    pen.width = width;
    return pen;
}

const std::string kFixtureFonts = ZC_TESTDATA_DIR "/../../platform/fonts/testdata/fonts/";

void AddFixtureFaces() {
    // The static runs the registration once per process and keeps its result, so a failure is
    // reported again in each later call. ASSERT_TRUE leaves only this helper; the calling test
    // goes on.
    static const bool added =
        pl::fonts::testing::AddFontFile(kFixtureFonts + "ZcTestRegularOnly.ttf", "ZcTest Regular Only") &&
        pl::fonts::testing::AddFontFile(kFixtureFonts + "ZcTestBitmap.bdf", "ZcTest Bitmap");
    ASSERT_TRUE(added);
}

}  // namespace

// Width in pixels is twips x dpi / 1440, to the nearest whole number and not below 0: 30 twips at
// 96 dpi give 2, and 100 twips give 6.67, so 7, at 96 dpi but 41.67, so 42, at 600. The dashed and
// dotted styles stay at width 1 whatever the pen asks for, since GDI draws these simple pens
// broken only at that width.
TEST(GdiResources, PenDescriptions) {
    const struct {
        int32_t style;
        float width;
        ZcPoint dpi;
        UINT wantStyle;
        LONG wantX, wantY;
    } cases[] = {
        {1, 20.0f, {96, 96}, PS_INSIDEFRAME, 1, 1},       // one point is one pixel
        {1, 30.0f, {96, 96}, PS_INSIDEFRAME, 2, 2},       // 2.5 rounds up
        {1, 0.0f, {96, 96}, PS_INSIDEFRAME, 0, 0},        // the thinnest line
        {9, 100.0f, {600, 600}, PS_INSIDEFRAME, 42, 42},  // 42.16
        {1, 100.0f, {600, 96}, PS_INSIDEFRAME, 42, 7},    // each axis at its own resolution
        {1, -200.0f, {96, 96}, PS_INSIDEFRAME, 0, 0},     // never negative
        {2, 100.0f, {96, 96}, PS_DASH, 1, 1},
        {3, 100.0f, {96, 96}, PS_DOT, 1, 1},
        {4, 100.0f, {96, 96}, PS_DASHDOT, 1, 1},
        {5, 100.0f, {96, 96}, PS_DASHDOTDOT, 1, 1},
        {6, 100.0f, {96, 96}, PS_DOT, 1, 1},
        {7, 100.0f, {96, 96}, PS_DASHDOT, 1, 1},
        {8, 100.0f, {600, 600}, PS_DASHDOTDOT, 1, 1},
        {0, 100.0f, {96, 96}, PS_NULL, 0, 0},
        // Styles a stored form may carry beyond the table draw no line.
        {10, 100.0f, {96, 96}, PS_NULL, 0, 0},
        {-3, 100.0f, {96, 96}, PS_NULL, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " width " << c.width);
        LOGPEN lp;
        // With every byte at 0xAB, a pen that draws nothing passes only if its width and colour
        // are really written as 0.
        std::memset(&lp, 0xAB, sizeof lp);
        ZcMakeLogPen(nullptr, MakePen(c.style, c.width), &lp, c.dpi);
        EXPECT_EQ(lp.lopnStyle, c.wantStyle);
        EXPECT_EQ(lp.lopnWidth.x, c.wantX);
        EXPECT_EQ(lp.lopnWidth.y, c.wantY);
        EXPECT_EQ(lp.lopnColor, c.wantStyle == PS_NULL ? 0u : RGB(10, 20, 30));
    }
    // Reading the pen back shows that the handle carries the same style and width as the
    // description made above for 30 twips.
    HPEN pen = ZcCreatePen(nullptr, MakePen(1, 30.0f), {96, 96});
    ASSERT_NE(pen, nullptr);
    LOGPEN made{};
    ASSERT_NE(GetObjectA(pen, sizeof made, &made), 0);
    EXPECT_EQ(made.lopnStyle, static_cast<UINT>(PS_INSIDEFRAME));
    EXPECT_EQ(made.lopnWidth.x, 2);
    DeleteObject(pen);
}

TEST(GdiResources, BrushDescriptionsAndColours) {
    // A COLORREF holds red in its low byte, then green, then blue: 255, 128, 0 gives 0x000080FF.
    // The fourth argument, 2, leaves no mark on the result.
    EXPECT_EQ(ZcMapColor(nullptr, ZcColor(255, 128, 0, 2)), 0x000080FFu);
    const struct {
        int32_t style;
        UINT wantStyle;
        COLORREF wantColor;
    } cases[] = {
        {ZcBrushNone, BS_NULL, 0},
        {ZcBrushSolid, BS_SOLID, RGB(1, 2, 3)},
        {ZcBrushPattern, BS_PATTERN, 0},
        {ZcBrushHatch, BS_HATCHED, 0},
        {4, BS_NULL, 0},  // beyond the table: a hollow brush rather than an unset description
        {-1, BS_NULL, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        ZcBrush brush(ZcColor(1, 2, 3));
        brush.style = c.style;
        // The 77s tell written members from untouched ones: the colour must be set even where it
        // is 0, while lbHatch must be left alone. A hatched or pattern description is therefore
        // not complete until ZcCreateBrush supplies the rest.
        LOGBRUSH lb{77, 77, 77};
        ZcMakeLogBrush(nullptr, brush, &lb);
        EXPECT_EQ(lb.lbStyle, c.wantStyle);
        EXPECT_EQ(lb.lbColor, c.wantColor);
        EXPECT_EQ(lb.lbHatch, 77u);
    }
    // An unknown style must still yield a real hollow brush, so that null keeps meaning that GDI
    // refused.
    ZcBrush wild;
    wild.style = 12345;
    HBRUSH hollow = ZcCreateBrush(nullptr, wild, {96, 96});
    ASSERT_NE(hollow, nullptr);
    LOGBRUSH made{};
    GetObjectA(hollow, sizeof made, &made);
    EXPECT_EQ(made.lbStyle, static_cast<UINT>(BS_NULL));
    DeleteObject(hollow);
}

// Pattern 7 gives hatch 7 % 6 = 1, which is HS_VERTICAL. The line colour comes from patternColor,
// not from the brush's own fill colour.
TEST(GdiResources, HatchStyleIsThePatternModuloSix) {
    ZcBrush brush;
    brush.style = ZcBrushHatch;
    brush.pattern = 7;
    brush.patternColor = ZcColor(0, 0, 255);
    HBRUSH hatch = ZcCreateBrush(nullptr, brush, {96, 96});
    ASSERT_NE(hatch, nullptr);
    LOGBRUSH lb{};
    GetObjectA(hatch, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(lb.lbHatch, static_cast<uintptr_t>(HS_VERTICAL));
    EXPECT_EQ(lb.lbColor, RGB(0, 0, 255));
    DeleteObject(hatch);
}

TEST(GdiResources, PatternBitmapsAndTheScreenResolution) {
    // Freeing the bitmaps and putting back the 72 dpi starting value makes the next query read the
    // display again, whichever tests ran earlier in the process.
    ZcFreePatternBitmaps();
    ZcScreenResolution = {72, 72};
    EXPECT_EQ(ZcMetafileResolution.x, 1000);
    const ZcPoint screen = ZcGetScreenResolution();
    EXPECT_EQ(screen.x, 96);
    EXPECT_EQ(screen.y, 96);

    EXPECT_NE(ZcGetPatternBitmap(0), nullptr);
    EXPECT_NE(ZcGetPatternBitmap(17), nullptr);
    // There are 36 bitmaps, but this getter serves only 0 to 17. The fine ones, 18 to 35, are
    // reached through ZcCreateBrush at a high enough resolution.
    EXPECT_EQ(ZcGetPatternBitmap(18), nullptr);
    EXPECT_EQ(ZcGetPatternBitmap(-1), nullptr);
    BITMAP bm{};
    ASSERT_NE(GetObjectA(ZcGetPatternBitmap(3), sizeof bm, &bm), 0);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 8);
    // One bit per pixel matters: GDI paints a monochrome pattern in the text and background
    // colours of the target, which PatternGrid relies on.
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // Made once: the same objects on every call.
    HBITMAP first = ZcGetPatternBitmap(5);
    // A second call must keep the existing handles, since callers share them without owning them.
    ZcMakePatternBitmaps();
    EXPECT_EQ(ZcGetPatternBitmap(5), first);

    // Pattern 20 is pattern 2 at screen scale and bitmap 20 on fine devices.
    const uint8_t pattern2[8] = {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44};
    const uint8_t bitmap20[8] = {0x03, 0x03, 0x30, 0x30, 0x03, 0x03, 0x30, 0x30};
    const uint8_t pattern17[8] = {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11};
    const uint8_t bitmap35[8] = {0x81, 0xC3, 0x66, 0x3C, 0x18, 0x3C, 0x66, 0xC3};
    // The pattern number is taken modulo 18, and 18 is added when the horizontal resolution is at
    // least 144. So 20 at 96 dpi gives 20 % 18 = 2, and 2 at 144 gives 2 + 18 = 20. The cases with
    // unequal axes show that y has no say: 143 x 600 still gets the coarse pattern 17.
    const struct {
        uint16_t pattern;
        ZcPoint dpi;
        const uint8_t (&rows)[8];
    } cases[] = {
        {20, {96, 96}, pattern2},    {20, {300, 300}, bitmap20}, {2, {144, 72}, bitmap20},
        {17, {143, 600}, pattern17}, {35, {600, 600}, bitmap35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " at " << c.dpi.x);
        ZcBrush brush;
        brush.style = ZcBrushPattern;
        brush.pattern = c.pattern;
        HBRUSH made = ZcCreateBrush(nullptr, brush, c.dpi);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(PatternGrid(made), RowsGrid(c.rows));
        DeleteObject(made);
    }
    ZcFreePatternBitmaps();
    // Freed bitmaps are made again on the next use.
    EXPECT_NE(ZcGetPatternBitmap(0), nullptr);
    // Leaves no shared bitmap behind for the tests that follow.
    ZcFreePatternBitmaps();
}

// The height is -(points x vertical dpi / 72), to the nearest whole number: 10 points at 96 dpi
// give 13.33, so -13. The minus sign asks GDI for the character height rather than the cell
// height. The 96 x 600 case gives -100, so only the y resolution counts.
TEST(GdiResources, FontHeightsAtAResolution) {
    const struct {
        float size;
        ZcPoint dpi;
        LONG want;
    } cases[] = {
        {12.0f, {96, 96}, -16}, {10.0f, {96, 96}, -13}, {12.0f, {96, 600}, -100},
        {8.0f, {72, 72}, -8},   {0.0f, {96, 96}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ZcFont font("Liberation Sans", 12, 0, 0, ZcColor());
        font.SetSize(c.size);
        LOGFONTA lf{};
        ZcMakeLogFont(nullptr, font, &lf, c.dpi);
        EXPECT_EQ(lf.lfHeight, c.want);
    }
}

// Resolution 0 asks for the design size, so the height shows which face was matched: -2048 for the
// Liberation faces, -1000 for the fixture face. A description made from scratch has no face to
// measure and uses -2048.
TEST(GdiResources, FontFaceMatching) {
    AddFixtureFaces();
    const struct {
        const char* face;
        int32_t style;
        int32_t effects;
        LONG height;  // at design size
        LONG weight;
        BYTE italic;
        const char* wantFace;
    } cases[] = {
        // An exact bold italic member comes as it is.
        {"Liberation Sans", ZcFontBold | ZcFontItalic, 0, -2048, FW_BOLD, 1, "Liberation Sans"},
        {"Liberation Serif", 0, ZcFontUnderline, -2048, FW_NORMAL, 0, "Liberation Serif"},
        // Only a regular member: it is taken with the wanted weight and italic forced.
        {"ZcTest Regular Only", ZcFontBold | ZcFontItalic, 0, -1000, FW_BOLD, 1, "ZcTest Regular Only"},
        // A raster-only face ends the enumeration: the description is made from scratch.
        {"ZcTest Bitmap", ZcFontItalic, ZcFontStrikeout, -2048, FW_NORMAL, 1, "ZcTest Bitmap"},
        {"No Such Face At All", ZcFontBold, 0, -2048, FW_BOLD, 0, "No Such Face At All"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        ZcFont font(c.face, 12, c.style, c.effects, ZcColor());
        LOGFONTA lf;
        // Junk bytes make the zero checks below meaningful, both for members copied from a matched
        // face and for those built from scratch.
        std::memset(&lf, 0x5A, sizeof lf);
        ZcMakeLogFont(nullptr, font, &lf, {0, 0});
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWeight, c.weight);
        // The flags are compared with exactly 1, so another non-zero value for "italic" would fail
        // here.
        EXPECT_EQ(lf.lfItalic, c.italic);
        EXPECT_EQ(lf.lfUnderline, (c.effects & ZcFontUnderline) ? 1 : 0);
        EXPECT_EQ(lf.lfStrikeOut, (c.effects & ZcFontStrikeout) ? 1 : 0);
        EXPECT_EQ(lf.lfWidth, 0);
        EXPECT_EQ(lf.lfEscapement, 0);
        EXPECT_STREQ(lf.lfFaceName, c.wantFace);
    }
}

// The face name has room for 31 bytes and a terminator. Thirty letters plus a two-byte character
// need 32, so the cut falls before that character instead of splitting it.
TEST(GdiResources, FontFromScratchCutsTheFaceOnACharacterBoundary) {
    // 30 ASCII letters and then a two-byte character that does not fit the 31 bytes.
    const std::string face = std::string(30, 'x') + "\xC3\xA9" + "yz";
    ZcFont font(face.c_str(), 12, 0, 0, ZcColor());
    LOGFONTA lf;
    std::memset(&lf, 0x5A, sizeof lf);
    ZcMakeLogFont(nullptr, font, &lf, {0, 0});
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(30, 'x'));
    // Bytes 30 and 31 must both be 0: neither the first half of the cut character nor the 0x5A
    // filler may stay behind.
    for (int i = 30; i < LF_FACESIZE; ++i) EXPECT_EQ(lf.lfFaceName[i], 0) << i;
    EXPECT_EQ(lf.lfHeight, -2048);
    EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(lf.lfOutPrecision, OUT_TT_ONLY_PRECIS);
    EXPECT_EQ(lf.lfClipPrecision, CLIP_STROKE_PRECIS);
    EXPECT_EQ(lf.lfQuality, DRAFT_QUALITY);
    EXPECT_EQ(lf.lfPitchAndFamily, 0);
    EXPECT_EQ(lf.lfOrientation, 0);

    // Follows the whole path from attributes to a font handle: 10 points at 96 dpi read back as
    // -13.
    HFONT made = ZcCreateFont(nullptr, ZcFont("Liberation Sans", 10, 0, 0, ZcColor()), {96, 96});
    ASSERT_NE(made, nullptr);
    LOGFONTA back{};
    ASSERT_NE(GetObjectA(made, sizeof back, &back), 0);
    EXPECT_EQ(back.lfHeight, -13);
    DeleteObject(made);
}
