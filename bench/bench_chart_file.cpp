// Chart files: a chart of 100 series x 1000 points with 1000 point overrides written to a file and read
// back into another chart, against writing and reading the same doubles with fwrite/fread; and a blob
// (written into memory, then copied into the global block) against the same bytes through a host
// write function.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "api/instances/handle_table.h"
#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "model/chart/chart.h"
#include "zcchart/zcchart.h"
#include "zcwin/kernel.h"

namespace {

constexpr int32_t kSeries = 100;
constexpr int32_t kPoints = 1000;
constexpr int32_t kOverrides = 1000;

std::string TempPath(const char* name) {
    // An unset or empty TMPDIR falls back to /tmp; with TMPDIR as /var/tmp the name x gives
    // /var/tmp/x.
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

// A chart over kPoints rows x kSeries columns of doubles, with kOverrides points of their own.
ZcChHandle MakeChart() {
    ZcChHandle h = 0;
    ZcChCreateWindow(&h, nullptr);
    ZcChart* chart = nullptr;
    ZcWaive(ZcChLookupHandle(h, nullptr, &chart), "a benchmark scene is drawn as far as it goes");
    ZcDataGrid* grid = chart->GetDataGrid();
    chart->noticesEnabled = 0;  // filled unseen, then followed once
    ZcWaive(grid->SetDimensions(1, 1, kPoints, kSeries), "a benchmark scene is drawn as far as it goes");
    for (int32_t r = 0; r < kPoints; ++r)
        for (int32_t c = 0; c < kSeries; ++c) {
            auto* v = new ZcDouble(r * 0.5 + c);
            ZcWaive(grid->SetData(r, c, v), "a benchmark scene is drawn as far as it goes");
            v->Release();
        }
    // Notices go back on before NotifyReset, so that the chart can take in this one; otherwise it
    // would be ignored like those for the 100000 cells before it.
    chart->noticesEnabled = -1;
    grid->NotifyReset();
    for (int32_t i = 0; i < kOverrides; ++i)
        ZcChSetPointOffset(h, 1 + i % kSeries, 1 + (i * 7) % kPoints, 5.0f);
    return h;
}

void BM_ChartFile_Ours(benchmark::State& state) {
    const ZcChHandle h = MakeChart();
    ZcChHandle other = 0;
    // The same second chart is read into on every pass, so each read after the first replaces the
    // content left by the one before.
    ZcChCreateWindow(&other, nullptr);
    const std::string path = TempPath("zc_bench_chart.zcc");
    for (auto _ : state) {
        // The write comes first and || stops at a failure, so a file that could not be written is
        // not read back.
        if (ZcChWriteToFile(h, path.c_str()) != ZC_OK || ZcChReadFromFile(other, path.c_str()) != ZC_OK)
            state.SkipWithError("round trip failed");
    }
    std::remove(path.c_str());
    ZcChDelete(other);
    ZcChDelete(h);
    state.SetItemsProcessed(state.iterations() * kSeries * kPoints);
}
BENCHMARK(BM_ChartFile_Ours)->Unit(benchmark::kMillisecond);

void BM_ChartFile_Baseline(benchmark::State& state) {
    // 100000 doubles, 800000 bytes on the usual 8-byte double: the grid's values alone, without
    // the chart's other settings or its point overrides.
    std::vector<double> values(static_cast<std::size_t>(kSeries) * kPoints);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i) * 0.5;
    std::vector<double> back(values.size());
    const std::string path = TempPath("zc_bench_doubles.bin");
    for (auto _ : state) {
        // Opening and closing the file twice per pass keeps those costs in the timing; closing
        // after the write also flushes the data before it is read.
        std::FILE* out = std::fopen(path.c_str(), "wb");
        std::fwrite(values.data(), sizeof(double), values.size(), out);
        std::fclose(out);
        std::FILE* in = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(back.data(), sizeof(double), back.size(), in));
        std::fclose(in);
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * kSeries * kPoints);
}
BENCHMARK(BM_ChartFile_Baseline)->Unit(benchmark::kMillisecond);

// Shared between Collect, which appends to it, and the benchmark that empties it. It sits at
// namespace scope because Collect is a plain callback and is registered with a null user pointer.
std::vector<uint8_t> hostBytes;

// May be called many times for one chart; each piece is appended after the last, so the bytes end
// up in writing order.
int32_t WINAPI Collect(uint32_t, void* buffer, uint32_t count) {
    const auto* b = static_cast<const uint8_t*>(buffer);
    hostBytes.insert(hostBytes.end(), b, b + count);
    return 0;
}

void BM_BlobWrite_Ours(benchmark::State& state) {
    const ZcChHandle h = MakeChart();
    for (auto _ : state) {
        HGLOBAL blob = nullptr;
        if (ZcChWriteToBlob(h, &blob) != ZC_OK) state.SkipWithError("blob failed");
        // The caller owns the returned block, so it is freed in every pass; otherwise each
        // iteration would leave a whole chart's blob behind.
        GlobalFree(blob);
    }
    ZcChDelete(h);
}
BENCHMARK(BM_BlobWrite_Ours)->Unit(benchmark::kMillisecond);

void BM_BlobWrite_Baseline(benchmark::State& state) {
    const ZcChHandle h = MakeChart();
    for (auto _ : state) {
        // clear keeps the vector's capacity, so after the first pass the appends reuse memory
        // instead of growing it again.
        hostBytes.clear();
        if (ZcChWriteByUserFunction(h, 1, Collect, nullptr) != ZC_OK) state.SkipWithError("write failed");
    }
    ZcChDelete(h);
}
BENCHMARK(BM_BlobWrite_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
