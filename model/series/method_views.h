// What the chart methods and their elements read of the model while a plot is laid out and drawn: the
// data source, one axis with its painter's mapping, one series with its per-point attributes, the plot
// and the chart. The plot painter fills them from the model's classes at each layout; each answer keeps
// the meaning of the model operation whose name it carries, so the methods do not depend on the model's
// layout.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/objects/object.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/decorations/point_attributes.h"
#include "graphics/geometry/path.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/point3d.h"
#include "graphics/geometry/rect.h"
#include "model/series/series_stack.h"

class ZcBtree;
class ZcChartMethod;
class ZcDisplayDriver;
class ZcElementIndex;
class ZcGraphicsDriver;
class ZcPartSelection;
class ZcPicture;
struct ZcTransform3D;
class ZcTextBlock;

// Positions in plot coordinates never leave this range.
inline constexpr float kZcPlotLimit = 32000.0f;
inline float ZcClampPlot(float v) {
    return v < -kZcPlotLimit ? -kZcPlotLimit : (v > kZcPlotLimit ? kZcPlotLimit : v);
}

// The data source: points (categories) and the numbers in their cells.
class ZcMethodData : public ZcObject {
  public:
    [[nodiscard]] virtual int32_t GetPointCount() const { return 0; }
    // -1 with the cell's number, 0 for an empty cell.
    [[nodiscard]] virtual int32_t GetCell(int32_t point, int32_t column, double& value) const { return 0; }
};

// One axis of the plot as its layout left it.
class ZcMethodAxis {
  public:
    virtual ~ZcMethodAxis() = default;

    // The painter's side; an axis without a painter answers the defaults.
    [[nodiscard]] virtual int32_t HasPainter() const { return 0; }
    virtual float CategoryToPosition(int32_t index) const { return static_cast<float>(index); }
    virtual float ValueToPosition(double value) const { return 0.0f; }
    [[nodiscard]] virtual int32_t GetScaleKind() const { return 0; }
    // The interval's category count: 1 for a painter without an interval, the axis's own word without one.
    [[nodiscard]] virtual int32_t GetCategoryCount() const { return categoryCount; }
    // The scale's minimum and maximum; the fixed words without a painter.
    virtual void GetScaleRange(double& minimum, double& maximum) const;
    // -1 with the value as the scale takes it and the raw value; 0 (both 0.0) when missing or without a
    // painter.
    [[nodiscard]] virtual int32_t MapValue(const ZcMethodData& data, int32_t point, int32_t column,
                                           double& value, double* raw) const;
    // One value fed to the automatic scale.
    virtual void AddValue(int32_t point, int32_t column, double value) {}

    // The drawing an axis element asks for.
    virtual void DrawLineAndTicks(ZcDisplayDriver& driver) {}
    virtual void DrawLabels(ZcDisplayDriver& driver, int32_t word) {}
    virtual void DrawTitle(ZcDisplayDriver& driver) {}
    virtual void TagAxisPart(ZcGraphicsDriver& driver, int32_t code) {}
    virtual ZcTextBlock* GetLabelBlock(int32_t level) const { return nullptr; }
    virtual ZcTextBlock* GetTitleBlock() const { return nullptr; }

    // The category mapping (index itself without a painter) and the value mapping (0 without a painter or
    // a length), times the mapping sign plus the offset, clamped, written into the axis's coordinate.
    void CategoryToPoint(ZcPoint3D& out, int32_t index) const;
    void ValueToPoint(ZcPoint3D& out, double value) const;
    float CategoryPosition(int32_t index) const;
    float ValuePosition(double value) const;
    // x, y or z by the axis's direction.
    void SetCoordinate(float value, ZcPoint3D& p) const;
    float GetCoordinate(const ZcPoint3D& p) const;
    // -1 while the scale is automatic and a painter takes values.
    [[nodiscard]] int32_t TakesValues() const { return fixedScale == 0 && HasPainter() ? -1 : 0; }
    // The value to the automatic scale, which is then no longer empty; nothing while the scale is fixed.
    void FeedValue(int32_t point, int32_t column, double value) {
        if (!TakesValues()) return;
        scaleEmpty = 0;
        AddValue(point, column, value);
    }
    // The far end lies at offset + sign1 * sign3 * length.
    float GetEnd() const { return offset + static_cast<float>(sign1 * sign3) * length; }

