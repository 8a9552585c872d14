// The drawing benches' target: a memory DC with a bitmap selected, the display and text drivers bound to
// it, and the 3D view that fits a plot box to it.
#pragma once

#include "bench/scene.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"

namespace zc_bench {

struct Canvas {
    Canvas(int width, int height) : target(width, height) {
        ZcWaive(display.SetHDC(target.dc, ZcDcOther), "a benchmark scene is drawn as far as it goes");
        ZcWaive(text.SetHDC(target.dc), "a benchmark scene is drawn as far as it goes");
    }
    ~Canvas() {
        text.ReleaseHDC();
        display.ReleaseHDC();
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    MemoryDc target;
    ZcDsGdi2 display;
    ZcTxGdi2 text;
};

// Takes every primitive and draws nothing, so that what is measured is the caller's own cost.
class NullDriver : public ZcDisplayDriver {
  public:
    NullDriver() : ZcDisplayDriver(&ZcTheNullTextDriver()) {}
    int32_t PushClipRect(const ZcRectF&) override { return ZC_OK; }
    void PopClip() override {}
    int32_t DrawRectangle(const ZcRectF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawEllipse(const ZcEllipseF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawText(const char*, const ZcPointF&, int32_t, int32_t) override { return 1; }
    int32_t DrawArc(const ZcArcF&, int32_t, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawPicture(ZcPict*, int32_t, const ZcRect&) override { return 1; }
    int32_t DrawPoly(const ZcPointFList&, const ZcBrush&, const ZcPen&, int32_t) override { return 1; }
};

// The default view fitted to a target of that many pixels at 96 dpi.
inline void SetUpView(ZcRenderDriver& r, int width, int height, const ZcBox3D& plot) {
    r.SetDeviceMapping({0, 0}, {0, static_cast<float>(height)}, {96, 96}, -1);
    ZcBox3D box = plot;
    ZcBox3D outer;
    const ZcRectF target({0, 0}, {static_cast<float>(width) * 15.0f, static_cast<float>(height) * 15.0f});
    ZcWaive(r.SetView(ZcViewParams3D(), target, 100.0f, nullptr, box, outer),
            "a benchmark scene is drawn as far as it goes");
}

// A render driver over a memory DC of that size whose default view fits the unit box to 12000 x 9000
// twips: what the 3D baselines draw their boxes and triangles through.
struct FittedView {
    FittedView(int width, int height) : target(width, height) {
        ZcWaive(display.SetHDC(target.dc, ZcDcWindow), "a benchmark scene is drawn as far as it goes");
        render.SetDeviceMapping({0, 9000}, {0, 0}, {96, 96}, 0);
        ZcBox3D outer;
        ZcWaive(render.SetView(ZcViewParams3D(), ZcRectF({0, 0}, {12000, 9000}), 1.0f, nullptr, box, outer),
                "a benchmark scene is drawn as far as it goes");
    }
    ~FittedView() { display.ReleaseHDC(); }
    FittedView(const FittedView&) = delete;
    FittedView& operator=(const FittedView&) = delete;

    MemoryDc target;
    ZcDsGdi2 display;
    ZcRenderDriver render{nullptr, &display};
    ZcBox3D box{{0, 0, 0}, {1.0f, 1.0f, 1.0f}};  // as the view fitted it
};

// A render driver over a canvas as a chart draws a 2D plot: flat, twips up from the bottom left.
struct FlatView {
    FlatView(int width, int height) : canvas(width, height) {
        render.SetDeviceMapping({0.0f, static_cast<float>(height) * 15.0f}, {0.5f, 0.5f}, {96.0f, 96.0f}, -1);
        ZcWaive(render.Leave3D(-1), "a benchmark scene is drawn as far as it goes");
    }

    Canvas canvas;
    ZcRenderDriver render{&canvas.text, &canvas.display};
};

}  // namespace zc_bench
