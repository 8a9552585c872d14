// ZcPie2dPlot: the painter of pie charts, without axes: it lays one pie per data row out in a grid of
// cells, keeps the list of pies, draws them with the row labels, and turns slice drags into explosion
// offsets. ZcPie3dPlot and ZcDonut3dPlot draw the pies as solids seen at the plot's elevation.
#pragma once

#include <vector>

#include "painters/base/chart_plot_painter.h"
#include "painters/plots/pie_layout.h"
#include "painters/plots/plot_painter_class.h"

class ZcAxisScaleBlock;
struct ZcTextLayout;

class ZcChartDataSource;
struct ZcArcF;

class ZcPie2dPlot : public ZcChartPlotPainter {
    ZC_DECLARE_CLASS(ZcPie2dPlot)

  public:
    // Below this radius (twips) every pie is laid out again without gaps and label room.
    static constexpr float kLeastRadius = 60.0f;

    ZcPie2dPlot() = default;
    ~ZcPie2dPlot() override;

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t AllowsPointDrag() const override { return -1; }
    float GetPlotInset() const override { return 0.0f; }
    [[nodiscard]] int32_t Is3D() const override { return 0; }
    [[nodiscard]] int32_t MapChangeCode(const ZcObject* part, int32_t code) const override;
    // The pie layout: the row labels' room, the grid, then every pie built and sized.
    [[nodiscard]] int32_t SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                    ZcChart& chart) override;
    // The slices build their own label texts from the slice value and its share of the pie; the base
    // builder's axis values would overwrite them.
    [[nodiscard]] int32_t BuildSeriesLabels(ZcChartPlot&, ZcChart&, ZcSeries&, ZcChartDataSource&) override {
        return 0;
    }
    // The pies, then the row labels unless the pies were laid out compact.
    void DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) override;
    // Four points per slice of the series: the moved centre and the rim at the start, end and middle.
    void GetSeriesHandlePoints(ZcRenderDriverBase& driver, ZcChart& chart, ZcSeries& series, int32_t point,
                               ZcPointFList& out) override;

    // What the pies ask of their painter.
    [[nodiscard]] int32_t GetPieCount() const;
    [[nodiscard]] int32_t GetSeriesCount() const { return static_cast<int32_t>(series_.size()); }
    // -1 gives the first series of the chart's full list; none past the end.
    ZcSeries* GetSeries(int32_t index) const;
    float GetSliceValue(int32_t row, int32_t series) const;
    ZcRectF& GetPieRect(int32_t row, ZcRectF& out, int32_t compact);
    ZcObject* CreatePie() const;
    ZcChartDataSource* GetDataSource() const { return source_; }
    ZcPieLayout* GetPieList() const { return pies_; }
    [[nodiscard]] virtual int32_t GetPieKind() const { return ZcPieFlat; }

    // 1 for the flat pie; the sine of the elevation for the solids.
    virtual float GetVerticalScale(const ZcChartPlot& plot) const { return 1.0f; }
    // How far the solids' middle lies above the rectangle's middle.
    virtual float GetDepthOffset(const ZcChartPlot& plot, float radius) const { return 0.0f; }

    // Slice drags: the point's offset after a mouse move of `offset` twips along the slice's middle, in
    // [0, 1]; -1 with it, 0 without a slice of the series in pie `point`.
    [[nodiscard]] int32_t GetDraggedOffset(ZcChartPlot& plot, ZcSeries& series, int32_t point,
                                           const ZcPointF& offset, float& out) const;
    // The slice outline at the dragged offset, in not-xor mode; -1.
    [[nodiscard]] int32_t DrawPointFeedback(ZcChartPlot& plot, ZcRenderDriverBase& driver, ZcSeries& series,
                                            int32_t point, const ZcPointF& offset) override;
    // Stores the dragged offset as the point's offset (which notifies); -1.
    [[nodiscard]] int32_t ApplyPointDrag(ZcChartPlot& plot, ZcSeries& series, int32_t point,
                                         const ZcPointF& offset) override;
    // The slice handles: pies build no elements.
    [[nodiscard]] int32_t HitTestSeriesHandles(ZcRenderDriverBase& driver, ZcChart& chart, ZcSeries& series,
                                               const ZcPoint& mouse, int32_t& point,
                                               int32_t tolerance) const override;
    // 1 with the pie index when one of the series' slice handles lies within the tolerance; else 0.
    [[nodiscard]] int32_t HitTestSliceHandles(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcSeries& series,
                                              const ZcPoint& mouse, int32_t& pie, int32_t tolerance) const;

    [[nodiscard]] int32_t GetGridRows() const { return rows_; }
    [[nodiscard]] int32_t GetGridColumns() const { return columns_; }
    [[nodiscard]] int32_t GetCompact() const { return compact_; }
    float GetLabelAllowance() const { return labelAllowance_; }

  protected:
    // The centre, radii and angles of the series' slice in a pie as drawn at an explosion; 0 without one.
    [[nodiscard]] int32_t GetSliceOutline(const ZcChartPlot& plot, const ZcSeries& series, int32_t pie,
                                          float explosion, ZcArcF& out, ZcSliceShape& shape) const;

  private:
    void KeepDrawableSeries(ZcChart& chart);
    // The room above or below a pie its row labels take, wrapped where they are wider than the pies'
    // cells, and the room of one line.
    float MeasureRowLabels(ZcRenderDriverBase& driver, ZcChartPlot& plot, float& oneLine);
    // The grid of pies for the label room, and the pies in it.
    [[nodiscard]] int32_t BuildPies(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart);
    // The width of a pie's cell in a grid that leaves the allowance for row labels.
    float CellWidth(float spacing, float allowance) const;
    // Measures the label on one line, or wrapped to the width when it is wider; its size. The block
    // keeps the wrapping settings until the caller puts its own back.
    static ZcPoint WrapRowLabel(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, float width,
                                const ZcTextLayout& layout, int32_t autoSize);
    void DrawRowLabels(ZcRenderDriverBase& driver, ZcChartPlot& plot);
    void AppendHandles(ZcRenderDriverBase& driver, const ZcChartPlot& plot, const ZcSeries& series,
                       int32_t pie, ZcPointFList& out) const;

    ZcPieLayout* pies_ = nullptr;
    ZcChart* chart_ = nullptr;
    ZcChartPlot* plot_ = nullptr;
    ZcChartDataSource* source_ = nullptr;
    std::vector<ZcSeries*> series_;  // the drawable series of the last layout, not counted
    ZcRectF area_;
    float labelAllowance_ = 0.0f;
    int32_t rows_ = 0;
    int32_t columns_ = 0;
    int32_t compact_ = 0;
};