    int32_t id = 0;         // 0 X, 1 Y, 2 secondary Y, 3 Z
    int32_t direction = 0;  // 0 x, 1 y, else z
    int16_t sign1 = 1;      // the order in which categories are walked
    int16_t sign3 = 1;      // the mapping sign
    float offset = 0.0f;
    float length = 0.0f;
    float unitWidth = 0.0f;
    int32_t categoryCount = 1;
    int32_t fixedScale = 0;
    double fixedMinimum = 0.0;
    double fixedMaximum = 0.0;
    int32_t scaleEmpty = -1;
    int32_t facing = -1;  // -1 flat, 0 faces away, 1 faces the viewer
    int32_t drawsAtOnce = 0;
    int32_t customCrossing = 0;
    float crossingPosition = 0.0f;  // where the axis' line runs across the plot
    ZcPen pen;
};

// The running totals of the series at one position: those of the plot's stack record of the group when
// it is bound to one, else its own.
class ZcMethodStack {
  public:
    // The value goes to the negative total of the point when there is a base and it is negative, else to
    // the non-negative one: the old total is the base and the new one the top.
    void Add(int32_t point, double value, double* base, double& top) {
        Totals().Add(point, value, base, top);
    }
    // As Add, with low <= high for a negative value.
    void AddReversed(int32_t point, double value, double& low, double& high) {
        Totals().AddReversed(point, value, low, high);
    }
    void Reset();
    // Not counted: the series of the group hold the record.
    void Bind(ZcSeriesStack* record) { record_ = record; }

    ZcPath outline;  // the bar end points, for lines and areas stacked on bars
    ZcPath strokes;  // the stroked outlines of the group's 3D lines, drawn by the top one

  private:
    ZcSeriesStack& Totals() { return record_ ? *record_ : own_; }

    ZcSeriesStack* record_ = nullptr;
    ZcSeriesStack own_;
};

// One series: its settings and the per-point attributes (point n, or the series for a negative n).
class ZcMethodSeries : public ZcObject {
  public:
    virtual const ZcBrush& GetPointFill(int32_t n) const { return fill; }
    virtual const ZcPen& GetPointPen(int32_t n) const { return linePen; }
    virtual ZcPicture* GetPointPicture(int32_t n) const { return nullptr; }
    virtual const ZcPointAttributes& GetPointMarker(int32_t n) const { return marker; }
    // Non-zero when the point's marker shows.
    [[nodiscard]] virtual int32_t GetPointMarkersAndLines(int32_t n) const { return GetPointMarker(n).shown; }
    // The pen of one statistic line (flag 1, 2, 4, 8 or 16).
    virtual const ZcPen& GetStatLinePen(int32_t flag) { return statPen; }
    [[nodiscard]] virtual int32_t GetPointLabelLocation(int32_t n) const { return 0; }
    [[nodiscard]] virtual int32_t GetPointLabelDistance(int32_t n) const { return 0; }
    [[nodiscard]] virtual int32_t GetPointLabelFlags(int32_t n) const { return 0; }
    virtual ZcPoint GetPointLabelOffset(int32_t n) const { return {}; }
    // The point's label block measured: its extent.
    virtual ZcPointF MeasurePointLabel(ZcGraphicsDriver& driver, int32_t n) { return {}; }
    // The label block placed at the top-left corner and drawn.
    virtual void DrawPointLabel(ZcGraphicsDriver& driver, int32_t n, int32_t flags, const ZcPoint& topLeft,
                                const ZcPoint& offset, const ZcPoint& anchor, const ZcRectF& plotRect) {}
    // The legend text block, or none.
    virtual ZcTextBlock* GetLegendText() { return nullptr; }
    // The series label measured: its extent; and drawn with its top-left corner at a point (the series'
    // label offset is added there) and its leader towards the anchor.
    virtual ZcPointF MeasureSeriesLabel(ZcGraphicsDriver& driver) { return {}; }
    virtual void DrawSeriesLabel(ZcGraphicsDriver& driver, const ZcPoint& topLeft, const ZcPoint& anchor,
                                 const ZcRectF& plotRect) {}
    // Part tags of what is drawn next, closed with the driver's ClearPartTag.
    virtual void TagDataPoint(ZcGraphicsDriver& driver, ZcObject* owner, int32_t n) {}
    virtual void TagPointLabel(ZcGraphicsDriver& driver, ZcObject* owner, int32_t n) {}
    virtual void TagElementLabel(ZcGraphicsDriver& driver, ZcObject* owner) {}
    // The series' selection bound for a hit on the whole series (point -1) drawn under `view`: the
    // selection to show, or none.
    virtual ZcPartSelection* BindSeriesSelection(const ZcTransform3D& view) { return nullptr; }

