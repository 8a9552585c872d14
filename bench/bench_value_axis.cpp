// Value-axis fitting with long currency labels over 0 to 10^9 (the painter's layout against the same fit
// computed by formatting and measuring the tick labels directly), and four axes of 4000 divisions filing
// every segment as an element of its own (against the same boxes built in a plain loop).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/format/testing/format_tables.h"
#include "framework/format/text_format.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "graphics/window/window.h"
#include "model/axis/axis.h"
#include "model/axis/axis_element_sink.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/value_axis.h"
#include "platform/gdi/test_canvas.h"

namespace {

// Runs two pairs of benchmarks, in which each library path has a hand-written counterpart doing
// comparable work. The fitting pair shares one scene, with a real text driver on a test canvas, so
// both sides measure text through the same render driver; each reports the division count it
// settles on, which lets the results be compared as well as the times. The element pair needs no
// real drawing target: both sides append to the same kind of sink and report boxes per second.
// Setup stays outside the timed loops, and state that a pass changes is reset at the top of the
// next.
constexpr const char* kCurrency = "$#,##0.00";
constexpr double kTop = 1e9;
constexpr float kLength = 14400.0f;  // ten inches
constexpr int32_t kDivisions = 4000;

ZcChartDataSource* AnySource() {
    // There is no data source object behind this address. It only supplies a non-null pointer, so
    // nothing reached from these benchmarks may read or call through it.
    static int standIn;
    return reinterpret_cast<ZcChartDataSource*>(&standIn);
}

struct Fitting {
    pl::gdi::testing::TestCanvas canvas{200, 100};
    ZcTxGdi2* text = ZcCreateTextDriver();
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver driver{text, &target};
    ZcString* code = new ZcString();

