// Chart methods: the element tree filled with 100 000 data elements and walked twice over a null driver,
// against a sorted vector walked the same way; 20 bar series of 1000 categories built and drawn into a
// memory DC in 2D and in 3D, against the same bars' rectangles or boxes drawn straight to the driver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/canvas.h"
#include "bench/scene.h"
#include "framework/objects/btree.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "methods/bars/bar3d_element.h"
#include "methods/bars/bar3d_method.h"
#include "methods/elements/data_element.h"
#include "methods/elements/element_tree.h"
#include "methods/testing/method_doubles.h"

namespace {

constexpr int kElements = 100000;
constexpr int kSeries = 20;
constexpr int kCategories = 1000;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

using zc_bench::NullDriver;

// A data element that counts its shape and label calls.
class CountedElement : public ZcDataElement {
  public:
    CountedElement(ZcMethodSeries* series, int32_t point, float depth, uint64_t& count)
        : ZcDataElement(nullptr, series, point, 0.0f, depth), count_(count) {}
    void DrawShape(ZcDisplayDriver&) override { ++count_; }
    void DrawPointLabels(ZcDisplayDriver&, const ZcRectF&) override { ++count_; }

  private:
    uint64_t& count_;
};

std::vector<float> Depths() {
    zc_bench::Lcg r{7};
    std::vector<float> d(kElements);
    for (float& v : d) v = r.Next(20000);
    return d;
}

// What both element benches walk: the depths, a series, a 3D plot (no clipping) and a null driver.
struct TreeScene {
    std::vector<float> depths = Depths();
    zc_test::FakeSeries series;
    zc_test::FakePlot plot;
    NullDriver driver;
    uint64_t count = 0;

    TreeScene() { plot.is3d = true; }
    CountedElement* Make(int i) { return new CountedElement(&series, i, depths[size_t(i)], count); }
};

void BM_ElementTree100k_Ours(benchmark::State& state) {
    TreeScene scene;
    for (auto _ : state) {
        ZcBtree tree;
        for (int i = 0; i < kElements; ++i) {
            CountedElement* e = scene.Make(i);
            ZcWaive(tree.Add(e, nullptr), "a benchmark scene is drawn as far as it goes");
            e->Release();
        }
        ZcWaive(ZcDrawElements(tree, scene.driver, ZcRectF(), scene.plot),
                "a benchmark scene is drawn as far as it goes");
        tree.RemoveAll();
    }
    benchmark::DoNotOptimize(scene.count);
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ElementTree100k_Ours)->Unit(benchmark::kMillisecond);

// The same elements made, ordered by depth and creation in a vector and walked twice.
void BM_ElementTree100k_Baseline(benchmark::State& state) {
    TreeScene scene;
    for (auto _ : state) {
        std::vector<CountedElement*> list;
        list.reserve(kElements);
        for (int i = 0; i < kElements; ++i) list.push_back(scene.Make(i));
        std::stable_sort(list.begin(), list.end(), [](const CountedElement* a, const CountedElement* b) {
            return a->GetDepth() > b->GetDepth();
        });
        for (CountedElement* e : list) {
            if (e->BeginDraw(scene.driver, scene.plot) != 0) continue;
            e->Draw(scene.driver, ZcRectF());
            e->EndDraw(scene.driver, scene.plot);
        }
        for (CountedElement* e : list) e->DrawLabels(scene.driver, 0, ZcRectF());
        for (CountedElement* e : list) e->Release();
    }
    benchmark::DoNotOptimize(scene.count);
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ElementTree100k_Baseline)->Unit(benchmark::kMillisecond);

struct Canvas : zc_bench::Canvas {
    Canvas() : zc_bench::Canvas(kWidth, kHeight) {}
};

// 20 stacked series over 1000 categories, X across 18 000 twips, values 0..2000 up 12 000 twips.
struct BarScene {
    BarScene() {
        y.minimum = 0.0;
        y.maximum = 2000.0;
        y.scale = 6.0;
        plot.axes[0] = &x;
        plot.axes[1] = &y;
        plot.axes[3] = &z;
        chart.data = &data;
        chart.clusterCount = 1;
        zc_bench::Lcg r{11};
        data.rows.resize(kCategories);
        for (auto& row : data.rows)
            for (int s = 0; s < kSeries; ++s) row.push_back(r.Next(100));
        for (int s = 0; s < kSeries; ++s) {
            series[s].number = s;
            series[s].firstColumn = s;
            series[s].stackOrder = s;
            series[s].stack = &stack;
            series[s].fill = ZcBrush(ZcColor(uint8_t(40 + s * 10), 120, 200));
            chart.drawnSeries.push_back(&series[s]);
        }
    }
    ~BarScene() { chart.Reset(); }

