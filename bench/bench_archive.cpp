// Saving and loading an archive of 16383 doubles and 16383 short strings against moving the same
// number of bytes through the same kind of stream (a C runtime file) with fwrite and fread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/archive.h"
#include "framework/double.h"
#include "framework/file_stream.h"
#include "framework/list.h"
#include "framework/string.h"

namespace {

constexpr int kEach = 16383;

ZcList* MakeGraph() {
    auto* list = new ZcList;
    for (int i = 0; i < kEach; ++i) {
        auto* d = new ZcDouble(i * 0.25);
        list->Add(d, nullptr);
        d->Release();
        auto* s = new ZcString;
        s->Assign(("s" + std::to_string(i % 1000)).c_str());
        list->Add(s, nullptr);
        s->Release();
    }
    return list;
}

// Saves root to the start of file; answers the bytes written.
long SaveTo(std::FILE* file, const ZcObject* root) {
    std::rewind(file);
    ZcFileStream stream(file);
    ZcDataArchive data(&stream);
    ZcArchive ar(&data, true);
    ar.WriteObject(root);
    stream.Flush();
    return ar.GetResult() == ZC_OK ? std::ftell(file) : -1;
}

ZcObject* LoadFrom(std::FILE* file) {
    std::rewind(file);
    ZcFileStream stream(file);
    ZcDataArchive data(&stream);
    ZcArchive ar(&data, false);
    ZcObject* root = ar.ReadRoot(nullptr, &ZcList::ClassInfo);
    return ar.GetResult() == ZC_OK ? root : nullptr;
}

}  // namespace

static void BM_ArchiveRoundTrip_Ours(benchmark::State& state) {
    ZcList* graph = MakeGraph();
    std::FILE* file = std::tmpfile();
    long bytes = 0;
    for (auto _ : state) {
        bytes = SaveTo(file, graph);
        ZcObject* loaded = LoadFrom(file);
        if (bytes < 0 || !loaded) {
            state.SkipWithError("archive round trip failed");
            break;
        }
        loaded->Release();
    }
    state.SetBytesProcessed(state.iterations() * bytes * 2);
    std::fclose(file);
    graph->Release();
}
BENCHMARK(BM_ArchiveRoundTrip_Ours)->Unit(benchmark::kMicrosecond);

static void BM_ArchiveRoundTrip_Baseline(benchmark::State& state) {
    ZcList* graph = MakeGraph();
    std::FILE* file = std::tmpfile();
    const long size = SaveTo(file, graph);
    graph->Release();
    std::vector<char> out(static_cast<size_t>(size), 'x'), in(out.size());
    for (auto _ : state) {
        std::rewind(file);
        std::fwrite(out.data(), 1, out.size(), file);
        std::fflush(file);
        std::rewind(file);
        benchmark::DoNotOptimize(std::fread(in.data(), 1, in.size(), file));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * size * 2);
    std::fclose(file);
}
BENCHMARK(BM_ArchiveRoundTrip_Baseline)->Unit(benchmark::kMicrosecond);
