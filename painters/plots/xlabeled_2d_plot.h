// ZcXLabeled2dPlot: the painter base of the flat charts whose X axis shows the data rows as categories
// and whose Y axes show values; it makes their axis painters, forces zero onto the value scales and draws
// the plot area. The bar, line, area, step, combination, hi-lo, horizontal-bar and gantt painters.
#pragma once

#include "painters/base/chart_plot_painter.h"
#include "painters/plots/plot_painter_class.h"

class ZcXLabeled2dPlot : public ZcChartPlotPainter {
    ZC_DECLARE_CLASS(ZcXLabeled2dPlot)

  public:
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot& plot) override;
    void DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) override;
    void GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPointFList& out) override;
    [[nodiscard]] int32_t ResetAxes(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t Is3D() const override { return 0; }

  protected:
    static ZcAxisPainter* NewValueAxisPainter(ZcChartPlot& plot, int32_t axisId);
    static ZcAxisPainter* NewCategoryAxisPainter(int32_t labelKind);
};

ZC_PLOT_PAINTER_CLASS(ZcBar2dPlot, ZcXLabeled2dPlot);
ZC_PLOT_PAINTER_CLASS(ZcLine2dPlot, ZcXLabeled2dPlot);
ZC_PLOT_PAINTER_CLASS(ZcArea2dPlot, ZcXLabeled2dPlot);
ZC_PLOT_PAINTER_CLASS(ZcStep2dPlot, ZcXLabeled2dPlot);
ZC_PLOT_PAINTER_CLASS(ZcCombo2dPlot, ZcXLabeled2dPlot);

// Its X axis shows dates when a series supplies them, one day longer than the data; its value axes need
// not include zero.
class ZcHiLo2dPlot : public ZcXLabeled2dPlot {
    ZC_DECLARE_CLASS(ZcHiLo2dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t ResetAxes(ZcChartPlot& plot) override {
        return ZcChartPlotPainter::ResetAxes(plot);
    }
    [[nodiscard]] int32_t SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                    ZcChart& chart) override;
};

// The categories run down the left side and the bars grow to the right.
class ZcHorzBar2dPlot : public ZcXLabeled2dPlot {
    ZC_DECLARE_CLASS(ZcHorzBar2dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisEdge* CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes) override;
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot&) override { return nullptr; }
};

// Its value axis shows dates and need not include zero.
class ZcGantt2dPlot : public ZcHorzBar2dPlot {
    ZC_DECLARE_CLASS(ZcGantt2dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t ResetAxes(ZcChartPlot& plot) override {
        return ZcChartPlotPainter::ResetAxes(plot);
    }
};
