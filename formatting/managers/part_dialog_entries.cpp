/*
 * Opens the axis, series and data-point dialogs for the bridge. Each entry forwards its arguments
 * unchanged to ZcRunManagerEntry, which builds the manager as a local, so whatever the manager
 * holds is given up before the entry returns its 0.
 */
#include "formatting/managers/ch_axis_label_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_axis_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_axis_title_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_data_point_label_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_data_point_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_series_label_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_series_tab_dlg_mgr_p.h"
#include "formatting/managers/manager_entry_p.h"
#include "formatting/managers/part_dialog_entries_p.h"

int32_t UiChAxisTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t page) {
    return ZcRunManagerEntry<ZcChAxisTabDlgMgr>(parent, chart, axis, page);
}

// The template deduces its argument types, so the order here has to match the manager's
// constructor. Two of these int32_t values swapped would still compile and open the dialog on the
// wrong part.
int32_t UiChAxisLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t level, int32_t fourth,
                               int32_t page) {
    return ZcRunManagerEntry<ZcChAxisLabelTabDlgMgr>(parent, chart, axis, level, fourth, page);
}

int32_t UiChAxisTitleTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t page) {
    return ZcRunManagerEntry<ZcChAxisTitleTabDlgMgr>(parent, chart, axis, page);
}

int32_t UiChSeriesTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t page) {
    return ZcRunManagerEntry<ZcChSeriesTabDlgMgr>(parent, chart, series, page);
}

// Its Run also selects the whole chart when the label was placed nowhere.
int32_t UiChSeriesLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t page) {
    return ZcRunManagerEntry<ZcChSeriesLabelTabDlgMgr>(parent, chart, series, page);
}

// Series and point are passed on 0-based: series 0, point 1 is what the chart's own point calls
// name as 1 and 2.
int32_t UiChDataPointTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t point, int32_t page) {
    return ZcRunManagerEntry<ZcChDataPointTabDlgMgr>(parent, chart, series, point, page);
}

int32_t UiChDataPointLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t point,
                                    int32_t page) {
    return ZcRunManagerEntry<ZcChDataPointLabelTabDlgMgr>(parent, chart, series, point, page);
}
