// The line family of chart methods: lines, areas, steps, XY, polar and radar lines and areas, and the
// reference lines. ZcLine3dMethod turns a series into one element: the points placed in the plot and
// stacked, the line broken at missing points, smoothed, clipped to the value axis' range, with markers;
// the 3D line is a ribbon in its depth row, the 2D line (ZcLine2dMethod) is flat and has statistic
// lines; the XY line (ZcXYMethod) places each point by its own X value, the polar and radar lines by an
// angle and a radius; a reference line draws each value as a level one category wide.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/geometry/path.h"
#include "methods/lines/line_hit_tag.h"
#include "model/series/chart_method.h"

struct ZcLineGeometry;
class ZcMethodAxis;
class ZcPolyline2dElement;
class ZcPolyline3dElement;
struct ZcStatRecord;

class ZcLine3dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcLine3dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesLine3D; }
    [[nodiscard]] int32_t SupportsSecondaryAxis() const override { return -1; }
    [[nodiscard]] int32_t FlagsMissingPoints() const override { return -1; }
    [[nodiscard]] int32_t CanStack() const override { return -1; }
    // Every point's stacked value (a missing one as 0.0) to the value axis' automatic scale.
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override;
    // A line across the rectangle with the series' pen (at most 100 wide), the marker at its centre.
    [[nodiscard]] int32_t DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                           const ZcRectF& r) override;
    void BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                       ZcMethodSeries& series, int32_t absolute) override;
    // The symbol as tall as the pen (1-100) and at least one dash long, room for a marker (at most 200).
    [[nodiscard]] int32_t MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                             ZcPointF& symbol, ZcPointF& text) override;

    // -1 when the series' element was made, taken by the tree and bound.
    [[nodiscard]] virtual int32_t AddSeriesElement(ZcDisplayDriver& driver, ZcMethodPlot& plot,
                                                   ZcMethodChart& chart,
                                                   ZcMethodSeries& series);  // 32
    // One record to the point buffer; a missing one marks the element.
    virtual void AddPolylinePoint(const ZcPathPoint& record, float unitWidth);  // 33
    // The drawn path kept inside the value axis' range, crossings inserted where it leaves and returns;
    // the records clamped into it.
    virtual void ClipToValueRange(ZcMethodPlot& plot, ZcMethodSeries& series);  // 34
    // The drawn path and the marker records from the point buffer, broken, smoothed and clipped.
    virtual void BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed);  // 35
    virtual float CategoryToDevice(const ZcMethodAxis& x, int32_t point);                     // 36
    virtual float XValueToDevice(const ZcMethodAxis& x, int32_t point, double value,
                                 int32_t missing);  // 37
    virtual float YValueToDevice(const ZcMethodAxis& axis, int32_t point, double value,
                                 int32_t missing);  // 38
    virtual void ResetBuffers(ZcMethodPlot& plot, ZcMethodChart& chart, ZcMethodSeries& series,
                              const ZcMethodData& data);                                             // 39
    virtual void SetUpDepth(ZcDisplayDriver& driver, ZcMethodPlot& plot, const ZcMethodData& data);  // 40
    // Position and flags of point i, its value stacked.
    virtual void GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot, const ZcMethodData& data,
                               ZcMethodSeries& series, ZcPathPoint& record, int32_t absolute);  // 41
    // A new element (count 0), or null.
    virtual ZcPolyline3dElement* CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                               float depth, float depthWidth);  // 42
    // The element's plane and origin; the method writes into its geometry from now on.
    virtual void BindElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                             ZcMethodSeries& series, ZcPolyline3dElement& element);  // 43
    // The wide line's outline into the stack group, for the top element to draw the stack.
    virtual void AddStrokedOutline(ZcDisplayDriver& driver, ZcMethodSeries& series);  // 44
    [[nodiscard]] virtual int32_t GetSmoothingMode() const;                           // 45
    [[nodiscard]] virtual int32_t HasAngularX() const { return 0; }                   // 46

    float GetDepthWidth() const { return depthWidth_; }
    [[nodiscard]] int32_t GetPointStep() const { return pointStep_; }

  protected:
    // Each sub-path of the outline into the stack group's strokes with the series' fill and pen and the
    // hit tag.
    void AddToStrokes(ZcMethodSeries& series, const ZcPath& outline);

    ZcLineGeometry* geometry_ = nullptr;  // of the element bound last; the tree owns it
    ZcLineHitTag hitTag_;                 // holds the element bound last
    int32_t pointCount_ = 0;
    float depthWidth_ = 0.0f;
    int32_t pointStep_ = 1;

    // A record onto the drawn path, a new sub-path started when the current one is full.
    void AddToLine(const ZcPathPoint& record);
    // The record as a level one unit wide, centred on it, joined to the level before; the record itself
    // to the point buffer and the markers.
    void AddLevel(const ZcPathPoint& record, float unitWidth);

  private:
    void AddSmoothedRun(ZcMethodSeries& series, const std::vector<ZcPathPoint>& run, int32_t closed);
};

