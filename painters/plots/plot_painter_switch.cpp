/*
 * Chart type codes become new painter objects through a table of factory functions indexed by the
 * code. Installing stores the lookup function in the model's maker hook, so whoever calls through
 * that hook gets painters without naming their classes.
 */
#include "painters/plots/plot_painter_switch.h"

#include <new>

#include "model/plot/plot_painter_maker.h"
#include "painters/plots/horz_bar_3d_plot_p.h"
#include "painters/plots/pie_plot.h"
#include "painters/plots/polar_plot_p.h"
#include "painters/plots/surface_plot.h"
#include "painters/plots/xlabeled_3d_plot.h"
#include "painters/plots/xy_plot_p.h"

namespace {

template <class T>
ZcPlotPainter* Make() {
    // Yields null when memory runs out, so a null painter does not by itself mean a bad code.
    return new (std::nothrow) T;
}

using Maker = ZcPlotPainter* (*)();
// The position is the chart type code: 17 gives ZcPolar2dPlot, 18 ZcRadar2dPlot. The assertion
// below checks the count, not the order.
constexpr Maker kMakers[] = {
    &Make<ZcBar3dPlot>,       &Make<ZcBar2dPlot>,     &Make<ZcLine3dPlot>,    &Make<ZcLine2dPlot>,
    &Make<ZcArea3dPlot>,      &Make<ZcArea2dPlot>,    &Make<ZcStep3dPlot>,    &Make<ZcStep2dPlot>,
    &Make<ZcCombo3dPlot>,     &Make<ZcCombo2dPlot>,   &Make<ZcHorzBar3dPlot>, &Make<ZcHorzBar2dPlot>,
    &Make<ZcZClustBar3dPlot>, &Make<ZcPie3dPlot>,     &Make<ZcPie2dPlot>,     &Make<ZcDonut3dPlot>,
    &Make<ZcXYPlot>,          &Make<ZcPolar2dPlot>,   &Make<ZcRadar2dPlot>,   &Make<ZcBubble2dPlot>,
    &Make<ZcHiLo2dPlot>,      &Make<ZcGantt2dPlot>,   &Make<ZcGantt3dPlot>,   &Make<ZcSurface3dPlot>,
    &Make<ZcContour2dPlot>,   &Make<ZcScatter3dPlot>, &Make<ZcXYZ3dPlot>,
};
static_assert(sizeof(kMakers) / sizeof(kMakers[0]) == 27);

}  // namespace

void ZcInstallPlotPainterMaker() {
    ZcThePlotPainterMaker().make = &ZcCreatePlotPainterFor;
}

ZcPlotPainter* ZcCreatePlotPainterFor(int32_t code) {
    if (code < 0 || code >= 27) return nullptr;
    return kMakers[code]();
}
