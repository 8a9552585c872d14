// ZcXYPlot: the painter of charts whose both axes show values (XY scatter) and, through it, the bubble,
// polar and radar painters. With uniform axes one data unit has the same length on both axes.
#pragma once

#include "painters/base/chart_plot_painter.h"
#include "painters/plots/plot_painter_class.h"

class ZcXYPlot : public ZcChartPlotPainter {
    ZC_DECLARE_CLASS(ZcXYPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                        ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                        ZcBox3D& bounds) override;
    // With uniform axes, also non-zero when the labels' fit moved a range away from the one the box was
    // fitted to, so that the next pass fits the box again.
    [[nodiscard]] int32_t ComputeAxisExtents(ZcRenderDriverBase& driver, ZcChartPlot& plot,
                                             ZcChartDataSource& source, ZcAxisEdge* const* edges,
                                             int32_t fitted) override;
    [[nodiscard]] int32_t MapChangeCode(const ZcObject* part, int32_t code) const override;
    void DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) override;
    void GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPointFList& out) override;
    [[nodiscard]] int32_t GetDefaultPercentBasis() const override { return 0; }
    [[nodiscard]] int32_t GetUniformAxes(const ZcChartPlot& plot) const override;
    [[nodiscard]] int32_t Is3D() const override { return 0; }

  protected:
    // The X and Y extents the box was last fitted to; 0 when the box was not fitted to the ranges.
    double fittedX_ = 0.0;
    double fittedY_ = 0.0;
};

// Widens both scales so that a bubble drawn at the edge of the data still lies in the plot box.
class ZcBubble2dPlot : public ZcXYPlot {
    ZC_DECLARE_CLASS(ZcBubble2dPlot)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                    ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                    ZcBox3D& bounds) override;
    [[nodiscard]] int32_t LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                        ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                        ZcBox3D& bounds) override;
    [[nodiscard]] int32_t MapChangeCode(const ZcObject* part, int32_t code) const override;

    // The X and Y ranges before widening, taken at each set-up.
    double xMaximum = 0.0;
    double xMinimum = 0.0;
    double yMaximum = 0.0;
    double yMinimum = 0.0;
};
