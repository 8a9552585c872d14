// Text driver: measuring many short labels in twips through ZcTxGdi2, and its first realisation of a face.
// Baselines: the same sums of design-unit advances and kerning read straight from a cached FreeType face.
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <string>
#include <vector>

#include "bench/scene.h"
#include "graphics/text/tx_gdi2.h"
#include "platform/fonts/font_testhooks.h"
#include "zcwin/gdi.h"

namespace {

using zc_bench::kLabels;
using zc_bench::MakeLabels;
using zc_bench::MemoryDc;

// Times label measuring and the first use of a face, each through ZcTxGdi2 and through FreeType
// alone. The measuring pair sums the widths of the same labels in twips, with font and face ready
// before the clock starts; the first-use pair repeats that set-up inside the loop instead. A
// driver is given its DC before its font, and lets go of the DC before either is destroyed.
constexpr float kPoints = 10.0f;
constexpr const char kFaceFile[] = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

ZcFont LabelFont() {
    ZcFont font("Liberation Sans", 10, 0, 0, ZcColor());
    font.SetSize(kPoints);
    return font;
}

void BM_MeasureLabels100k_Ours(benchmark::State& state) {
    MemoryDc dc;
    ZcTxGdi2 tx;
    ZcWaive(tx.SetHDC(dc.dc), "a benchmark scene is drawn as far as it goes");
    ZcWaive(tx.SetFont(LabelFont()), "a benchmark scene is drawn as far as it goes");
    const std::vector<std::string> labels = MakeLabels("AV");
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::string& s : labels) total += tx.MeasureText(s.c_str(), 0);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    tx.ReleaseHDC();
}
BENCHMARK(BM_MeasureLabels100k_Ours)->Unit(benchmark::kMillisecond);

void BM_MeasureLabels100k_Baseline(benchmark::State& state) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0) return;
    if (FT_New_Face(library, kFaceFile, 0, &face) != 0) {
        FT_Done_FreeType(library);
        state.SkipWithError("no Liberation Sans");
        return;
    }
    // A point is 20 twips, so the em is 200 twips: in a face of 2048 units per em, 1024 units come
    // to 100.
    const float scale = kPoints * 20.0f / static_cast<float>(face->units_per_EM);
    const std::vector<std::string> labels = MakeLabels("AV");
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::string& s : labels) {
            int64_t units = 0;
            // Zero stands for no previous glyph, so the first character of a label adds no
            // kerning. It is also FreeType's index for a missing glyph, after which no pair is
            // looked up either.
            FT_UInt previous = 0;
            for (unsigned char c : s) {
                const FT_UInt glyph = FT_Get_Char_Index(face, c);
                FT_Fixed advance = 0;
                // Unscaled advances come in font units, as the kerning below does, so the two can
                // be added and the face needs no size set.
                FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
                units += advance;
                if (previous) {
                    FT_Vector kern;
                    if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0)
                        units += kern.x;
                }
                previous = glyph;
            }
            // Cut to whole twips once per label, not per glyph: 1500 units at 200 / 2048 are
            // 146.48 and count as 146.
            total += static_cast<int32_t>(static_cast<float>(units) * scale);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    // The face goes first, since closing the library frees the faces still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_MeasureLabels100k_Baseline)->Unit(benchmark::kMillisecond);

// The first realisation with every cache of the font layer forgotten: match, load, read widths and
// kerning, measure one label.
void BM_TextDriverFirstRealisation_Ours(benchmark::State& state) {
    MemoryDc dc;
    const ZcFont font = LabelFont();
    for (auto _ : state) {
        pl::fonts::testing::ClearCaches();
        // A new driver each round, so that no font set in an earlier one is left in it.
        ZcTxGdi2 tx;
        ZcWaive(tx.SetHDC(dc.dc), "a benchmark scene is drawn as far as it goes");
        ZcWaive(tx.SetFont(font), "a benchmark scene is drawn as far as it goes");
        benchmark::DoNotOptimize(tx.MeasureText("Q1 2024", 0));
        tx.ReleaseHDC();
    }
}
BENCHMARK(BM_TextDriverFirstRealisation_Ours)->Unit(benchmark::kMicrosecond);

void BM_TextDriverFirstRealisation_Baseline(benchmark::State& state) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return;
    for (auto _ : state) {
        FT_Face face;
        // face is usable only if opening succeeded; it is closed in the same round, so each round
        // opens the file anew.
        if (FT_New_Face(library, kFaceFile, 0, &face) == 0) {
            FT_Fixed advance = 0;
            FT_Get_Advance(face, FT_Get_Char_Index(face, 'Q'), FT_LOAD_NO_SCALE, &advance);
            benchmark::DoNotOptimize(advance);
            FT_Done_Face(face);
        }
    }
    FT_Done_FreeType(library);
}
BENCHMARK(BM_TextDriverFirstRealisation_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
