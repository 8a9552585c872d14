// ZcPolar2dPlot: the painter of polar charts: the X axis is the angle around a circle and the Y axis the
// radius from its centre, both starting at the centre of a circular plot area; the plot's angle unit,
// direction, starting angle and scale angle reach the axes. ZcRadar2dPlot: the same with one angle per
// category and signed radii.
#pragma once

#include "painters/plots/xy_plot_p.h"

class ZcPolar2dPlot : public ZcXYPlot {
    ZC_DECLARE_CLASS(ZcPolar2dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisEdge* CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes) override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                    ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                    ZcBox3D& bounds) override;
    [[nodiscard]] int32_t MapChangeCode(const ZcObject* part, int32_t code) const override;
    // The circle of the radius axis's length with the wall's brush and pen, then the grid; nothing
    // without data.
    void DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) override;
    // The four ends of the circle's vertical and horizontal diameters.
    void GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPointFList& out) override;
    float GetPlotInset() const override { return 0.0f; }
    [[nodiscard]] int32_t GetUniformAxes(const ZcChartPlot&) const override { return 0; }
    [[nodiscard]] int32_t ResetAxes(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t Is3D() const override { return 0; }

  protected:
    // What a change of the scale angle asks of the chart.
    [[nodiscard]] virtual int32_t ScaleAngleChange() const;
};

class ZcRadar2dPlot : public ZcPolar2dPlot {
    ZC_DECLARE_CLASS(ZcRadar2dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t Is3D() const override { return 0; }

  protected:
    [[nodiscard]] int32_t ScaleAngleChange() const override;
};
