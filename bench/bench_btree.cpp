// The ordered container behind element trees and the archive's identity maps, and the change notice
// that every model setter ends with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "framework/objects/btree.h"
#include "framework/objects/integer.h"

namespace {

constexpr int32_t kItems = 100000;

// The same items in the same shuffled order for both sides.
std::vector<ZcInteger*>& Items() {
    // Built on the first call and shared by both benchmarks. The vector keeps the reference each
    // integer was created with, so the items outlive every container filled from them. The fixed
    // seed repeats the same shuffle on each run.
    static std::vector<ZcInteger*> items = [] {
        std::vector<ZcInteger*> v;
        for (int32_t i = 0; i < kItems; ++i) v.push_back(new ZcInteger(i));
        std::shuffle(v.begin(), v.end(), std::mt19937(7));
        return v;
    }();
    return items;
}

struct CompareObjects {
    // Equal values compare as 0 and so count as not less either way, which is the strict ordering
    // std::multiset requires.
    bool operator()(const ZcObject* a, const ZcObject* b) const { return a->Compare(b) < 0; }
};

class Counter : public ZcObject {
  public:
    // Does almost nothing with the notice, so the time measured is that of delivering it.
    void Update(ZcObject*, int32_t code, ZcNoticeData) override { sum += code; }
    int64_t sum = 0;
};

}  // namespace

static void BM_BtreeInsertWalkRemove100k_Ours(benchmark::State& state) {
    auto& items = Items();
    for (auto _ : state) {
        ZcBtree tree;
        for (ZcInteger* item : items)
            ZcWaive(tree.Add(item, nullptr), "a benchmark scene is drawn as far as it goes");
        // The values 0 to 99999 add up to 4999950000, which does not fit in 32 bits.
        int64_t sum = 0;
        ZcPosition pos = nullptr;
        for (ZcObject* o = tree.GetHead(&pos); o; o = tree.GetNext(&pos))
            sum += static_cast<ZcInteger*>(o)->GetValue();
        benchmark::DoNotOptimize(sum);
        for (ZcInteger* item : items) {
            // Remove hands the object back through out, and the Release drops the reference that
            // came with it. Removal follows the shuffled insertion order, not the sorted one, and
            // leaves the tree empty before it is destroyed.
            ZcObject* out = nullptr;
            ZcWaive(tree.Remove(item, &out), "a benchmark scene is drawn as far as it goes");
            out->Release();
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BtreeInsertWalkRemove100k_Ours)->Unit(benchmark::kMillisecond);

static void BM_BtreeInsertWalkRemove100k_Baseline(benchmark::State& state) {
    auto& items = Items();
    for (auto _ : state) {
        std::multiset<ZcObject*, CompareObjects> set;
        for (ZcInteger* item : items) {
            item->AddRef();  // the same reference keeping as the tree
            set.insert(item);
        }
        int64_t sum = 0;
        for (ZcObject* o : set) sum += static_cast<ZcInteger*>(o)->GetValue();
        benchmark::DoNotOptimize(sum);
        for (ZcInteger* item : items) {
            // The values are all different, so find lands on this very item, and erasing by
            // iterator takes out that single entry. The Release then balances the AddRef made on
            // insertion.
            set.erase(set.find(item));
            item->Release();
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BtreeInsertWalkRemove100k_Baseline)->Unit(benchmark::kMillisecond);

static void BM_NotifyDependents1k(benchmark::State& state) {
    ZcObject subject;
    // The vector gets its full size here and never grows, so the addresses of the attached
    // counters stay put. They are detached at the end while both they and the subject are still
    // alive.
    std::vector<Counter> dependents(1000);
    for (Counter& d : dependents) ZcWaive(d.Attach(&subject), "a benchmark scene is drawn as far as it goes");
    for (auto _ : state) subject.NotifyDependents(1, 0);
    benchmark::DoNotOptimize(dependents[999].sum);
    state.SetItemsProcessed(state.iterations() * 1000);
    for (Counter& d : dependents) d.Detach(&subject);
}
BENCHMARK(BM_NotifyDependents1k);
