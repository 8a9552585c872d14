// ZcChartPlotPainter: the base of the plot painters, one per chart type: the axis painters of the four
// axes and the legend painter, change translation, the plot box and axis layout, scaling from the series'
// values, point-label values and the plot area's drawing. A painter keeps no chart state beyond its
// boxes: every operation receives what it needs.
#pragma once

#include <cstdint>

#include "graphics/attributes/brush.h"
#include "graphics/geometry/box3d.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/rect.h"
#include "model/plot/plot_painter.h"

class ZcAxis;
class ZcAxisEdge;
class ZcAxisPainter;
class ZcSeries;
struct ZcPoint;
class ZcSeries;
struct ZcAxisEdgeBoxes;

class ZcChartPlotPainter : public ZcPlotPainter {
    ZC_DECLARE_CLASS(ZcChartPlotPainter)

  public:
    // The least plot box, in twips, that the label room may leave; below it the box takes the inset.
    static constexpr float kLeastPlotBox = 720.0f;
    // The axis layout stops after this many passes even while an edge keeps answering that it grew.
    static constexpr int32_t kMaxLayoutPasses = 16;

    ZcChartPlotPainter() = default;
    ZcChartPlotPainter(const ZcChartPlotPainter&) = delete;
    ZcChartPlotPainter& operator=(const ZcChartPlotPainter&) = delete;
    ~ZcChartPlotPainter() override;

    ZcObject* NewInstance() const override { return nullptr; }

