// ZcXYZ3dMethod: one 3D marker per point from three values (x, y, z on the X, Y and Z axes), drawn only
// when all three lie inside their axes' ranges, ends included. It answers the plain type so that it is
// made anew at every method update, and no to every yes/no question of the plot.
#pragma once

#include "model/series/chart_method.h"

class ZcXYZ3dMethod : public ZcChartMethod {
    ZC_DECLARE_CLASS(ZcXYZ3dMethod)

  public:
    ZcXYZ3dMethod() { valuesPerPoint = 3; }
    ZcObject* NewInstance() const override;
    // The three values of every point to their axes' automatic scales, a missing one as 0.0.
    [[nodiscard]] int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t absolute) override;
    // The series' marker (at most 200, its pen at most 100) at the rectangle's centre.
    [[nodiscard]] int32_t DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                           const ZcRectF& r) override;
    void BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                       ZcMethodSeries& series, int32_t absolute) override;
    // Room for the shown marker (at most 200) both ways, at least the text's height wide.
    [[nodiscard]] int32_t MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                             ZcPointF& symbol, ZcPointF& text) override;
};
