// ZcXLabeled3dPlot: the painter base of the 3D category charts: as the flat category painters, with a
// depth axis of series. The 3D box layout is still the flat one, so these charts draw flat for now.
// Also the surface, contour, scatter 3D and XYZ painters.
#pragma once

#include "painters/plots/xlabeled_2d_plot.h"

class ZcXLabeled3dPlot : public ZcXLabeled2dPlot {
    ZC_DECLARE_CLASS(ZcXLabeled3dPlot)

  public:
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) override;
    float GetPlotInset() const override { return 0.0f; }
    int32_t Is3D() const override { return -1; }
};

ZC_PLOT_PAINTER_CLASS(ZcBar3dPlot, ZcXLabeled3dPlot);
ZC_PLOT_PAINTER_CLASS(ZcLine3dPlot, ZcXLabeled3dPlot);
ZC_PLOT_PAINTER_CLASS(ZcArea3dPlot, ZcXLabeled3dPlot);
ZC_PLOT_PAINTER_CLASS(ZcStep3dPlot, ZcXLabeled3dPlot);
ZC_PLOT_PAINTER_CLASS(ZcCombo3dPlot, ZcXLabeled3dPlot);

class ZcZClustBar3dPlot : public ZcXLabeled3dPlot {
    ZC_DECLARE_CLASS(ZcZClustBar3dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) override;
};

// Its secondary Y axis shows the Y axis's scale; the depth axis is z-clustered.
class ZcHorzBar3dPlot : public ZcXLabeled3dPlot {
    ZC_DECLARE_CLASS(ZcHorzBar3dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) override;
    float GetMaxAngle(const ZcChartPlot&) const override { return 90.0f; }
};

class ZcGantt3dPlot : public ZcHorzBar3dPlot {
    ZC_DECLARE_CLASS(ZcGantt3dPlot)

  public:
    ZcObject* NewInstance() const override;
    int32_t ResetAxes(ZcChartPlot& plot) override { return ZcChartPlotPainter::ResetAxes(plot); }
};

class ZcSurface3dPlot : public ZcXLabeled3dPlot {
    ZC_DECLARE_CLASS(ZcSurface3dPlot)

  public:
    ZcObject* NewInstance() const override;
    int32_t AllowsSeriesInRows() const override { return 0; }
};

class ZcContour2dPlot : public ZcSurface3dPlot {
    ZC_DECLARE_CLASS(ZcContour2dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot&) override { return nullptr; }
};

// Value axes on all four sides.
class ZcScatter3dPlot : public ZcXLabeled3dPlot {
    ZC_DECLARE_CLASS(ZcScatter3dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) override;
    int32_t GetDefaultPercentBasis() const override { return 0; }
};

class ZcXYZ3dPlot : public ZcScatter3dPlot {
    ZC_DECLARE_CLASS(ZcXYZ3dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot&) override { return nullptr; }
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) override;
};
