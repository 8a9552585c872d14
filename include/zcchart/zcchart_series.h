/* The engine's C API: series and data points. Included by zcchart/zcchart.h. Series are 1-based (2003
 * for none at that index); points are 1-based and point 0 addresses the series-wide default. Pen widths
 * are in points; offsets are x, y in the regional default length unit. Text buffers: 1101 for a size
 * below 1, 1113 when cut. */
#ifndef ZCCHART_ZCCHART_SERIES_H
#define ZCCHART_ZCCHART_SERIES_H

#include "zcchart/zc_records.h"
#include "zcchart/zc_records_fill.h"
#include "zcchart/zc_records_marker.h"
#include "zcchart/zcchart.h"

#ifdef __cplusplus
extern "C" {
#endif

/* [Series] */

/* The type kept for the chart's current chart type; 1101 while the chart has none (after a failed
 * load). The setter maps the request per chart type. */
ZCCH_API int32_t WINAPI ZcChGetSeriesType(ZcChHandle chart, int32_t series, int32_t* type);
ZCCH_API int32_t WINAPI ZcChSetSeriesType(ZcChHandle chart, int32_t series, int32_t type);
/* 1101 for a chart type outside 0-26. */
ZCCH_API int32_t WINAPI ZcChGetSeriesTypeByChartType(ZcChHandle chart, int32_t series, int32_t chartType,
                                                     int32_t* type);
/* The setter also gives the colour to the fill and to the automatic edge and hi-lo colours. */
ZCCH_API int32_t WINAPI ZcChGetSeriesPen(ZcChHandle chart, int32_t series, ZcChPen* pen);
ZCCH_API int32_t WINAPI ZcChSetSeriesPen(ZcChHandle chart, int32_t series, ZcChPen* pen);
/* Sides 1-360, top ratio 0-100. */
ZCCH_API int32_t WINAPI ZcChGetSeriesBarAttributes(ZcChHandle chart, int32_t series, int32_t* sides,
                                                   float* ratio);
ZCCH_API int32_t WINAPI ZcChSetSeriesBarAttributes(ZcChHandle chart, int32_t series, int32_t sides,
                                                   float ratio);
ZCCH_API int32_t WINAPI ZcChGetSeriesGuideLinePen(ZcChHandle chart, int32_t series, ZcChPen* pen);
ZCCH_API int32_t WINAPI ZcChSetSeriesGuideLinePen(ZcChHandle chart, int32_t series, ZcChPen* pen);
/* Kind 0 towards X, 1 towards Y, 3 towards Z; 2004 for another kind. */
ZCCH_API int32_t WINAPI ZcChGetSeriesGuideLines(ZcChHandle chart, int32_t series, int32_t kind,
                                                int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetSeriesGuideLines(ZcChHandle chart, int32_t series, int32_t kind, int32_t flag);
/* A colour whose fourth word is non-zero follows the series colour. */
ZCCH_API int32_t WINAPI ZcChGetSeriesHiLoAttributes(ZcChHandle chart, int32_t series, ZcChColor* up,
                                                    ZcChColor* down);
ZCCH_API int32_t WINAPI ZcChSetSeriesHiLoAttributes(ZcChHandle chart, int32_t series, ZcChColor* up,
                                                    ZcChColor* down);
ZCCH_API int32_t WINAPI ZcChGetSeriesMarkersAndLines(ZcChHandle chart, int32_t series, int32_t* autoMarker,
                                                     int32_t* showMarkers, int32_t* showLines);
ZCCH_API int32_t WINAPI ZcChSetSeriesMarkersAndLines(ZcChHandle chart, int32_t series, int32_t autoMarker,
                                                     int32_t showMarkers, int32_t showLines);
/* Orders are 1-based (1101 below 1); excluded reads 1 also when the series' method leaves it out. */
ZCCH_API int32_t WINAPI ZcChGetSeriesPosition(ZcChHandle chart, int32_t series, int32_t* excluded,
                                              int32_t* hidden, int32_t* order, int32_t* stackOrder);
ZCCH_API int32_t WINAPI ZcChSetSeriesPosition(ZcChHandle chart, int32_t series, int32_t excluded,
                                              int32_t hidden, int32_t order, int32_t stackOrder);
ZCCH_API int32_t WINAPI ZcChGetSeriesSecondaryAxis(ZcChHandle chart, int32_t series, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetSeriesSecondaryAxis(ZcChHandle chart, int32_t series, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetSeriesShadow(ZcChHandle chart, int32_t series, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetSeriesShadow(ZcChHandle chart, int32_t series, int32_t flag);
/* Type 0-2 (else 0), factor 2-50. */
ZCCH_API int32_t WINAPI ZcChGetSeriesSmoothing(ZcChHandle chart, int32_t series, int32_t* type,
                                               int32_t* factor);
ZCCH_API int32_t WINAPI ZcChSetSeriesSmoothing(ZcChHandle chart, int32_t series, int32_t type,
                                               int32_t factor);
/* Bits 1 minimum, 2 maximum, 4 mean, 8 standard deviation, 16 regression. */
ZCCH_API int32_t WINAPI ZcChGetSeriesStatLines(ZcChHandle chart, int32_t series, int32_t* flags);
ZCCH_API int32_t WINAPI ZcChSetSeriesStatLines(ZcChHandle chart, int32_t series, int32_t flags);
/* The style of the line named by one bit; another value does nothing and answers 0. */
ZCCH_API int32_t WINAPI ZcChGetSeriesStatLinesStyle(ZcChHandle chart, int32_t series, int32_t bit,
                                                    int32_t* style);
ZCCH_API int32_t WINAPI ZcChSetSeriesStatLinesStyle(ZcChHandle chart, int32_t series, int32_t bit,
                                                    int32_t style);
/* Width in points; a colour set here no longer follows the series. */
ZCCH_API int32_t WINAPI ZcChGetSeriesStatLinesAttributes(ZcChHandle chart, int32_t series, ZcChColor* color,
                                                         float* width);
ZCCH_API int32_t WINAPI ZcChSetSeriesStatLinesAttributes(ZcChHandle chart, int32_t series, ZcChColor* color,
                                                         float width);
/* An absent text reads as "". */
ZCCH_API int32_t WINAPI ZcChGetSeriesLabel(ZcChHandle chart, int32_t series, char* text, int32_t size);
ZCCH_API int32_t WINAPI ZcChSetSeriesLabel(ZcChHandle chart, int32_t series, const char* text);
/* Location 0 none, 3 centre, 7 first, 8 last; a new location puts the offset back to (0, 0). */
ZCCH_API int32_t WINAPI ZcChGetSeriesLabelAttributes(ZcChHandle chart, int32_t series, int32_t* location,
                                                     int32_t* lineStyle, float* offset);
ZCCH_API int32_t WINAPI ZcChSetSeriesLabelAttributes(ZcChHandle chart, int32_t series, int32_t location,
                                                     int32_t lineStyle, float* offset);
ZCCH_API int32_t WINAPI ZcChGetSeriesLabelBackdrop(ZcChHandle chart, int32_t series, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetSeriesLabelBackdrop(ZcChHandle chart, int32_t series, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChGetSeriesLabelFont(ZcChHandle chart, int32_t series, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChSetSeriesLabelFont(ZcChHandle chart, int32_t series, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChGetSeriesLabelTextLayout(ZcChHandle chart, int32_t series,
                                                     ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChSetSeriesLabelTextLayout(ZcChHandle chart, int32_t series,
                                                     ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChGetSeriesLegendText(ZcChHandle chart, int32_t series, char* text, int32_t size);
ZCCH_API int32_t WINAPI ZcChSetSeriesLegendText(ZcChHandle chart, int32_t series, const char* text);

/* [Data points] Point 0: the series-wide default. */

/* The setters answer the first failing step's code. */
ZCCH_API int32_t WINAPI ZcChGetPointAttributes(ZcChHandle chart, int32_t series, int32_t point,
                                               ZcChBrush* fill, ZcChPen* pen, ZcChMarker* marker);
ZCCH_API int32_t WINAPI ZcChSetPointAttributes(ZcChHandle chart, int32_t series, int32_t point,
                                               ZcChBrush* fill, ZcChPen* pen, ZcChMarker* marker);
ZCCH_API int32_t WINAPI ZcChGetPointAttributesEx(ZcChHandle chart, int32_t series, int32_t point,
                                                 ZcChBrush* fill, ZcChPen* pen, ZcChMarkerEx* marker);
ZCCH_API int32_t WINAPI ZcChSetPointAttributesEx(ZcChHandle chart, int32_t series, int32_t point,
                                                 ZcChBrush* fill, ZcChPen* pen, ZcChMarkerEx* marker);
/* Kind 0: no picture. */
ZCCH_API int32_t WINAPI ZcChGetPointPicture(ZcChHandle chart, int32_t series, int32_t point,
                                            ZcChPicture* picture);
ZCCH_API int32_t WINAPI ZcChSetPointPicture(ZcChHandle chart, int32_t series, int32_t point,
                                            ZcChPicture* picture);
/* The explosion distance; 0.0 for a point without settings of its own. */
ZCCH_API int32_t WINAPI ZcChGetPointOffset(ZcChHandle chart, int32_t series, int32_t point, float* offset);
ZCCH_API int32_t WINAPI ZcChSetPointOffset(ZcChHandle chart, int32_t series, int32_t point, float offset);
/* The point (0: every point) follows the series again. */
ZCCH_API int32_t WINAPI ZcChResetCustomPoint(ZcChHandle chart, int32_t series, int32_t point);

/* [Point labels] Point 0: the series-wide default; the text exports refuse points below 1 with 1104,
   the offset setter answers 1104 for point 0. Label contents: 1 value, 2 percent, 4 series name,
   8 point name. Offsets are in the default length unit. Setters answer the first failing step's code. */

ZCCH_API int32_t WINAPI ZcChResetCustomPointLabel(ZcChHandle chart, int32_t series, int32_t point);
ZCCH_API int32_t WINAPI ZcChGetPointLabel(ZcChHandle chart, int32_t series, int32_t point, char* text,
                                          int32_t size);
ZCCH_API int32_t WINAPI ZcChSetPointLabel(ZcChHandle chart, int32_t series, int32_t point, const char* text);
ZCCH_API int32_t WINAPI ZcChGetPointLabelAttributes(ZcChHandle chart, int32_t series, int32_t point,
                                                    int32_t* location, int32_t* customText, int32_t* contents,
                                                    int32_t* lineStyle);
ZCCH_API int32_t WINAPI ZcChSetPointLabelAttributes(ZcChHandle chart, int32_t series, int32_t point,
                                                    int32_t location, int32_t customText, int32_t contents,
                                                    int32_t lineStyle);
/* A format without a code gives an empty text. */
ZCCH_API int32_t WINAPI ZcChGetPointLabelFormatStrings(ZcChHandle chart, int32_t series, int32_t point,
                                                       char* value, int32_t valueSize, char* percent,
                                                       int32_t percentSize);
ZCCH_API int32_t WINAPI ZcChSetPointLabelFormatStrings(ZcChHandle chart, int32_t series, int32_t point,
                                                       const char* value, const char* percent);
ZCCH_API int32_t WINAPI ZcChGetPointLabelFont(ZcChHandle chart, int32_t series, int32_t point,
                                              ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChSetPointLabelFont(ZcChHandle chart, int32_t series, int32_t point,
                                              ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChGetPointLabelTextLayout(ZcChHandle chart, int32_t series, int32_t point,
                                                    ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChSetPointLabelTextLayout(ZcChHandle chart, int32_t series, int32_t point,
                                                    ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChGetPointLabelBackdrop(ZcChHandle chart, int32_t series, int32_t point,
                                                  ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetPointLabelBackdrop(ZcChHandle chart, int32_t series, int32_t point,
                                                  ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChGetPointLabelOffset(ZcChHandle chart, int32_t series, int32_t point,
                                                float* offset);
ZCCH_API int32_t WINAPI ZcChSetPointLabelOffset(ZcChHandle chart, int32_t series, int32_t point,
                                                float* offset);

#ifdef __cplusplus
}
#endif

#endif
