// ZcXLabeled3dPlot: the painter base of the 3D category charts: as the flat category painters, with a
// depth axis of series, a 3D box fitted into the plot rectangle, a base slab and two walls, the axes on
// the box edges by the quarter turn, and the rotation feedback. Also the base of the horizontal-bar,
// surface, contour, scatter 3D and XYZ painters.
#pragma once

#include "graphics/geometry/point3d.h"
#include "painters/plots/xlabeled_2d_plot.h"

class ZcAxis;
class ZcDisplayDriver;

class ZcXLabeled3dPlot : public ZcXLabeled2dPlot {
    ZC_DECLARE_CLASS(ZcXLabeled3dPlot)

  public:
    ZcAxisEdge* CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes) override;
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                    ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                    ZcBox3D& bounds) override;
    void SetPlotBox(ZcChartPlot& plot, ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) override;
    [[nodiscard]] int32_t LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                        ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                        ZcBox3D& bounds) override;
    void DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) override;
    void DrawRotateFeedbackAt(ZcChartPlot& plot, ZcDisplayDriver& display, ZcRenderDriverBase& render,
                              float remainder, float elevation, float rotation) override;
    void DrawWallPart(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) override;
    void DrawRotateFeedback(ZcChartPlot& plot, ZcDisplayDriver& display, ZcRenderDriverBase& render,
                            float rotation) override;
    void GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPointFList& out) override;
    float GetPlotInset() const override { return 0.0f; }
    [[nodiscard]] int32_t Is3D() const override { return -1; }
    void ApplyView(ZcChart& chart, float rotation, float elevation) override;

    // The X, Y, secondary Y and Z axes.
    virtual void GetAxes(ZcChartPlot& plot, ZcAxis* out[4]);
    // Where width, height and depth of a box corner lie: depth along z when the Z axis runs along z.
    virtual void SelectBoxExtents(ZcPoint3D& p, int32_t zDirection, float*& width, float*& height,
                                  float*& depth);
    // The label room below (for the base), beside (for the side wall) and behind (for the back wall).
    virtual void SelectWallRoom(ZcBox3D& room, int32_t projection, float*& base, float*& side, float*& back);
    // The two coordinates of an outline point the walls' footprint is walked by, and its four measures.
    virtual void MeasureWallOutline(const ZcBox3D& model, const ZcBox3D& layout, ZcPointF& p,
                                    int32_t projection, float*& a, float& d1, float& d2, float*& b, float& d3,
                                    float& d4);
    // The walls' plane at the top corner of the model box; the push's status.
    [[nodiscard]] virtual int32_t PushWallTransform(ZcRenderDriverBase& driver);
    virtual void SetAxisOffsets(ZcChartPlot& plot);
    virtual void SetBaseTop(int32_t projection, const ZcBox3D& model);
    virtual void GrowForBaseAndWalls(int32_t projection, float base, float wall, ZcBox3D& box);
    [[nodiscard]] virtual int32_t HasWalls() const { return -1; }
    // A z-clustered depth axis over a new linear interval.
    static ZcAxisPainter* NewZClusteredAxisPainter();

    // The whole outline of the walls, six points in the walls' plane.
    const ZcPointFList& GetWallOutline() const { return outline_; }

  private:
    void DrawWalls(ZcRenderDriverBase& driver, ZcChartPlot& plot);
};

// The box and arrows drawn in not-xor while the plot turns (on a GDI display; another draws in its own
// mode): drawing them twice leaves the pixels as they were. A box without width or height draws nothing.
void ZcDrawRotateFeedbackBox(ZcDisplayDriver& display, ZcRenderDriverBase& render, const ZcBox3D& box,
                             float rotation);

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

// Value axes on all four sides; with uniform axes the box takes the proportions of the three ranges,
// else those of the plot's two ratios. Its series show their markers.
class ZcScatter3dPlot : public ZcXLabeled3dPlot {
    ZC_DECLARE_CLASS(ZcScatter3dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                    ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                    ZcBox3D& bounds) override;
    [[nodiscard]] int32_t LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                        ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                        ZcBox3D& bounds) override;
    [[nodiscard]] int32_t GetDefaultPercentBasis() const override { return 0; }
    [[nodiscard]] int32_t GetUniformAxes(const ZcChartPlot& plot) const override;
    [[nodiscard]] int32_t Attach(ZcChart& chart, ZcChartPlot& plot, ZcPlotPainter* previous) override;
};

// Its three axes cross at one point inside the box; no base, no walls.
class ZcXYZ3dPlot : public ZcScatter3dPlot {
    ZC_DECLARE_CLASS(ZcXYZ3dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisEdge* CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes) override;
    ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) override;
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot&) override { return nullptr; }
    ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                    ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                    ZcBox3D& bounds) override;
    [[nodiscard]] int32_t LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                        ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                        ZcBox3D& bounds) override;
    ZcObject* CreateBaseElement(ZcChart&, ZcChartPlot&) override { return nullptr; }
    [[nodiscard]] int32_t ResetAxes(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t HasWalls() const override { return 0; }

    // Where the three axes cross, in box coordinates.
    const ZcPoint3D& GetOrigin() const { return origin_; }

  private:
    ZcPoint3D origin_;
};
