// The tick walk of a scale interval at its extreme (4000 divisions of 4000 minor steps) against the same
// positions computed in a plain loop; and 10 000 axis labels formatted and measured as value blocks
// against formatting and measuring the same values directly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/tick_walk.h"
#include "framework/format/testing/format_tables.h"
#include "framework/format/text_format.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "graphics/drivers/ds_gdi2.h"
#include "model/axis/value_block.h"
#include "model/scale/scale_interval.h"
#include "platform/gdi/test_canvas.h"

namespace {

// With the minor count below this makes 16 million steps per walk, hence the int64_t in the item
// totals: a 32-bit total would overflow after 134 walks.
constexpr int32_t kDivisions = 4000;
constexpr int32_t kMinors = 4000;
constexpr int kLabels = 10000;

void BM_TickWalk_Ours(benchmark::State& state) {
    ZcScaleInterval s;
    s.SetMin(0);
    s.SetMax(1e6);
    s.SetDivisionCount(kDivisions);
    s.SetMinorCount(kMinors);
    // The limits and counts are all set before this call; the division length follows it.
    s.Recalculate();
    s.SetDivisionLength(2.0f);
    for (auto _ : state) benchmark::DoNotOptimize(zc_bench::WalkTicks(s));
    state.SetItemsProcessed(state.iterations() * int64_t{kDivisions} * kMinors);
}
BENCHMARK(BM_TickWalk_Ours)->Unit(benchmark::kMillisecond);

void BM_TickWalk_Baseline(benchmark::State& state) {
    // The same scale as above: each division spans 250 and each minor step 0.0625, both exact in
    // binary.
    const double minimum = 0, step = 1e6 / kDivisions, length = 2.0;
    for (auto _ : state) {
        float sum = 0;
        for (int32_t i = 0; i <= kDivisions; ++i) {
            const double major = minimum + i * step;
            // The last major position closes the scale and has no minors after it, so it counts
            // once. Division 1, minor 2000 gives (250 + 125) / 250 * 2 = 3; the end gives 8000.
            const int32_t minors = i < kDivisions ? kMinors : 1;
            for (int32_t j = 0; j < minors; ++j)
                sum += static_cast<float>((major + j * (step / kMinors) - minimum) / step * length);
        }
        // The sum has no use of its own; consuming it keeps the compiler from dropping the loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kDivisions} * kMinors);
}
BENCHMARK(BM_TickWalk_Baseline)->Unit(benchmark::kMillisecond);

struct Labels {
    // Declared before the driver, so it is destroyed after it; the driver draws on this canvas's
    // DC.
    pl::gdi::testing::TestCanvas canvas{2000, 1000};
    ZcDsGdi2 driver;
    std::vector<ZcDouble*> values;
    ZcString* code = new ZcString();

    Labels() {
        ZcLoadFormatTablesForTest();
        ZcWaive(driver.SetHDC(canvas.dc(), ZcDcWindow), "a benchmark scene is drawn as far as it goes");
        ZcWaive(code->Assign("$#,##0.00"), "a benchmark scene is drawn as far as it goes");
        // Values run from 0 to about 12.3 million, so the labels differ in length. Each pointer
        // carries a reference that the destructor releases.
        for (int i = 0; i < kLabels; ++i) values.push_back(new ZcDouble(i * 1234.5678, 2));
    }
    ~Labels() {
        for (ZcDouble* v : values) v->Release();
        code->Release();
        // Must happen in the destructor body, while the canvas that owns the DC still exists.
        driver.ReleaseHDC();
    }
};

void BM_ValueBlockLabels_Ours(benchmark::State& state) {
    Labels labels;
    // Declared after the labels and so destroyed first, while the values and format code it was
    // given are still alive. The code is set once, outside the timing.
    ZcValueBlock block;
    ZcWaive(block.SetFormatCode(labels.code, nullptr), "a benchmark scene is drawn as far as it goes");
    for (auto _ : state) {
        for (ZcDouble* v : labels.values) {
            block.SetValue(v);
            benchmark::DoNotOptimize(block.Measure(labels.driver));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_ValueBlockLabels_Ours)->Unit(benchmark::kMillisecond);

void BM_ValueBlockLabels_Baseline(benchmark::State& state) {
    Labels labels;
    ZcTextFormat format;
    ZcWaive(format.SetFormat(labels.code, nullptr), "a benchmark scene is drawn as far as it goes");
    const ZcFont font;
    // Reused for every label so its buffer can be kept; each text must be measured before the next
    // Format overwrites it.
    std::string out;
    for (auto _ : state) {
        for (ZcDouble* v : labels.values) {
            ZcWaive(format.Format(v, out, nullptr, nullptr, nullptr),
                    "a benchmark scene is drawn as far as it goes");
            // The font never changes but is set again for each label, so this cost is counted in
            // every item.
            ZcWaive(labels.driver.SetFont(font), "a benchmark scene is drawn as far as it goes");
            benchmark::DoNotOptimize(labels.driver.MeasureText(out.c_str(), 0));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_ValueBlockLabels_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