    // The whole layout and paint: stacks reset, every series built, the tree drawn.
    void BuildAndDraw(ZcDisplayDriver& driver, ZcBar3dMethod* methods) {
        chart.Reset();
        stack.Reset();
        for (int s = 0; s < kSeries; ++s) {
            series[s].method = &methods[s];
            methods[s].BuildElements(driver, plot, chart, series[s], 0);
        }
        ZcWaive(ZcDrawElements(chart.tree, driver, ZcRectF(), plot),
                "a benchmark scene is drawn as far as it goes");
    }

    // The baselines' plain loop: every bar's x-y rectangle, stacked on its category's running total.
    template <class Draw>
    void ForEachStackedBar(Draw&& draw) const {
        const float w = 18.0f / 2.0f;
        std::vector<double> total(kCategories, 0.0);
        for (int s = 0; s < kSeries; ++s) {
            for (int i = 0; i < kCategories; ++i) {
                const double v = *data.rows[size_t(i)][size_t(s)];
                const float x = 18.0f * float(i) - w / 2.0f;
                const ZcRectF r({x, float(total[size_t(i)] * 6.0)},
                                {x + w, float((total[size_t(i)] + v) * 6.0)});
                total[size_t(i)] += v;
                draw(r, series[s]);
            }
        }
    }

    zc_test::FakeAxis x{0, 0, 18.0f, kCategories};
    zc_test::FakeAxis y{1, 1, 12000.0f, 1};
    zc_test::FakeAxis z{3, 2, 2000.0f, 1};
    zc_test::FakePlot plot;
    zc_test::FakeData data;
    ZcMethodStack stack;
    zc_test::FakeSeries series[kSeries];
    zc_test::FakeChart chart;
};

void BM_Bars2D_Ours(benchmark::State& state) {
    Canvas canvas;
    BarScene scene;
    ZcBar2dMethod methods[kSeries];
    for (auto _ : state) scene.BuildAndDraw(canvas.display, methods);
    state.SetItemsProcessed(state.iterations() * kSeries * kCategories);
}
BENCHMARK(BM_Bars2D_Ours)->Unit(benchmark::kMillisecond);

// The same rectangles, stacked by a plain loop and drawn straight to the display driver.
void BM_Bars2D_Baseline(benchmark::State& state) {
    Canvas canvas;
    BarScene scene;
    for (auto _ : state) {
        scene.ForEachStackedBar([&](const ZcRectF& r, const ZcMethodSeries& s) {
            benchmark::DoNotOptimize(canvas.display.DrawRectangle(r, s.fill, s.linePen));
        });
    }
    state.SetItemsProcessed(state.iterations() * kSeries * kCategories);
}
BENCHMARK(BM_Bars2D_Baseline)->Unit(benchmark::kMillisecond);

void SetUpView(ZcRenderDriver& r) {
    zc_bench::SetUpView(r, kWidth, kHeight, ZcBox3D({0, 0, 0}, {18000.0f, 12000.0f, 2000.0f}));
}

void BM_Bars3D_Ours(benchmark::State& state) {
    Canvas canvas;
    ZcRenderDriver render(&canvas.text, &canvas.display);
    SetUpView(render);
    BarScene scene;
    scene.plot.is3d = true;
    scene.plot.fixedDepth = false;
    ZcBar3dMethod methods[kSeries];
    for (auto _ : state) scene.BuildAndDraw(render, methods);
    state.SetItemsProcessed(state.iterations() * kSeries * kCategories);
}
BENCHMARK(BM_Bars3D_Ours)->Unit(benchmark::kMillisecond);

// The same boxes, stacked by a plain loop and drawn straight with the driver's box primitive.
void BM_Bars3D_Baseline(benchmark::State& state) {
    Canvas canvas;
    ZcRenderDriver render(&canvas.text, &canvas.display);
    SetUpView(render);
    BarScene scene;
    for (auto _ : state) {
        scene.ForEachStackedBar([&](const ZcRectF& r, const ZcMethodSeries& s) {
            const ZcBox3D b({r.p1.x, r.p1.y, -500.0f}, {r.p2.x, r.p2.y, 500.0f});
            benchmark::DoNotOptimize(render.DrawBox(b, s.fill, s.linePen));
        });
    }
    state.SetItemsProcessed(state.iterations() * kSeries * kCategories);
}
BENCHMARK(BM_Bars3D_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
