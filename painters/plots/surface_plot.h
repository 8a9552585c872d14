// ZcSurface3dPlot: the surface chart's painter: the data grid as a 3D height field over the rows (X axis)
// and columns (Z axis), scaled from the grid itself, drawn by surface elements over a shared facet parser
// instead of the series' methods. ZcContour2dPlot: the same surface seen from straight above as a flat
// contour map.
#pragma once

#include "model/axis/axis_id.h"
#include "painters/plots/xlabeled_3d_plot.h"

class ZcSurface3dPlot : public ZcXLabeled3dPlot {
    ZC_DECLARE_CLASS(ZcSurface3dPlot)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t AllowsSeriesInRows() const override { return 0; }
    ZcObject* CreateBaseElement(ZcChart&, ZcChartPlot&) override { return nullptr; }
    // A value axis with the interval of the Y axis's scale type.
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot& plot) override {
        return NewValueAxisPainter(plot, ZcAxisY);
    }
    // A contour-band or contour-line legend painter by the surface style, then the projection, then the
    // base option.
    ZcObject* CreateLegendPainter(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t ScaleAxes(ZcChart& chart, ZcChartPlot& plot, ZcChartDataSource& source,
                                    ZcBtree& drawable) override;
    // The base layout, then the grids, the facet parser and the surface elements: 2002 for a grid under
    // 2 x 2, 1100 without memory, or the contour levels' error.
    [[nodiscard]] int32_t SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                    ZcChart& chart) override;
    // The grid's points lie on the X and Z axes' ticks.
    [[nodiscard]] int32_t ResetAxes(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t GetZGroupCount(ZcChart& chart, ZcChartPlot& plot) const override;
    [[nodiscard]] int32_t GetZSeriesCount(ZcChart& chart, ZcChartPlot& plot) const override;

    // Adds the elements over the parser to the chart's element tree.
    virtual void BuildSurfaceElements(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                                      ZcObject& parser, int32_t flag);

  protected:
    // The legend, when there is one, takes a new painter.
    void RenewLegendPainter(ZcChart& chart, ZcChartPlot& plot);
    // A new element of the kind into the tree; one left out when it cannot be made.
    static void AddElement(int32_t kind, ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                           ZcObject& parser, int32_t flag);

    // The own contour axis maps like the Y axis: its range and length.
    static void FollowValueAxis(ZcAxis& own, const ZcAxis& y);

  private:
    [[nodiscard]] int32_t BuildSurface(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart);
};

class ZcContour2dPlot : public ZcSurface3dPlot {
    ZC_DECLARE_CLASS(ZcContour2dPlot)

  public:
    ZcObject* NewInstance() const override;
    ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot&) override { return nullptr; }
    // Lines for contour display option 1, else bands.
    ZcObject* CreateLegendPainter(ZcChartPlot& plot) override;
    // Seen from above: a flat box whose depth follows the rectangle's proportions.
    [[nodiscard]] int32_t SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                    ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                    ZcBox3D& bounds) override;
    [[nodiscard]] int32_t LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                        ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                        ZcBox3D& bounds) override;
    void BuildSurfaceElements(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot, ZcObject& parser,
                              int32_t flag) override;
    // The Z labels turned for the flat view during the surface layout; the label-layout word as it was.
    [[nodiscard]] int32_t SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                    ZcChart& chart) override;

    // The map's depth: the rectangle's height over its width, each less the label room on its two sides;
    // 1 when the labels leave no room.
    static float MapDepth(const ZcRectF& inner, const ZcBox3D& room);
};
