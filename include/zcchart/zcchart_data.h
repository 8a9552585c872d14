/* The engine's C API: event handlers and the data grid. Included by zcchart/zcchart.h. Rows, columns
 * and label levels are 1-based (label level 1 lies next to the data), except the first index of the
 * random fills of columns and rows, which is 0-based. */
#ifndef ZCCHART_ZCCHART_DATA_H
#define ZCCHART_ZCCHART_DATA_H

#include "zcchart/zcchart.h"

#ifdef __cplusplus
extern "C" {
#endif

/* [Events] */

/* The handler and user data for an event code 0-25; a null handler removes it. Codes outside 0-25
 * change nothing and answer 0. Handlers get records whose series, point, axis index and label
 * indices are 1-based; setting the last word (cancel) of events 1-24 stops the selection or dialog. */
ZCCH_API int32_t WINAPI ZcChSetEventHandler(ZcChHandle chart, int32_t code, ZcChEventHandler handler,
                                            int32_t data);
/* Writes the handler (null when none) and user data; outside 0-25 nothing is written and 0 answered. */
ZCCH_API int32_t WINAPI ZcChGetEventHandler(ZcChHandle chart, int32_t code, ZcChEventHandler* handler,
                                            int32_t* data);

/* [Data grid] 2002 when the chart has no data grid; 1101 for a position outside the grid. */

/* The counts; for a stale handle (2001) or a chart without a grid (2002) *count is left alone. */
ZCCH_API int32_t WINAPI ZcChGetRowCount(ZcChHandle chart, int32_t* count);
ZCCH_API int32_t WINAPI ZcChGetColumnCount(ZcChHandle chart, int32_t* count);
ZCCH_API int32_t WINAPI ZcChGetRowLabelCount(ZcChHandle chart, int32_t* count);
ZCCH_API int32_t WINAPI ZcChGetColumnLabelCount(ZcChHandle chart, int32_t* count);
/* Rows, columns or label levels added or removed at the end; 1101 for a negative count. */
ZCCH_API int32_t WINAPI ZcChSetRowCount(ZcChHandle chart, int32_t count);
ZCCH_API int32_t WINAPI ZcChSetColumnCount(ZcChHandle chart, int32_t count);
ZCCH_API int32_t WINAPI ZcChSetRowLabelCount(ZcChHandle chart, int32_t count);
ZCCH_API int32_t WINAPI ZcChSetColumnLabelCount(ZcChHandle chart, int32_t count);
/* The four counts in this order, stopping at the first failure. */
ZCCH_API int32_t WINAPI ZcChSetSize(ZcChHandle chart, int32_t rowLabels, int32_t columnLabels, int32_t rows,
                                    int32_t columns);
/* Empty rows (columns, label levels) before the given one; one past the last appends. */
ZCCH_API int32_t WINAPI ZcChInsertRows(ZcChHandle chart, int32_t before, int32_t count);
ZCCH_API int32_t WINAPI ZcChInsertColumns(ZcChHandle chart, int32_t before, int32_t count);
ZCCH_API int32_t WINAPI ZcChInsertRowLabels(ZcChHandle chart, int32_t before, int32_t count);
ZCCH_API int32_t WINAPI ZcChInsertColumnLabels(ZcChHandle chart, int32_t before, int32_t count);
ZCCH_API int32_t WINAPI ZcChDeleteRows(ZcChHandle chart, int32_t first, int32_t count);
ZCCH_API int32_t WINAPI ZcChDeleteColumns(ZcChHandle chart, int32_t first, int32_t count);
ZCCH_API int32_t WINAPI ZcChDeleteRowLabels(ZcChHandle chart, int32_t first, int32_t count);
ZCCH_API int32_t WINAPI ZcChDeleteColumnLabels(ZcChHandle chart, int32_t first, int32_t count);
/* Moves the block of rows x columns data cells at (fromRow, fromColumn) to (toRow, toColumn); both
 * blocks must lie inside the data. */
ZCCH_API int32_t WINAPI ZcChMoveData(ZcChHandle chart, int32_t fromRow, int32_t fromColumn, int32_t toRow,
                                     int32_t toColumn, int32_t rows, int32_t columns);
/* *value is always written (0.0 when nothing was read); *isNull (-1 for an empty cell, else 0) only
 * after a successful read. Text cells answer their number. */
ZCCH_API int32_t WINAPI ZcChGetData(ZcChHandle chart, int32_t row, int32_t column, double* value,
                                    int32_t* isNull);
/* isNull non-zero empties the cell. */
ZCCH_API int32_t WINAPI ZcChSetData(ZcChHandle chart, int32_t row, int32_t column, double value,
                                    int32_t isNull);
/* Labels into a buffer of size bytes (1101 below 1, 1113 when cut); an absent label gives "". */
ZCCH_API int32_t WINAPI ZcChGetRowLabel(ZcChHandle chart, int32_t row, int32_t level, char* text,
                                        int32_t size);
ZCCH_API int32_t WINAPI ZcChGetColumnLabel(ZcChHandle chart, int32_t column, int32_t level, char* text,
                                           int32_t size);
/* A null or empty text clears the label. */
ZCCH_API int32_t WINAPI ZcChSetRowLabel(ZcChHandle chart, int32_t row, int32_t level, const char* text);
ZCCH_API int32_t WINAPI ZcChSetColumnLabel(ZcChHandle chart, int32_t column, int32_t level, const char* text);
/* Every level's label, outermost first, joined by blanks; on any failure the buffer is emptied. */
ZCCH_API int32_t WINAPI ZcChGetCompositeRowLabel(ZcChHandle chart, int32_t row, char* text, int32_t size);
ZCCH_API int32_t WINAPI ZcChGetCompositeColumnLabel(ZcChHandle chart, int32_t column, char* text,
                                                    int32_t size);
/* Every row and column label back to its default text. */
ZCCH_API int32_t WINAPI ZcChInitializeLabels(ZcChHandle chart);
/* Series in the grid's rows (non-zero) or columns. */
ZCCH_API int32_t WINAPI ZcChGetDataSeriesInRows(ZcChHandle chart, int32_t* inRows);
ZCCH_API int32_t WINAPI ZcChSetDataSeriesInRows(ZcChHandle chart, int32_t inRows);
/* Integers 0-99 into every data cell, or into count columns (rows) from the 0-based first one. */
ZCCH_API int32_t WINAPI ZcChRandomFill(ZcChHandle chart);
ZCCH_API int32_t WINAPI ZcChRandomFillColumns(ZcChHandle chart, int32_t first, int32_t count);
ZCCH_API int32_t WINAPI ZcChRandomFillRows(ZcChHandle chart, int32_t first, int32_t count);

#ifdef __cplusplus
}
#endif

#endif
