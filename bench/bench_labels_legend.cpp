// Point labels and the legend: building the label texts of 10 000 points (series name, point name, value
// and percentage) into their records, against formatting and joining the same parts into plain strings;
// and counting, measuring and laying out a legend of 500 series, against measuring their texts and the
// grid arithmetic alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bench/canvas.h"
#include "framework/data/data_grid.h"
#include "framework/format/text_format.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "graphics/render/render_driver.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/legend_grid.h"
#include "model/data/chart_data_source.h"
#include "model/labels/point_label_text.h"
#include "model/series/series.h"

namespace {

constexpr int kPoints = 10000;
constexpr int kSeries = 500;

struct LabelScene {
    LabelScene() {
        ZcWaive(grid->SetDimensions(1, 1, kPoints, 1), "a benchmark scene is drawn as far as it goes");
        for (int i = 0; i < kPoints; ++i) {
            auto* v = new ZcDouble(i * 1.25);
            ZcWaive(grid->SetData(i, 0, v), "a benchmark scene is drawn as far as it goes");
            v->Release();
        }
        ZcWaive(series->Attach(nullptr, 0), "a benchmark scene is drawn as far as it goes");
        ZcWaive(series->SetDefaults(), "a benchmark scene is drawn as far as it goes");
        ZcWaive(series->SetNamesFromData(source), "a benchmark scene is drawn as far as it goes");
        ZcWaive(series->SetPointLabelLocation(-1, 1), "a benchmark scene is drawn as far as it goes");
        ZcWaive(series->SetPointLabelOptions(-1, 0, 15), "a benchmark scene is drawn as far as it goes");
    }
    ~LabelScene() {
        series->Release();
        grid->Release();
    }
    ZcDataGrid* grid = new ZcDataGrid;
    ZcChartDataSource source{grid};
    ZcSeries* series = new ZcSeries;
};

void BM_PointLabels_Ours(benchmark::State& state) {
    LabelScene scene;
    std::string value;
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            const ZcDouble v(i * 1.25);
            ZcString text;
            ZcWaive(scene.series->GetPointLabelValueFormat(i).Format(&v, &text, nullptr, nullptr, nullptr),
                    "a benchmark scene is drawn as far as it goes");
            ZcWaive(scene.series->BuildPointLabelText(&scene.source, i, &text, 0.5, 0),
                    "a benchmark scene is drawn as far as it goes");
        }
    }
    benchmark::DoNotOptimize(scene.series->GetPointLabelText(kPoints - 1));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PointLabels_Ours)->Unit(benchmark::kMillisecond);

void BM_PointLabels_Baseline(benchmark::State& state) {
    LabelScene scene;
    const ZcTextFormat& valueFormat = scene.series->GetPointLabelValueFormat(-1);
    const ZcTextFormat& percentFormat = scene.series->GetPointLabelPercentFormat(-1);
    ZcString* name = scene.series->GetSeriesName();
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            const ZcDouble v(i * 1.25), p(0.5);
            ZcString point, valueText, percentText, out;
            ZcWaive(scene.source.GetPointName(i, point, 0), "a benchmark scene is drawn as far as it goes");
            ZcWaive(valueFormat.Format(&v, &valueText, nullptr, nullptr, nullptr),
                    "a benchmark scene is drawn as far as it goes");
            ZcWaive(percentFormat.Format(&p, &percentText, nullptr, nullptr, nullptr),
                    "a benchmark scene is drawn as far as it goes");
            ZcWaive(ZcBuildPointLabelText(15, {name, &point, &valueText, &percentText}, out),
                    "a benchmark scene is drawn as far as it goes");
            benchmark::DoNotOptimize(out.CStr());
        }
    }
    name->Release();
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PointLabels_Baseline)->Unit(benchmark::kMillisecond);

// A 2D bar chart of 500 series, every one listed in its legend, measured through a text driver.
struct LegendScene {
    LegendScene() {
        ZcWaive(grid->SetDimensions(1, 1, 4, kSeries), "a benchmark scene is drawn as far as it goes");
        ZcWaive(chart.CreateSections(), "a benchmark scene is drawn as far as it goes");
        chart.SetDataGrid(grid);
        ZcWaive(chart.SetToDefaults(), "a benchmark scene is drawn as far as it goes");
        // A change of type installs the series legend painter and the bar methods.
        chart.SetChartType(0);
        chart.SetChartType(1);
        chart.GetLegend()->Location().visible = -1;
        // As in the chart's own layout pass, which ignores the notices its measuring raises.
        chart.noticesEnabled = chart.invalidationEnabled = 0;
    }
    ~LegendScene() { grid->Release(); }
    ZcDataGrid* grid = new ZcDataGrid;
    ZcChart chart;
    zc_bench::Canvas canvas{640, 480};
    ZcRenderDriver render{&canvas.text, &canvas.display};
};

// Counted, every entry measured by its series (key and legend text in the legend's font), laid out.
void BM_LegendLayout_Ours(benchmark::State& state) {
    LegendScene scene;
    ZcChartLegend& legend = *scene.chart.GetLegend();
    for (auto _ : state) {
        ZcRectF area({0, 0}, {14400, 10800});
        legend.Unplace();
        ZcWaive(legend.Place(scene.render, area, scene.chart),
                "a benchmark scene is drawn as far as it goes");
    }
    benchmark::DoNotOptimize(legend.columnCount);
    state.SetItemsProcessed(state.iterations() * kSeries);
}
BENCHMARK(BM_LegendLayout_Ours)->Unit(benchmark::kMicrosecond);

// The same legend texts measured as plain text blocks, then the grid arithmetic alone.
void BM_LegendLayout_Baseline(benchmark::State& state) {
    LegendScene scene;
    for (auto _ : state) {
        ZcLegendGrid g;
        for (int32_t i = 0; i < kSeries; ++i) {
            ZcTextBlock& text = scene.chart.GetSeries(i)->LegendText();
            text.Invalidate();
            ZcWaive(text.Measure(scene.render), "a benchmark scene is drawn as far as it goes");
            const ZcPoint extent = text.GetExtent();
            g.textWidth = std::max(g.textWidth, static_cast<float>(extent.x));
            g.rowHeight = std::max(g.rowHeight, static_cast<float>(extent.y));
        }
        g.keyWidth = g.rowHeight;
        g.spacing = 240;
        g.Layout(kSeries, 4, {14000, 10000});
        benchmark::DoNotOptimize(g.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kSeries);
}
BENCHMARK(BM_LegendLayout_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
