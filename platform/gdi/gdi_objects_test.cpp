// Drawing objects, DC state, mapping modes, device capabilities and blits.
#include <gtest/gtest.h>

#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/test_canvas.h"
#include "platform/testhooks.h"

namespace {

using pl::gdi::ObjectKind;
using pl::gdi::testing::TestCanvas;

// Follows one pen through creation, selection, saving, restoring and deletion. The current
// selection and each saved state both count as holders, so DeleteObject succeeds only once neither
// has the pen.
TEST(GdiObjects, SelectAnswersThePreviousObjectAndSelectedObjectsStay) {
    TestCanvas canvas;
    HDC dc = canvas.dc();
    HPEN pen = CreatePen(PS_DASH, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
    // The DC already has the stock black pen selected, so a count of one shows that stock pens are
    // not counted. The exact number also means that a pen leaked by an earlier test in the same
    // process would fail this line.
    EXPECT_EQ(pl::gdi::LiveObjects(ObjectKind::Pen), 1u);
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    // Held by the DC: deleting fails and nothing is lost.
    EXPECT_FALSE(DeleteObject(pen));
    const int saved = SaveDC(dc);
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), pen);
    EXPECT_FALSE(DeleteObject(pen));  // the saved state still holds it
    // Restoring makes the pen current again, so it has to be swapped out once more before it can
    // be deleted.
    EXPECT_TRUE(RestoreDC(dc, saved));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    // Putting the stock objects back releases the pen and the brush; without these two calls the
    // deletions below would be refused like the earlier ones.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(pl::gdi::LiveObjects(ObjectKind::Pen), 0u);
    // Stale, foreign and null handles are refused.
    EXPECT_FALSE(DeleteObject(pen));
    // The variable still has its old value, but the handle no longer names a live object, so
    // selecting it answers null. The next line passes a live handle of the wrong kind, a DC, and
    // gets the same answer.
    EXPECT_EQ(SelectObject(dc, pen), nullptr);
    EXPECT_EQ(SelectObject(dc, dc), nullptr);
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_FALSE(DeleteObject(nullptr));
    // Stock objects are never deleted.
    EXPECT_TRUE(DeleteObject(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_BRUSH)), static_cast<DWORD>(OBJ_BRUSH));
}

// A ring with a slanted hole one pixel wide, as the counter of a small glyph outline is: under either
// fill rule the hole stays open, whichever polygon comes first.
TEST(GdiObjects, PolyPolygonKeepsAHoleOnePixelWide) {
    // The first four points run clockwise on the screen and the last four counter-clockwise.
    // Inside the hole the windings add up to 1 - 1 = 0, which is why WINDING leaves it open just
    // as ALTERNATE does.
    const POINT ringFirst[] = {{1, 1}, {6, 1}, {6, 9}, {1, 9}, {3, 3}, {3, 7}, {4, 7}, {4, 4}};
    const POINT holeFirst[] = {{3, 3}, {3, 7}, {4, 7}, {4, 4}, {1, 1}, {6, 1}, {6, 9}, {1, 9}};
    // Splits the eight points into two closed polygons of four, so the slanted edge from (4, 4)
    // back to (3, 3) is implied and not listed.
    const INT counts[] = {4, 4};
    // The pairs hold pointers to the arrays, not copies, so the trace message below can tell the
    // two orders apart by comparing addresses.
    for (const auto& [points, mode] : {std::pair{ringFirst, ALTERNATE}, std::pair{ringFirst, WINDING},
                                       std::pair{holeFirst, ALTERNATE}, std::pair{holeFirst, WINDING}}) {
        SCOPED_TRACE(testing::Message() << mode << (points == holeFirst ? " hole first" : " ring first"));
        TestCanvas canvas(8, 10);
        HDC dc = canvas.dc();
        // With a pen selected the outline would be drawn along the edges of the hole and paint
        // over its single column. The null pen leaves the fill alone to decide the grid.
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        SetPolyFillMode(dc, mode);
        ASSERT_TRUE(PolyPolygon(dc, points, counts, 2));
        // The right and bottom edges are excluded: the ring from (1, 1) to (6, 9) fills columns 1
        // to 5 and rows 1 to 8. The hole shows in column 3 on rows 4 to 6; row 3 stays filled
        // because the slanted edge cuts across that pixel.
        EXPECT_EQ(canvas.Grid(),
                  "........\n"
                  ".#####..\n"
                  ".#####..\n"
                  ".#####..\n"
                  ".##.##..\n"
                  ".##.##..\n"
                  ".##.##..\n"
                  ".#####..\n"
                  ".#####..\n"
                  "........\n");
    }
}

