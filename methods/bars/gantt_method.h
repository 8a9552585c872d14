// Gantt methods: horizontal bars from a start value over a duration (two data columns per point), and the
// dates method, whose series is not drawn: its values place the other series' bars along the X axis.
#pragma once

#include "methods/bars/bar3d_method.h"

// A gantt point: start in the first column, duration in the next; both must be there. The bar runs from
// the start to the start plus the duration's size, never stacked.
[[nodiscard]] int32_t ZcGetGanttValues(const ZcMethodData& data, int32_t point, const ZcMethodSeries& series,
                                       const ZcMethodAxis& valueAxis, double& low, double& high,
                                       int32_t& negative);

class ZcGantt2dMethod : public ZcBarHorz2dMethod {
    ZC_DECLARE_CLASS(ZcGantt2dMethod)

  public:
    ZcGantt2dMethod() : ZcBarHorz2dMethod(1) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesGantt2D; }
    [[nodiscard]] int32_t CanStack() const override { return 0; }
    [[nodiscard]] int32_t GetPointValues(const ZcMethodData& data, int32_t point, ZcMethodSeries& series,
                                         const ZcMethodAxis& valueAxis, double& low, double& high,
                                         int32_t& negative, int32_t absolute) override {
        return ZcGetGanttValues(data, point, series, valueAxis, low, high, negative);
    }
};

class ZcGantt3dMethod : public ZcBarHorz3dMethod {
    ZC_DECLARE_CLASS(ZcGantt3dMethod)

  public:
    ZcGantt3dMethod() : ZcBarHorz3dMethod(1) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesGantt3D; }
    [[nodiscard]] int32_t CanStack() const override { return 0; }
    [[nodiscard]] int32_t GetPointValues(const ZcMethodData& data, int32_t point, ZcMethodSeries& series,
                                         const ZcMethodAxis& valueAxis, double& low, double& high,
                                         int32_t& negative, int32_t absolute) override {
        return ZcGetGanttValues(data, point, series, valueAxis, low, high, negative);
    }
};

class ZcDates2dMethod : public ZcBar2dMethod {
    ZC_DECLARE_CLASS(ZcDates2dMethod)

  public:
    ZcDates2dMethod() = default;

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t GetSeriesType() const override { return ZcSeriesDates; }
    [[nodiscard]] int32_t ExcludesSeries() const override { return -1; }
    [[nodiscard]] int32_t CanStack() const override { return 0; }
    // The plot takes the series' first data column as its date column.
    void AttachToPlot(ZcMethodSeries& series, ZcMethodPlot& plot) override;
    // The plot feeds the dates to the X axis itself; the series is never drawn.
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override {
        return 0;
    }
    void BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                       ZcMethodSeries& series, int32_t absolute) override {}
};
