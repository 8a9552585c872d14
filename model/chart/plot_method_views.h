// ZcPlotMethodViews: the chart, its plot, the four axes, the data source and the drawable series as the
// chart methods and their elements read them. The plot owns one set; Fill renews it from the model at
// every layout, and the element tree, emptied at the same time, never outlives what it points to.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "model/series/method_views.h"
#include "model/series/series_pick.h"

class ZcAxis;
class ZcChart;
class ZcChartDataSource;
class ZcChartPlot;
class ZcSeries;
class ZcSeriesLabel;

class ZcDataSourceView : public ZcMethodData {
  public:
    [[nodiscard]] int32_t GetPointCount() const override;
    [[nodiscard]] int32_t GetCell(int32_t point, int32_t column, double& value) const override;

    ZcChartDataSource* source = nullptr;
};

class ZcAxisView : public ZcMethodAxis {
  public:
    [[nodiscard]] int32_t HasPainter() const override;
    float CategoryToPosition(int32_t index) const override;
    float ValueToPosition(double value) const override;
    [[nodiscard]] int32_t GetScaleKind() const override;
    [[nodiscard]] int32_t GetCategoryCount() const override;
    void GetScaleRange(double& minimum, double& maximum) const override;
    [[nodiscard]] int32_t MapValue(const ZcMethodData& data, int32_t point, int32_t column, double& value,
                                   double* raw) const override;
    void AddValue(int32_t point, int32_t column, double value) override;
    void DrawLineAndTicks(ZcDisplayDriver& driver) override;
    void DrawLabels(ZcDisplayDriver& driver, int32_t word) override;
    void DrawTitle(ZcDisplayDriver& driver) override;
    void TagAxisPart(ZcGraphicsDriver& driver, int32_t code) override;
    ZcTextBlock* GetLabelBlock(int32_t level) const override;
    ZcTextBlock* GetTitleBlock() const override;

    // The fields from the axis as its last layout left it.
    void Fill(ZcAxis& from, ZcChartDataSource* data);

    ZcAxis* axis = nullptr;
    ZcChartDataSource* source = nullptr;
};

class ZcSeriesView : public ZcMethodSeries {
  public:
    const ZcBrush& GetPointFill(int32_t n) const override;
    const ZcPen& GetPointPen(int32_t n) const override;
    ZcPicture* GetPointPicture(int32_t n) const override;
    const ZcPointAttributes& GetPointMarker(int32_t n) const override;
    [[nodiscard]] int32_t GetPointMarkersAndLines(int32_t n) const override;
    const ZcPen& GetStatLinePen(int32_t flag) override;
    [[nodiscard]] int32_t GetPointLabelLocation(int32_t n) const override;
    [[nodiscard]] int32_t GetPointLabelDistance(int32_t n) const override;
    [[nodiscard]] int32_t GetPointLabelFlags(int32_t n) const override;
    ZcPoint GetPointLabelOffset(int32_t n) const override;
    ZcPointF MeasurePointLabel(ZcGraphicsDriver& driver, int32_t n) override;
    void DrawPointLabel(ZcGraphicsDriver& driver, int32_t n, int32_t flags, const ZcPoint& topLeft,
                        const ZcPoint& offset, const ZcPoint& anchor, const ZcRectF& plotRect) override;
    ZcTextBlock* GetLegendText() override;
    ZcPointF MeasureSeriesLabel(ZcGraphicsDriver& driver) override;
    void DrawSeriesLabel(ZcGraphicsDriver& driver, const ZcPoint& topLeft, const ZcPoint& anchor,
                         const ZcRectF& plotRect) override;
    // A hit on the point (or the whole series, n < 0) names the series' selection, which chooses between
    // the series and the point; one on a label names the point's label selection.
    void TagDataPoint(ZcGraphicsDriver& driver, ZcObject* owner, int32_t n) override;
    void TagPointLabel(ZcGraphicsDriver& driver, ZcObject* owner, int32_t n) override;
    // A hit on the whole series' outline binds the series' selection as a hit on its drawing does.
    ZcPartSelection* BindSeriesSelection(const ZcTransform3D& view) override;

    void Fill(ZcSeries& from);

    ZcSeries* series = nullptr;
    const ZcMethodPlot* plot = nullptr;  // the plot drawn in, when the series is drawn

  private:
    // A point or series label placed, pushed back inside the plot and drawn with its leader.
    void DrawLabel(ZcSeriesLabel& label, ZcGraphicsDriver& driver, int32_t flags, const ZcPoint& topLeft,
                   const ZcPoint& offset, const ZcPoint& anchor, const ZcRectF& plotRect);

    ZcSeriesPickRecord dataRecord_;
    ZcSeriesPickRecord labelRecord_;
};

class ZcPlotView : public ZcMethodPlot {
  public:
    [[nodiscard]] int32_t Is3D() const override;
    void DrawPlotArea(ZcDisplayDriver& driver, ZcMethodChart& chart) override;

    ZcChartPlot* plot = nullptr;
    ZcChart* chart = nullptr;
};

class ZcPlotMethodViews {
  public:
    ZcPlotMethodViews() = default;
    ZcPlotMethodViews(const ZcPlotMethodViews&) = delete;
    ZcPlotMethodViews& operator=(const ZcPlotMethodViews&) = delete;
    ~ZcPlotMethodViews();

    // Every view from the chart and plot; the series views in drawable order.
    void Fill(ZcChart& chart, ZcChartPlot& plot);
    // The axis fields again, once the axes are laid out.
    void FillAxes();
    // The running totals of every stack group back to 0.
    void ResetStacks();
    // The view of a drawable series, or none.
    ZcSeriesView* ViewOf(const ZcSeries& series) const;
    ZcAxisView* AxisView(int32_t id) { return id >= 0 && id < 4 ? &axes_[id] : nullptr; }
    // 1 when the series stacks absolute values (its signed-values draw flag is clear), else 0.
    [[nodiscard]] static int32_t AbsoluteFlag(const ZcSeries& series);

    ZcDataSourceView data;
    ZcPlotView plot;
    ZcMethodChart chart;

  private:
    void ReleaseSeries();

    ZcAxisView axes_[4];
    std::vector<ZcSeriesView*> series_;                // released here
    std::map<const ZcObject*, ZcMethodStack> stacks_;  // by the model's stack record
};
