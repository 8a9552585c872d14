// Charts by handle: making and deleting 1000 charts, each in a window of its own; and finding a chart
// by its handle, against a plain hash map from handle to instance.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "zcchart/zcchart.h"

namespace {

constexpr int kCharts = 1000;

void BM_ChartCreateDelete(benchmark::State& state) {
    std::vector<ZcChHandle> handles(kCharts);
    for (auto _ : state) {
        // All 1000 charts are made before the first is deleted, so they exist side by side in
        // every pass; one item in the reported rate is a creation plus a deletion.
        for (ZcChHandle& h : handles) ZcChCreateWindow(&h, nullptr);
        for (ZcChHandle h : handles) ZcChDelete(h);
    }
    state.SetItemsProcessed(state.iterations() * kCharts);
}
BENCHMARK(BM_ChartCreateDelete)->Unit(benchmark::kMillisecond);

// 64 charts made with host windows; the lookups walk their handles.
class Charts {
  public:
    Charts() {
        WNDCLASSA wc{};
        // The class has to be registered before the loop, because CreateWindowExA finds it by
        // name. The windows are never shown.
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "ZcBenchChartHost";
        RegisterClassA(&wc);
        for (int i = 0; i < kCount; ++i) {
            HWND w = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                     nullptr, nullptr);
            windows_.push_back(w);
            ZcChHandle h = 0;
            ZcChNew(&h, w);
            handles_.push_back(h);
        }
    }
    ~Charts() {
        // Tears down in reverse of the constructor: charts before the windows they were made with,
        // and windows before the class, since UnregisterClassA fails while a window of that class
        // exists.
        for (ZcChHandle h : handles_) ZcChDelete(h);
        for (HWND w : windows_) DestroyWindow(w);
        UnregisterClassA("ZcBenchChartHost", nullptr);
    }
    static constexpr int kCount = 64;
    std::vector<ZcChHandle> handles_;
    std::vector<HWND> windows_;
};

void BM_ChartLookup_Ours(benchmark::State& state) {
    const Charts charts;
    std::size_t i = 0;
    for (auto _ : state) {
        ZcChartDLL* instance = nullptr;
        ZcChart* chart = nullptr;
        benchmark::DoNotOptimize(ZcChLookupHandle(charts.handles_[i], &instance, &chart));
        benchmark::DoNotOptimize(chart);
        // Steps through the 64 handles in turn and wraps from 63 to 0. The other lookup loop
        // advances in the same way, so this cost is on both sides.
        i = (i + 1) % charts.handles_.size();
    }
}
BENCHMARK(BM_ChartLookup_Ours);

void BM_ChartLookup_Baseline(benchmark::State& state) {
    const Charts charts;
    std::unordered_map<ZcChHandle, ZcChartDLL*> map;
    for (ZcChHandle h : charts.handles_)
        ZcWaive(ZcChLookupHandle(h, &map[h], nullptr), "a benchmark scene is drawn as far as it goes");
    std::size_t i = 0;
    for (auto _ : state) {
        const auto it = map.find(charts.handles_[i]);
        ZcChartDLL* instance = it != map.end() ? it->second : nullptr;
        // Goes on from the instance to its chart, so that both loops end with the same kind of
        // result; a handle not in the map gives null.
        ZcChart* chart = instance ? instance->GetChart() : nullptr;
        benchmark::DoNotOptimize(chart);
        i = (i + 1) % charts.handles_.size();
    }
}
BENCHMARK(BM_ChartLookup_Baseline);

}  // namespace
