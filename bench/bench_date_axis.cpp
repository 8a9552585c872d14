// A date axis over 32 000 days (from 1 January 1950): the painter's set-up, label layout and drawing of
// line, ticks, labels and grid, against one straight walk over the same days that draws the same year
// ticks and labels from each day's calendar fields.
#include <benchmark/benchmark.h>

#include "framework/format/date_time.h"
#include "framework/format/testing/format_tables.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "graphics/window/window.h"
#include "model/axis/axis.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/date_interval.h"
#include "model/scale/testing/date_serial.h"
#include "painters/axes/date_axis.h"
#include "platform/gdi/test_canvas.h"

namespace {

// Two timed loops share the fixture DateAxisBench, which holds the drivers, the axis, its date
// interval and a display target. The first loop repeats the complete layout and the drawing on
// each pass. The second lays out once before the clock starts, reads the major and minor counts
// and a label block back from that layout, then repeats only its own walk over the days. LayOut
// therefore has to run before either way of drawing.
constexpr int32_t kDays = 32000;
constexpr float kLength = 14400.0f;  // ten inches

// Gives the axis calls a non-null pointer with no data source behind it: it may be passed on or
// compared, but not dereferenced. The static keeps the address the same on each call.
ZcChartDataSource* AnySource() {
    static int standIn;
    return reinterpret_cast<ZcChartDataSource*>(&standIn);
}

struct DateAxisBench {
    pl::gdi::testing::TestCanvas canvas{200, 100};
    ZcTxGdi2* text = ZcCreateTextDriver();
    zc_test::RecordingDisplayDriver target;
    // Built from text and the address of target, so both must stay declared above it.
    ZcRenderDriver driver{text, &target};
    ZcAxis axis;
    ZcAxisPlace place;
    // Held here as well as given to the painter, so that LayOut can set its range; the destructor
    // releases this reference.
    ZcDateInterval* interval = new ZcDateInterval();
    double first = zc_test::Serial(1950, 1, 1);

    DateAxisBench() {
        ZcLoadFormatTablesForTest();
        ZcWaive(text->SetHDC(canvas.dc()), "a benchmark scene is drawn as far as it goes");
        axis.SetToDefaults();
        auto* painter = new ZcDateAxis();
        painter->SetInterval(interval);
        axis.SetPainter(painter);
        painter->Release();
        place.length = kLength;
        place.acrossHigh = 7200.0f;
    }
    ~DateAxisBench() {
        interval->Release();
        text->ReleaseHDC();
        delete text;
    }
    // Sets the range again on each call, then keeps a fixed order: set-up, extents for 1 and then
    // 0, and the final layout. The range ends at first + 32000, in serial days.
    void LayOut() {
        interval->SetMin(first);
        interval->SetMax(first + kDays);
        ZcWaive(axis.SetupFromPlot(driver, AnySource(), place, 0, 0),
                "a benchmark scene is drawn as far as it goes");
        ZcWaive(axis.ComputeExtent(driver, AnySource(), place, 1),
                "a benchmark scene is drawn as far as it goes");
        ZcWaive(axis.ComputeExtent(driver, AnySource(), place, 0),
                "a benchmark scene is drawn as far as it goes");
        axis.Layout(driver, AnySource(), place);
    }
};

void BM_DateAxis_Ours(benchmark::State& state) {
    DateAxisBench b;
    for (auto _ : state) {
        b.LayOut();
        b.axis.DrawLineAndTicks(b.driver);
        b.axis.DrawGridLines(b.driver);
        benchmark::DoNotOptimize(b.target.Take().size());
    }
    state.counters["days"] = b.interval->GetDivisionCount();
}
BENCHMARK(BM_DateAxis_Ours)->Unit(benchmark::kMillisecond);

// The units the painter chose, walked once over the days with one calendar reading each: a line and a
// label at every major year, a line at every minor year, a grid line at both.
void BM_DateAxis_Baseline(benchmark::State& state) {
    DateAxisBench b;
    b.LayOut();
    const int32_t majorEvery = b.axis.GetDateMajorCount();
    const int32_t minorEvery = b.axis.GetDateMinorCount();
    ZcAxisScaleBlock* block = b.axis.GetStoredLabelBlock(0);
    // 14400 / 32000 gives 0.45 units a day, so 1 January 1951, at k = 365, falls at 164.25.
    const float step = kLength / static_cast<float>(kDays);
    const float across = b.place.acrossHigh;
    for (auto _ : state) {
        ZcDateTime base;
        ZcWaive(base.SetSerial(b.first), "a benchmark scene is drawn as far as it goes");
        b.axis.DrawLine(b.driver, ZcPointF(0.0f, 0.0f), ZcPointF(kLength, 0.0f));
        for (int32_t k = 0; k <= kDays; ++k) {
            ZcDateTime day;
            ZcWaive(day.SetSerial(b.first + k), "a benchmark scene is drawn as far as it goes");
            if (day.Month() != 1 || day.Day() != 1) continue;
            const int32_t years = day.Year() - base.Year();
            // Counted from the first year, 1950. With counts of 10 and 5, 1960 is major, 1955
            // minor and 1953 skipped. Both counts are divisors and must not be zero.
            const bool major = years % majorEvery == 0;
            if (!major && years % minorEvery != 0) continue;
            const float at = step * static_cast<float>(k);
            b.axis.DrawLine(b.driver, ZcPointF(at, major ? 60.0f : 30.0f), ZcPointF(at, 0.0f));
            b.axis.DrawLine(b.driver, ZcPointF(at, 0.0f), ZcPointF(at, across));
            // Without a stored block the ticks and grid lines are still drawn, but no labels.
            if (!major || !block) continue;
            auto* label = new ZcDateTime(day);
            block->SetValue(label);
            label->Release();
            ZcWaive(block->Measure(b.driver), "a benchmark scene is drawn as far as it goes");
            // A box 600 wide and 200 high starting at the tick: 1 January 1960 is day 3652, at
            // 1643.4, so its box runs from 1643 to 2243.
            block->Rect() =
                ZcRect(ZcPoint(static_cast<int32_t>(at), 160), ZcPoint(static_cast<int32_t>(at) + 600, 360));
            b.axis.PlaceLabelBlock(b.driver, *block, 0, 0);
        }
        benchmark::DoNotOptimize(b.target.Take().size());
    }
}
BENCHMARK(BM_DateAxis_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
