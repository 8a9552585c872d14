// The data grid on its largest shape: a full random fill with one dependent told of every cell, and a
// column inserted into (and taken out of) a grid one column short of the cell limit.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "framework/data/data_grid.h"

namespace {
class CountingDependent : public ZcObject {
  public:
    void Update(ZcObject*, int32_t, ZcNoticeData) override { ++notices; }
    int64_t notices = 0;
};
}  // namespace

// 127 x 129 matrix cells: one label level each way, 126 rows and 128 columns of data.
static void BM_DataGridRandomFill(benchmark::State& state) {
    ZcDataGrid grid;
    ZcWaive(grid.SetDimensions(1, 1, 126, 128), "a benchmark scene is drawn as far as it goes");
    CountingDependent dependent;
    ZcWaive(dependent.Attach(&grid), "a benchmark scene is drawn as far as it goes");
    std::srand(1);
    for (auto _ : state) benchmark::DoNotOptimize(grid.RandomFill(0, 100));
    state.counters["cells"] = grid.GetCellCount();
    dependent.Detach(&grid);
}
BENCHMARK(BM_DataGridRandomFill);

static void BM_DataGridInsertColumns(benchmark::State& state) {
    ZcDataGrid grid;
    ZcWaive(grid.SetDimensions(1, 1, 126, 127), "a benchmark scene is drawn as far as it goes");
    std::srand(1);
    ZcWaive(grid.RandomFill(0, 100), "a benchmark scene is drawn as far as it goes");
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.InsertColumns(0, 1));
        ZcWaive(grid.RemoveColumns(0, 1), "a benchmark scene is drawn as far as it goes");
    }
    state.counters["cells"] = grid.GetCellCount() + grid.MatrixRows();
}
BENCHMARK(BM_DataGridInsertColumns);