    // Slots after ZcObject's, with the base behaviour.
    virtual ZcAxisEdge* CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes);
    // A new series legend painter (one owner), or none.
    virtual ZcObject* CreateLegendPainter(ZcChartPlot& plot);
    virtual ZcAxisPainter* CreateXAxisPainter(ZcChartPlot& plot) { return nullptr; }
    virtual ZcAxisPainter* CreateYAxisPainter(ZcChartPlot& plot) { return nullptr; }
    virtual ZcAxisPainter* CreateSecondaryYAxisPainter(ZcChartPlot& plot) { return nullptr; }
    virtual ZcAxisPainter* CreateZAxisPainter(ZcChartPlot& plot) { return nullptr; }
    [[nodiscard]] virtual int32_t SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                            ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                            ZcBox3D& bounds);
    virtual void SetPlotBox(ZcChartPlot& plot, ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) {}
    // -1 when the box with the label room is fitted; 0 when the inset bounds box is taken instead.
    [[nodiscard]] virtual int32_t LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner,
                                                ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model,
                                                ZcBox3D& layout, ZcBox3D& bounds);
    [[nodiscard]] int32_t AllowsPointDrag() const override { return 0; }
    [[nodiscard]] int32_t ScaleAxes(ZcChart& chart, ZcChartPlot& plot, ZcChartDataSource& source,
                                    ZcBtree& drawable) override;
    [[nodiscard]] int32_t MapChangeCode(const ZcObject* part, int32_t code) const override;
    ZcObject* CreateBaseElement(ZcChart& chart, ZcChartPlot& plot) override;
    void DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) override {}
    void DrawWallPart(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) override {}
    virtual const ZcBox3D* GetPlotBox3D() const { return Is3D() ? &plotBox_ : nullptr; }
    virtual void GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPointFList& out) {}
    // The brush the plot area is drawn with: a hit test finds the area by its inside, filled or not.
    static ZcBrush PlotAreaBrush(ZcRenderDriverBase& driver, const ZcBrush& brush);
    [[nodiscard]] int32_t GetDefaultPercentBasis() const override { return 4; }
    virtual const ZcBox3D* GetModelBox() const { return Is3D() ? &modelBox_ : nullptr; }
    float GetMaxAngle(const ZcChartPlot& plot) const override;
    virtual float GetPlotInset() const { return 100.0f; }
    [[nodiscard]] virtual int32_t GetZGroupCount(ZcChart& chart, ZcChartPlot& plot) const;
    [[nodiscard]] virtual int32_t GetZSeriesCount(ZcChart& chart, ZcChartPlot& plot) const;
    [[nodiscard]] virtual int32_t GetUniformAxes(const ZcChartPlot& plot) const { return 0; }
    virtual const ZcBox3D* GetBoundsBox() const { return Is3D() ? &boundsBox_ : nullptr; }
    [[nodiscard]] int32_t ResetAxes(ZcChartPlot& plot) override;
    [[nodiscard]] int32_t Attach(ZcChart& chart, ZcChartPlot& plot, ZcPlotPainter* previous) override;
    [[nodiscard]] int32_t SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                    ZcChart& chart) override;
    // A finished drag rotation: a 3D painter sets the chart's rotation, then its elevation; a 2D one
    // keeps the view.
    virtual void ApplyView(ZcChart& chart, float rotation, float elevation);
    [[nodiscard]] int32_t AllowsSeriesInRows() const override { return -1; }
    // The chart's element tree in two passes, each in tree order (farthest first): the shapes, then every
    // element's point labels, so that all labels lie above all shapes.
    [[nodiscard]] int32_t DrawElements(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                       ZcChart& chart) override;
    // One pass of the axes' label extents over their edges (X, Y, secondary Y, Z): non-zero when any
    // extent grew. Each axis of the plot measures its labels against its edge.
    [[nodiscard]] virtual int32_t ComputeAxisExtents(ZcRenderDriverBase& driver, ZcChartPlot& plot,
                                                     ZcChartDataSource& source, ZcAxisEdge* const* edges,
                                                     int32_t fitted);

    // Walks the data elements of the series until one answers a hit on its handles; that answer, or 0.
    [[nodiscard]] virtual int32_t HitTestSeriesHandles(ZcRenderDriverBase& driver, ZcChart& chart,
                                                       ZcSeries& series, const ZcPoint& mouse, int32_t& point,
                                                       int32_t tolerance) const;
    // The handle points of the series' data elements at the point index (all of them when either index
    // is below 0).
    virtual void GetSeriesHandlePoints(ZcRenderDriverBase& driver, ZcChart& chart, ZcSeries& series,
                                       int32_t point, ZcPointFList& out);

    // A dragged data point: its trial feedback at a twips offset (non-zero when drawn), and the model
    // change at the release. Only the painters that allow point drags do anything.
    [[nodiscard]] virtual int32_t DrawPointFeedback(ZcChartPlot& plot, ZcRenderDriverBase& driver,
                                                    ZcSeries& series, int32_t point, const ZcPointF& offset) {
        return 0;
    }
    [[nodiscard]] virtual int32_t ApplyPointDrag(ZcChartPlot& plot, ZcSeries& series, int32_t point,
                                                 const ZcPointF& offset) {
        return 0;
    }

    // Each point's label text from its value read through the series' value axis, with the value's
    // share of the larger scale end as its percent figure.
    [[nodiscard]] int32_t BuildSeriesLabels(ZcChartPlot& plot, ZcChart& chart, ZcSeries& series,
                                            ZcChartDataSource& source) override;

    // The percent figure of a point label: the scale value over the larger end of the value axis, unless
    // the axis is a percent axis or that end is 0.
    static double PointLabelScale(const ZcAxis& axis, double scaleValue);
    // The axis's range in data values: its interval's ends taken back through the scale, 0 and 0 for a
    // painter without interval, the stored limits for an axis without painter.
    static void GetAxisRange(const ZcAxis& axis, double& minimum, double& maximum);

    // How many passes the last axis layout took.
    [[nodiscard]] int32_t GetLayoutPasses() const { return layoutPasses_; }

  protected:
    ZcBox3D modelBox_;
    ZcBox3D boundsBox_;
    ZcBox3D plotBox_;
    ZcPointFList outline_;
    int32_t layoutPasses_ = 0;

  private:
    // The axes no longer file parts once their layout is over.
    static void ForgetSink(ZcChartPlot& plot);
};
