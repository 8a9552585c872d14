// ZcChartPlot: the plot section: the four axes, the 3D view of the plot, base and walls, the lights, the
// pie, doughnut, polar and bubble settings, and the plot painter of the current chart type, to which it
// hands layout and drawing. Without a painter every operation that needs one does nothing or answers
// its default.
#pragma once

#include <memory>
#include <vector>

#include "framework/objects/array.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/render/light3.h"
#include "graphics/render/view3d.h"
#include "model/axis/axis_id.h"
#include "model/chart/chart_section.h"
#include "model/plot/surface_desc.h"
#include "support/constants.h"

class ZcAxis;
class ZcBtree;
class ZcChartDataSource;
class ZcPlotMethodViews;
class ZcPlotPainter;
class ZcRenderDriverBase;

class ZcChartPlot : public ZcChartSection {
    ZC_DECLARE_CLASS(ZcChartPlot)

  public:
    static constexpr int32_t kAxisCount = 4;

    static constexpr float kMaxBaseThickness = 14400.0f;  // twips
    static constexpr float kMinBubbleRatio = 0.02f;
    static constexpr float kMaxBubbleRatio = 0.5f;
    static constexpr float kMinRatio = 0.05f;
    static constexpr float kMaxRatio = 20.0f;
    static constexpr float kMinGap1 = -1.0f;  // 2D clusters may overlap
    static constexpr float kMaxGap = 100.0f;
    static constexpr int32_t kMinDoughnutWord = 1;
    static constexpr int32_t kMaxDoughnutWord = 360;
    static constexpr int32_t kNotEnoughDataId = 6004;

    ZcChartPlot();
    ~ZcChartPlot() override;

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    ZcObject* NewInstance() const override;
    ZcObject* Clone() const override;
    // Passes a change on to the plot's dependents in the painter's terms; nothing without a painter.
    void Update(ZcObject* sender, int32_t code, ZcNoticeData data) override;

    // ZcChartSection
    ZcChartItemSelection* CreateSelection() override;
    [[nodiscard]] int32_t SetToDefaults() override;
    // The section's attach, then the four axes (1100 when one cannot be made).
    [[nodiscard]] int32_t Attach(ZcChart* chart) override;
    using ZcChartSection::Attach;
    void DrawContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) override;
    void LayoutContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) override;
    // The section's paint, or "Not Enough Data" when nothing can be drawn.
    void Paint(ZcRenderDriverBase& driver, ZcChart& chart) override;
    void PrepareDriver(ZcRenderDriverBase& driver) override;

    // The painter's answers (their defaults without one).
    [[nodiscard]] virtual int32_t AllowsPointDrag() const;
    virtual void DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart);
    virtual void DrawWallPart(ZcRenderDriverBase& driver, ZcChart& chart);
    [[nodiscard]] virtual int32_t AllowsSeriesInRows() const;

    // Shares the new painter (or none), attaches it, then lets the previous one go.
    [[nodiscard]] int32_t SetPainter(ZcChart& chart, ZcPlotPainter* painter);
    // Scale types 0-2 on axes 0-3; others are ignored. The axis gets a painter of the new kind.
    static void SetAxisScaleType(int32_t axisId, ZcChartPlot& plot, int32_t scaleType);
    // Groups the series (given in drawing order) for the chart type: fills the drawable list, the
    // series column table and the two counts; 1100 when the table cannot be had.
    [[nodiscard]] int32_t GroupSeries(ZcChartDataSource& source, int32_t chartType, ZcArray& series,
                                      ZcBtree& drawable, int32_t& clusters, int32_t& clusteredGroups);
    // The section part, the sub-plot table, the lights, the axes present in both plots, then the plain
    // fields (projection and view included); 1114 when a sub-plot entry cannot be copied.
    [[nodiscard]] int32_t CopyFrom(const ZcChartPlot& other);
    // Into [0, 360), then into [0, the painter's largest angle).
    float NormalizeRotation(float angle) const;
    // The sub-plot entry's value, else the section's inner spacing.
    float GetSubPlotSpacing(int32_t key) const;
    // With projection 1 the distance from the fixed eye point; else the driver's view distance.
    float GetPointDepth(ZcRenderDriverBase& driver, const ZcPoint3D& p) const;
    // The axis of an id 0-3, or none.
    ZcAxis* GetAxis(int32_t id) const;
    ZcPlotPainter* GetPainter() const { return painter_; }
    // What the chart methods read of this plot, as the last layout filled it; made on first use, none
    // when out of memory.
    ZcPlotMethodViews* GetMethodViews();
    ZcArray& SubPlots() { return subPlots_; }
    const std::vector<int32_t>& GetSeriesColumns() const { return seriesColumns_; }

    ZcViewParams3D& View() { return view_; }
    const ZcViewParams3D& View() const { return view_; }
    ZcLight3& Lights() { return lights_; }
    ZcSurfaceDesc& Surface() { return surface_; }
    // What the contour levels read of the chart: the value axis and the chart's data grid.
    ZcSurfaceChart SurfaceChart(const ZcChart& chart) const;

    float ratio1 = 1.0f;
    float ratio2 = 1.0f;
    float gap1 = 0.5f;
    float gap2 = 1.0f;
    float gap3 = 1.0f;
    float baseThickness = 360.0f;
    ZcBrush baseBrush{ZcColor(255, 255, 255)};
    ZcPen basePen{ZcColor(0, 0, 0)};
    float wallThickness = 0.0f;
    ZcBrush wallBrush;
    ZcPen wallPen{ZcColor(0, 0, 0)};
    int32_t projection = 0;
    int32_t uniformAxes = kZcTrue;
    int32_t clockwise = kZcTrue;
    float startingAngle = 90.0f;
    int32_t subPlotLabelPosition = 1;
    int32_t sortCode = 0;
    float pieRatio = 0.33f;
    float pieValue2 = 1.0f;
    int32_t weighting1 = 1;
    int32_t weighting2 = 1;
    float doughnutRatio = 0.67f;
    int32_t doughnutWord = 4;
    int32_t angleUnit = 0;
    float scaleAngle = 90.0f;
    float bubbleRatio = 0.1f;
    int32_t xValueColumn = -1;

  private:
    [[nodiscard]] int32_t GroupSeriesIn(ZcChartDataSource& source, int32_t chartType, ZcArray& series,
                                        ZcBtree& drawable, int32_t& clusters, int32_t& clusteredGroups);
    void SetFieldDefaults();
    // Brings values read from a file into the ranges their setters keep.
    void ClampStoredValues();
    void ListenToAxes();
    void PaintNotEnoughData(ZcRenderDriverBase& driver, ZcChart& chart);

    ZcViewParams3D view_;
    ZcLight3 lights_;
    ZcSurfaceDesc surface_;
    ZcAxis* axes_[kAxisCount] = {};
    ZcPlotPainter* painter_ = nullptr;
    ZcArray subPlots_;  // ZcChSubPlot by key
    std::vector<int32_t> seriesColumns_;
    std::unique_ptr<ZcPlotMethodViews> views_;
};
