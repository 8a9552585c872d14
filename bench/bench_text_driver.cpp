// Text driver: measuring many short labels in twips through ZcTxGdi2, and its first realisation of a face.
// Baselines: the same sums of design-unit advances and kerning read straight from a cached FreeType face.
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/text/tx_gdi2.h"
#include "platform/fonts/font_testhooks.h"
#include "zcwin/gdi.h"

namespace {

constexpr int kLabels = 100000;
constexpr float kPoints = 10.0f;
constexpr const char kFaceFile[] = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

const std::vector<std::string>& Labels() {
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> out;
        out.reserve(kLabels);
        char text[32];
        for (int i = 0; i < kLabels; ++i) {
            std::snprintf(text, sizeof text, "AV%d %d.%02d", i % 4 + 1, i % 997, i % 100);
            out.emplace_back(text);
        }
        return out;
    }();
    return labels;
}

ZcFont LabelFont() {
    ZcFont font("Liberation Sans", 10, 0, 0, ZcColor());
    font.SetSize(kPoints);
    return font;
}

// A memory DC for the length of a benchmark.
struct BenchDc {
    BenchDc() {
        screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        dc = CreateCompatibleDC(screen);
    }
    ~BenchDc() {
        DeleteDC(dc);
        DeleteDC(screen);
    }
    HDC screen;
    HDC dc;
};

void BM_MeasureLabels100k_Ours(benchmark::State& state) {
    BenchDc dc;
    ZcTxGdi2 tx;
    tx.SetHDC(dc.dc);
    tx.SetFont(LabelFont());
    const auto& labels = Labels();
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
    const float scale = kPoints * 20.0f / static_cast<float>(face->units_per_EM);
    const auto& labels = Labels();
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::string& s : labels) {
            int64_t units = 0;
            FT_UInt previous = 0;
            for (unsigned char c : s) {
                const FT_UInt glyph = FT_Get_Char_Index(face, c);
                FT_Fixed advance = 0;
                FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
                units += advance;
                if (previous) {
                    FT_Vector kern;
                    if (FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &kern) == 0)
                        units += kern.x;
                }
                previous = glyph;
            }
            total += static_cast<int32_t>(static_cast<float>(units) * scale);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_MeasureLabels100k_Baseline)->Unit(benchmark::kMillisecond);

// The first realisation with every cache of the font layer forgotten: match, load, read widths and
// kerning, measure one label.
void BM_TextDriverFirstRealisation_Ours(benchmark::State& state) {
    BenchDc dc;
    const ZcFont font = LabelFont();
    for (auto _ : state) {
        pl::fonts::testing::ClearCaches();
        ZcTxGdi2 tx;
        tx.SetHDC(dc.dc);
        tx.SetFont(font);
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
