// What the one-series method benches share: a series drawn by its chart method over an X and a Y axis,
// with the stand-in chart, plot and data the method tests use; each bench sets the axes' scales, the
// data and the series' attributes.
#pragma once

#include <cstdint>

#include "methods/elements/element_tree.h"
#include "methods/testing/method_doubles.h"

namespace zc_bench {

struct AxisSize {
    float unit;
    int32_t categories;
};

template <class Method>
struct SeriesScene {
    SeriesScene(AxisSize xSize, AxisSize ySize)
        : x{0, 0, xSize.unit, xSize.categories}, y{1, 1, ySize.unit, ySize.categories} {
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        chart.data = &data;
        series.method = &method;
        chart.drawnSeries.push_back(&series);
    }
    ~SeriesScene() { chart.Reset(); }

    // One layout and paint of the series: the elements of the last one dropped, the values scanned where
    // the method takes them before building, the elements built and drawn.
    void BuildAndDraw(ZcDisplayDriver& driver, bool scan) {
        chart.Reset();
        if (scan)
            ZcWaive(method.ScanValues(plot, series, data, 0), "a benchmark scene is drawn as far as it goes");
        method.BuildElements(driver, plot, chart, series, 0);
        ZcWaive(ZcDrawElements(chart.tree, driver, ZcRectF(), plot),
                "a benchmark scene is drawn as far as it goes");
    }
    SeriesScene(const SeriesScene&) = delete;
    SeriesScene& operator=(const SeriesScene&) = delete;

    zc_test::FakeAxis x;
    zc_test::FakeAxis y;
    zc_test::FakePlot plot;
    zc_test::FakeData data;
    Method method;
    zc_test::FakeSeries series;
    zc_test::FakeChart chart;
};

}  // namespace zc_bench
