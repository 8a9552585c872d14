// Text output: pixels in the text colour, alignment, background, escapement and the current position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/fonts/font_test_support_p.h"

namespace pl::fonts::testing {
namespace {

// The bounding box of the pixels that are not white; empty (right < left) when there are none.
RECT Ink(HDC dc, int w, int h, COLORREF* seen = nullptr) {
    RECT r{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            if (c == RGB(255, 255, 255) || c == CLR_INVALID) continue;  // white, or clipped away
            if (seen) *seen = c;
            r.left = std::min<LONG>(r.left, x);
            r.top = std::min<LONG>(r.top, y);
            r.right = std::max<LONG>(r.right, x);
            r.bottom = std::max<LONG>(r.bottom, y);
        }
    return r;
}

constexpr int kW = 120, kH = 80;

// A canvas with a font selected, the text alignment and the background mode set.
struct Scene {
    Scene(const LOGFONTA& lf, UINT align, int bk_mode = TRANSPARENT) : canvas(kW, kH), font(canvas.dc(), lf) {
        SetTextAlign(canvas.dc(), align);
        SetBkMode(canvas.dc(), bk_mode);
    }
    HDC dc() const { return canvas.dc(); }
    RECT Ink(COLORREF* seen = nullptr) const { return testing::Ink(canvas.dc(), kW, kH, seen); }

    TestCanvas canvas;
    ScopedFont font;
};

TEST(TextOut, DrawsInTheTextColourAboveTheBaseline) {
    Scene scene(Logical("Arial", -20), TA_BASELINE | TA_LEFT);
    SetTextColor(scene.dc(), RGB(255, 0, 0));
    ASSERT_TRUE(TextOutA(scene.dc(), 10, 40, "H", 1));
    COLORREF seen = 0;
    const RECT ink = scene.Ink(&seen);
    EXPECT_EQ(seen, RGB(255, 0, 0));
    // 'H' stands on the baseline: its cap height (1409 of 2048 units) is about 14 pixels.
    EXPECT_EQ(ink.bottom, 39);
    EXPECT_NEAR(ink.top, 40 - 14, 1);
    EXPECT_NEAR(ink.left, 10 + 2, 1);
}

TEST(TextOut, AlignmentMovesTheReferencePoint) {
    const struct {
        UINT align;
        int dx;  // expected shift of the ink against TA_LEFT | TA_BASELINE, from the extent and metrics
        int dy;
    } cases[] = {
        {TA_LEFT | TA_TOP, 0, +1},     // baseline an ascent below the point
        {TA_LEFT | TA_BOTTOM, 0, -1},  // baseline a descent above
        {TA_RIGHT | TA_BASELINE, -2, 0},
        {TA_CENTER | TA_BASELINE, -1, 0},
    };
    TEXTMETRICA tm{};
    SIZE extent{};
    auto draw = [&](UINT align) {
        Scene scene(Logical("Arial", -20), align);
        TextOutA(scene.dc(), 60, 40, "Hi", 2);
        GetTextMetricsA(scene.dc(), &tm);
        GetTextExtentPoint32A(scene.dc(), "Hi", 2, &extent);
        return scene.Ink();
    };
    const RECT base = draw(TA_LEFT | TA_BASELINE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        const RECT ink = draw(c.align);
        const int dx = c.dx == -2 ? -extent.cx : c.dx == -1 ? -(extent.cx / 2) : 0;
        const int dy = c.dy == 1 ? tm.tmAscent : c.dy == -1 ? -tm.tmDescent : 0;
        EXPECT_EQ(ink.left - base.left, dx);
        EXPECT_EQ(ink.top - base.top, dy);
    }
}

TEST(TextOut, OpaqueModeFillsTheCell) {
    Scene scene(Logical("Arial", -20), TA_LEFT | TA_TOP, OPAQUE);
    const HDC dc = scene.dc();
    SetBkColor(dc, RGB(0, 0, 255));
    ASSERT_TRUE(TextOutA(dc, 5, 5, "Hi", 2));
    SIZE extent{};
    GetTextExtentPoint32A(dc, "Hi", 2, &extent);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 5 + extent.cx - 1, 5 + extent.cy - 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 5 + extent.cx, 5), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 5, 5 + extent.cy), RGB(255, 255, 255));
}

TEST(TextOut, EscapementTurnsTheRunCounterClockwise) {
    LOGFONTA lf = Logical("Arial", -16);
    lf.lfEscapement = lf.lfOrientation = 900;
    Scene scene(lf, TA_LEFT | TA_BASELINE);
    ASSERT_TRUE(TextOutA(scene.dc(), 40, 70, "HHHH", 4));
    const RECT ink = scene.Ink();
    // Upwards from the point, the glyphs standing to its left.
    EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left));
    EXPECT_LE(ink.bottom, 70);
    EXPECT_LE(ink.right, 40);
}

