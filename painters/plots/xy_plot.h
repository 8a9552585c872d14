// ZcXYPlot: the painter of charts whose both axes show values (XY scatter) and, through it, the bubble,
// polar and radar painters. The polar and radar axis painters are still to come: those two show no axes.
#pragma once

#include "painters/base/chart_plot_painter.h"
#include "painters/plots/plot_painter_class.h"

class ZcXYPlot : public ZcChartPlotPainter {
    ZC_DECLARE_CLASS(ZcXYPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    int32_t GetDefaultPercentBasis() const override { return 0; }
    int32_t Is3D() const override { return 0; }
};

ZC_PLOT_PAINTER_CLASS(ZcBubble2dPlot, ZcXYPlot);

class ZcPolar2dPlot : public ZcXYPlot {
    ZC_DECLARE_CLASS(ZcPolar2dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot&) override { return nullptr; }
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot&) override { return nullptr; }
};

ZC_PLOT_PAINTER_CLASS(ZcRadar2dPlot, ZcPolar2dPlot);
