// Titles drawn through the display and text drivers: an ASCII one, and one with a character the face
// lacks, drawn from its fallback face. Baseline: the ASCII title drawn with one FreeType face straight
// into Cairo.
#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "bench/canvas.h"

namespace {

constexpr int kWidth = 640, kHeight = 80;
constexpr float kPoints = 18.0f;
constexpr const char kFaceFile[] = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr const char kAsciiTitle[] = "Quarterly Sales by Region 2024";
// The same title with one CJK character in place of its last letter.
constexpr const char kFallbackTitle[] = "Quarterly Sales by Region 202\xE6\x9D\xB1";

void DrawTitles(benchmark::State& state, const char* title) {
    zc_bench::Canvas canvas(kWidth, kHeight);
    ZcWaive(canvas.display.SetFont(ZcFont("Liberation Sans", 18, 0, 0, ZcColor())),
            "a benchmark scene is drawn as far as it goes");
    for (auto _ : state) benchmark::DoNotOptimize(canvas.display.DrawText(title, {20.0f, 60.0f}, 0, 0));
}

void BM_AsciiTitle_Ours(benchmark::State& state) {
    DrawTitles(state, kAsciiTitle);
}
BENCHMARK(BM_AsciiTitle_Ours)->Unit(benchmark::kMicrosecond);

void BM_FallbackTitle_Ours(benchmark::State& state) {
    DrawTitles(state, kFallbackTitle);
}
BENCHMARK(BM_FallbackTitle_Ours)->Unit(benchmark::kMicrosecond);

void BM_AsciiTitle_Baseline(benchmark::State& state) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0) return;
    if (FT_New_Face(library, kFaceFile, 0, &face) != 0) {
        FT_Done_FreeType(library);
        state.SkipWithError("no Liberation Sans");
        return;
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_BITMAP);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    const double em = kPoints * 96.0 / 72.0;
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_font_face(cr, cf);
        cairo_set_font_size(cr, em);
        cairo_set_font_options(cr, options);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, 20, 60);
        cairo_show_text(cr, kAsciiTitle);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_font_options_destroy(options);
    cairo_surface_destroy(surface);
    cairo_font_face_destroy(cf);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_AsciiTitle_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
