// Saving and loading an archive of 16383 doubles and 16383 short strings against moving the same
// bytes through the same kind of stream (a C runtime file) with fwrite and fread, in the same pieces
// the archive hands its stream (one per stored value), so the ratio is the cost of the object graph
// and the archive's bookkeeping over the bare stream traffic.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/objects/archive.h"
#include "framework/objects/double.h"
#include "framework/objects/list.h"
#include "framework/objects/string.h"
#include "framework/streams/file_stream.h"

namespace {

constexpr int kEach = 16383;

ZcList* MakeGraph() {
    auto* list = new ZcList;
    for (int i = 0; i < kEach; ++i) {
        auto* d = new ZcDouble(i * 0.25);
        ZcWaive(list->Add(d, nullptr), "a benchmark scene is drawn as far as it goes");
        d->Release();
        auto* s = new ZcString;
        ZcWaive(s->Assign(("s" + std::to_string(i % 1000)).c_str()),
                "a benchmark scene is drawn as far as it goes");
        ZcWaive(list->Add(s, nullptr), "a benchmark scene is drawn as far as it goes");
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
    ZcWaive(stream.Flush(), "a benchmark scene is drawn as far as it goes");
    return ar.GetResult() == ZC_OK ? std::ftell(file) : -1;
}

// Records the size of every write the archive makes.
class PieceRecorder : public ZcStream {
  public:
    int32_t Read(void*, uint32_t) override { return SetStatus(ZC_E_STATE); }
    int32_t Write(const void*, uint32_t count) override {
        pieces.push_back(count);
        total += count;
        return status_;
    }
    std::vector<uint32_t> pieces;
    size_t total = 0;
};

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
    PieceRecorder recorder;
    {
        ZcDataArchive data(&recorder);
        ZcArchive ar(&data, true);
        ar.WriteObject(graph);
    }
    graph->Release();
    std::FILE* file = std::tmpfile();
    std::vector<char> out(recorder.total, 'x'), in(recorder.total);
    for (auto _ : state) {
        std::rewind(file);
        const char* p = out.data();
        for (uint32_t n : recorder.pieces) {
            fwrite_unlocked(p, 1, n, file);
            p += n;
        }
        std::fflush(file);
        std::rewind(file);
        char* q = in.data();
        for (uint32_t n : recorder.pieces) {
            benchmark::DoNotOptimize(fread_unlocked(q, 1, n, file));
            q += n;
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(recorder.total) * 2);
    std::fclose(file);
}
BENCHMARK(BM_ArchiveRoundTrip_Baseline)->Unit(benchmark::kMicrosecond);