class ZcLine2dMethod : public ZcLine3dMethod {
    ZC_DECLARE_CLASS(ZcLine2dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesLine2D; }
    [[nodiscard]] int32_t StacksSignedValues() const override { return -1; }
    // The statistic sums first, when the series shows statistic lines.
    void BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed) override;
    // Each records the point's X or Y value for the statistic sums first.
    float CategoryToDevice(const ZcMethodAxis& x, int32_t point) override;
    float XValueToDevice(const ZcMethodAxis& x, int32_t point, double value, int32_t missing) override;
    float YValueToDevice(const ZcMethodAxis& axis, int32_t point, double value, int32_t missing) override;
    ZcPolyline3dElement* CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                       float depth, float depthWidth) override;
    void BindElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                     ZcMethodSeries& series, ZcPolyline3dElement& element) override;
    void AddStrokedOutline(ZcDisplayDriver&, ZcMethodSeries&) override {}

  private:
    struct Values {
        std::vector<double> value;
        std::vector<uint8_t> has;
        void Reset(int32_t count);
        void Set(int32_t point, double v);
    };
    [[nodiscard]] static int32_t StatPoint(int32_t point, void* context, double& x, double& y, double& px,
                                           double& py);
    void MapStats(const ZcMethodPlot& plot, const ZcMethodSeries& series, ZcStatRecord& r) const;

    ZcPolyline2dElement* element2d_ = nullptr;  // the element bound last; the tree owns it
    Values x_, y_;
};

// The 2D line placed by each point's own X value: x then y in consecutive columns, never stacked nor
// clipped; a point missing either value breaks the line whatever the draw flags say.
class ZcXYMethod : public ZcLine2dMethod {
    ZC_DECLARE_CLASS(ZcXYMethod)

  public:
    ZcXYMethod() { valuesPerPoint = 2; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesXY; }
    [[nodiscard]] int32_t SupportsSecondaryAxis() const override { return 0; }
    [[nodiscard]] int32_t HasValueXAxis() const override { return -1; }
    [[nodiscard]] int32_t CanStack() const override { return 0; }
    // Both values of every point to their axis' automatic scale, a missing one as 0.0.
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override;
    void ClipToValueRange(ZcMethodPlot&, ZcMethodSeries&) override {}
    void SetUpDepth(ZcDisplayDriver& driver, ZcMethodPlot& plot, const ZcMethodData& data) override;
    void GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot, const ZcMethodData& data,
                       ZcMethodSeries& series, ZcPathPoint& record, int32_t absolute) override;
    [[nodiscard]] int32_t GetSmoothingMode() const override { return 1; }
    // NewElement's element; the 2D line's binding gives it the plot rectangle and the origin.
    ZcPolyline3dElement* CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                       float depth, float depthWidth) override;

    // -1 with the value through the X or Y axis, 0 when missing.
    [[nodiscard]] virtual int32_t GetXValue(ZcMethodPlot& plot, const ZcMethodData& data, int32_t point,
                                            int32_t column,
                                            double& value);  // 47
    [[nodiscard]] virtual int32_t GetYValue(ZcMethodPlot& plot, const ZcMethodData& data, int32_t point,
                                            int32_t column,
                                            double& value);  // 48
    // A ZcXY2dElement (count 0) that clips its markers to the plot's flat area, or null.
    virtual ZcPolyline3dElement* NewElement(ZcMethodPlot& plot, ZcMethodData& data, ZcMethodSeries& series,
                                            float depth, float depthWidth);  // 49
};

