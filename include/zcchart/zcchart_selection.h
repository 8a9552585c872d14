/* The engine's C API: selecting chart parts, finding the part under a point, the format pop-up menu
 * and the length of a part's text. Included by zcchart/zcchart.h.
 *
 * A part is a part code (0 chart, 1 title, 2 footnote, 3 legend, 4 plot, 5 series, 6 series label,
 * 7 data point, 8 data-point label, 9 axis, 10 axis labels, 11 axis title) and four indices, 1-based
 * (0 where an index does not apply), except the first index of the axis parts (9-11): the axis id 0-3. */
#ifndef ZCCHART_ZCCHART_SELECTION_H
#define ZCCHART_ZCCHART_SELECTION_H

#include "zcchart/zcchart.h"

#ifdef __cplusplus
extern "C" {
#endif

/* [Selection] Selecting fires the part's select event; 1100 when the part cannot be made (a part code
 * outside 0-11 included). The getters write nothing when they answer 1102 (nothing selected, no part
 * under the point). Points are window pixels; twips measure y down from the chart's top edge. */
ZCCH_API int32_t WINAPI ZcChSelectPart(ZcChHandle chart, int32_t part, int32_t index1, int32_t index2,
                                       int32_t index3, int32_t index4);
ZCCH_API int32_t WINAPI ZcChGetSelectedPart(ZcChHandle chart, int32_t* part, int32_t* index1, int32_t* index2,
                                            int32_t* index3, int32_t* index4);
ZCCH_API int32_t WINAPI ZcChPointToChartPart(ZcChHandle chart, const POINT* point, int32_t* part,
                                             int32_t* index1, int32_t* index2, int32_t* index3,
                                             int32_t* index4);
ZCCH_API int32_t WINAPI ZcChTwipsToChartPart(ZcChHandle chart, int32_t x, int32_t y, int32_t* part,
                                             int32_t* index1, int32_t* index2, int32_t* index3,
                                             int32_t* index4);
/* _ZcChRemoveSelection@4 */
ZCCH_API int32_t WINAPI ZcChRemoveSelection(ZcChHandle chart);
/* The selected part's format event, then its formatting dialog; 1104 when nothing is selected. */
ZCCH_API int32_t WINAPI ZcChActivateSelection(ZcChHandle chart);
/* The format pop-up menu at a window point ((-1, y) or (x, -1): the middle of the window); answers 0. */
ZCCH_API int32_t WINAPI ZcChActivateFormatMenu(ZcChHandle chart, const POINT* point);
/* The buffer size (length + 1) a part's text needs: the title (1), footnote (2), a series' legend text (3,
 * index 1 the series), series label (6), a point's label text (8, index 2 the point), an axis label
 * level's format code (10: axis id, axis index, level) or axis title (11: axis id, axis index); 1 for any
 * other part, for no text and on every failure. */
ZCCH_API int32_t WINAPI ZcChGetTextLength(ZcChHandle chart, int32_t part, int32_t index1, int32_t index2,
                                          int32_t index3, int32_t index4, int32_t* size);

#ifdef __cplusplus
}
#endif

#endif
