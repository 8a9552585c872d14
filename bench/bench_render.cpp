// The 3D render driver: a scene of boxes drawn into a memory DC against the same faces projected by a
// plain loop and handed straight to the display driver; turned labels drawn as glyph outlines into a
// recording target against reading and transforming the same outlines without the driver.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/canvas.h"
#include "bench/scene.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/geometry/point_list.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "zcwin/gdi.h"

namespace {

constexpr int kBoxes = 2000;
constexpr int kLabels = 500;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr float kPlot = 10000.0f;  // plot box side, twips

// A memory DC of the benches' size with its drivers.
struct Canvas : zc_bench::Canvas {
    Canvas() : zc_bench::Canvas(kWidth, kHeight) {}
};

// Bars on a 50 x 40 floor grid.
std::vector<ZcBox3D> Bars() {
    std::vector<ZcBox3D> boxes;
    const float cell = kPlot / 50.0f;
    for (int i = 0; i < kBoxes; ++i) {
        const float x = static_cast<float>(i % 50) * cell, z = static_cast<float>(i / 50) * cell / 0.8f;
        const float h = 500.0f + static_cast<float>((i * 37) % 90) * 100.0f;
        boxes.push_back({{x, 0, z}, {x + cell * 0.7f, h, z + cell * 0.7f}});
    }
    return boxes;
}

void SetUpView(ZcRenderDriver& r) {
    zc_bench::SetUpView(r, kWidth, kHeight, ZcBox3D({0, 0, 0}, {kPlot, kPlot, kPlot}));
}

const ZcBrush kBarBrush(ZcColor(40, 120, 200));
const ZcPen kEdge(ZcColor(0, 0, 0));

void BM_RenderBoxes_Ours(benchmark::State& state) {
    Canvas canvas;
    ZcRenderDriver render(&canvas.text, &canvas.display);
    SetUpView(render);
    const std::vector<ZcBox3D> boxes = Bars();
    for (auto _ : state) {
        for (const ZcBox3D& b : boxes) benchmark::DoNotOptimize(render.DrawBox(b, kBarBrush, kEdge));
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_RenderBoxes_Ours)->Unit(benchmark::kMillisecond);

// The three faces that a view from the front, right and above shows, projected with the same full
// transform and filled directly: what drawing the scene costs without the driver's shading and tests.
void BM_RenderBoxes_Baseline(benchmark::State& state) {
    Canvas canvas;
    ZcRenderDriver render(&canvas.text, &canvas.display);
    SetUpView(render);
    const ZcTransform3D t = render.GetView()->FullTransform();
    const std::vector<ZcBox3D> boxes = Bars();
    ZcPointFList face;
    for (auto _ : state) {
        for (const ZcBox3D& b : boxes) {
            const ZcPoint3D& p = b.p1;
            const ZcPoint3D& q = b.p2;
            const ZcPoint3D faces[3][4] = {
                {{p.x, p.y, p.z}, {p.x, q.y, p.z}, {q.x, q.y, p.z}, {q.x, p.y, p.z}},
                {{q.x, p.y, p.z}, {q.x, q.y, p.z}, {q.x, q.y, q.z}, {q.x, p.y, q.z}},
                {{p.x, q.y, p.z}, {p.x, q.y, q.z}, {q.x, q.y, q.z}, {q.x, q.y, p.z}},
            };
            for (const auto& f : faces) {
                face.RemoveAll();
                for (const ZcPoint3D& c : f) {
                    const ZcPoint3D d = t.TransformPoint(c);
                    ZcWaive(face.Append({d.x, d.y}), "a benchmark scene is drawn as far as it goes");
                }
                benchmark::DoNotOptimize(canvas.display.DrawPoly(face, kBarBrush, kEdge, -1));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_RenderBoxes_Baseline)->Unit(benchmark::kMillisecond);

// Counts what it is handed, so the labels' cost is the driver's own.
class CountingTarget : public zc_bench::NullDriver {
  public:
    int32_t DrawPoly(const ZcPointFList& points, const ZcBrush&, const ZcPen&, int32_t) override {
        for (const ZcPointFList* b = &points; b; b = b->Next()) count += b->Count();
        return 1;
    }

    uint64_t count = 0;
};

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (int i = 0; i < kLabels; ++i)
        labels.push_back("Quarter " + std::to_string(i % 4 + 1) + " / " + std::to_string(2000 + i));
    return labels;
}

void BM_TurnedLabels_Ours(benchmark::State& state) {
    Canvas canvas;
    CountingTarget target;
    ZcRenderDriver render(&canvas.text, &target);
    render.SetDeviceMapping({0, 0}, {0, static_cast<float>(kHeight)}, {96, 96}, -1);
    ZcWaive(render.SetFont(ZcFont("Liberation Sans", 10, 0, 0, ZcColor())),
            "a benchmark scene is drawn as far as it goes");
    const std::vector<std::string> labels = Labels();
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i)
            benchmark::DoNotOptimize(
                render.DrawText(labels[i].c_str(), {1000.0f, 20.0f * i}, 0, 30 + i % 60));
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    state.counters["points"] = static_cast<double>(target.count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TurnedLabels_Ours)->Unit(benchmark::kMillisecond);

// The same outlines read from the text driver and their points transformed by one matrix, curves
// taken as their control polygons: the floor under any outline text.
void BM_TurnedLabels_Baseline(benchmark::State& state) {
    Canvas canvas;
    ZcWaive(canvas.text.SetFont(ZcFont("Liberation Sans", 10, 0, 0, ZcColor())),
            "a benchmark scene is drawn as far as it goes");
    const ZcTransform3D t = ZcTransform3D::RotationZ(-45.0f) * ZcTransform3D::Scaling({0.5f, 0.5f, 0.5f});
    const std::vector<std::string> labels = Labels();
    ZcPointFList list;
    for (auto _ : state) {
        for (const std::string& label : labels) {
            int32_t x = 0;
            for (const char c : label) {
                ZcGlyphOutline* g = canvas.text.GetGlyphOutline(static_cast<unsigned char>(c));
                if (!g) continue;
                x += g->leftBearing;
                list.RemoveAll();
                const float dx = static_cast<float>(x);
                for (int32_t i = 0; i < g->contourCount; ++i) {
                    ZcGlyphContour& contour = g->GetContour(i);
                    for (int32_t j = 0; j < contour.curveCount; ++j) {
                        ZcGlyphCurve& curve = contour.GetCurve(j);
                        for (int32_t k = 0; k < curve.pointCount; ++k) {
                            const ZcPoint3D p = t.TransformPointF(curve.GetPoint(dx, k));
                            ZcWaive(list.Append({p.x, p.y}), "a benchmark scene is drawn as far as it goes");
                        }
                    }
                }
                x += g->blackBoxWidth + g->rightBearing;
                g->Clear();
                benchmark::DoNotOptimize(list.Count());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_TurnedLabels_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
