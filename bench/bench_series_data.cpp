// Data through a chart: 10 000 ZcChSetData calls on a chart with a window of its own, each notifying the
// chart and firing event 0 to a handler, against the same writes into a grid nobody watches; and the
// chart making its series for a grid of 1000 columns, against making and defaulting 1000 series alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "api/instances/handle_table.h"
#include "framework/data/data_grid.h"
#include "framework/objects/array.h"
#include "framework/objects/double.h"
#include "model/chart/chart.h"
#include "model/series/series.h"
#include "zcchart/zcchart.h"

namespace {

constexpr int kCalls = 10000;
constexpr int kColumns = 1000;

int32_t WINAPI CountEvent(ZcChHandle, int32_t, void*, int32_t data) {
    benchmark::DoNotOptimize(data);
    return 0;
}

void BM_SetData_Ours(benchmark::State& state) {
    ZcChHandle h = 0;
    ZcChCreateWindow(&h, nullptr);
    ZcChSetEventHandler(h, 0, &CountEvent, 0);
    for (auto _ : state)
        for (int i = 0; i < kCalls; ++i) ZcChSetData(h, 1 + i % 5, 1 + i % 4, i, 0);
    ZcChDelete(h);
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_SetData_Ours)->Unit(benchmark::kMillisecond);

void BM_SetData_Baseline(benchmark::State& state) {
    auto* grid = new ZcDataGrid;
    ZcWaive(grid->SetDimensions(1, 1, 5, 4), "a benchmark scene is drawn as far as it goes");
    for (auto _ : state)
        for (int i = 0; i < kCalls; ++i) {
            auto* v = new ZcDouble(i);
            ZcWaive(grid->SetData(i % 5, i % 4, v), "a benchmark scene is drawn as far as it goes");
            v->Release();
        }
    grid->Release();
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_SetData_Baseline)->Unit(benchmark::kMillisecond);

// The chart grows to 1000 series and back to 4 in every round.
void BM_SyncSeries_Ours(benchmark::State& state) {
    ZcChHandle h = 0;
    ZcChCreateWindow(&h, nullptr);
    ZcChart* chart = nullptr;
    ZcWaive(ZcChLookupHandle(h, nullptr, &chart), "a benchmark scene is drawn as far as it goes");
    ZcDataGrid* grid = chart->GetDataGrid();
    for (auto _ : state) {
        state.PauseTiming();
        chart->noticesEnabled = 0;  // the grid grows unseen; the sync is what is timed
        ZcWaive(grid->SetColumnCount(kColumns), "a benchmark scene is drawn as far as it goes");
        chart->noticesEnabled = -1;
        state.ResumeTiming();
        ZcWaive(chart->SyncSeries(), "a benchmark scene is drawn as far as it goes");
        state.PauseTiming();
        ZcWaive(grid->SetColumnCount(4), "a benchmark scene is drawn as far as it goes");
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(chart->Series().GetSize());
    ZcChDelete(h);
    state.SetItemsProcessed(state.iterations() * (kColumns - 4));
}
BENCHMARK(BM_SyncSeries_Ours)->Unit(benchmark::kMillisecond);

void BM_SyncSeries_Baseline(benchmark::State& state) {
    std::vector<ZcSeries*> series(kColumns - 4);
    for (auto _ : state) {
        for (std::size_t i = 0; i < series.size(); ++i) {
            series[i] = new ZcSeries;
            ZcWaive(series[i]->Attach(nullptr, static_cast<int32_t>(i + 4)),
                    "a benchmark scene is drawn as far as it goes");
            ZcWaive(series[i]->SetDefaults(), "a benchmark scene is drawn as far as it goes");
        }
        state.PauseTiming();
        for (ZcSeries* s : series) s->Release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kColumns - 4));
}
BENCHMARK(BM_SyncSeries_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
