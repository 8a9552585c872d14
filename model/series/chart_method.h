// ZcChartMethod: the strategy that turns one series into drawing under the chart's current chart type.
// It scans the series' values for the automatic scales, builds the series' data elements into the
// chart's element tree, draws and measures the legend symbol, formats the value part of a point label
// and answers the yes/no questions with which the series, the chart's position numbering and the plot
// stack, cluster and place the series. The drawing methods live in the methods layer, which installs its
// maker here at load; until then, and for every series type it does not list, the plain method: type -1,
// one value per point, nothing drawn, nothing stacked, the series' brush as its legend symbol.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"
#include "support/constants.h"

class ZcDisplayDriver;
class ZcMethodChart;
class ZcMethodData;
class ZcMethodPlot;
class ZcMethodSeries;
class ZcString;
class ZcTextFormat;
struct ZcFormatColor;

// The series type codes the factory knows; any other code gets the plain method.
enum ZcSeriesTypeCode : int32_t {
    ZcSeriesBar3D = 0,
    ZcSeriesBar2D = 1,
    ZcSeriesBarHorz3D = 2,
    ZcSeriesBarHorz2D = 3,
    ZcSeriesBarZClust3D = 4,
    ZcSeriesLine3D = 5,
    ZcSeriesLine2D = 6,
    ZcSeriesArea3D = 7,
    ZcSeriesArea2D = 8,
    ZcSeriesStep3D = 9,
    ZcSeriesStep2D = 10,
    ZcSeriesXY = 11,
    ZcSeriesPolar = 12,
    ZcSeriesRadarLine = 13,
    ZcSeriesRadarArea = 14,
    ZcSeriesBubble = 15,
    ZcSeriesHiLo = 16,
    ZcSeriesHLC = 17,
    ZcSeriesHLCRight = 18,
    ZcSeriesOHLC = 19,
    ZcSeriesOHLCBar = 20,
    ZcSeriesGantt2D = 21,
    ZcSeriesGantt3D = 22,
    ZcSeriesPie3D = 23,
    ZcSeriesPie2D = 24,
    ZcSeriesDoughnut = 25,
    ZcSeriesDates = 26,
    ZcSeriesBar3DTwoValues = 27,
    ZcSeriesBar2DTwoValues = 28,
    ZcSeriesBarHorz3DTwoValues = 29,
    ZcSeriesBarHorz2DTwoValues = 30,
    ZcSeriesBarZClust3DTwoValues = 31,
    ZcSeriesSurface = 32,
    ZcSeriesContour = 33,
    ZcSeriesXYZ = 34,
    ZcSeriesRefLine3D = 35,
    ZcSeriesRefLine2D = 36,
};

class ZcChartMethod : public ZcObject {
    ZC_DECLARE_CLASS(ZcChartMethod)

  public:
    ZcChartMethod() = default;
    ZcChartMethod(const ZcChartMethod&) = delete;
    ZcChartMethod& operator=(const ZcChartMethod&) = delete;

    // A new method (count 0) for the series type from the installed maker, else the plain one; null
    // when out of memory.
    static ZcChartMethod* CreateForSeriesType(int32_t seriesType);

    // Methods are made from the series type, never stored, compared or copied: equal only to themselves,
    // and Clone answers null.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override { return 0; }
    int32_t WriteBody(ZcArchive& ar) override { return 0; }
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override { return other == this ? 1 : 0; }
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override { return nullptr; }
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }
    ZcObject* NewInstance() const override;

    // The series' brush in the rectangle, outlined with a solid pen of the series' pen colour.
    virtual void DrawSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& r);  // 17
    // ZC_E_UNSUPPORTED here.
    [[nodiscard]] virtual int32_t ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series,
                                             const ZcMethodData& data,
                                             int32_t absolute);  // 18
    // DrawSymbol in the square centred in the rectangle; 0.
    [[nodiscard]] virtual int32_t DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                                   const ZcRectF& r);                 // 19
    [[nodiscard]] virtual int32_t SupportsSecondaryAxis() const { return kZcFalse; }  // 20
    [[nodiscard]] virtual int32_t GetSeriesType() const { return -1; }                // 21
    [[nodiscard]] virtual int32_t StacksSignedValues() const { return kZcFalse; }     // 22
    [[nodiscard]] virtual int32_t FlagsMissingPoints() const { return kZcFalse; }     // 23
    virtual void AttachToPlot(ZcMethodSeries& series, ZcMethodPlot& plot) {}          // 24
    [[nodiscard]] virtual int32_t HasValueXAxis() const { return kZcFalse; }          // 25
    [[nodiscard]] virtual int32_t ExcludesSeries() const { return kZcFalse; }         // 26
    [[nodiscard]] virtual int32_t CanStack() const { return kZcFalse; }               // 27
    // The value text: the value alone for one value per point, else "(v1<sep>v2...)" of the raw values
    // of the point's columns. A coloured section of the format sets `colour` (when given).
    [[nodiscard]] virtual int32_t FormatPointLabel(ZcMethodPlot& plot, ZcMethodSeries& series,
                                                   const ZcMethodData& data, int32_t point,
                                                   const ZcTextFormat& format, double value,
                                                   ZcFormatColor* colour, ZcString& out);  // 28
    virtual void BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                               ZcMethodSeries& series, int32_t absolute) {}  // 29
    // The legend text measured; the symbol a square of the text's height.
    [[nodiscard]] virtual int32_t MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                                     ZcPointF& symbol,
                                                     ZcPointF& text);       // 30
    [[nodiscard]] virtual int32_t IsClustered() const { return kZcFalse; }  // 31

    // The square centred in a rectangle, on its shorter side.
    static ZcRectF CentredSquare(const ZcRectF& r);

    int32_t axisFlag = -1;       // 0 for the bar and step families: the category axes then leave room
    int32_t valuesPerPoint = 1;  // consecutive data columns per point
};

// The methods layer's maker: a new method for a series type (count 0), or null.
struct ZcChartMethodMaker {
    ZcChartMethod* (*make)(int32_t seriesType) = nullptr;
};
ZcChartMethodMaker& ZcTheChartMethodMaker();
