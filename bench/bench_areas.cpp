// Freeing an area's outline of self-crossings: a line zigzagging across its baseline, so every other
// segment crosses it; the baseline is the last edge. Baseline: one pass over the same outline testing
// each edge against the baseline only. The crossing search alone: the sweep against testing every pair
// of edges.
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/geometry/path.h"
#include "methods/areas/area_outline.h"

namespace {

// Returns n + 2 points. The first n step 10 to the right and alternate between y 10 and y -10, so
// the first segment runs from (0, 10) to (10, -10) and meets y 0 at x 5. The last two points,
// (10(n - 1), 0) and (0, 0), run back along y 0; the baseline timing relies on them being the
// final pair.
std::vector<ZcPathPoint> Zigzag(int n) {
    std::vector<ZcPathPoint> outline;
    for (int i = 0; i < n; ++i)
        outline.push_back(ZcPathPoint({10.0f * static_cast<float>(i), i % 2 ? -10.0f : 10.0f}, 1));
    outline.push_back(ZcPathPoint({10.0f * static_cast<float>(n - 1), 0.0f}, 1));
    outline.push_back(ZcPathPoint({0.0f, 0.0f}, 1));
    return outline;
}

void Ours(benchmark::State& state, int n) {
    size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // ZcRemoveSelfCrossings works on the outline in place, so each pass needs a fresh zigzag;
        // a reused one would already have lost its crossings. The clock is stopped while it is
        // built.
        std::vector<ZcPathPoint> outline = Zigzag(n);
        state.ResumeTiming();
        ZcRemoveSelfCrossings(outline);
        points = outline.size();
        benchmark::DoNotOptimize(outline.data());
    }
    state.counters["outline_points"] = static_cast<double>(points);
}

void Baseline(benchmark::State& state, int n) {
    const std::vector<ZcPathPoint> outline = Zigzag(n);
    const ZcRectF base(outline[outline.size() - 2], outline.back());
    for (auto _ : state) {
        int crossings = 0;
        // Starts at the edge between points 0 and 1 and stops before the two closing points: with
        // n = 2000 there are 2002 points, i runs from 1 to 1999, and the edges that touch or form
        // the baseline stay out.
        for (size_t i = 1; i + 2 < outline.size(); ++i) {
            ZcPointF x;
            crossings += ZcIntersectLines(ZcRectF(outline[i - 1], outline[i]), base, &x, 1);
        }
        benchmark::DoNotOptimize(crossings);
    }
}

void BM_AreaCrossings2000_Ours(benchmark::State& state) {
    Ours(state, 2000);
}
void BM_AreaCrossings2000_Baseline(benchmark::State& state) {
    Baseline(state, 2000);
}
void BM_AreaCrossings10000_Ours(benchmark::State& state) {
    Ours(state, 10000);
}
void BM_AreaCrossings10000_Baseline(benchmark::State& state) {
    Baseline(state, 10000);
}
// Both searches get the same copied zigzag and an empty result vector, so growing that vector
// counts equally in either timing.
void Search(benchmark::State& state, int n, bool sweep) {
    const std::vector<ZcPathPoint> zigzag = Zigzag(n);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ZcPathPoint> outline = zigzag;
        std::vector<ZcPointF> crossings;
        state.ResumeTiming();
        if (sweep)
            ZcSweepCrossings(outline, false, crossings);
        else
            ZcScanCrossingsByPairs(outline, false, crossings);
        benchmark::DoNotOptimize(crossings.data());
    }
}

void BM_CrossingSearch2000_Ours(benchmark::State& state) {
    Search(state, 2000, true);
}
void BM_CrossingSearch2000_Baseline(benchmark::State& state) {
    Search(state, 2000, false);
}
void BM_CrossingSearch10000_Ours(benchmark::State& state) {
    Search(state, 10000, true);
}
// Going from 2000 to 10000 points multiplies the edges by five but the pairs by about 25, from
// roughly 2 million to 50 million.
void BM_CrossingSearch10000_Baseline(benchmark::State& state) {
    Search(state, 10000, false);
}

BENCHMARK(BM_AreaCrossings2000_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaCrossings2000_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaCrossings10000_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaCrossings10000_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingSearch2000_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingSearch2000_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingSearch10000_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingSearch10000_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