// The XY line in (angle, radius): built, broken and smoothed in those coordinates, then turned around the
// plot centre; the angle comes in the plot's angle unit. A line whose ends meet is closed.
class ZcPolar2dMethod : public ZcXYMethod {
    ZC_DECLARE_CLASS(ZcPolar2dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesPolar; }
    [[nodiscard]] int32_t StacksSignedValues() const override { return -1; }
    // The radius values only, to the radius axis' automatic scale.
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override;
    void BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed) override;
    [[nodiscard]] int32_t HasAngularX() const override { return -1; }
    // The angle in degrees; 0 for an unknown unit.
    [[nodiscard]] int32_t GetXValue(ZcMethodPlot& plot, const ZcMethodData& data, int32_t point,
                                    int32_t column, double& value) override;
    // A ZcPolar2dElement: not clipped, as the plot is a circle.
    ZcPolyline3dElement* NewElement(ZcMethodPlot& plot, ZcMethodData& data, ZcMethodSeries& series,
                                    float depth, float depthWidth) override;

    // Every record of the drawn path, the point buffer and the markers from (angle, radius) to plot x, y.
    static void ToPlot(ZcLineGeometry& geometry);
};

// One value per category: the category's angle and the value as radius, a missing or too small value at
// the centre. The polygon closes without missing points; with some, the piece across the last and the
// first category stays whole.
class ZcRadarLine2dMethod : public ZcPolar2dMethod {
    ZC_DECLARE_CLASS(ZcRadarLine2dMethod)

  public:
    ZcRadarLine2dMethod() { valuesPerPoint = 1; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesRadarLine; }
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override;
    void BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed) override;
    void GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot, const ZcMethodData& data,
                       ZcMethodSeries& series, ZcPathPoint& record, int32_t absolute) override;
    ZcPolyline3dElement* CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                       float depth, float depthWidth) override;
    // The radar polygon has no statistic lines: it binds as the plain line element does.
    void BindElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                     ZcMethodSeries& series, ZcPolyline3dElement& element) override;
    [[nodiscard]] int32_t GetSmoothingMode() const override { return 2; }

  protected:
    [[nodiscard]] virtual int32_t Fill() const { return 0; }
};

// The radar polygon filled; a missing value is drawn at the centre, so the area never breaks.
class ZcRadarArea2dMethod : public ZcRadarLine2dMethod {
    ZC_DECLARE_CLASS(ZcRadarArea2dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesRadarArea; }
    void GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot, const ZcMethodData& data,
                       ZcMethodSeries& series, ZcPathPoint& record, int32_t absolute) override;
    // The filled square of the base.
    [[nodiscard]] int32_t DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                           const ZcRectF& r) override;
    [[nodiscard]] int32_t MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                             ZcPointF& symbol, ZcPointF& text) override;

  protected:
    [[nodiscard]] int32_t Fill() const override { return -1; }
};

// A reference line: each value a level one category wide, never smoothed nor broken, with no statistic
// lines; not stacked on other series.
template <class Base>
class ZcLevelLineMethod : public Base {
  public:
    [[nodiscard]] int32_t CanStack() const override { return 0; }
    void AddPolylinePoint(const ZcPathPoint& record, float unitWidth) override {
        this->AddLevel(record, unitWidth);
    }
    void BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t) override {
        this->ClipToValueRange(plot, series);
    }
};

// Made anew at every method update: it answers the plain line's type.
class ZcRefLine2dMethod : public ZcLevelLineMethod<ZcLine2dMethod> {
    ZC_DECLARE_CLASS(ZcRefLine2dMethod)

  public:
    ZcObject* NewInstance() const override;
};

// Made anew at every method update: it answers the plain 3D line's type.
class ZcRefLine3dMethod : public ZcLevelLineMethod<ZcLine3dMethod> {
    ZC_DECLARE_CLASS(ZcRefLine3dMethod)

  public:
    ZcObject* NewInstance() const override;
};
