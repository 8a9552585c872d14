// Fonts: measuring many short labels on a DC, and the first realisation of a face.
// Baselines: the same work through Cairo's own text measuring, and a bare fontconfig match plus
// FreeType face load.
#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <string>
#include <vector>

#include "bench/scene.h"
#include "platform/fonts/font_testhooks.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"

namespace {

using zc_bench::kLabels;
using zc_bench::MakeLabels;
using zc_bench::MemoryDc;

// Two pairs of benchmarks use this font description or the same family name through fontconfig.
// The measuring pair sets up its font once and times only the label loop; the realisation pair
// does the matching and loading inside the loop. A negative height asks for the em size rather
// than the cell height, so -16 here corresponds to the scale of 16 in the Cairo version.
LOGFONTA Arial(LONG height) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

void BM_MeasureLabels_Ours(benchmark::State& state) {
    MemoryDc target;
    HDC dc = target.dc;
    const LOGFONTA lf = Arial(-16);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    const std::vector<std::string> labels = MakeLabels("Q");
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::string& s : labels) {
            SIZE size;
            GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &size);
            // Summing the widths gives the loop one result that DoNotOptimize can keep alive.
            total += size.cx;
        }
        benchmark::DoNotOptimize(total);
    }
    // Turns the rate into labels per second, taking it that MakeLabels returns kLabels texts.
    state.SetItemsProcessed(state.iterations() * kLabels);
    // The font must be out of the DC before it is deleted, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(font);
}
BENCHMARK(BM_MeasureLabels_Ours)->Unit(benchmark::kMillisecond);

void BM_MeasureLabels_Baseline(benchmark::State& state) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
    // Both substitutions have to be applied to the pattern before FcFontMatch, which expects them
    // done.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 16, 16);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
    const std::vector<std::string> labels = MakeLabels("Q");
    for (auto _ : state) {
        double total = 0;
        for (const std::string& s : labels) {
            cairo_text_extents_t extents;
            cairo_scaled_font_text_extents(font, s.c_str(), &extents);
            // The advance, not the inked width, is what corresponds to the cx summed in the other
            // benchmark.
            total += extents.x_advance;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    cairo_scaled_font_destroy(font);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
}
BENCHMARK(BM_MeasureLabels_Baseline)->Unit(benchmark::kMillisecond);

// Realising a face with every cache forgotten: match, load, measure one label.
void BM_FirstRealisation_Ours(benchmark::State& state) {
    MemoryDc target;
    HDC dc = target.dc;
    const LOGFONTA lf = Arial(-2048);
    for (auto _ : state) {
        // Runs at the head of each pass and inside the timing; the previous pass has already
        // deselected and deleted its font.
        pl::fonts::testing::ClearCaches();
        HFONT font = CreateFontIndirectA(&lf);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size;
        // 10 is the length of the text, which is passed without relying on its terminator; the two
        // must change together.
        GetTextExtentPoint32A(dc, "Sales 2024", 10, &size);
        benchmark::DoNotOptimize(size);
        SelectObject(dc, old);
        DeleteObject(font);
    }
}
BENCHMARK(BM_FirstRealisation_Ours)->Unit(benchmark::kMicrosecond);

void BM_FirstRealisation_Baseline(benchmark::State& state) {
    // The library is opened once, outside the timing, so a pass pays only for the match, the face
    // and one glyph.
    FT_Library library;
    FT_Init_FreeType(&library);
    for (auto _ : state) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* file = nullptr;
        // The path belongs to match, which therefore must live until FT_New_Face has used it.
        FcPatternGetString(match, FC_FILE, 0, &file);
        FT_Face face;
        // On failure there is no face to read or free, so both happen only after a zero result.
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face) == 0) {
            // FT_LOAD_NO_SCALE yields metrics in font units, so no character size needs to be set
            // on the face first.
            FT_Load_Char(face, 'S', FT_LOAD_NO_SCALE);
            benchmark::DoNotOptimize(face->glyph->metrics.horiAdvance);
            FT_Done_Face(face);
        }
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    FT_Done_FreeType(library);
}
BENCHMARK(BM_FirstRealisation_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