// A ring far larger than the surface keeps its hole and is filled only across the surface's rows (its
// 200 million rows once took the whole run).
TEST(GdiObjects, PolyPolygonFarLargerThanTheSurfaceKeepsItsHole) {
    // The ring's width of 200,000,000 still fits a 32-bit LONG, but a product of two such lengths
    // does not, so edge arithmetic done in 32 bits would overflow here.
    constexpr LONG kFar = 100'000'000;
    const POINT points[] = {{-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, {-kFar, kFar},
                            {3, 3},         {3, 7},        {4, 7},       {4, 4}};
    const INT counts[] = {4, 4};
    TestCanvas canvas(8, 10);
    HDC dc = canvas.dc();
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    ASSERT_TRUE(PolyPolygon(dc, points, counts, 2));
    // The outer square covers the whole canvas, so the only pixels left white are the three of the
    // hole, in the same place as in the small ring.
    EXPECT_EQ(canvas.Grid(),
              "########\n"
              "########\n"
              "########\n"
              "########\n"
              "###.####\n"
              "###.####\n"
              "###.####\n"
              "########\n"
              "########\n"
              "########\n");
}

// A new bitmap starts black, also where it takes over the pixels of one deleted before it.
TEST(GdiObjects, ANewBitmapIsBlackAfterADeletedOneOfItsSize) {
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The first round has no predecessor of this size within the test; the later rounds can be
    // handed the memory of the bitmap just deleted.
    for (int round = 0; round < 3; ++round) {
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 7, 5);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // Checks the last pixel of the 7x5 bitmap and then the first, so a clear that stops short
        // at either end is noticed.
        EXPECT_EQ(GetPixel(memory, 6, 4), RGB(0, 0, 0)) << round;
        EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 0, 0)) << round;
        // Dirties every pixel before the bitmap is deleted. Without this, leftover contents would
        // be black anyway and the next round would prove nothing.
        PatBlt(memory, 0, 0, 7, 5, WHITENESS);
        EXPECT_EQ(GetPixel(memory, 6, 4), RGB(255, 255, 255));
        // The bitmap must leave the DC first, since a selected object cannot be deleted and its
        // pixels would then never be given up.
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    DeleteDC(screen);
}

