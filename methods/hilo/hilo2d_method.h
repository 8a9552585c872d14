// The hi-lo family of chart methods as the plot sees them before a layout: two to four values per point
// (high and low, then close, then open), on the secondary axis when asked, never stacked.
#pragma once

#include "model/series/chart_method.h"

class ZcHiLo2dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcHiLo2dMethod)

  public:
    ZcHiLo2dMethod() { valuesPerPoint = 2; }
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesHiLo; }
    int32_t SupportsSecondaryAxis() const override { return -1; }
};

class ZcHLC2dMethod : public ZcHiLo2dMethod {
    ZC_DECLARE_CLASS(ZcHLC2dMethod)

  public:
    ZcHLC2dMethod() { valuesPerPoint = 3; }
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesHLC; }
};

class ZcHLCRight2dMethod : public ZcHLC2dMethod {
    ZC_DECLARE_CLASS(ZcHLCRight2dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesHLCRight; }
};

class ZcOHLC2dMethod : public ZcHLC2dMethod {
    ZC_DECLARE_CLASS(ZcOHLC2dMethod)

  public:
    ZcOHLC2dMethod() { valuesPerPoint = 4; }
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesOHLC; }
};

class ZcOHLCBar2dMethod : public ZcOHLC2dMethod {
    ZC_DECLARE_CLASS(ZcOHLCBar2dMethod)

  public:
    ZcObject* NewInstance() const override;
    int32_t GetSeriesType() const override { return ZcSeriesOHLCBar; }
};
