// ZcPlotPainter: what a plot asks of its painter, the chart-type strategy it hands layout, drawing and
// change translation to. The painters implement it (their base is ZcChartPlotPainter); the plot holds
// one through this interface, so that the model never depends on the painters.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/rect.h"

class ZcBtree;
class ZcChart;
class ZcChartDataSource;
class ZcChartPlot;
class ZcDisplayDriver;
class ZcRenderDriverBase;
class ZcSeries;

class ZcPlotPainter : public ZcObject {
  public:
    ZcPlotPainter() = default;
    ZcPlotPainter(const ZcPlotPainter&) = delete;
    ZcPlotPainter& operator=(const ZcPlotPainter&) = delete;

    [[nodiscard]] virtual int32_t Attach(ZcChart& chart, ZcChartPlot& plot, ZcPlotPainter* previous) = 0;
    [[nodiscard]] virtual int32_t ResetAxes(ZcChartPlot& plot) = 0;
    [[nodiscard]] virtual int32_t MapChangeCode(const ZcObject* part, int32_t code) const = 0;
    virtual float GetMaxAngle(const ZcChartPlot& plot) const = 0;
    [[nodiscard]] virtual int32_t GetDefaultPercentBasis() const = 0;
    [[nodiscard]] virtual int32_t Is3D() const = 0;
    [[nodiscard]] virtual int32_t AllowsPointDrag() const = 0;
    [[nodiscard]] virtual int32_t AllowsSeriesInRows() const = 0;
    // The element standing for the plot area (the caller receives one reference), or none.
    virtual ZcObject* CreateBaseElement(ZcChart& chart, ZcChartPlot& plot) = 0;
    [[nodiscard]] virtual int32_t ScaleAxes(ZcChart& chart, ZcChartPlot& plot, ZcChartDataSource& source,
                                            ZcBtree& drawable) = 0;
    [[nodiscard]] virtual int32_t SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner,
                                            ZcChartPlot& plot, ZcChart& chart) = 0;
    [[nodiscard]] virtual int32_t DrawElements(ZcRenderDriverBase& driver, const ZcRectF& inner,
                                               ZcChartPlot& plot, ZcChart& chart) = 0;
    // The point-label texts of one series once its elements are built; 0.
    [[nodiscard]] virtual int32_t BuildSeriesLabels(ZcChartPlot& plot, ZcChart& chart, ZcSeries& series,
                                                    ZcChartDataSource& source) {
        return 0;
    }
    virtual void DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) = 0;
    virtual void DrawWallPart(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) = 0;
    // The trial view of a drag rotation (kept as the last one), and the last one drawn again, in the
    // display's current mode; nothing for the 2D painters.
    virtual void DrawRotateFeedbackAt(ZcChartPlot& plot, ZcDisplayDriver& display, ZcRenderDriverBase& render,
                                      float rotation, float elevation, float offset) {}
    virtual void DrawRotateFeedback(ZcChartPlot& plot, ZcDisplayDriver& display, ZcRenderDriverBase& render,
                                    float offset) {}
};