class ZcPie3dPlot : public ZcPie2dPlot {
    ZC_DECLARE_CLASS(ZcPie3dPlot)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t Is3D() const override { return -1; }
    [[nodiscard]] int32_t GetPieKind() const override { return ZcPieSolid; }
    float GetVerticalScale(const ZcChartPlot& plot) const override;
    float GetDepthOffset(const ZcChartPlot& plot, float radius) const override;
    void ApplyView(ZcChart& chart, float rotation, float elevation) override;
    // A rotation drag turns only the elevation: one flattened ellipse per pie at the trial elevation, in
    // not-xor mode. The trial is kept here, so that a cancelled drag leaves the plot as it was.
    void DrawRotateFeedbackAt(ZcChartPlot& plot, ZcDisplayDriver& display, ZcRenderDriverBase& render,
                              float rotation, float elevation, float offset) override;
    void DrawRotateFeedback(ZcChartPlot& plot, ZcDisplayDriver& display, ZcRenderDriverBase& render,
                            float offset) override;

  private:
    float trialElevation_ = 0.0f;
    int32_t hasTrial_ = 0;
};

class ZcDonut3dPlot : public ZcPie3dPlot {
    ZC_DECLARE_CLASS(ZcDonut3dPlot)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetPieKind() const override { return ZcPieRing; }
};
