// A spreadsheet refresh of 100 x 100 cells, every one changed, through the link and the test spreadsheet
// library, against writing the same 10 000 doubles into a grid straight.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/data/data_grid.h"
#include "framework/objects/double.h"

#ifdef ZC_TEST_LIBRARY_DIR
#include "model/link/ss_link.h"
#include "model/link/testing/test_sheet.h"

namespace {

// Both benchmarks fill a kSide by kSide grid once per round and count 10 000 items for it. The
// first writes new numbers into the sheet with the clock stopped, then times one OnLinkUpdate that
// brings them into the grid; the second times creating and storing each value. A round counter
// makes each cell differ from its value a round earlier.
constexpr int32_t kSide = 100;

void BM_SsLinkRefresh_Ours(benchmark::State& state) {
    zc::testing::TestSheet sheet;
    // Opening comes before anything is allocated, so this early return has nothing to release.
    if (!sheet.Open()) {
        state.SkipWithError("no test spreadsheet");
        return;
    }
    auto* grid = new ZcDataGrid;
    ZcWaive(grid->SetDimensions(0, 0, kSide, kSide), "a benchmark scene is drawn as far as it goes");
    auto* link = new ZcChSsLink;
    link->SetMode(ZcChSsLink::kLinked);
    // A failure here does not return: the skipped state gives the loop no iterations, and control
    // still reaches the two releases.
    if (link->Initialize(nullptr, grid, 0x0400 + 100) != ZC_OK) state.SkipWithError("not linked");
    const zc::testing::TestUpdate update(7, kSide, kSide);
    double round = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Cell (2, 3) holds 6 in the first round and 7 in the second.
        round += 1.0;
        for (int32_t r = 0; r < kSide; ++r)
            for (int32_t c = 0; c < kSide; ++c) sheet.Number(r, c, round + r + c);
        state.ResumeTiming();
        if (link->OnLinkUpdate(0, &update.request) != ZC_OK) state.SkipWithError("refresh failed");
    }
    link->Release();
    grid->Release();
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SsLinkRefresh_Ours)->Unit(benchmark::kMillisecond);

void BM_SsLinkRefresh_Baseline(benchmark::State& state) {
    auto* grid = new ZcDataGrid;
    ZcWaive(grid->SetDimensions(0, 0, kSide, kSide), "a benchmark scene is drawn as far as it goes");
    double round = 0.0;
    for (auto _ : state) {
        round += 1.0;
        for (int32_t c = 0; c < kSide; ++c)
            for (int32_t r = 0; r < kSide; ++r) {
                auto* v = new ZcDouble(round + r + c);
                ZcWaive(grid->SetData(r, c, v), "a benchmark scene is drawn as far as it goes");
                v->Release();
            }
    }
    grid->Release();
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SsLinkRefresh_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
