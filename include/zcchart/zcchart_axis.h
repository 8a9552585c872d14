/* The engine's C API: the axes of the chart's plot. Included by zcchart/zcchart.h. An axis is named by
 * its id (0 X, 1 Y, 2 second Y, 3 Z) and an index that is not used (pass 0); 2004 when the plot has no
 * such axis. Automatic flags come back as 1 (automatic) or 0 (fixed); the setters take any non-zero
 * value as automatic. Label levels are 1-based (1100 for a level without a label block). Tick lengths
 * are in points. Non-finite scale limits and crossings are refused with 1101. Text buffers: 1101 for a
 * size below 1, 1113 when cut. */
#ifndef ZCCHART_ZCCHART_AXIS_H
#define ZCCHART_ZCCHART_AXIS_H

#include "zcchart/zc_records.h"
#include "zcchart/zc_records_fill.h"
#include "zcchart/zcchart.h"

#ifdef __cplusplus
extern "C" {
#endif

/* [Scales] */

/* Divisions 1-4000. A fixed scale drops the axis's painter so that the next layout takes the values. */
ZCCH_API int32_t WINAPI ZcChGetAxisValueScale(ZcChHandle chart, int32_t id, int32_t index, int32_t* automatic,
                                              double* minimum, double* maximum, int32_t* major,
                                              int32_t* minor);
ZCCH_API int32_t WINAPI ZcChSetAxisValueScale(ZcChHandle chart, int32_t id, int32_t index, int32_t automatic,
                                              double minimum, double maximum, int32_t major, int32_t minor);
/* Counts below 1 become 1; a non-zero on-tick setting puts categories on the tick marks. */
ZCCH_API int32_t WINAPI ZcChGetAxisCategoryScale(ZcChHandle chart, int32_t id, int32_t index,
                                                 int32_t* automatic, int32_t* first, int32_t* second,
                                                 int32_t* onTick);
ZCCH_API int32_t WINAPI ZcChSetAxisCategoryScale(ZcChHandle chart, int32_t id, int32_t index,
                                                 int32_t automatic, int32_t first, int32_t second,
                                                 int32_t onTick);
/* Counts 1-250. */
ZCCH_API int32_t WINAPI ZcChGetAxisDateScale(ZcChHandle chart, int32_t id, int32_t index, int32_t* automatic,
                                             double* minimum, double* maximum, int32_t* majorUnit,
                                             int32_t* majorCount, int32_t* minorUnit, int32_t* minorCount,
                                             int32_t* skipWeekends);
ZCCH_API int32_t WINAPI ZcChSetAxisDateScale(ZcChHandle chart, int32_t id, int32_t index, int32_t automatic,
                                             double minimum, double maximum, int32_t majorUnit,
                                             int32_t majorCount, int32_t minorUnit, int32_t minorCount,
                                             int32_t skipWeekends);

/* [Type and crossing] */

/* The setter takes a scale type (0 linear, 1 logarithmic, 2 percent; others leave it); the getter
 * reports the drawn scale kind: 0 linear, 1 logarithmic, 2 percent, 3 category, 4 date. Logarithm base
 * 2-100, percent basis 0-5. */
ZCCH_API int32_t WINAPI ZcChGetAxisType(ZcChHandle chart, int32_t id, int32_t index, int32_t* hidden,
                                        int32_t* kind, int32_t* logBase, int32_t* percentBasis);
ZCCH_API int32_t WINAPI ZcChSetAxisType(ZcChHandle chart, int32_t id, int32_t index, int32_t hidden,
                                        int32_t scaleType, int32_t logBase, int32_t percentBasis);
/* Where the axis crosses its partner; 1-based when the partner is a category axis. */
ZCCH_API int32_t WINAPI ZcChGetAxisIntersection(ZcChHandle chart, int32_t id, int32_t index,
                                                int32_t* automatic, double* value, int32_t* edge);
ZCCH_API int32_t WINAPI ZcChSetAxisIntersection(ZcChHandle chart, int32_t id, int32_t index,
                                                int32_t automatic, double value, int32_t edge);
/* The partner's id and index 0; 1102 when the axis crosses none. */
ZCCH_API int32_t WINAPI ZcChGetIntersectAxisId(ZcChHandle chart, int32_t id, int32_t index,
                                               int32_t* partnerId, int32_t* partnerIndex);
/* The crossing values of the X, Y and Z axes, each where that axis exists, as stored; the fixed flags
 * stay. The answer is the Z axis's. */
ZCCH_API int32_t WINAPI ZcChGetXYZAxisIntersection(ZcChHandle chart, double* x, double* y, double* z);
ZCCH_API int32_t WINAPI ZcChSetXYZAxisIntersection(ZcChHandle chart, double x, double y, double z);

/* [Pens and ticks] */

ZCCH_API int32_t WINAPI ZcChGetAxisPen(ZcChHandle chart, int32_t id, int32_t index, ZcChPen* pen);
ZCCH_API int32_t WINAPI ZcChSetAxisPen(ZcChHandle chart, int32_t id, int32_t index, ZcChPen* pen);
/* The getter reads the grid of the axis whose scale this one mirrors. */
ZCCH_API int32_t WINAPI ZcChGetAxisGrid(ZcChHandle chart, int32_t id, int32_t index, ZcChPen* major,
                                        ZcChPen* minor);
ZCCH_API int32_t WINAPI ZcChSetAxisGrid(ZcChHandle chart, int32_t id, int32_t index, ZcChPen* major,
                                        ZcChPen* minor);
/* Length 0.05-72 points; style 0 none, 1 across, 2 outside, 3 on the label side. */
ZCCH_API int32_t WINAPI ZcChGetAxisTicks(ZcChHandle chart, int32_t id, int32_t index, float* length,
                                         int32_t* style);
ZCCH_API int32_t WINAPI ZcChSetAxisTicks(ZcChHandle chart, int32_t id, int32_t index, float length,
                                         int32_t style);
/* The axis's display name; 1102 when there is none. */
ZCCH_API int32_t WINAPI ZcChGetAxisTypeName(ZcChHandle chart, int32_t id, int32_t index, char* text,
                                            int32_t size);

/* [Label blocks] */

/* The label levels the axis shows for the chart's data (1 for an axis not yet drawn). */
ZCCH_API int32_t WINAPI ZcChGetAxisLabelLevelCount(ZcChHandle chart, int32_t id, int32_t index,
                                                   int32_t* count);
ZCCH_API int32_t WINAPI ZcChGetAxisLabelFont(ZcChHandle chart, int32_t id, int32_t index, int32_t level,
                                             ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChSetAxisLabelFont(ZcChHandle chart, int32_t id, int32_t index, int32_t level,
                                             ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChGetAxisLabelBackdrop(ZcChHandle chart, int32_t id, int32_t index, int32_t level,
                                                 ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetAxisLabelBackdrop(ZcChHandle chart, int32_t id, int32_t index, int32_t level,
                                                 ZcChBackdrop* backdrop);
/* The format code of the level's current scale kind; empty when there is none. */
ZCCH_API int32_t WINAPI ZcChGetAxisLabelFormatString(ZcChHandle chart, int32_t id, int32_t index,
                                                     int32_t level, char* text, int32_t size);
ZCCH_API int32_t WINAPI ZcChSetAxisLabelFormatString(ZcChHandle chart, int32_t id, int32_t index,
                                                     int32_t level, const char* text);
/* The layout is applied only while the automatic label layout is off; the 3D-text flag files the labels
 * as separate elements of 3D plots. */
ZCCH_API int32_t WINAPI ZcChGetAxisLabelTextLayout(ZcChHandle chart, int32_t id, int32_t index, int32_t level,
                                                   int32_t* autoLayout, int32_t* text3D,
                                                   ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChSetAxisLabelTextLayout(ZcChHandle chart, int32_t id, int32_t index, int32_t level,
                                                   int32_t autoLayout, int32_t text3D,
                                                   ZcChTextLayout* layout);

/* [Title] */

ZCCH_API int32_t WINAPI ZcChGetAxisTitle(ZcChHandle chart, int32_t id, int32_t index, char* text,
                                         int32_t size);
ZCCH_API int32_t WINAPI ZcChSetAxisTitle(ZcChHandle chart, int32_t id, int32_t index, const char* text);
/* The getter writes -1 when the title is shown, 0 when hidden. */
ZCCH_API int32_t WINAPI ZcChGetAxisTitleVisible(ZcChHandle chart, int32_t id, int32_t index, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetAxisTitleVisible(ZcChHandle chart, int32_t id, int32_t index, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetAxisTitleFont(ZcChHandle chart, int32_t id, int32_t index, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChSetAxisTitleFont(ZcChHandle chart, int32_t id, int32_t index, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChGetAxisTitleTextLayout(ZcChHandle chart, int32_t id, int32_t index,
                                                   ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChSetAxisTitleTextLayout(ZcChHandle chart, int32_t id, int32_t index,
                                                   ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChGetAxisTitleBackdrop(ZcChHandle chart, int32_t id, int32_t index,
                                                 ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetAxisTitleBackdrop(ZcChHandle chart, int32_t id, int32_t index,
                                                 ZcChBackdrop* backdrop);

#ifdef __cplusplus
}
#endif

#endif
