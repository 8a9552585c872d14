// 5000 point labels measured and drawn as text blocks (backdrop, placing, lines) against the bare
// measuring and drawing of the same texts through the same display driver.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/text/text_block.h"
#include "platform/gdi/test_canvas.h"

namespace {

// Labels builds the whole scene before the clock starts: a canvas, a driver on its DC, and for
// each label a text and a framed block at the same index. One benchmark invalidates and paints the
// blocks; the other takes just their positions and calls the driver with the bare texts. The scene
// keeps its reference to each block until its destructor.
constexpr int kLabels = 5000;

struct Labels {
    // Declared before driver, so it is destroyed after it and the DC outlives its user.
    pl::gdi::testing::TestCanvas canvas{2000, 1000};
    ZcDsGdi2 driver;
    std::vector<ZcTextBlock*> blocks;
    std::vector<std::string> texts;

    Labels() {
        ZcWaive(driver.SetHDC(canvas.dc(), ZcDcWindow), "a benchmark scene is drawn as far as it goes");
        for (int i = 0; i < kLabels; ++i) {
            char text[32];
            // Label 123 reads 23.3%; the texts repeat after 100 labels.
            std::snprintf(text, sizeof text, "%d.%d%%", i % 100, i % 10);
            texts.emplace_back(text);
            auto* block = new ZcTextBlock();
            auto* s = new ZcString();
            ZcWaive(s->Assign(text), "a benchmark scene is drawn as far as it goes");
            block->SetText(s);
            s->Release();
            auto* backdrop = new ZcBackdrop();
            backdrop->Frame().style = ZcFrameSingle;
            block->SetBackdrop(backdrop);
            backdrop->Release();
            block->SetMargin(1);
            // Label 100 starts at (1800, 550); the moduli keep every origin on the canvas.
            block->Rect() = {{(i * 37) % 1900, (i * 53) % 950}, {0, 0}};
            blocks.push_back(block);
        }
    }
    ~Labels() {
        for (ZcTextBlock* b : blocks) b->Release();
        driver.ReleaseHDC();
    }
};

void BM_TextBlocks_Ours(benchmark::State& state) {
    Labels labels;
    for (auto _ : state) {
        for (ZcTextBlock* b : labels.blocks) {
            // Invalidated each round so that the time covers measuring and placing as well as
            // drawing.
            b->Invalidate();
            benchmark::DoNotOptimize(b->Paint(labels.driver));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_TextBlocks_Ours)->Unit(benchmark::kMillisecond);

void BM_TextBlocks_Baseline(benchmark::State& state) {
    Labels labels;
    const ZcFont font;
    for (auto _ : state) {
        for (size_t i = 0; i < labels.texts.size(); ++i) {
            // Set for each label inside the loop, so its cost counts towards the baseline.
            ZcWaive(labels.driver.SetFont(font), "a benchmark scene is drawn as far as it goes");
            const ZcPoint& at = labels.blocks[i]->GetRect().p1;
            benchmark::DoNotOptimize(labels.driver.MeasureText(labels.texts[i].c_str(), 0));
            benchmark::DoNotOptimize(labels.driver.DrawTextInt(labels.texts[i].c_str(), at, 0, 0));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_TextBlocks_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