TEST(GdiObjects, CreationRefusesWhatItCannotMake) {
    EXPECT_EQ(CreatePen(9, 1, 0), nullptr);
    // Hatch styles run from HS_HORIZONTAL, 0, to HS_DIAGCROSS, 5, so 6 is the first value past the
    // end.
    EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);
    EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(8, 8, 1, 8, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(40000, 2, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(-1, 2, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 4, 4), nullptr);
    EXPECT_EQ(CreatePalette(nullptr), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
}

TEST(GdiObjects, GetObjectDescribesPensBrushesAndBitmaps) {
    HPEN pen = CreatePen(PS_INSIDEFRAME, 7, RGB(9, 8, 7));
    LOGPEN lp{};
    EXPECT_EQ(GetObjectA(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_INSIDEFRAME));
    EXPECT_EQ(lp.lopnWidth.x, 7);
    EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));
    EXPECT_EQ(GetObjectA(pen, 2, &lp), 0);  // too small a buffer
    // A null buffer is a question about size: the answer is the number of bytes needed, and
    // nothing is written.
    EXPECT_EQ(GetObjectA(pen, 0, nullptr), static_cast<int>(sizeof lp));
    DeleteObject(pen);

    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // A memory DC starts with a 1x1 monochrome bitmap, so its compatible bitmaps are monochrome.
    HBITMAP mono = CreateCompatibleBitmap(memory, 20, 3);
    HBITMAP colour = CreateCompatibleBitmap(screen, 20, 3);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(mono, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // Twenty pixels at one bit each need 2.5 bytes, and rows are padded to a multiple of 16 bits,
    // which gives 4.
    EXPECT_EQ(bm.bmWidthBytes, 4);
    ASSERT_EQ(GetObjectA(colour, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmPlanes, 1);
    EXPECT_EQ(bm.bmWidth, 20);
    EXPECT_EQ(bm.bmHeight, 3);
    // A bitmap is selected into one memory DC at a time.
    HDC other = CreateCompatibleDC(screen);
    // While this DC holds the bitmap, the two selections below fail with null. Once it is put back
    // at the end of the block, the same call on the other memory DC succeeds.
    HGDIOBJ old = SelectObject(memory, colour);
    EXPECT_NE(old, nullptr);
    EXPECT_EQ(SelectObject(other, colour), nullptr);
    EXPECT_EQ(SelectObject(screen, colour), nullptr);  // nor into a DC that is not a memory DC
    // A memory DC reports the depth of the bitmap selected into it, so this one answers 32
    // although it started out monochrome.
    EXPECT_EQ(GetDeviceCaps(memory, BITSPIXEL), 32);
    SelectObject(memory, old);
    EXPECT_NE(SelectObject(other, colour), nullptr);
    // Deleting a DC lets go of what it held.
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_TRUE(DeleteObject(colour));
    EXPECT_TRUE(DeleteObject(mono));
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DeleteDC(screen));
    EXPECT_FALSE(DeleteDC(screen));
}

