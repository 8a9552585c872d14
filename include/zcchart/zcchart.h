/* The engine's C API. Every export answers a status code of zcchart/zc_status.h unless its comment says
 * otherwise. Exports documented under decorated names (a leading '_' and a trailing '@' byte count, or
 * type-decorated '?' names) are exported under their plain names here: ZcChCopy for _ZcChCopy@12. */
#ifndef ZCCHART_ZCCHART_H
#define ZCCHART_ZCCHART_H

#include <stdint.h>

#include "zcchart/zc_status.h"
#include "zcwin/zcwin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* As ZCWIN_API, for the engine's own functions. */
#define ZCCH_API __attribute__((visibility("default")))

/* A chart: its slot in the library's table in the high 16 bits, its serial in the low 16 bits. A
 * deleted chart's handle stays stale (2001) even when its slot is reused. Never 0. */
typedef uint32_t ZcChHandle;

/* A host event handler: (chart, event code 0-25, event record, user data). */
typedef int32_t(WINAPI* ZcChEventHandler)(ZcChHandle chart, int32_t code, void* record, int32_t data);

/* The host's window procedure for a chart, called with the arguments of ZcChWinProc. */
typedef LRESULT(WINAPI* ZcChDefWndProc)(ZcChHandle chart, HWND hwnd, UINT message, WPARAM wParam,
                                        LPARAM lParam, int32_t extra);

/* [Instances and windows] */

/* Writes 1 and 10. */
ZCCH_API int32_t WINAPI ZcChGetDLLVersion(int32_t* major, int32_t* minor);
/* A new chart drawn into the host's window, which the host keeps: its messages go to ZcChWinProc
 * from the host's own window procedure. */
ZCCH_API int32_t WINAPI ZcChNew(ZcChHandle* chart, HWND hwnd);
/* A new chart in a window of its own ("ZcChWin"): a visible bordered child of the parent, or a
 * pop-up without one, at (0, 0) with size 0 until ZcChMove. 1500 when the window cannot be made. */
ZCCH_API int32_t WINAPI ZcChCreateWindow(ZcChHandle* chart, HWND parent);
/* Copies the source into *target, or into a new chart without a window when *target is 0 (*target
 * then gets its handle). A deep copy (shallow 0) gives the target its own data grid. */
ZCCH_API int32_t WINAPI ZcChCopy(ZcChHandle source, ZcChHandle* target, int32_t shallow);
/* Places the chart's window, in the parent's pixels; 0 whatever the window answers. */
ZCCH_API int32_t WINAPI ZcChMove(ZcChHandle chart, int32_t x, int32_t y, int32_t width, int32_t height);
/* Releases the chart; a window it made is destroyed, a host window is left alone. */
ZCCH_API int32_t WINAPI ZcChDelete(ZcChHandle chart);
/* The message handling of a chart window; answers the message result, 0 for a stale handle. */
ZCCH_API LRESULT WINAPI ZcChWinProc(ZcChHandle chart, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    int32_t extra);
/* The procedure for the messages the chart does not take; null restores the system's. */
ZCCH_API int32_t WINAPI ZcChSetDefWndProc(ZcChHandle chart, ZcChDefWndProc procedure);
/* Binds the chart to another window, which the host keeps. */
ZCCH_API int32_t WINAPI ZcChSetHWND(ZcChHandle chart, HWND hwnd);
/* The chart's window, or null for a stale handle. */
ZCCH_API HWND WINAPI ZcChGetHWND(ZcChHandle chart);

/* [Chart type] */

/* The chart type, 0-26 (27 after a failed load). */
ZCCH_API int32_t WINAPI ZcChGetChartType(ZcChHandle chart, int32_t* type);
/* Applies a chart type: the plot's painter, every series' method; 1101 outside 0-26. The chart's own
 * type changes nothing and fires no event. */
ZCCH_API int32_t WINAPI ZcChSetChartType(ZcChHandle chart, int32_t type);
/* -1 when the chart's plot draws in 3D, else 0 (also without a plot painter). */
ZCCH_API int32_t WINAPI ZcChGet3dChart(ZcChHandle chart, int32_t* flag);

#ifdef __cplusplus
}
#endif

#include "zcchart/zcchart_axis.h"
#include "zcchart/zcchart_chart.h"
#include "zcchart/zcchart_data.h"
#include "zcchart/zcchart_files.h"
#include "zcchart/zcchart_picture.h"
#include "zcchart/zcchart_plot.h"
#include "zcchart/zcchart_selection.h"
#include "zcchart/zcchart_series.h"

#endif
