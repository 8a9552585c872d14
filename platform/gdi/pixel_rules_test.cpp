// Pixel rules of the primitives against small golden grids, and inverting modes applied twice.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/gdi/test_canvas.h"

namespace {

using pl::gdi::testing::ReadGrid;
using pl::gdi::testing::TestCanvas;

// Selects a new object for the scope of a test and deletes it afterwards.
class Use {
  public:
    Use(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(SelectObject(dc, object)) {}
    ~Use() {
        SelectObject(dc_, old_);
        DeleteObject(object_);
    }

  private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ old_;
};

HBITMAP PatternBitmap() {
    // A checker of 2x2 blocks in the top half, a vertical bar pattern below; rows padded to 16 bits.
    static const uint8_t rows[16] = {0xCC, 0, 0xCC, 0, 0x33, 0, 0x33, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0, 0xF0, 0};
    return CreateBitmap(8, 8, 1, 1, rows);
}

struct GoldenCase {
    const char* name;
    std::function<void(HDC)> draw;
};

class PixelRules : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PixelRules, MatchGolden) {
    TestCanvas canvas;
    GetParam().draw(canvas.dc());
    const std::string golden = ReadGrid(std::string(ZC_TESTDATA_DIR "/testdata/") + GetParam().name + ".txt");
    EXPECT_EQ(canvas.Grid(), golden) << "drawn:\n" << canvas.Grid();
}

const GoldenCase kGoldenCases[] = {
    {"rect_pen",
     [](HDC dc) {
         Use pen(dc, CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
         Use brush(dc, CreateSolidBrush(RGB(255, 0, 0)));
         Rectangle(dc, 2, 2, 8, 6);
         Rectangle(dc, 10, 10, 11, 14);  // one pixel wide: only the outline shows
     }},
    {"rect_null_pen",
     [](HDC dc) {
         SelectObject(dc, GetStockObject(NULL_PEN));
         Use brush(dc, CreateSolidBrush(RGB(0, 0, 255)));
         Rectangle(dc, 2, 2, 8, 6);
         Rectangle(dc, 10, 10, 11, 14);  // one pixel wide without a pen: nothing
         SelectObject(dc, GetStockObject(BLACK_PEN));
     }},
    {"lineto_end_pixel",
     [](HDC dc) {
         MoveToEx(dc, 1, 1, nullptr);
         LineTo(dc, 8, 1);  // the end pixel (8, 1) stays white
         LineTo(dc, 8, 6);
         MoveToEx(dc, 1, 8, nullptr);
         LineTo(dc, 7, 14);  // diagonal, (7, 14) left out
         MoveToEx(dc, 14, 14, nullptr);
         LineTo(dc, 10, 8);  // right to left, steep
         SetPixel(dc, 15, 0, RGB(255, 0, 0));
     }},
    {"pattern_brush",
     [](HDC dc) {
         HBITMAP bits = PatternBitmap();
         Use brush(dc, CreatePatternBrush(bits));
         DeleteObject(bits);                // the brush keeps its own copy
         SetTextColor(dc, RGB(0, 0, 255));  // 0 bits
         SetBkColor(dc, RGB(255, 255, 0));  // 1 bits
         SelectObject(dc, GetStockObject(NULL_PEN));
         Rectangle(dc, 0, 0, 17, 9);
         SetBrushOrgEx(dc, 2, 0, nullptr);  // aligned to the brush origin, not to the figure
         Rectangle(dc, 0, 8, 17, 17);
         SelectObject(dc, GetStockObject(BLACK_PEN));
     }},
    {"hatch_brush",
     [](HDC dc) {
         SelectObject(dc, GetStockObject(NULL_PEN));
         {
             Use brush(dc, CreateHatchBrush(HS_CROSS, RGB(255, 0, 0)));
             SetBkColor(dc, RGB(0, 255, 0));
             Rectangle(dc, 0, 0, 17, 9);  // opaque: the background colour between the hatch lines
         }
         {
             Use brush(dc, CreateHatchBrush(HS_FDIAGONAL, RGB(0, 0, 255)));
             SetBkMode(dc, TRANSPARENT);
             Rectangle(dc, 0, 8, 17, 17);  // transparent: the surface shows through
         }
         SelectObject(dc, GetStockObject(BLACK_PEN));
     }},
    {"dash_pen",
     [](HDC dc) {
         Use pen(dc, CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
         MoveToEx(dc, 0, 1, nullptr);
         LineTo(dc, 16, 1);
         SetBkColor(dc, RGB(255, 0, 0));
         MoveToEx(dc, 0, 3, nullptr);
         LineTo(dc, 16, 3);  // opaque background: the gaps in the background colour
         SetBkMode(dc, TRANSPARENT);
         POINT corner[] = {{2, 6}, {12, 6}, {12, 14}};
         Polyline(dc, corner, 3);  // the pattern runs on around the corner
     }},
    {"geometric_pen",
     [](HDC dc) {
         const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
         const POINT line[] = {{3, 1}, {12, 1}}, low[] = {{3, 5}, {12, 5}};
         const POINT vee[] = {{1, 9}, {4, 14}, {7, 9}}, bent[] = {{9, 9}, {12, 14}, {15, 9}};
         {
             Use flat(dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 3, &black, 0, nullptr));
             Polyline(dc, line, 2);  // ends where its points do
             Polyline(dc, vee, 3);   // the miter runs out to its tip
             SetMiterLimit(dc, 1.0f, nullptr);
             Polyline(dc, bent, 3);  // beyond the limit: bevelled
         }
         Use square(dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_MITER, 3, &black, 0, nullptr));
         Polyline(dc, low, 2);  // half the width further at each end
     }},
    {"ellipse_pie",
     [](HDC dc) {
         Use brush(dc, CreateSolidBrush(RGB(0, 255, 0)));
         Ellipse(dc, 0, 0, 8, 8);
         Pie(dc, 7, 7, 16, 16, 16, 11, 11, 7);  // a quarter, counter-clockwise from east to north
         Arc(dc, 9, 0, 16, 7, 9, 3, 16, 3);     // lower half
     }},
    {"dashed_ellipse",
     [](HDC dc) {
         Use pen(dc, CreatePen(PS_DOT, 1, RGB(0, 0, 0)));
         SelectObject(dc, GetStockObject(NULL_BRUSH));
         SetBkMode(dc, TRANSPARENT);
         Ellipse(dc, 1, 1, 15, 15);  // the dot pattern walks round the curve
         SelectObject(dc, GetStockObject(WHITE_BRUSH));
     }},
    {"polygon_fill_modes",
     [](HDC dc) {
         // Two nested squares: the alternate rule leaves the inner one empty, the winding rule fills it.
         const POINT squares[] = {{0, 0}, {7, 0}, {7, 7}, {0, 7}, {2, 2}, {5, 2}, {5, 5}, {2, 5}};
         const INT counts[] = {4, 4};
         Use brush(dc, CreateSolidBrush(RGB(0, 0, 255)));
         PolyPolygon(dc, squares, counts, 2);
         SetPolyFillMode(dc, WINDING);
         SetViewportOrgEx(dc, 8, 8, nullptr);
         PolyPolygon(dc, squares, counts, 2);
         SetViewportOrgEx(dc, 0, 0, nullptr);
     }},
    {"clip_restore",
     [](HDC dc) {
         SelectObject(dc, GetStockObject(NULL_PEN));
         Use brush(dc, CreateSolidBrush(RGB(255, 0, 0)));
         const int saved = SaveDC(dc);
         IntersectClipRect(dc, 2, 2, 10, 6);
         IntersectClipRect(dc, 4, 0, 16, 16);
         Rectangle(dc, 0, 0, 17, 17);
         RestoreDC(dc, saved);
         PatBlt(dc, 12, 10, 4, 6, BLACKNESS);  // outside the old clip: drawn
         SelectObject(dc, GetStockObject(BLACK_PEN));
     }},
    {"focus_rect",
     [](HDC dc) {
         const RECT r{1, 1, 9, 6};
         DrawFocusRect(dc, &r);
     }},
};

INSTANTIATE_TEST_SUITE_P(Gdi, PixelRules, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A busy background, so that an inversion shows everywhere.
void Stripes(HDC dc) {
    for (int x = 0; x < 16; ++x) {
        HBRUSH b = CreateSolidBrush(RGB(x * 16, 255 - x * 9, (x * 37) & 0xFF));
        const RECT r{x, 0, x + 1, 16};
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
}

TEST(GdiRop, InvertingModesTwiceRestoreTheSurface) {
    const std::function<void(HDC)> figures[] = {
        [](HDC dc) { Rectangle(dc, 1, 1, 14, 12); },
        [](HDC dc) { Ellipse(dc, 0, 2, 15, 15); },
        [](HDC dc) { Pie(dc, 0, 0, 16, 16, 16, 8, 8, 0); },
        [](HDC dc) {
            const POINT p[] = {{0, 0}, {15, 3}, {3, 15}, {15, 15}, {0, 0}};
            Polyline(dc, p, 5);  // crosses itself and returns to its start
        },
        [](HDC dc) {
            const POINT p[] = {{1, 1}, {14, 2}, {8, 14}};
            Polygon(dc, p, 3);
        },
        [](HDC dc) {
            const RECT r{2, 2, 13, 11};
            DrawFocusRect(dc, &r);
        },
    };
    HBITMAP bits = PatternBitmap();
    struct Tools {
        int pen_style, pen_width;
        HBRUSH (*brush)(HBITMAP);
    };
    const Tools tools[] = {
        {PS_SOLID, 1, [](HBITMAP) { return CreateSolidBrush(RGB(10, 200, 30)); }},
        {PS_DASHDOT, 1, [](HBITMAP b) { return CreatePatternBrush(b); }},
        {PS_INSIDEFRAME, 3, [](HBITMAP) { return CreateHatchBrush(HS_DIAGCROSS, RGB(200, 0, 90)); }},
        {PS_NULL, 1, [](HBITMAP) { return CreateHatchBrush(HS_HORIZONTAL, RGB(1, 2, 3)); }},
    };
    for (int rop : {R2_NOT, R2_NOTXORPEN}) {
        for (const Tools& t : tools) {
            for (std::size_t f = 0; f < std::size(figures); ++f) {
                TestCanvas canvas;
                Stripes(canvas.dc());
                const std::string before = canvas.Bytes();
                Use pen(canvas.dc(), CreatePen(t.pen_style, t.pen_width, RGB(90, 0, 200)));
                Use brush(canvas.dc(), t.brush(bits));
                SetROP2(canvas.dc(), rop);
                figures[f](canvas.dc());
                const bool invisible = f == 3 && t.pen_style == PS_NULL;  // a polyline without a pen
                if (!invisible) {
                    EXPECT_NE(canvas.Bytes(), before) << "rop " << rop << " figure " << f;
                }
                figures[f](canvas.dc());
                EXPECT_EQ(canvas.Bytes(), before)
                    << "rop " << rop << " pen " << t.pen_style << " figure " << f;
            }
        }
    }
    DeleteObject(bits);
}

TEST(GdiRop, NotXorPenKeepsPixelsOfThePenColourAndInvertsWhite) {
    TestCanvas canvas;
    SetROP2(canvas.dc(), R2_NOTXORPEN);
    Use pen(canvas.dc(), CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
    MoveToEx(canvas.dc(), 0, 0, nullptr);
    LineTo(canvas.dc(), 4, 0);
    // ~(pen ^ white) is the pen colour itself.
    EXPECT_EQ(GetPixel(canvas.dc(), 2, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(canvas.dc(), 4, 0), RGB(255, 255, 255));
}

TEST(GdiLines, FarCoordinatesDrawOnlyTheVisiblePartAndEnd) {
    TestCanvas canvas;
    MoveToEx(canvas.dc(), INT_MIN, 5, nullptr);
    EXPECT_TRUE(LineTo(canvas.dc(), INT_MAX, 5));
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(canvas.dc(), 15, 5), RGB(0, 0, 0));
    EXPECT_TRUE(Ellipse(canvas.dc(), -2000000000, -2000000000, 2000000000, 2000000000));
    const POINT far[] = {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}};
    EXPECT_TRUE(Polygon(canvas.dc(), far, 3));
}

// Straight solid lines in either direction keep the end pixel out and stay inside the clip, the same
// pixels a dashed-free line of any other raster mode would touch.
TEST(GdiLines, StraightLinesEitherWayLeaveOutTheirEndAndKeepToTheClip) {
    struct Case {
        POINT a, b;
    } cases[] = {
        {{0, 5}, {15, 5}}, {{15, 6}, {0, 6}}, {{4, 0}, {4, 15}}, {{9, 15}, {9, 0}}, {{3, 1}, {3, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a.x) + "," + std::to_string(c.a.y) + " -> " + std::to_string(c.b.x) +
                     "," + std::to_string(c.b.y));
        TestCanvas canvas;
        IntersectClipRect(canvas.dc(), 2, 2, 12, 12);
        MoveToEx(canvas.dc(), c.a.x, c.a.y, nullptr);
        LineTo(canvas.dc(), c.b.x, c.b.y);
        SelectClipRgn(canvas.dc(), nullptr);  // every pixel readable again
        const int dx = c.b.x > c.a.x ? 1 : (c.b.x < c.a.x ? -1 : 0);
        const int dy = c.b.y > c.a.y ? 1 : (c.b.y < c.a.y ? -1 : 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                bool on = false;
                for (POINT p = c.a; p.x != c.b.x || p.y != c.b.y; p.x += dx, p.y += dy)
                    on = on || (p.x == x && p.y == y);
                on = on && x >= 2 && x < 12 && y >= 2 && y < 12;
                EXPECT_EQ(GetPixel(canvas.dc(), x, y), on ? RGB(0, 0, 0) : RGB(255, 255, 255))
                    << x << "," << y;
            }
    }
}

// A frame in the brush's own colour paints the pixels of frame and fill together, as a frame of another
// colour would with that colour taken for the brush's.
TEST(GdiRectangle, AFrameOfTheBrushColourCoversFrameAndFill) {
    struct Case {
        RECT box;
        bool clipped;
    } cases[] = {{{2, 2, 8, 6}, false}, {{10, 10, 11, 14}, false}, {{3, 3, 5, 5}, false},
                 {{9, 1, 4, 7}, false}, {{0, 0, 16, 16}, true},    {{-4, 5, 20, 9}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box.left) + "," + std::to_string(c.box.top) + " " +
                     std::to_string(c.box.right) + "," + std::to_string(c.box.bottom));
        std::string grids[2];
        for (int other = 0; other < 2; ++other) {
            TestCanvas canvas;
            if (c.clipped) IntersectClipRect(canvas.dc(), 3, 2, 12, 13);
            Use pen(canvas.dc(), CreatePen(PS_SOLID, 1, other ? RGB(0, 0, 255) : RGB(255, 0, 0)));
            Use brush(canvas.dc(), CreateSolidBrush(RGB(255, 0, 0)));
            Rectangle(canvas.dc(), c.box.left, c.box.top, c.box.right, c.box.bottom);
            grids[other] = canvas.Grid();
        }
        for (char& k : grids[1])
            if (k == 'b') k = 'r';
        EXPECT_EQ(grids[0], grids[1]) << "drawn:\n" << grids[0];
    }
}

}  // namespace
