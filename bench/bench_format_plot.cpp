// Format Plot's load and store over a chart of 1000 series (the series records, every plot setting, the
// lights and the surface settings). Baseline: the same settings read and written through the exports
// directly, with no records kept between.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/chart_window.h"
#include "formatting/managers/plot_tab_dlg_mgr.h"

namespace {

// Times reading all plot settings of a 1000-series chart and writing them back. Both benches open
// a window and size its grid through MakeSeries before timing starts, then repeat the round trip
// on that same chart. One builds a dialog manager in each pass and calls its Load and then its
// Store; the other calls the getters and then the setters itself, holding the values in locals and
// in a single reused series record.
constexpr int32_t kSeries = 1000;
constexpr int32_t kPoints = 8;

void MakeSeries(ZcChHandle chart) {
    ZcWaive(ZcChSetRowCount(chart, kPoints), "the bench measures what the grid holds");
    ZcWaive(ZcChSetColumnCount(chart, kSeries), "the bench measures what the grid holds");
    // Layout runs after both counts are set, so that it sees the full grid of 8 rows by 1000
    // columns.
    ZcWaive(ZcChLayout(chart), "the bench measures what the grid holds");
}

void BM_FormatPlotRoundTrip_Ours(benchmark::State& state) {
    zc_bench::ChartWindow window("ZcBenchFormatPlot", 640, 480);
    MakeSeries(window.handle);
    int32_t count = 0;
    for (auto _ : state) {
        // The manager is made inside the loop, so its construction and destruction are timed and
        // no pass can reuse records loaded by the one before.
        ZcChPlotTabDlgMgr manager(nullptr, window.handle, 0);
        benchmark::DoNotOptimize(manager.Load());
        benchmark::DoNotOptimize(manager.Store());
        // Reported as a counter, so the result shows how many series the manager really held, not
        // how many were asked for.
        count = manager.seriesCount();
    }
    state.counters["series"] = count;
}
BENCHMARK(BM_FormatPlotRoundTrip_Ours)->Unit(benchmark::kMillisecond);

// Asks for the length first and then for the text. A failed or negative length counts as 0, which
// still leaves one byte for the terminator. A failed label read gives an empty string, and the
// result ends at the first null character.
std::string SeriesLabel(ZcChHandle h, int32_t series) {
    int32_t size = 0;
    if (ZcChGetTextLength(h, 6, series, 0, 0, 0, &size) != ZC_OK || size < 0) size = 0;
    std::vector<char> text(static_cast<size_t>(size) + 1, '\0');
    if (ZcChGetSeriesLabel(h, series, text.data(), size + 1) != ZC_OK) return {};
    return text.data();
}

struct SeriesSettings {
    std::string name;
    // Indexed by chart type number, 0 to 26; the loop that fills it uses the same bound.
    int32_t types[27] = {};
    int32_t excluded = 0, hidden = 0, order = 0, stackOrder = 0;
    int32_t autoMarker = 0, markers = 0, lines = 0, secondary = 0;
};

void BM_FormatPlotRoundTrip_Baseline(benchmark::State& state) {
    zc_bench::ChartWindow window("ZcBenchFormatPlotBase", 640, 480);
    const ZcChHandle h = window.handle;
    MakeSeries(h);
    SeriesSettings s;
    for (auto _ : state) {
        // Cleared in every pass, so nothing carries over from the previous one. The reads and
        // writes must agree on the slots: values 0-2 are the gaps, 3-4 the 3D view, 5 the base and
        // 6 the wall; words 4-6 are the contour options, while words 0-3 only receive the axis
        // reads.
        int32_t type = 0, unit = 0, word = 0, words[8] = {};
        float values[8] = {}, point[3] = {};
        ZcChBackdrop backdrop{};
        ZcChBrush brushes[3] = {};
        ZcChPen pens[3] = {};
        (void)ZcChGetChartType(h, &type);
        (void)ZcChGetPlotBackdrop(h, &backdrop);
        // Series are numbered from 1 here, so the last one is kSeries itself.
        for (int32_t n = 1; n <= kSeries; ++n) {
            s.name = SeriesLabel(h, n);
            // This makes 27 reads for each series, 27000 in a pass.
            for (int32_t t = 0; t < 27; ++t) (void)ZcChGetSeriesTypeByChartType(h, n, t, &s.types[t]);
            (void)ZcChGetSeriesPosition(h, n, &s.excluded, &s.hidden, &s.order, &s.stackOrder);
            (void)ZcChGetSeriesMarkersAndLines(h, n, &s.autoMarker, &s.markers, &s.lines);
            (void)ZcChGetSeriesSecondaryAxis(h, n, &s.secondary);
        }
        for (int32_t axis = 0; axis < 4; ++axis)
            (void)ZcChGetAxisType(h, axis, 0, &words[0], &words[1], &words[2], &words[3]);
        (void)ZcChGetPlotGaps(h, &values[0], &values[1], &values[2]);
        (void)ZcChGetAngleUnits(h, &unit);
        (void)ZcChGet3DView(h, &values[3], &values[4]);
        (void)ZcChGetPerspective(h, point);
        (void)ZcChGetBaseAttributes(h, &values[5], &brushes[0], &pens[0]);
        (void)ZcChGetWallAttributes(h, &values[6], &brushes[1], &pens[1]);
        (void)ZcChGetSurfaceAttributes(h, &brushes[2], &pens[2]);
        (void)ZcChGetContourOptions(h, &words[4], &words[5], &words[6]);
        (void)ZcChGetChartContouring(h, &word);

        (void)ZcChSetPlotBackdrop(h, &backdrop);
        (void)ZcChSetChartType(h, type);
        // Markers, lines and position are read again just before they are written, because the one
        // record holds only the last series after the loop above; without that, series 1000's
        // order would go to every series.
        for (int32_t n = 1; n <= kSeries; ++n) {
            (void)ZcChSetSeriesType(h, n, s.types[type]);
            (void)ZcChGetSeriesMarkersAndLines(h, n, &s.autoMarker, &s.markers, &s.lines);
            (void)ZcChSetSeriesMarkersAndLines(h, n, s.autoMarker, s.markers, s.lines);
            (void)ZcChGetSeriesPosition(h, n, &s.excluded, &s.hidden, &s.order, &s.stackOrder);
            (void)ZcChSetSeriesPosition(h, n, s.excluded, s.hidden, s.order, s.stackOrder);
        }
        (void)ZcChSetPlotGaps(h, values[0], values[1], values[2]);
        (void)ZcChSetAngleUnits(h, unit);
        (void)ZcChSet3DView(h, values[3], values[4]);
        (void)ZcChSetPerspective(h, point);
        (void)ZcChSetBaseAttributes(h, values[5], &brushes[0], &pens[0]);
        (void)ZcChSetWallAttributes(h, values[6], &brushes[1], &pens[1]);
        (void)ZcChSetSurfaceAttributes(h, &brushes[2], &pens[2]);
        (void)ZcChSetContourOptions(h, words[4], words[5], words[6]);
        (void)ZcChApplyChartContouring(h);
        benchmark::DoNotOptimize(ZcChReleaseChartContouring(h));
    }
}
BENCHMARK(BM_FormatPlotRoundTrip_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