TEST(GdiObjects, ExtCreatePenMakesSolidGeometricPensOnly) {
    const LOGBRUSH solid{BS_SOLID, RGB(1, 2, 3), 0}, hatched{BS_HATCHED, 0, HS_CROSS};
    const DWORD dashes[] = {4, 2};
    // One call to ExtCreatePen and whether it should yield a pen. The refused rows each depart
    // from an accepted form in the style, width, brush or dash array.
    struct Case {
        DWORD style, width;
        const LOGBRUSH* brush;
        DWORD count;
        const DWORD* styles;
        bool made;
    };
    const Case cases[] = {
        {PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 5, &solid, 0, nullptr, true},
        {PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 1, &solid, 0, nullptr, true},
        {PS_COSMETIC | PS_SOLID, 1, &solid, 0, nullptr, true},
        {PS_COSMETIC | PS_SOLID, 3, &solid, 0, nullptr, false},  // cosmetic pens are one pixel wide
        {PS_GEOMETRIC | PS_DASH, 5, &solid, 0, nullptr, false},
        {PS_GEOMETRIC | PS_SOLID, 5, &hatched, 0, nullptr, false},
        {PS_GEOMETRIC | PS_SOLID, 5, nullptr, 0, nullptr, false},
        {PS_GEOMETRIC | PS_SOLID, 5, &solid, 2, dashes, false},
        {PS_GEOMETRIC | PS_SOLID | 0x300, 5, &solid, 0, nullptr, false},   // no such cap
        {PS_GEOMETRIC | PS_SOLID | 0x3000, 5, &solid, 0, nullptr, false},  // no such join
        {PS_GEOMETRIC | PS_SOLID, 0x7FFFFFFF, &solid, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        HPEN pen = ExtCreatePen(c.style, c.width, c.brush, c.count, c.styles);
        EXPECT_EQ(pen != nullptr, c.made);
        // A refused pen has nothing to describe, and the expectation above does not stop the loop,
        // so null has to be skipped here.
        if (!pen) continue;
        LOGPEN described{};
        ASSERT_EQ(GetObjectA(pen, sizeof described, &described), static_cast<int>(sizeof described));
        // Only the line style is reported. The geometric type and the cap and join bits passed in
        // c.style do not show up in LOGPEN.
        EXPECT_EQ(described.lopnStyle, static_cast<UINT>(PS_SOLID));
        EXPECT_EQ(described.lopnWidth.x, static_cast<LONG>(c.width));
        EXPECT_EQ(described.lopnColor, RGB(1, 2, 3));
        DeleteObject(pen);
    }
}

// Nests two saved states and unwinds them in both ways, by the relative level -1 and by the number
// SaveDC returned. Every field changed in between must then read as its default.
TEST(GdiState, SaveAndRestoreKeepEveryField) {
    TestCanvas canvas;
    HDC dc = canvas.dc();
    const int first = SaveDC(dc);
    SetROP2(dc, R2_NOT);
    SetBkColor(dc, RGB(1, 1, 1));
    SetTextColor(dc, RGB(2, 2, 2));
    SetBkMode(dc, TRANSPARENT);
    SetPolyFillMode(dc, WINDING);
    SetTextAlign(dc, TA_BASELINE | TA_CENTER);
    FLOAT limit = 0;
    // The setter hands back the limit it replaces, so the first call reveals the default of 10.
    EXPECT_TRUE(SetMiterLimit(dc, 2.5f, &limit));
    EXPECT_EQ(limit, 10.0f);
    EXPECT_FALSE(SetMiterLimit(dc, 0.5f, nullptr));  // below one width
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 10, 10, nullptr);
    // This inner state records R2_NOT. The mode is changed once more so that restoring -1 has a
    // visible effect, while the outer state stays on the stack.
    SaveDC(dc);
    SetROP2(dc, R2_NOTXORPEN);
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetROP2(dc), R2_NOT);
    EXPECT_TRUE(RestoreDC(dc, first));
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_TOP | TA_LEFT));
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    // Reads the limit by replacing it: an old value of 10 shows that the 2.5 set earlier was
    // undone by the restore.
    EXPECT_TRUE(SetMiterLimit(dc, 3.0f, &limit));
    EXPECT_EQ(limit, 10.0f);
    // Restoring a level removes it from the stack, so its number can be used only once. Level 0
    // never names a saved state.
    EXPECT_FALSE(RestoreDC(dc, first));  // already gone
    EXPECT_FALSE(RestoreDC(dc, 0));
    // Raster modes run from 1 to 16 and background modes from 1 to 2. The setters answer 0 for the
    // first value past each range, instead of the previous mode.
    EXPECT_EQ(SetROP2(dc, 17), 0);
    EXPECT_EQ(SetBkMode(dc, 3), 0);
}

// A scalable mapping mode with its window and viewport extents.
void Scaled(HDC dc, int mode, SIZE window, SIZE viewport) {
    // The order matters in GDI: extents are ignored in fixed modes such as MM_TEXT, so the mode
    // comes first, and for MM_ISOTROPIC the window extent has to be set before the viewport
    // extent.
    SetMapMode(dc, mode);
    SetWindowExtEx(dc, window.cx, window.cy, nullptr);
    SetViewportExtEx(dc, viewport.cx, viewport.cy, nullptr);
}