    Fitting() {
        ZcLoadFormatTablesForTest();
        ZcWaive(code->Assign(kCurrency), "a benchmark scene is drawn as far as it goes");
        ZcWaive(text->SetHDC(canvas.dc()), "a benchmark scene is drawn as far as it goes");
    }
    // The destructor body runs before the members are destroyed, so the driver lets go of the DC
    // while the canvas that owns it still exists.
    ~Fitting() {
        text->ReleaseHDC();
        code->Release();
        delete text;
    }
};

void BM_ValueAxisFit_Ours(benchmark::State& state) {
    Fitting f;
    ZcAxis axis;
    axis.SetToDefaults();
    auto* painter = new ZcValueAxis();
    auto* interval = new ZcScaleInterval();
    painter->SetInterval(interval);
    // Gives up the creator's reference. The painter keeps the interval alive, which is why the raw
    // pointer can still be used in the loop and for the counter.
    interval->Release();
    axis.SetPainter(painter);
    painter->Release();
    ZcWaive(axis.GetLabelBlock(AnySource(), 0)->SetFormatCode(f.code, nullptr),
            "a benchmark scene is drawn as far as it goes");
    ZcAxisPlace place;
    place.length = kLength;
    for (auto _ : state) {
        // The range is set again on each pass so that every fit starts from 0 to 10^9, whatever
        // the previous one left in the interval.
        interval->SetMin(0.0);
        interval->SetMax(kTop);
        ZcWaive(axis.SetupFromPlot(f.driver, AnySource(), place, 0, 0),
                "a benchmark scene is drawn as far as it goes");
        benchmark::DoNotOptimize(axis.ComputeExtent(f.driver, AnySource(), place, 1));
    }
    state.counters["divisions"] = interval->GetDivisionCount();
}
BENCHMARK(BM_ValueAxisFit_Ours)->Unit(benchmark::kMicrosecond);

// The same search: the widest formatted tick label against the length, the count lowered until it fits.
void BM_ValueAxisFit_Baseline(benchmark::State& state) {
    Fitting f;
    ZcTextFormat format;
    ZcWaive(format.SetFormat(f.code, nullptr), "a benchmark scene is drawn as far as it goes");
    const ZcFont font;
    std::string out;
    int32_t settled = 0;
    for (auto _ : state) {
        ZcWaive(f.driver.SetFont(font), "a benchmark scene is drawn as far as it goes");
        const float sample = static_cast<float>(f.driver.MeasureText("0", 0));
        // First guess from the width of one digit plus half as much again, held to 1 to 10. A
        // digit 120 wide gives 14400 / 180 = 80, cut to 10.
        int32_t n = static_cast<int32_t>(kLength / (sample * 1.5f));
        n = n < 1 ? 1 : (n > 10 ? 10 : n);
        while (n > 0) {
            // Fresh copies for each attempt, because FindNiceScale takes the limits, count and
            // step by reference and may change them.
            double lo = 0.0, hi = kTop, step = 0.0;
            int32_t count = n;
            ZcWaive(ZcScaleInterval::FindNiceScale(lo, hi, count, step, -1),
                    "a benchmark scene is drawn as far as it goes");
            // Starting at 1 keeps the division in the fit test away from zero when labels measure
            // nothing.
            float widest = 1.0f;
            // A scale of count divisions has count + 1 ticks, both ends included.
            for (int32_t i = 0; i <= count; ++i) {
                ZcDouble v(lo + i * step, 2);
                ZcWaive(format.Format(&v, out, nullptr, nullptr, nullptr),
                        "a benchmark scene is drawn as far as it goes");
                const float w = static_cast<float>(f.driver.MeasureText(out.c_str(), 0));
                widest = w > widest ? w : widest;
            }
            settled = count;
            // The count stands when that many of the widest label fit along the axis. With labels
            // 1500 wide, 14400 / 1500 truncates to 9, so 10 divisions fail and 5 pass. A single
            // division is accepted however wide its labels are.
            if (count <= 1 || static_cast<int32_t>(kLength / widest) >= count) break;
            // Stepping down from the smaller of the two counts makes the search end even if the
            // nice scale has more divisions than asked: n = 6 with count = 10 goes on to 5, n = 9
            // with count = 5 to 4.
            n = (count < n ? count : n) - 1;
        }
        benchmark::DoNotOptimize(settled);
    }
    state.counters["divisions"] = settled;
}
BENCHMARK(BM_ValueAxisFit_Baseline)->Unit(benchmark::kMicrosecond);

// Keeps line segments only; labels, titles and the axis itself are accepted and dropped. Entry i
// of depths belongs to entry i of boxes.
struct BoxSink : ZcAxisElementSink {
    int32_t AddAxis(ZcAxis&, ZcChartDataSource*) override { return ZC_OK; }
    int32_t AddLine(ZcAxis&, float depth, const ZcBox3D& box) override {
        boxes.push_back(box);
        depths.push_back(depth);
        return ZC_OK;
    }
    int32_t AddLabel(ZcAxis&, ZcValue*, int32_t, const ZcPoint3D&, int32_t, int32_t, float) override {
        return ZC_OK;
    }
    int32_t AddTitle(ZcAxis&, const ZcPoint3D&, int32_t, int32_t) override { return ZC_OK; }
    std::vector<ZcBox3D> boxes;
    std::vector<float> depths;
};

void BM_AxisElements_Ours(benchmark::State& state) {
    zc_test::FakeTextDriver text;
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};
    // Declared before the axes, which hold its address, so it is destroyed after them.
    BoxSink sink;
    ZcAxis axes[4];
    for (int32_t id = 0; id < 4; ++id) {
        ZcAxis& axis = axes[id];
        axis.Attach(nullptr, id);
        axis.SetToDefaults();
        auto* painter = new ZcAxisPainter();
        auto* interval = new ZcScaleInterval();
        interval->SetMax(kDivisions);
        interval->SetDivisionCount(kDivisions);
        interval->ComputeStep();
        interval->SetDivisionLength(1.0f);
        painter->SetInterval(interval);
        interval->Release();
        axis.SetPainter(painter);
        painter->Release();
        axis.SetTickReach(60.0f);
        ZcAxisGeometry& g = axis.Geometry();
        // The geometry is filled in by hand instead of through SetupFromPlot, so the timed loop
        // covers DrawAxis alone. The length agrees with the interval: 4000 divisions of length 1.
        g.laidOut = -1;
        g.length = kDivisions;
        g.elementSplit = -1;
        g.elements = &sink;
    }
    for (auto _ : state) {
        // Clearing keeps the vectors' capacity, so later passes do not pay for growth, and the
        // last pass's boxes remain for the item count after the loop.
        sink.boxes.clear();
        sink.depths.clear();
        for (ZcAxis& axis : axes) axis.GetPainter()->DrawAxis(driver, axis, nullptr);
        benchmark::DoNotOptimize(sink.boxes.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sink.boxes.size()));
}
BENCHMARK(BM_AxisElements_Ours)->Unit(benchmark::kMicrosecond);

void BM_AxisElements_Baseline(benchmark::State& state) {
    BoxSink sink;
    const ZcTransform3D matrix;
    const ZcView3D view;  // the depth of each segment, as the tree orders by it
    for (auto _ : state) {
        sink.boxes.clear();
        sink.depths.clear();
        for (int32_t a = 0; a < 4; ++a) {
            sink.boxes.push_back(
                matrix.TransformBox(ZcBox3D({0, 0, 0}, {static_cast<float>(kDivisions), 0, 0})));
            sink.depths.push_back(0.0f);
            // With both ends included this is 4001 ticks, plus the axis line: 4 x 4002 = 16008
            // boxes a pass.
            for (int32_t i = 0; i <= kDivisions; ++i) {
                const float x = static_cast<float>(i);
                sink.boxes.push_back(matrix.TransformBox(ZcBox3D({x, 60, 0}, {x, -60, 0})));
                // The depth is taken from the transformed box just stored, so this must follow the
                // push into boxes.
                sink.depths.push_back(view.DistanceTo(sink.boxes.back().p1));
            }
        }
        benchmark::DoNotOptimize(sink.boxes.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sink.boxes.size()));
}
BENCHMARK(BM_AxisElements_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