    ZcChartMethod* method = nullptr;  // not counted here: the series holds it
    ZcMethodStack* stack = nullptr;   // the stack group, shared by the series at one position
    int32_t number = 0;
    int32_t position = 0;
    int32_t stackOrder = 0;
    int32_t hidden = 0;
    int32_t firstColumn = 0;
    int32_t secondaryAxis = 0;
    int32_t rowIndex = 0;
    int32_t clusterPlace = 0;
    int32_t stackBit = 0;
    int32_t barSides = 4;
    float barTopRatio = 1.0f;
    ZcBrush fill;
    ZcPen linePen;
    ZcPen guidePen;
    ZcPointAttributes marker;
    // The line family's settings.
    int32_t drawFlags = 0;  // bit 1: a missing value breaks the line
    int32_t showLines = -1;
    int32_t guideLines = 0;  // towards X
    int32_t smoothingType = 0;
    int32_t smoothingFactor = 0;
    int32_t statLines = 0;            // flags 1 minimum, 2 maximum, 4 mean, 8 deviation, 16 regression
    int32_t seriesLabelLocation = 0;  // 3 on the middle point, 7 the first, 8 the last
    int32_t seriesLabelDistance = 0;
    ZcPen statPen;
    // The hi-lo marks' colours of a rising and a falling close; a fourth byte other than 0 leaves it unset.
    ZcColor hiLoUp{0, 0, 0, 1};
    ZcColor hiLoDown{0, 0, 0, 1};
    ZcPointF origin;  // where the series' bars and guide lines start, in plot positions
};

class ZcMethodChart;

// The plot section with its painter.
class ZcMethodPlot {
  public:
    virtual ~ZcMethodPlot() = default;
    // -1 for a 3D painter.
    [[nodiscard]] virtual int32_t Is3D() const { return 0; }
    // Depth of a plot point under the driver's view; the distance from (10000, 10000, -10000) with
    // projection 1.
    virtual float GetPointDepth(ZcDisplayDriver& driver, const ZcPoint3D& p) const;
    virtual void DrawPlotArea(ZcDisplayDriver& driver, ZcMethodChart& chart) {}

    ZcMethodAxis* GetAxis(int32_t id) const { return id >= 0 && id < 4 ? axes[id] : nullptr; }
    // -1 with the rectangle the X and Y axes span, in plot coordinates, for a flat plot; else 0.
    [[nodiscard]] int32_t GetFlatArea(ZcRectF& area) const;
    // The secondary Y axis when the series is on it and its method places it there, else the Y axis.
    ZcMethodAxis* GetValueAxis(const ZcMethodSeries& series) const;

    ZcMethodAxis* axes[4] = {};
    float barSpacing = 0.5f;  // between the bars of a cluster, in bar widths
    float clusterGap = 1.0f;  // between clusters, in bar widths
    float depthGap = 1.0f;    // between depth rows, in bar depths
    int32_t viewKind = 0;
    int32_t projection = 0;
    int32_t dateColumn = -1;
    float bubbleSize = 0.1f;       // the largest bubble's radius over the shorter axis
    int32_t bubbleByDiameter = 0;  // non-zero: the size gives the diameter, else the area
    int32_t angleUnit = 0;         // of polar angle values: 0 degrees, 1 radians, 2 grads
    int32_t clockwise = -1;        // non-zero: polar angles run clockwise
};

// The chart: data source, the series drawn in this layout and the element tree.
class ZcMethodChart {
  public:
    virtual ~ZcMethodChart() = default;

    ZcMethodData* data = nullptr;
    std::vector<ZcMethodSeries*> drawnSeries;
    ZcBtree* elements = nullptr;
    ZcElementIndex* elementIndex = nullptr;  // the tree's data elements by series, when kept
    int32_t clusterCount = 0;
    int32_t rowCount = 0;
};
