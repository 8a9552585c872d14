// The bar family of chart methods: one bar per category, vertical or horizontal, in 2D or 3D, side by
// side in clusters or in depth rows, with one value (stacked) or two (a floating range) per point.
// ZcBar3dMethod holds the one scan and the one build that every class of the family shares; the classes
// differ in the width rule, the depth row, the base-face test and the element they make.
#pragma once

#include <cstdint>

#include "graphics/geometry/box3d.h"
#include "model/series/chart_method.h"

class ZcBar3dElement;
class ZcMethodAxis;
class ZcObject;

class ZcBar3dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcBar3dMethod)

  public:
    // Two values per point with the flag, one without.
    explicit ZcBar3dMethod(int32_t twoValues = 0);

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override;
    void BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                       ZcMethodSeries& series, int32_t absolute) override;
    [[nodiscard]] int32_t SupportsSecondaryAxis() const override { return -1; }
    [[nodiscard]] int32_t GetSeriesType() const override {
        return TwoValues() ? ZcSeriesBar3DTwoValues : ZcSeriesBar3D;
    }
    [[nodiscard]] int32_t StacksSignedValues() const override { return -1; }
    [[nodiscard]] int32_t FlagsMissingPoints() const override { return -1; }
    [[nodiscard]] int32_t CanStack() const override { return TwoValues() ? 0 : -1; }

    // The point's low and high value and whether it grows towards the minimum; 0 when a value is missing.
    [[nodiscard]] virtual int32_t GetPointValues(const ZcMethodData& data, int32_t point,
                                                 ZcMethodSeries& series, const ZcMethodAxis& valueAxis,
                                                 double& low, double& high, int32_t& negative,
                                                 int32_t absolute);  // 32
    // -1 when the viewer sees the bar's base face (its growth then flips).
    [[nodiscard]] virtual int32_t TestBaseFace(ZcDisplayDriver& driver, const ZcBox3D& box,
                                               int32_t viewFlag) const;  // 33
    // The series' position along the Z axis: its depth row.
    virtual float GetSeriesDepth(const ZcMethodPlot& plot, const ZcMethodSeries& series) const;  // 34
    // Sets barWidth and barOffset: the 3D rule, the bar centred with the cluster gap around it.
    virtual void ComputeBarWidth(ZcDisplayDriver& driver, const ZcMethodChart& chart,
                                 const ZcMethodPlot& plot,
                                 const ZcMethodSeries& series);  // 35
    // A new element (count 0), or null.
    virtual ZcBar3dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                          float orderKey, float depth, const ZcBox3D& box, int32_t negative,
                                          int32_t face, int32_t viewFlag);  // 36

    // A box for 4 sides at ratio 1.0, else a prism, cylinder or frustum; null when out of memory.
    static ZcBar3dElement* CreateBarElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                            float orderKey, float depth, const ZcBox3D& box,
                                            int32_t valuesPerPoint, int32_t towardsMinimum, int32_t flip,
                                            int32_t horizontal, int32_t alongX);

    float barWidth = 0.0f;   // along the category axis, device units
    float barOffset = 0.0f;  // start of this series' bar from the category position

  protected:
    bool TwoValues() const { return valuesPerPoint == 2; }
    // The cluster rule: the series' place among the chart's cluster places within one category.
    void ComputeClusterWidth(const ZcMethodChart& chart, const ZcMethodPlot& plot,
                             const ZcMethodSeries& series);
    // The facing test of the bottom face.
    [[nodiscard]] int32_t TestBottomFace(ZcDisplayDriver& driver, const ZcBox3D& box) const;
    // The facing test of the side face the bars grow along.
    [[nodiscard]] int32_t TestSideFace(ZcDisplayDriver& driver, const ZcBox3D& box, int32_t viewFlag) const;
    // The row index, or row 0 for the classes that put every series in one row, as a Z category.
    float DepthOfRow(const ZcMethodPlot& plot, int32_t row) const;
};

class ZcBar2dMethod : public ZcBar3dMethod {
    ZC_DECLARE_CLASS(ZcBar2dMethod)

  public:
    explicit ZcBar2dMethod(int32_t twoValues = 0) : ZcBar3dMethod(twoValues) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override {
        return TwoValues() ? ZcSeriesBar2DTwoValues : ZcSeriesBar2D;
    }
    [[nodiscard]] int32_t IsClustered() const override { return -1; }
    // The series' picture when it has one, else the base symbol.
    void DrawSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& r) override;
    [[nodiscard]] int32_t TestBaseFace(ZcDisplayDriver& driver, const ZcBox3D& box,
                                       int32_t viewFlag) const override {
        return 0;
    }
    void ComputeBarWidth(ZcDisplayDriver& driver, const ZcMethodChart& chart, const ZcMethodPlot& plot,
                         const ZcMethodSeries& series) override;
    ZcBar3dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point, float orderKey,
                                  float depth, const ZcBox3D& box, int32_t negative, int32_t face,
                                  int32_t viewFlag) override;
};

class ZcBarHorz2dMethod : public ZcBar2dMethod {
    ZC_DECLARE_CLASS(ZcBarHorz2dMethod)

  public:
    explicit ZcBarHorz2dMethod(int32_t twoValues = 0) : ZcBar2dMethod(twoValues) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override {
        return TwoValues() ? ZcSeriesBarHorz2DTwoValues : ZcSeriesBarHorz2D;
    }
    [[nodiscard]] int32_t SupportsSecondaryAxis() const override { return 0; }
    ZcBar3dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point, float orderKey,
                                  float depth, const ZcBox3D& box, int32_t negative, int32_t face,
                                  int32_t viewFlag) override;
};

class ZcBarHorz3dMethod : public ZcBarHorz2dMethod {
    ZC_DECLARE_CLASS(ZcBarHorz3dMethod)

  public:
    explicit ZcBarHorz3dMethod(int32_t twoValues = 0) : ZcBarHorz2dMethod(twoValues) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override {
        return TwoValues() ? ZcSeriesBarHorz3DTwoValues : ZcSeriesBarHorz3D;
    }
    [[nodiscard]] int32_t TestBaseFace(ZcDisplayDriver& driver, const ZcBox3D& box,
                                       int32_t viewFlag) const override {
        return TestSideFace(driver, box, viewFlag);
    }
    float GetSeriesDepth(const ZcMethodPlot& plot, const ZcMethodSeries& series) const override {
        return DepthOfRow(plot, 0);
    }
    ZcBar3dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point, float orderKey,
                                  float depth, const ZcBox3D& box, int32_t negative, int32_t face,
                                  int32_t viewFlag) override;
};

class ZcBarZClust3dMethod : public ZcBar2dMethod {
    ZC_DECLARE_CLASS(ZcBarZClust3dMethod)

  public:
    explicit ZcBarZClust3dMethod(int32_t twoValues = 0) : ZcBar2dMethod(twoValues) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override {
        return TwoValues() ? ZcSeriesBarZClust3DTwoValues : ZcSeriesBarZClust3D;
    }
    [[nodiscard]] int32_t TestBaseFace(ZcDisplayDriver& driver, const ZcBox3D& box,
                                       int32_t viewFlag) const override {
        return TestBottomFace(driver, box);
    }
    float GetSeriesDepth(const ZcMethodPlot& plot, const ZcMethodSeries& series) const override {
        return DepthOfRow(plot, 0);
    }
    ZcBar3dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point, float orderKey,
                                  float depth, const ZcBox3D& box, int32_t negative, int32_t face,
                                  int32_t viewFlag) override;
};
