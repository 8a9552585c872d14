// ZcPie2dPlot: the painter of pie charts, without axes; and the 3D pie and doughnut painters. The pies'
// own layout is still to come: they draw the plot without slices for now.
#pragma once

#include "painters/base/chart_plot_painter.h"
#include "painters/plots/plot_painter_class.h"

class ZcPie2dPlot : public ZcChartPlotPainter {
    ZC_DECLARE_CLASS(ZcPie2dPlot)

  public:
    ZcObject* NewInstance() const override;
    int32_t AllowsPointDrag() const override { return -1; }
    float GetPlotInset() const override { return 0.0f; }
    int32_t Is3D() const override { return 0; }
};

class ZcPie3dPlot : public ZcPie2dPlot {
    ZC_DECLARE_CLASS(ZcPie3dPlot)

  public:
    ZcObject* NewInstance() const override;
    int32_t Is3D() const override { return -1; }
};

ZC_PLOT_PAINTER_CLASS(ZcDonut3dPlot, ZcPie3dPlot);