// Each case maps a logical point to device units and then maps the result back, so a mode must be
// right in both directions.
TEST(GdiMapping, LogicalToDeviceInEachMode) {
    struct Case {
        const char* what;
        void (*setup)(HDC);
        POINT logical, device;
    };
    // The fixed modes rest on a canvas of 96 pixels per inch. 254 tenths of a millimetre make one
    // inch, hence 96 pixels, and y turns negative because these modes count upward. 1440 twips are
    // also an inch, and -720 is half an inch downward, hence 48.
    const Case cases[] = {
        {"text with origins",
         [](HDC dc) {
             // Origins shift without scaling: 15 - 10 + 3 = 8 across and 25 - 20 + 4 = 9 down.
             SetWindowOrgEx(dc, 10, 20, nullptr);
             SetViewportOrgEx(dc, 3, 4, nullptr);
         },
         {15, 25},
         {8, 9}},
        {"lometric counts tenths of a millimetre upward",
         [](HDC dc) { SetMapMode(dc, MM_LOMETRIC); },
         {254, 254},
         {96, -96}},
        {"twips", [](HDC dc) { SetMapMode(dc, MM_TWIPS); }, {1440, -720}, {96, 48}},
        {"anisotropic",
         [](HDC dc) {
             // The axes scale independently: 500 * 100 / 1000 = 50 and 50 * 50 / 100 = 25.
             Scaled(dc, MM_ANISOTROPIC, {1000, 100}, {100, 50});
         },
         {500, 50},
         {50, 25}},
        {"isotropic keeps the smaller scale",
         [](HDC dc) {
             // The extents ask for scales of 2 across and 0.5 down. Both axes take 0.5, while the
             // negative sign of the y extent is kept, so 100 maps to 50 and -50.
             Scaled(dc, MM_ISOTROPIC, {100, 100}, {200, -50});
         },
         {100, 100},
         {50, -50}},
        {"isotropic with a window twice as tall as wide",
         [](HDC dc) {
             // Here the width asks for 1 and the height for 0.5, so x shrinks as well: 100 becomes
             // 50 and 200 becomes 100.
             Scaled(dc, MM_ISOTROPIC, {100, 200}, {100, 100});
         },
         {100, 200},
         {50, 100}},
        {"mapped coordinates round to the nearest unit",
         [](HDC dc) {
             // Truncation would turn 2.67 into 2 on the way out, and rounding down would turn
             // -2.25 into -3 on the way back; only rounding to nearest passes both.
             Scaled(dc, MM_ANISOTROPIC, {3, 3}, {4, 4});
         },
         {2, -2},
         {3, -3}},  // 2.67 and -2.67; back, 2.25 and -2.25
    };
    for (const Case& c : cases) {
        TestCanvas canvas;
        c.setup(canvas.dc());
        POINT p = c.logical;
        ASSERT_TRUE(LPtoDP(canvas.dc(), &p, 1));
        EXPECT_EQ(p.x, c.device.x) << c.what;
        EXPECT_EQ(p.y, c.device.y) << c.what;
        // Starts from the device point just computed, since the conversion works in place;
        // rounding must not lose the original point.
        ASSERT_TRUE(DPtoLP(canvas.dc(), &p, 1));
        EXPECT_EQ(p.x, c.logical.x) << c.what;
        EXPECT_EQ(p.y, c.logical.y) << c.what;
    }
}

TEST(GdiMapping, DrawingAndClipFollowTheMapping) {
    TestCanvas canvas;
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 16, 16, nullptr);
    // 100 logical units span the 16 pixels of the canvas, so 50 units clip at device column 8.
    EXPECT_EQ(IntersectClipRect(dc, 0, 0, 50, 100), SIMPLEREGION);
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    // The box is reported in logical units, so the 8 by 16 pixel clip reads as 50 by 100 again.
    EXPECT_EQ(box.right, 50);
    EXPECT_EQ(box.bottom, 100);
    PatBlt(dc, 0, 0, 100, 100, BLACKNESS);
    // The following coordinates are meant as pixels. The clip keeps its place on the device when
    // the mode changes, so column 7 is the last one inside it.
    SetMapMode(dc, MM_TEXT);
    EXPECT_EQ(GetPixel(dc, 7, 15), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 8, 0), CLR_INVALID);  // outside the clip
    // The remaining clip covers columns 0 to 7 and rows 0 to 15, which has nothing in common with
    // a box starting at (20, 20).
    EXPECT_EQ(IntersectClipRect(dc, 20, 20, 30, 30), NULLREGION);
}

TEST(GdiDevice, CapabilitiesOfScreenAndMemoryDcs) {
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(screen, PHYSICALWIDTH), 0);
    // Masking both flags and comparing with one checks two things at once: blits are offered and a
    // palette is not.
    EXPECT_EQ(GetDeviceCaps(screen, RASTERCAPS) & (RC_BITBLT | RC_PALETTE), RC_BITBLT);
    EXPECT_GT(GetDeviceCaps(screen, HORZRES), 0);
    // Palettes are bookkeeping on a true-colour device.
    HPALETTE old = SelectPalette(screen, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    EXPECT_NE(old, nullptr);
    EXPECT_EQ(RealizePalette(screen), 0u);
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);
    EXPECT_EQ(CreateDCA("NOSUCH", "NOSUCH", nullptr, nullptr), nullptr);
    DeleteDC(screen);
}

