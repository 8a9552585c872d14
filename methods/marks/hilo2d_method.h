// The hi-lo family of chart methods: two to four values per point (high and low, then close, then open),
// on the secondary axis when asked, never stacked. Each builds one mark per category and draws its legend
// symbol as a small mark.
#pragma once

#include "graphics/geometry/rect.h"
#include "model/series/chart_method.h"

class ZcHiLo2dElement;

class ZcHiLo2dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcHiLo2dMethod)

  public:
    ZcHiLo2dMethod() { valuesPerPoint = 2; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesHiLo; }
    [[nodiscard]] int32_t SupportsSecondaryAxis() const override { return -1; }

    void DrawSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& r) override;
    // Every value of every point goes to the value axis' automatic scale, a missing one as 0.
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override;
    void BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                       ZcMethodSeries& series, int32_t absolute) override;
    // The symbol is at least five pen widths (of at most 100) on each side.
    [[nodiscard]] int32_t MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                             ZcPointF& symbol, ZcPointF& text) override;

    // A new mark of this form (count 0), or null.
    virtual ZcHiLo2dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                           const ZcRectF& r, float closeY, float openY, float change);
};

class ZcHLC2dMethod : public ZcHiLo2dMethod {
    ZC_DECLARE_CLASS(ZcHLC2dMethod)

  public:
    ZcHLC2dMethod() { valuesPerPoint = 3; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesHLC; }
    ZcHiLo2dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point, const ZcRectF& r,
                                   float closeY, float openY, float change) override;
};

class ZcHLCRight2dMethod : public ZcHLC2dMethod {
    ZC_DECLARE_CLASS(ZcHLCRight2dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesHLCRight; }
    ZcHiLo2dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point, const ZcRectF& r,
                                   float closeY, float openY, float change) override;
};

class ZcOHLC2dMethod : public ZcHLC2dMethod {
    ZC_DECLARE_CLASS(ZcOHLC2dMethod)

  public:
    ZcOHLC2dMethod() { valuesPerPoint = 4; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesOHLC; }
    ZcHiLo2dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point, const ZcRectF& r,
                                   float closeY, float openY, float change) override;
};

class ZcOHLCBar2dMethod : public ZcOHLC2dMethod {
    ZC_DECLARE_CLASS(ZcOHLCBar2dMethod)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesOHLCBar; }
    ZcHiLo2dElement* CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point, const ZcRectF& r,
                                   float closeY, float openY, float change) override;
};
