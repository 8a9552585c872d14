// What the drawing chart benches share: a chart in a host window with a memory DC of the window's size
// and a display driver bound to it, drawn as a host's drawing request lays it out and paints it.
#pragma once

#include <cstdlib>

#include "bench/chart_window.h"
#include "bench/scene.h"
#include "graphics/drivers/ds_gdi2.h"

namespace zc_bench {

class ChartScene : public ChartWindow {
  public:
    ChartScene(const char* className, int width, int height)
        : ChartWindow(className, width, height), canvas(width, height), width_(width), height_(height) {
        ZcWaive(display.SetHDC(canvas.dc, ZcDcWindow), "a benchmark scene is drawn as far as it goes");
    }
    ~ChartScene() { display.ReleaseHDC(); }
    ChartScene(const ChartScene&) = delete;
    ChartScene& operator=(const ChartScene&) = delete;

    // Rows x series of random values from a fixed seed, in the chart type.
    void Fill(int32_t rows, int32_t series, int32_t type) {
        ZcChSetSize(handle, 1, 1, rows, series);
        std::srand(1);
        ZcChRandomFill(handle);
        ZcChSetChartType(handle, type);
    }
    // Laid out at the DC's size and painted whole.
    int32_t Draw() { return chart->DrawToDC(display, {96, 96}, ZcRect({0, 0}, {width_, height_}), -1, 0); }

    MemoryDc canvas;
    ZcDsGdi2 display;

  private:
    int width_, height_;
};

}  // namespace zc_bench