TEST(GdiBlit, CopiesPixelsAndTurnsMonochromeIntoTextAndBackgroundColours) {
    TestCanvas target;
    TestCanvas source(4, 4);
    // Leaves a white 4x4 source with a black 2x2 block in the middle, which gives the copies below
    // a recognisable position.
    PatBlt(source.dc(), 1, 1, 2, 2, BLACKNESS);
    EXPECT_TRUE(BitBlt(target.dc(), 10, 10, 4, 4, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(target.dc(), 11, 11), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(target.dc(), 10, 10), RGB(255, 255, 255));
    // A block reaching past the source copies only what the source has.
    EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 16, 16, source.dc(), 2, 2, SRCCOPY));
    // Target (0, 0) takes source (2, 2), the last black pixel. Target (5, 5) would need source (7,
    // 7), which does not exist, so it keeps its white.
    EXPECT_EQ(GetPixel(target.dc(), 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(target.dc(), 5, 5), RGB(255, 255, 255));
    EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 0x00EE0086));  // unsupported

    // Rows of a bitmap are padded to 16 bits, so the second byte is needed although two pixels use
    // only the top two bits of the first.
    static const uint8_t bits[] = {0x80, 0};  // one white pixel, then black
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
    HDC memory = CreateCompatibleDC(target.dc());
    HGDIOBJ old = SelectObject(memory, mono);
    SetTextColor(target.dc(), RGB(255, 0, 0));
    SetBkColor(target.dc(), RGB(0, 0, 255));
    // The colours come from the target DC: the 1 bit becomes its background colour, blue, and the
    // 0 bit its text colour, red.
    EXPECT_TRUE(BitBlt(target.dc(), 0, 15, 2, 1, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(target.dc(), 0, 15), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(target.dc(), 1, 15), RGB(255, 0, 0));
    // Colour into monochrome: the source's background colour turns white, the rest black.
    HBITMAP into = CreateBitmap(3, 1, 1, 1, nullptr);
    SelectObject(memory, into);
    // Black is made the source's background colour, so the copy comes out reversed: white, black,
    // black arrives as black, white, white.
    SetBkColor(source.dc(), RGB(0, 0, 0));
    EXPECT_TRUE(BitBlt(memory, 0, 0, 3, 1, source.dc(), 0, 1, SRCCOPY));  // white, black, black
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(memory, 1, 0), RGB(255, 255, 255));
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(into);
    DeleteObject(mono);

    // Within one surface the source is read whole before the target is written, however they overlap.
    TestCanvas strip(8, 1);
    // Every pixel gets its own red value, from 0 to 210. A copy that went pixel by pixel from the
    // left would spread the first value over the whole strip.
    for (int x = 0; x < 8; ++x) SetPixel(strip.dc(), x, 0, RGB(x * 30, 0, 0));
    EXPECT_TRUE(BitBlt(strip.dc(), 1, 0, 7, 1, strip.dc(), 0, 0, SRCCOPY));
    for (int x = 1; x < 8; ++x) EXPECT_EQ(GetPixel(strip.dc(), x, 0), RGB((x - 1) * 30, 0, 0)) << x;
}

TEST(GdiBlit, InvertingBlocksTwiceRestore) {
    TestCanvas canvas;
    HBRUSH b = CreateSolidBrush(RGB(12, 34, 56));
    const RECT r{0, 0, 16, 16};
    FillRect(canvas.dc(), &r, b);
    const std::string before = canvas.Bytes();
    // PATINVERT combines the surface with the selected brush. It has the same colour as the fill,
    // so the first pass gives black, and the second gives the colour back.
    HGDIOBJ old = SelectObject(canvas.dc(), b);
    for (DWORD rop : {DSTINVERT, PATINVERT}) {
        PatBlt(canvas.dc(), 3, 3, 7, 9, rop);
        // Without this check a PatBlt that did nothing would also pass the comparison after the
        // second call.
        EXPECT_NE(canvas.Bytes(), before);
        PatBlt(canvas.dc(), 3, 3, 7, 9, rop);
        EXPECT_EQ(canvas.Bytes(), before);
    }
    SelectObject(canvas.dc(), old);
    DeleteObject(b);
}

