// A logarithmic axis over 300 decades walked with its minor ticks against the same positions computed in a
// plain loop; and percent totals per point gathered over 100 000 points of two series against summing the
// same cells directly.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/tick_walk.h"
#include "framework/objects/double.h"
#include "model/data/chart_data_source.h"
#include "model/scale/log_interval.h"
#include "model/scale/percent_interval.h"

namespace {

// Times two axis computations against plain loops. The logarithmic interval is set up once and its
// ticks are walked in each pass, while its baseline computes the positions with pow and log10. The
// percent benches share Cells, a source of 100000 points by two series: the interval gathers its
// totals in BeginScaling, and the baseline adds up the cells' magnitudes through ValueAt.
constexpr int32_t kDecades = 300;
constexpr int32_t kPoints = 100000;
constexpr int32_t kSeries = 2;

void BM_LogTickWalk_Ours(benchmark::State& state) {
    ZcLogInterval s;
    // The range is cleared and then stretched to 1 and 1e300, which is 300 decades. Recalculate
    // follows once the range and the divisions are set.
    s.ResetRange();
    s.ExtendRange(0, 0, 1.0);
    s.ExtendRange(0, 0, 1e300);
    s.IncludeZero(0);
    ZcWaive(s.SetDivisions(10), "a benchmark scene is drawn as far as it goes");
    s.Recalculate();
    s.SetDivisionLength(2.0f);
    for (auto _ : state) benchmark::DoNotOptimize(zc_bench::WalkTicks(s));
    // A nominal 3000 items per pass, the same in both benches so that their rates compare.
    state.SetItemsProcessed(state.iterations() * int64_t{kDecades} * 10);
}
BENCHMARK(BM_LogTickWalk_Ours)->Unit(benchmark::kMicrosecond);

void BM_LogTickWalk_Baseline(benchmark::State& state) {
    const double length = 2.0;
    for (auto _ : state) {
        float sum = 0;
        for (int32_t i = 0; i <= kDecades; ++i) {
            const double unit = std::pow(10.0, i);
            // The last decade adds only its own start, 1e300, where the axis ends: 300 * 9 + 1 =
            // 2701 positions.
            const int32_t minors = i < kDecades ? 9 : 1;
            for (int32_t j = 1; j <= minors; ++j)
                sum += static_cast<float>(std::log10(unit * j) / kDecades * kDecades * length);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kDecades} * 10);
}
BENCHMARK(BM_LogTickWalk_Baseline)->Unit(benchmark::kMicrosecond);

class Cells : public ZcChartDataSource {
  public:
    Cells() {
        // Values run from -40 to 56, so the totals have to deal with negative cells. The vector
        // keeps the reference from new, and the destructor releases it.
        for (int32_t i = 0; i < kPoints * kSeries; ++i) cells_.push_back(new ZcDouble(i % 97 - 40.0));
    }
    ~Cells() override {
        for (ZcDouble* c : cells_) c->Release();
    }
    int32_t GetPointCount() const override { return kPoints; }
    int32_t GetSeriesCount() const override { return kSeries; }
    ZcValue* ValueAt(int32_t point, int32_t series) const override {
        // Cells lie point by point, so point 1 of series 0 is at index 2. The caller gets no
        // reference of its own and must not release the result.
        return cells_[point * kSeries + series];
    }
    const std::vector<ZcDouble*>& All() const { return cells_; }

  private:
    std::vector<ZcDouble*> cells_;
};

void BM_PercentTotals_Ours(benchmark::State& state) {
    Cells* cells = new Cells;
    ZcPercentInterval s;
    s.SetPercentBasis(4);
    for (auto _ : state) {
        s.BeginScaling(cells);
        benchmark::DoNotOptimize(s.GetTotal(kPoints - 1));
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kPoints} * kSeries);
    // The source is reference counted, so it is created with new and given up with Release instead
    // of delete.
    cells->Release();
}
BENCHMARK(BM_PercentTotals_Ours)->Unit(benchmark::kMillisecond);

void BM_PercentTotals_Baseline(benchmark::State& state) {
    Cells* cells = new Cells;
    std::vector<double> totals(kPoints);
    for (auto _ : state) {
        for (int32_t i = 0; i < kPoints; ++i) {
            double t = 0.0;
            for (int32_t j = 0; j < kSeries; ++j) {
                double v = 0.0;
                if (const ZcValue* c = cells->ValueAt(i, j))
                    ZcWaive(c->GetNumber(v), "a benchmark scene is drawn as far as it goes");
                // Magnitudes are added, so signs do not cancel: point 0 holds -40 and -39 and
                // totals 79.
                t += std::fabs(v);
            }
            totals[i] = t;
        }
        benchmark::DoNotOptimize(totals.back());
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kPoints} * kSeries);
    cells->Release();
}
BENCHMARK(BM_PercentTotals_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
