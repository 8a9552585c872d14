/*
 * Fills a list box with the chart's series by stepping through the grid's columns, a whole series
 * group at a time. A line carries its 0-based series number as item data, so callers can map a
 * line back to a series although skipped columns make the two differ.
 */
#include <algorithm>

#include "formatting/pages/chart_text_p.h"
#include "formatting/pages/grid_counts_p.h"
#include "formatting/pages/labels/series_list_p.h"
#include "formatting/pages/series_type_info_p.h"

bool ZcFillSeriesList(ZcChHandle chart, HWND list, int32_t select) {
    if (!chart || !list) return false;
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    int32_t count = 0, chartType = 0;
    (void)ZcGridSeriesCount(chart, &count);  // no grid: an empty list
    (void)ZcChGetChartType(chart, &chartType);
    int selected = 0;
    for (int32_t n = 1; n <= count;) {
        const std::string label = ZcReadSeriesLabel(chart, n);
        const LRESULT line = ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
        // LB_ADDSTRING answers with the line, or a negative error. A series that could not be
        // added is left out.
        if (line >= 0) {
            ::SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(line), n - 1);
            if (n - 1 == select) selected = static_cast<int>(line);
        }
        // A four-column type at n = 2 moves on to n = 6. The step is at least 1, so the loop ends
        // even for a type with no column count.
        int32_t type = 0;
        (void)ZcChGetSeriesTypeByChartType(chart, n, chartType, &type);
        // A type the chart type does not offer stands alone.
        n += std::max<int32_t>(1, ZcSeriesTypeColumns(chartType, type));
    }
    ::SetFocus(list);
    ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    return true;
}