// Records the calls a metafile DC would receive.
class ListRecorder : public pl::gdi::DcRecorder {
  public:
    // The log is borrowed, not owned, so it must outlive the recorder and therefore the DC that
    // the recorder is handed to.
    explicit ListRecorder(std::vector<std::string>* log) : log_(log) {}
    // Flattens a call to one line of text: the operation's number, its arguments, then how many
    // points came with it. The coordinates of the points are not kept.
    int64_t Record(const pl::gdi::RecordedCall& call) override {
        std::string line = std::to_string(static_cast<int>(call.op));
        for (int32_t a : call.args) line += " " + std::to_string(a);
        line += " points " + std::to_string(call.points.size());
        log_->push_back(line);
        return 1;
    }

  private:
    std::vector<std::string>* log_;
};

TEST(GdiRecorder, RecordingDcsReceiveCallsInsteadOfDrawing) {
    std::vector<std::string> log;
    HDC dc = pl::gdi::CreateDcOfKind(pl::gdi::DcKind::Metafile, std::make_unique<ListRecorder>(&log));
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_METADC));
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_METAFILE);
    MoveToEx(dc, 1, 2, nullptr);
    LineTo(dc, 3, 4);
    const POINT tri[] = {{0, 0}, {5, 0}, {0, 5}};
    Polygon(dc, tri, 3);
    SetROP2(dc, R2_NOT);
    // The whole log is compared, so the type and capability queries made before the drawing calls
    // must not have left entries. State changes such as SetROP2 are recorded just like drawing;
    // R2_NOT appears as 6.
    const std::vector<std::string> expected = {
        std::to_string(static_cast<int>(pl::gdi::Op::MoveToEx)) + " 1 2 points 0",
        std::to_string(static_cast<int>(pl::gdi::Op::LineTo)) + " 3 4 points 0",
        std::to_string(static_cast<int>(pl::gdi::Op::Polygon)) + " 1 points 3",
        std::to_string(static_cast<int>(pl::gdi::Op::SetROP2)) + " 6 points 0",
    };
    EXPECT_EQ(log, expected);
    DeleteDC(dc);
}

TEST(GdiSurface, DcsOverForeignSurfacesAreReleasedByTheirOwner) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    HDC dc = pl::gdi::CreateDcForSurface(s, 120, 120);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 120);
    // The refusal must also leave the DC usable, as the pixel calls that follow depend on it.
    EXPECT_FALSE(DeleteDC(dc));  // not the owner's way
    SetPixel(dc, 2, 3, RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 3), RGB(255, 0, 0));
    // Releasing ends the DC only, and only once: the second call is refused, while the surface
    // lives on for the test to read and destroy.
    EXPECT_TRUE(pl::gdi::ReleaseSurfaceDc(dc));
    EXPECT_FALSE(pl::gdi::ReleaseSurfaceDc(dc));
    // Cairo requires a flush before the pixel memory is read directly, as drawing may still be
    // pending.
    cairo_surface_flush(s);
    // The stride is in bytes, so the offset of row 3 is added to the byte pointer before the cast
    // to 32-bit pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                        3 * cairo_image_surface_get_stride(s));
    // The top byte of an RGB24 pixel is unused and is masked off. Red sits in bits 16 to 23 here
    // but in the low byte of a COLORREF, so this also checks that the channels are swapped.
    EXPECT_EQ(row[2] & 0xFFFFFF, 0xFF0000u);
    cairo_surface_destroy(s);
    EXPECT_EQ(pl::gdi::CreateDcForSurface(nullptr, 96, 96), nullptr);
}

}  // namespace
