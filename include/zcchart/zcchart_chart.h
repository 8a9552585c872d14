/* The engine's C API: chart settings, title, footnote and legend. Included by zcchart/zcchart.h.
 * Flags come back as stored (-1 when set by the defaults). Section exports answer 1102 when the chart
 * has no such section. Location rectangles are x1, y1, x2, y2 in the regional default length unit with y
 * measured down from the chart's top edge. Text buffers: 1101 for a size below 1, 1113 when cut. */
#ifndef ZCCHART_ZCCHART_CHART_H
#define ZCCHART_ZCCHART_CHART_H

#include "zcchart/zc_records.h"
#include "zcchart/zc_records_fill.h"
#include "zcchart/zcchart.h"

#ifdef __cplusplus
extern "C" {
#endif

/* [Chart settings] */

ZCCH_API int32_t WINAPI ZcChGetAllowDynamicRotation(ZcChHandle chart, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetAllowDynamicRotation(ZcChHandle chart, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetAllowSelections(ZcChHandle chart, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetAllowSelections(ZcChHandle chart, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetAllowSeriesSelection(ZcChHandle chart, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetAllowSeriesSelection(ZcChHandle chart, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetAllowUserChanges(ZcChHandle chart, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetAllowUserChanges(ZcChHandle chart, int32_t flag);
/* One flag for every chart of the library; the handle must be valid. */
ZCCH_API int32_t WINAPI ZcChGetDoSetCursor(ZcChHandle chart, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetDoSetCursor(ZcChHandle chart, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetDrawMode(ZcChHandle chart, int32_t* mode);
ZCCH_API int32_t WINAPI ZcChSetDrawMode(ZcChHandle chart, int32_t mode);
/* A non-zero flag also invalidates the chart. */
ZCCH_API int32_t WINAPI ZcChGetRepaint(ZcChHandle chart, int32_t* flag);
ZCCH_API int32_t WINAPI ZcChSetRepaint(ZcChHandle chart, int32_t flag);
ZCCH_API int32_t WINAPI ZcChGetTextLengthType(ZcChHandle chart, int32_t* type);
ZCCH_API int32_t WINAPI ZcChSetTextLengthType(ZcChHandle chart, int32_t type);
/* The series the last layout drew. */
ZCCH_API int32_t WINAPI ZcChGetActiveSeriesCount(ZcChHandle chart, int32_t* count);
/* Non-zero stacks every series in one column (order 0, stack order by place); 0 sets them side by side. */
ZCCH_API int32_t WINAPI ZcChSetStacking(ZcChHandle chart, int32_t flag);
ZCCH_API int32_t WINAPI ZcChSetToDefaults(ZcChHandle chart);
ZCCH_API int32_t WINAPI ZcChGetChartBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetChartBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);

/* [Title and footnote] A non-empty text shows the section, an empty one hides it. */

ZCCH_API int32_t WINAPI ZcChGetTitle(ZcChHandle chart, char* text, int32_t size);
ZCCH_API int32_t WINAPI ZcChSetTitle(ZcChHandle chart, const char* text);
ZCCH_API int32_t WINAPI ZcChGetTitleBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetTitleBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChGetTitleFont(ZcChHandle chart, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChSetTitleFont(ZcChHandle chart, ZcChFont* font);
/* Location type 0-8; the rectangle is used for type 8 (custom) only. */
ZCCH_API int32_t WINAPI ZcChGetTitleLocation(ZcChHandle chart, int32_t* visible, int32_t* type, float* rect);
ZCCH_API int32_t WINAPI ZcChSetTitleLocation(ZcChHandle chart, int32_t visible, int32_t type, float* rect);
ZCCH_API int32_t WINAPI ZcChGetTitleTextLayout(ZcChHandle chart, ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChSetTitleTextLayout(ZcChHandle chart, ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChGetFootnote(ZcChHandle chart, char* text, int32_t size);
ZCCH_API int32_t WINAPI ZcChSetFootnote(ZcChHandle chart, const char* text);
ZCCH_API int32_t WINAPI ZcChGetFootnoteBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetFootnoteBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChGetFootnoteFont(ZcChHandle chart, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChSetFootnoteFont(ZcChHandle chart, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChGetFootnoteLocation(ZcChHandle chart, int32_t* visible, int32_t* type,
                                                float* rect);
ZCCH_API int32_t WINAPI ZcChSetFootnoteLocation(ZcChHandle chart, int32_t visible, int32_t type, float* rect);
ZCCH_API int32_t WINAPI ZcChGetFootnoteTextLayout(ZcChHandle chart, ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChSetFootnoteTextLayout(ZcChHandle chart, ZcChTextLayout* layout);

/* [Legend] */

ZCCH_API int32_t WINAPI ZcChGetLegendBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChSetLegendBackdrop(ZcChHandle chart, ZcChBackdrop* backdrop);
ZCCH_API int32_t WINAPI ZcChGetLegendFont(ZcChHandle chart, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChSetLegendFont(ZcChHandle chart, ZcChFont* font);
ZCCH_API int32_t WINAPI ZcChGetLegendLocation(ZcChHandle chart, int32_t* visible, int32_t* type, float* rect);
ZCCH_API int32_t WINAPI ZcChSetLegendLocation(ZcChHandle chart, int32_t visible, int32_t type, float* rect);
ZCCH_API int32_t WINAPI ZcChGetLegendTextLayout(ZcChHandle chart, ZcChTextLayout* layout);
ZCCH_API int32_t WINAPI ZcChSetLegendTextLayout(ZcChHandle chart, ZcChTextLayout* layout);

/* [Spreadsheet link] mode 0 not linked, 1 linked, 2 linked with the grid shaped by the used range;
   `linked` reads -1 while the spreadsheet library holds the link. The update takes the library's
   update record as it comes with the window message. */

ZCCH_API int32_t WINAPI ZcChSetSsLinkProperties(ZcChHandle chart, const char* first, const char* second,
                                                int32_t mode);
ZCCH_API int32_t WINAPI ZcChGetSsLinkProperties(ZcChHandle chart, char* first, int32_t firstSize,
                                                char* second, int32_t secondSize, int32_t* mode,
                                                int32_t* linked);
ZCCH_API int32_t WINAPI ZcChUpdateSsLink(ZcChHandle chart, int32_t code, void* request);

#ifdef __cplusplus
}
#endif

#endif
