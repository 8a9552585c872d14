// Merging the overlapping sub-paths of a path into clean outlines, as the pen stroker does.
#include <benchmark/benchmark.h>

#include "graphics/geometry/path.h"

namespace {

// A chain of squares, each overlapping the one before it by half its side, climbing a little so that
// the outline keeps its crossing points.
void OverlappingSquares(ZcPath& path, int n) {
    for (int i = 0; i < n; ++i) {
        const float x = 10.0f * static_cast<float>(i);
        const float y = static_cast<float>(i % 7);
        ZcWaive(path.AddPointChained(ZcPathPoint({x, y})), "a benchmark scene is drawn as far as it goes");
        ZcWaive(path.AddPoint(ZcPathPoint({x + 20, y})), "a benchmark scene is drawn as far as it goes");
        ZcWaive(path.AddPoint(ZcPathPoint({x + 20, y + 20})), "a benchmark scene is drawn as far as it goes");
        ZcWaive(path.AddPoint(ZcPathPoint({x, y + 20})), "a benchmark scene is drawn as far as it goes");
    }
}

void Merge(benchmark::State& state, int n) {
    int64_t outline = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ZcPath path;
        OverlappingSquares(path, n);
        state.ResumeTiming();
        if (path.MergeOverlapping(-1) != ZC_OK) state.SkipWithError("merge failed");
        outline = path.Count();
        benchmark::DoNotOptimize(path);
    }
    state.counters["outline_points"] = static_cast<double>(outline);
    state.SetComplexityN(n);
}

void BM_MergeOverlapping500(benchmark::State& state) {
    Merge(state, 500);
}
BENCHMARK(BM_MergeOverlapping500)->Unit(benchmark::kMillisecond);

// Growth from 100 to 1000 sub-paths.
void BM_MergeOverlapping(benchmark::State& state) {
    Merge(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MergeOverlapping)
    ->Arg(100)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
