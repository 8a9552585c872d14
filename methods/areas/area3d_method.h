// The filled members of the line family: an area (ZcArea3dMethod, flat ZcArea2dMethod) fills between its
// line and the series stacked beneath it, or the baseline; a step series (ZcStep3dMethod, flat
// ZcStep2dMethod) draws each point as a riser one category wide, neighbouring risers merged into one
// outline. Their element is a polygon element.
#pragma once

#include "graphics/geometry/path.h"
#include "methods/lines/line3d_method.h"

class ZcArea3dMethod : public ZcLine3dMethod {
    ZC_DECLARE_CLASS(ZcArea3dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesArea3D; }
    [[nodiscard]] int32_t DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                           const ZcRectF& r) override {
        return ZcChartMethod::DrawLegendSymbol(driver, series, r);
    }
    [[nodiscard]] int32_t MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                             ZcPointF& symbol, ZcPointF& text) override {
        return ZcChartMethod::MeasureLegendEntry(driver, series, symbol, text);
    }
    // The line, then the lower boundary back to the start, freed of self-crossings.
    void BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed) override;
    // The lower boundary: the line of the series beneath backwards, or the baseline against the walk.
    void ResetBuffers(ZcMethodPlot& plot, ZcMethodChart& chart, ZcMethodSeries& series,
                      const ZcMethodData& data) override;
    // An area never breaks: a missing value is 0.0.
    void GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot, const ZcMethodData& data,
                       ZcMethodSeries& series, ZcPathPoint& record, int32_t absolute) override;
    ZcPolyline3dElement* CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                       float depth, float depthWidth) override;
    // Each sub-path of the outline into the stack group, for the top element to draw the stack.
    void AddStrokedOutline(ZcDisplayDriver& driver, ZcMethodSeries& series) override;

    virtual void AddBaselinePoints(float unitWidth, const ZcPathPoint& a, const ZcPathPoint& b);  // 47

    const ZcPath& LowerBoundary() const { return lower_; }

  private:
    ZcPath lower_;
};

class ZcArea2dMethod : public ZcArea3dMethod {
    ZC_DECLARE_CLASS(ZcArea2dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesArea2D; }
    [[nodiscard]] int32_t StacksSignedValues() const override { return -1; }
    ZcPolyline3dElement* CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                       float depth, float depthWidth) override;
    void AddStrokedOutline(ZcDisplayDriver&, ZcMethodSeries&) override {}
};

class ZcStep3dMethod : public ZcArea3dMethod {
    ZC_DECLARE_CLASS(ZcStep3dMethod)

  public:
    ZcStep3dMethod() { axisFlag = 0; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesStep3D; }
    [[nodiscard]] int32_t FlagsMissingPoints() const override { return 0; }
    [[nodiscard]] int32_t AddSeriesElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                                           ZcMethodSeries& series) override;
    // The point's riser, joined to the previous one's outline where they touch.
    void AddPolylinePoint(const ZcPathPoint& record, float unitWidth) override;
    void BuildLinePaths(ZcMethodPlot&, ZcMethodSeries&, int32_t) override {}
    // The area reset, then the floor (the value axis minimum) and the base (the in-range value nearest 0).
    void ResetBuffers(ZcMethodPlot& plot, ZcMethodChart& chart, ZcMethodSeries& series,
                      const ZcMethodData& data) override;
    // The value kept between the floor and the Y axis' far end.
    void GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot, const ZcMethodData& data,
                       ZcMethodSeries& series, ZcPathPoint& record, int32_t absolute) override;
    ZcPolyline3dElement* CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                       float depth, float depthWidth) override;
    void AddBaselinePoints(float, const ZcPathPoint&, const ZcPathPoint&) override {}

  protected:
    ZcPolyline3dElement* element_ = nullptr;  // made for this layout; the tree owns it

  private:
    ZcPath* groupTop_ = nullptr;
    float floor_ = 0.0f;
    float base_ = 0.0f;
    uint32_t insertAt_ = 0;
};

class ZcStep2dMethod : public ZcStep3dMethod {
    ZC_DECLARE_CLASS(ZcStep2dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesStep2D; }
    ZcPolyline3dElement* CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                       float depth, float depthWidth) override;
    void AddStrokedOutline(ZcDisplayDriver&, ZcMethodSeries&) override {}
};
