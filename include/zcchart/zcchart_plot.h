/* The engine's C API: the plot, its 3D view and its lights. Included by zcchart/zcchart.h. The exports
 * answer 1102 when the chart has no plot. Angles are in the plot's angle unit (0 degrees, 1 radians,
 * 2 grads; any other unit reads and sets 0); thicknesses are in points. Angles, ratios, gaps,
 * thicknesses, perspective points and light records that are not numbers are refused with 1101 and
 * nothing is stored. */
#ifndef ZCCHART_ZCCHART_PLOT_H
#define ZCCHART_ZCCHART_PLOT_H

#include "zcchart/zc_records.h"
#include "zcchart/zc_records_fill.h"
#include "zcchart/zcchart.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A directional light: direction x, y, z and intensity. */
typedef struct ZcChLight {
    float x;
    float y;
    float z;
    float intensity;
} ZcChLight;

/* [Plot settings] */

ZCCH_API int32_t WINAPI ZcChGetUniformAxes(ZcChHandle chart, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetUniformAxes(ZcChHandle chart, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetAngleUnits(ZcChHandle chart, int32_t* unit);
ZCCH_API int32_t WINAPI ZcChSetAngleUnits(ZcChHandle chart, int32_t unit);
/* -360 to 360 degrees. */
ZCCH_API int32_t WINAPI ZcChGetScaleAngle(ZcChHandle chart, float* angle);
ZCCH_API int32_t WINAPI ZcChSetScaleAngle(ZcChHandle chart, float angle);
ZCCH_API int32_t WINAPI ZcChGetStartingAngle(ZcChHandle chart, float* angle);
ZCCH_API int32_t WINAPI ZcChSetStartingAngle(ZcChHandle chart, float angle);
ZCCH_API int32_t WINAPI ZcChGetPlotClockwise(ZcChHandle chart, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetPlotClockwise(ZcChHandle chart, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetPlotSort(ZcChHandle chart, int32_t* code);
ZCCH_API int32_t WINAPI ZcChSetPlotSort(ZcChHandle chart, int32_t code);
ZCCH_API int32_t WINAPI ZcChGetSubPlotLabelPosition(ZcChHandle chart, int32_t* code);
ZCCH_API int32_t WINAPI ZcChSetSubPlotLabelPosition(ZcChHandle chart, int32_t code);
ZCCH_API int32_t WINAPI ZcChGetPlotWeighting(ZcChHandle chart, int32_t* weighting1, int32_t* weighting2);
ZCCH_API int32_t WINAPI ZcChSetPlotWeighting(ZcChHandle chart, int32_t weighting1, int32_t weighting2);
/* Ratio and second value 0-1. */
ZCCH_API int32_t WINAPI ZcChGetPieAttributes(ZcChHandle chart, float* ratio, float* value2);
ZCCH_API int32_t WINAPI ZcChSetPieAttributes(ZcChHandle chart, float ratio, float value2);
/* Ratio 0-1; word 1-360 (a negative word becomes 360). */
ZCCH_API int32_t WINAPI ZcChGetDoughnutAttributes(ZcChHandle chart, float* ratio, int32_t* word);
ZCCH_API int32_t WINAPI ZcChSetDoughnutAttributes(ZcChHandle chart, float ratio, int32_t word);
/* 0.02-0.5. */
ZCCH_API int32_t WINAPI ZcChGetBubbleAttributes(ZcChHandle chart, float* ratio);
ZCCH_API int32_t WINAPI ZcChSetBubbleAttributes(ZcChHandle chart, float ratio);
/* Gap 1 -1 to 100 (0 to 100 in 3D plots), gaps 2 and 3 0 to 100. */
ZCCH_API int32_t WINAPI ZcChGetPlotGaps(ZcChHandle chart, float* gap1, float* gap2, float* gap3);
ZCCH_API int32_t WINAPI ZcChSetPlotGaps(ZcChHandle chart, float gap1, float gap2, float gap3);
/* 0.05-20 each. */
ZCCH_API int32_t WINAPI ZcChGetPlotRatios(ZcChHandle chart, float* ratio1, float* ratio2);
ZCCH_API int32_t WINAPI ZcChSetPlotRatios(ZcChHandle chart, float ratio1, float ratio2);
/* Thickness 0-720 points; the setters need both records (1101). */
ZCCH_API int32_t WINAPI ZcChGetBaseAttributes(ZcChHandle chart, float* thickness, ZcChBrush* brush,
                                              ZcChPen* pen);
ZCCH_API int32_t WINAPI ZcChSetBaseAttributes(ZcChHandle chart, float thickness, ZcChBrush* brush,
                                              ZcChPen* pen);
ZCCH_API int32_t WINAPI ZcChGetWallAttributes(ZcChHandle chart, float* thickness, ZcChBrush* brush,
                                              ZcChPen* pen);
ZCCH_API int32_t WINAPI ZcChSetWallAttributes(ZcChHandle chart, float thickness, ZcChBrush* brush,
                                              ZcChPen* pen);
ZCCH_API int32_t WINAPI ZcChGetPlotBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetPlotBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
/* Custom 1 with the rectangle x1, y1, x2, y2 in the regional default length unit, y measured down from
 * the chart's top edge; 0 lets the chart place the plot (the rectangle is not needed). */
ZCCH_API int32_t WINAPI ZcChGetPlotLocation(ZcChHandle chart, int32_t* custom, float* rect);
ZCCH_API int32_t WINAPI ZcChSetPlotLocation(ZcChHandle chart, int32_t custom, float* rect);
/* The default percent basis of the chart type's plot (4 without one). */
ZCCH_API int32_t WINAPI ZcChGetDefaultPercentBasis(ZcChHandle chart, int32_t* basis);

/* [Surfaces and contours] */

/* Base option (0 pedestal, 1 standard, 2 bands, 3 lines), projection option (0 none, 1 bands, 2 lines),
 * surface style (0 wireframe, 1 contour bands, 2 contour lines, 3 solid, 4 solid with contour lines), row
 * and column wireframe (0 none, 1 major, 2 major and minor). */
ZCCH_API int32_t WINAPI ZcChGetSurfaceOptions(ZcChHandle chart, int32_t* base, int32_t* projection,
                                              int32_t* style, int32_t* rowWireframe,
                                              int32_t* columnWireframe);
ZCCH_API int32_t WINAPI ZcChSetSurfaceOptions(ZcChHandle chart, int32_t base, int32_t projection,
                                              int32_t style, int32_t rowWireframe, int32_t columnWireframe);
/* The surface fill and the wireframe pen; the setter needs both records (1101). */
ZCCH_API int32_t WINAPI ZcChGetSurfaceAttributes(ZcChHandle chart, ZcChBrush* brush, ZcChPen* pen);
ZCCH_API int32_t WINAPI ZcChSetSurfaceAttributes(ZcChHandle chart, ZcChBrush* brush, ZcChPen* pen);
/* Separate contour data (the data columns split into an elevation and a contour half) and the smoothing
 * steps per data cell (used up to 32). */
ZCCH_API int32_t WINAPI ZcChGetElevationOptions(ZcChHandle chart, int32_t* separateContourData,
                                                int32_t* rowSteps, int32_t* columnSteps);
ZCCH_API int32_t WINAPI ZcChSetElevationOptions(ZcChHandle chart, int32_t separateContourData,
                                                int32_t rowSteps, int32_t columnSteps);
/* Display (0 bands, 1 lines), colour mode (0 automatic, 1 gradient, 2 manual) and automatic values; the
 * setter recomputes the automatic levels and colours (1104 when no contour axis can be had). */
ZCCH_API int32_t WINAPI ZcChGetContourOptions(ZcChHandle chart, int32_t* display, int32_t* colorMode,
                                              int32_t* automaticValues);
ZCCH_API int32_t WINAPI ZcChSetContourOptions(ZcChHandle chart, int32_t display, int32_t colorMode,
                                              int32_t automaticValues);

/* [Contouring] The levels are edited on a working copy fetched by ZcChGetChartContouring and put back by
 * ZcChApplyChartContouring; without one the others answer 1104. Level indexes are 1-based; in the gradient
 * colour mode 0 and the level count name the two end levels. Levels that are not numbers are refused
 * (1101). */

ZCCH_API int32_t WINAPI ZcChGetChartContouring(ZcChHandle chart, int32_t* count);
ZCCH_API int32_t WINAPI ZcChGetContourAttributesCount(ZcChHandle chart, int32_t* count);
ZCCH_API int32_t WINAPI ZcChGetContourAttributes(ZcChHandle chart, int32_t index, double* level,
                                                 ZcChBrush* brush, ZcChPen* pen, char* label, int32_t size);
/* A null or empty label adds none. */
ZCCH_API int32_t WINAPI ZcChAddContourAttributes(ZcChHandle chart, int32_t* index, double level,
                                                 ZcChBrush* brush, ZcChPen* pen, const char* label);
/* The new 1-based index of the level comes back through index. */
ZCCH_API int32_t WINAPI ZcChSetContourAttributes(ZcChHandle chart, int32_t* index, double level,
                                                 ZcChBrush* brush, ZcChPen* pen, const char* label);
/* An index of 0 or below removes every level. */
ZCCH_API int32_t WINAPI ZcChRemoveContourAttributes(ZcChHandle chart, int32_t index);
ZCCH_API int32_t WINAPI ZcChComputeChartContouring(ZcChHandle chart, int32_t colorMode,
                                                   int32_t automaticValues, int32_t* count);
ZCCH_API int32_t WINAPI ZcChApplyChartContouring(ZcChHandle chart);
/* 1101 when no working copy was ever fetched for the chart's slot. */
ZCCH_API int32_t WINAPI ZcChReleaseChartContouring(ZcChHandle chart);

/* [3D view] */

ZCCH_API int32_t WINAPI ZcChGetProjection(ZcChHandle chart, int32_t* code);
ZCCH_API int32_t WINAPI ZcChSetProjection(ZcChHandle chart, int32_t code);
/* Elevation 0-90 degrees. */
ZCCH_API int32_t WINAPI ZcChGet3DView(ZcChHandle chart, float* rotation, float* elevation);
ZCCH_API int32_t WINAPI ZcChSet3DView(ZcChHandle chart, float rotation, float elevation);
/* Three floats x, y, z. */
ZCCH_API int32_t WINAPI ZcChGetPerspective(ZcChHandle chart, float* point);
ZCCH_API int32_t WINAPI ZcChSetPerspective(ZcChHandle chart, float* point);

/* [Lights] */

/* 1100 when the light cannot be made. */
ZCCH_API int32_t WINAPI ZcChAddLight(ZcChHandle chart, ZcChLight* light);
ZCCH_API int32_t WINAPI ZcChGetLightCount(ZcChHandle chart, int32_t* count);
/* 1-based; 1101 for 0 or an index above the count. */
ZCCH_API int32_t WINAPI ZcChGetLight(ZcChHandle chart, int32_t index, ZcChLight* light);
/* The light of that intensity whose direction is within a cosine of 0.999; 0 whether or not one matched. */
ZCCH_API int32_t WINAPI ZcChRemoveLight(ZcChHandle chart, ZcChLight* light);
/* 0-based; an index outside the lights changes nothing and answers 0. */
ZCCH_API int32_t WINAPI ZcChRemoveLightByIndex(ZcChHandle chart, int32_t index);
/* -1 to 1. */
ZCCH_API int32_t WINAPI ZcChGetAmbientLight(ZcChHandle chart, float* intensity);
ZCCH_API int32_t WINAPI ZcChSetAmbientLight(ZcChHandle chart, float intensity);
/* Intensity 0-1. */
ZCCH_API int32_t WINAPI ZcChGetEdgeLight(ZcChHandle chart, int32_t* flag, float* intensity);
ZCCH_API int32_t WINAPI ZcChSetEdgeLight(ZcChHandle chart, int32_t flag, float intensity);
/* Ambient, edge flag and edge intensity in one call. */
ZCCH_API int32_t WINAPI ZcChGetLighting(ZcChHandle chart, float* ambient, int32_t* edgeFlag, float* edge);

#ifdef __cplusplus
}
static_assert(sizeof(ZcChLight) == 16, "ZcChLight layout");
#else
_Static_assert(sizeof(ZcChLight) == 16, "ZcChLight layout");
#endif

#endif