TEST(TextOut, UpdateCpUsesAndAdvancesTheCurrentPosition) {
    Scene scene(Logical("Arial", -16), TA_UPDATECP | TA_BASELINE);
    MoveToEx(scene.dc(), 10, 30, nullptr);
    ASSERT_TRUE(TextOutA(scene.dc(), 90, 90, "AB", 2));
    SIZE extent{};
    GetTextExtentPoint32A(scene.dc(), "AB", 2, &extent);
    POINT pos{};
    GetCurrentPositionEx(scene.dc(), &pos);
    EXPECT_EQ(pos.x, 10 + extent.cx);
    EXPECT_EQ(pos.y, 30);
    const RECT ink = scene.Ink();
    EXPECT_LT(ink.right, 10 + extent.cx + 1);
    EXPECT_LT(ink.bottom, 30);
}

TEST(TextOut, ClipAndUnderline) {
    LOGFONTA lf = Logical("Arial", -20);
    lf.lfUnderline = 1;
    Scene scene(lf, TA_LEFT | TA_BASELINE);
    IntersectClipRect(scene.dc(), 0, 0, 30, kH);
    ASSERT_TRUE(TextOutA(scene.dc(), 10, 40, "HHHHHH", 6));
    const RECT ink = scene.Ink();
    EXPECT_LT(ink.right, 30);
    // The underline runs below the baseline.
    EXPECT_GT(ink.bottom, 40);
    EXPECT_EQ(GetPixel(scene.dc(), 20, ink.bottom), RGB(0, 0, 0));
}

}  // namespace
}  // namespace pl::fonts::testing

namespace pl::fonts::testing {
namespace {

TEST(TextOut, HeightsAreLogicalUnitsOfTheMappingMode) {
    // Liberation Sans 'H' rises 1409 of 2048 units above the baseline.
    const struct {
        const char* name;
        int mode;
        SIZE window, viewport;
        LONG height;
        POINT at;
        double pixels_per_unit;
    } cases[] = {
        {"text", MM_TEXT, {1, 1}, {1, 1}, -20, {10, 40}, 1.0},
        {"anisotropic x2", MM_ANISOTROPIC, {1, 1}, {2, 2}, -20, {5, 20}, 2.0},
        {"lometric, y up", MM_LOMETRIC, {0, 0}, {0, 0}, -50, {100, -150}, 96.0 / 254.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestCanvas canvas(kW, kH);
        SetMapMode(canvas.dc(), c.mode);
        if (c.mode == MM_ANISOTROPIC) {
            SetWindowExtEx(canvas.dc(), c.window.cx, c.window.cy, nullptr);
            SetViewportExtEx(canvas.dc(), c.viewport.cx, c.viewport.cy, nullptr);
        }
        ScopedFont font(canvas.dc(), Logical("Arial", c.height));
        SetBkMode(canvas.dc(), TRANSPARENT);
        SetTextAlign(canvas.dc(), TA_LEFT | TA_BASELINE);
        ASSERT_TRUE(TextOutA(canvas.dc(), c.at.x, c.at.y, "H", 1));
        POINT base = c.at;
        LPtoDP(canvas.dc(), &base, 1);
        SIZE extent{};
        GetTextExtentPoint32A(canvas.dc(), "H", 1, &extent);
        SetMapMode(canvas.dc(), MM_TEXT);  // pixels are read in device units
        const RECT ink = Ink(canvas.dc(), kW, kH);
        const double cap = -c.height * c.pixels_per_unit * 1409.0 / 2048.0;
        EXPECT_EQ(ink.bottom, base.y - 1);
        EXPECT_NEAR(base.y - ink.top, cap, 1.5);
        // Extents stay in logical units.
        EXPECT_EQ(extent.cx, std::lround(-c.height * 1479.0 / 2048.0));
    }
}

TEST(TextOut, ARunTooLargeToRasteriseDrawsNothingAndTheDcDrawsOn) {
    // 1 000 logical units at 100 pixels each: an em of 100 000 pixels, past what the rasteriser scales.
    TestCanvas canvas(kW, kH);
    SetMapMode(canvas.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(canvas.dc(), 1, 1, nullptr);
    SetViewportExtEx(canvas.dc(), 100, 100, nullptr);
    SetBkMode(canvas.dc(), TRANSPARENT);
    {
        ScopedFont huge(canvas.dc(), Logical("Arial", -1000));
        EXPECT_TRUE(TextOutA(canvas.dc(), 0, 0, "H", 1));
    }
    SetMapMode(canvas.dc(), MM_TEXT);  // pixels are read in device units
    EXPECT_LT(Ink(canvas.dc(), kW, kH).right, 0);
    ScopedFont plain(canvas.dc(), Logical("Arial", -20));
    ASSERT_TRUE(TextOutA(canvas.dc(), 10, 10, "H", 1));
    EXPECT_GE(Ink(canvas.dc(), kW, kH).right, 10);
}

}  // namespace
}  // namespace pl::fonts::testing
