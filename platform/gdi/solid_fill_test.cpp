/*
 * Checks FillSolidPolygon against Cairo itself: the same figure is filled by both on two equal
 * surfaces, and the buffers must match in every pixel. Chosen figures cover the special cases of
 * the fill, and random ones look for cases nobody listed. A last test gives it figures it must
 * refuse and checks that the surface is untouched. Surface wraps the Cairo image, and Differences
 * does the comparison for the first two tests.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/solid_fill_p.h"

namespace {

using pl::gdi::PointD;
using Figure = std::vector<PointD>;

// The whole canvas is 48 * 40 = 1920 pixels, under the fill's box limit of 4096, so no figure
// within it is refused for its size.
constexpr int kWidth = 48;
constexpr int kHeight = 40;
// The two colours differ in every channel, and both are opaque, as is what Cairo writes from an
// opaque source.
constexpr uint32_t kBackground = 0xFF123456u;
constexpr uint32_t kPixel = 0xFFA07F01u;

// A surface of the background colour, and a canvas over all of it or over a clip.
class Surface {
  public:
    explicit Surface(cairo_format_t format) : surface_(cairo_image_surface_create(format, kWidth, kHeight)) {
        uint32_t* data = Data();
        for (int i = 0; i < Stride() * kHeight; ++i) data[i] = kBackground;
        // Cairo has to be told that the pixels were changed behind its back before it draws on
        // them.
        cairo_surface_mark_dirty(surface_);
    }
    ~Surface() { cairo_surface_destroy(surface_); }
    // A copy would destroy the same Cairo surface a second time.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The figure as the DC paints its areas: Cairo's unantialiased fill in the pixel's colour.
    void FillWithCairo(const Figure& figure, bool winding) {
        cairo_t* cr = cairo_create(surface_);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, ((kPixel >> 16) & 0xFF) / 255.0, ((kPixel >> 8) & 0xFF) / 255.0,
                             (kPixel & 0xFF) / 255.0);
        cairo_move_to(cr, figure[0].x, figure[0].y);
        for (std::size_t i = 1; i < figure.size(); ++i) cairo_line_to(cr, figure[i].x, figure[i].y);
        cairo_close_path(cr);
        cairo_set_fill_rule(cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_destroy(cr);
        // Pending drawing must reach the memory before Pixels reads it.
        cairo_surface_flush(surface_);
    }
    // The canvas origin stays at 0, so figure coordinates are surface coordinates. Answers what
    // FillSolidPolygon answers.
    bool FillDirectly(const Figure& figure, bool winding, RECT clip = {0, 0, kWidth, kHeight}) {
        pl::gdi::Canvas canvas;
        canvas.data = Data();
        canvas.stride = Stride();
        canvas.clip = clip;
        return pl::gdi::FillSolidPolygon(canvas, figure, winding, kPixel);
    }
    std::vector<uint32_t> Pixels() {
        return {Data(), Data() + static_cast<std::ptrdiff_t>(Stride()) * kHeight};
    }

  private:
    uint32_t* Data() { return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_)); }
    int Stride() { return cairo_image_surface_get_stride(surface_) / 4; }
    cairo_surface_t* surface_;
};

// The pixels differing between the two fills, as "x,y" list.
std::string Differences(const Figure& figure, bool winding, cairo_format_t format) {
    Surface cairo(format), direct(format);
    cairo.FillWithCairo(figure, winding);
    // A refusal gives a text that is not empty, so the tests expecting no differences fail on it.
    if (!direct.FillDirectly(figure, winding)) return "not filled directly";
    const std::vector<uint32_t> a = cairo.Pixels(), b = direct.Pixels();
    std::string out;
    // Entries are indices into the buffer, y times the stride plus x: with a stride of 48, 100 is
    // column 4 of row 2.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) out += std::to_string(i) + " ";
    return out;
}

TEST(SolidFill, SetsTheSamePixelsAsCairosUnantialiasedFill) {
    const struct {
        const char* what;
        Figure figure;
    } cases[] = {
        {"a triangle", {{26, 16}, {17, 21}, {28, 18}}},
        {"a band of a triangle", {{3, 30}, {20, 4}, {24, 9}, {9, 33}}},
        {"a rectangle", {{4, 4}, {14, 4}, {14, 9}, {4, 9}}},
        {"a thin sliver", {{0, 0}, {47, 1}, {0, 2}}},
        {"corners on the clip's far edges", {{0, 0}, {48, 40}, {0, 40}}},
        // The spans of a row one pixel apart run together...
        {"a one-pixel gap between two slanted spans", {{10, 18}, {14, 2}, {19, 21}, {12, 22}, {35, 7}}},
        // ... but not in a figure of only horizontal and vertical edges.
        {"a one-pixel notch between boxes",
         {{27, 11}, {29, 11}, {29, 8}, {28, 8}, {28, 10}, {27, 10}, {27, 6}}},
        {"a star", {{24, 2}, {33, 30}, {9, 12}, {39, 12}, {15, 30}}},
        {"repeated and collinear corners", {{5, 5}, {5, 5}, {10, 5}, {15, 5}, {15, 15}, {5, 15}}},
        {"no area", {{5, 5}, {10, 10}, {15, 15}}},
    };
    // Each figure runs under both fill rules and in both formats, four comparisons apiece.
    for (const auto& c : cases)
        for (const bool winding : {true, false})
            for (const cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32})
                EXPECT_EQ(Differences(c.figure, winding, format), "")
                    << c.what << (winding ? " winding" : " alternate");
}

TEST(SolidFill, RandomFiguresFillAsCairoFillsThem) {
    // The fixed seed gives the same figures on every run, so a failing index can be reproduced.
    std::mt19937 random(62);
    auto coordinate = [&](int high) {
        return static_cast<double>(random() % static_cast<unsigned>(high + 1));
    };
    for (int i = 0; i < 3000; ++i) {
        // Three to eight corners, well within the sixteen edges the fill takes.
        Figure figure(3 + random() % 6);
        // Small figures, whose edges cross rows at every kind of fraction, and figures across the canvas.
        const int reach = i % 2 ? 8 : kWidth;
        // With a reach of 8, x0 goes up to 40 and y0 up to 32, so corners end at 48 and 40 at
        // most, the far edges that the clip check still accepts. With a reach of 48 both start at
        // 0.
        const double x0 = coordinate(kWidth - reach), y0 = coordinate(kHeight - std::min(reach, kHeight));
        for (PointD& p : figure) p = {x0 + coordinate(reach), y0 + coordinate(std::min(reach, kHeight))};
        const bool winding = random() % 2 != 0;
        ASSERT_EQ(Differences(figure, winding, CAIRO_FORMAT_RGB24), "") << i;
    }
}

// Each case trips a different check. In the last, the clip admits the corners and only the box of
// 100 * 100 = 10000 pixels is too large; that clip exceeds the surface, so the refusal has to come
// before any write.
TEST(SolidFill, FiguresItDoesNotTakeAreLeftAsTheyWere) {
    const struct {
        const char* what;
        Figure figure;
        RECT clip;
    } cases[] = {
        {"a corner between pixels", {{2, 2}, {9.5, 2}, {9, 9}}, {0, 0, kWidth, kHeight}},
        {"a corner past the clip", {{2, 2}, {30, 2}, {30, 20}}, {0, 0, 20, 20}},
        {"a corner before the clip", {{2, 2}, {30, 2}, {30, 20}}, {3, 0, kWidth, kHeight}},
        {"two points", {{2, 2}, {9, 9}}, {0, 0, kWidth, kHeight}},
        {"seventeen corners", Figure(17, PointD{4, 4}), {0, 0, kWidth, kHeight}},
        {"a box larger than it takes", {{0, 0}, {100, 0}, {0, 100}}, {0, 0, 100, 100}},
    };
    for (const auto& c : cases) {
        // A fresh surface for each case keeps a stray write from showing up under the next one.
        Surface s(CAIRO_FORMAT_RGB24);
        EXPECT_FALSE(s.FillDirectly(c.figure, true, c.clip)) << c.what;
        for (const uint32_t p : s.Pixels()) ASSERT_EQ(p, kBackground) << c.what;
    }
}

}  // namespace
