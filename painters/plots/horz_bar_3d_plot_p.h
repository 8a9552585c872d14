// ZcHorzBar3dPlot: the 3D category painter turned on its side: the categories stand up the box, the values
// run along its floor by the quarter turn (always 0-90 degrees), the series lie in depth rows of a
// z-clustered axis, and the base slab stands where the bars start, with the walls below and beside.
// ZcGantt3dPlot shows dates on its value axes.
#pragma once

#include "painters/plots/xlabeled_3d_plot.h"

class ZcHorzBar3dPlot : public ZcXLabeled3dPlot {
    ZC_DECLARE_CLASS(ZcHorzBar3dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisEdge* CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes) override;
    // The Y axis's kind of painter, anew; the secondary Y axis then draws neither line nor ticks.
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot&) override { return NewZClusteredAxisPainter(); }
    void GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPointFList& out) override;
    float GetMaxAngle(const ZcChartPlot&) const override { return 90.0f; }
    // The chart's rotation is brought into 0-90 degrees first.
    [[nodiscard]] int32_t SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                    ZcChart& chart) override;

    // The box as the category painter sizes it, the values along the floor direction that the depth axis
    // leaves them.
    [[nodiscard]] int32_t SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                    ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                    ZcBox3D& bounds) override;
    void GetAxes(ZcChartPlot& plot, ZcAxis* out[4]) override;
    void SelectBoxExtents(ZcPoint3D& p, int32_t zDirection, float*& width, float*& height,
                          float*& depth) override;
    void SelectWallRoom(ZcBox3D& room, int32_t projection, float*& base, float*& side, float*& back) override;
    void MeasureWallOutline(const ZcBox3D& model, const ZcBox3D& layout, ZcPointF& p, int32_t projection,
                            float*& a, float& d1, float& d2, float*& b, float& d3, float& d4) override;
    [[nodiscard]] int32_t PushWallTransform(ZcRenderDriverBase& driver) override;
    void SetAxisOffsets(ZcChartPlot& plot) override;
    void SetBaseTop(int32_t projection, const ZcBox3D& model) override;
    void GrowForBaseAndWalls(int32_t projection, float base, float wall, ZcBox3D& box) override;
};

class ZcGantt3dPlot : public ZcHorzBar3dPlot {
    ZC_DECLARE_CLASS(ZcGantt3dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t ResetAxes(ZcChartPlot& plot) override {
        return ZcChartPlotPainter::ResetAxes(plot);
    }
};
