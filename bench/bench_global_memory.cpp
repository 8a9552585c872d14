// Global blocks are the carrier of chart blobs and clipboard data.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "zcwin/kernel.h"

// Times allocating, locking, filling and freeing a movable 256-byte global block against malloc
// and free of the same size. DoNotOptimize keeps the compiler from dropping the work, and the
// block is unlocked before it is freed.
static void BM_GlobalAllocLockFree_Ours(benchmark::State& state) {
    for (auto _ : state) {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 256);
        void* p = GlobalLock(h);
        std::memset(p, 1, 256);
        benchmark::DoNotOptimize(p);
        GlobalUnlock(h);
        GlobalFree(h);
    }
}
BENCHMARK(BM_GlobalAllocLockFree_Ours);

static void BM_GlobalAllocLockFree_Baseline(benchmark::State& state) {
    for (auto _ : state) {
        void* p = std::malloc(256);
        std::memset(p, 1, 256);
        benchmark::DoNotOptimize(p);
        std::free(p);
    }
}
BENCHMARK(BM_GlobalAllocLockFree_Baseline);
