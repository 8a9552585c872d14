/*
 * Provides the plain functions through which the bridge opens the formatting and select dialogs,
 * and installs them in its built-in table. The tab dialogs go through one shared template that
 * differs only in the manager class, except for print, which also has results to return. Select
 * dialogs pass through a common address check and write the user's choice to the caller's numbers.
 * Installation has to precede the filling of a bridge that is to use these functions.
 */
#include "formatting/managers/chart_tab_dlg_mgr_p.h"
#include "formatting/managers/dialog_entries_p.h"
#include "formatting/managers/footnote_tab_dlg_mgr_p.h"
#include "formatting/managers/legend_tab_dlg_mgr_p.h"
#include "formatting/managers/manager_entry_p.h"
#include "formatting/managers/part_dialog_entries_p.h"
#include "formatting/managers/plot_tab_dlg_mgr.h"
#include "formatting/managers/print_tab_dlg_mgr_p.h"
#include "formatting/managers/title_tab_dlg_mgr_p.h"
#include "formatting/pages/axes/select_axis_dlg.h"
#include "formatting/pages/labels/select_data_point_dlg.h"
#include "formatting/pages/labels/select_series_dlg.h"
#include "model/libraries/chart_ui_dll.h"
#include "platform/mfc/wnd.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

// The engine's 0-based numbers pass in and out unchanged; a missing address is a caller's fault.
template <class Run>
int32_t RunSelect(bool addressesGiven, Run run) {
    // The check comes before run, whose lambdas dereference the addresses, so a missing one is
    // answered without any dialog being built.
    if (!addressesGiven) return ZcError(ZC_E_RANGE);
    return run();
}

template <class Entry>
ChartUiDLL::Entry AsEntry(Entry entry) {
    // The cast drops the signature. A caller must cast back to the function's exact type before
    // calling, so a changed parameter list here needs the same change on the bridge's side.
    return reinterpret_cast<ChartUiDLL::Entry>(entry);
}

}  // namespace

// page is the template id of the page to open on; for this manager 0 means Backdrop.
int32_t UiChartTabDlgMgr(HWND parent, uint32_t chart, int32_t page) {
    return ZcRunManagerEntry<ZcChartTabDlgMgr>(parent, chart, page);
}

int32_t UiChPlotTabDlgMgr(HWND parent, uint32_t chart, int32_t page) {
    return ZcRunManagerEntry<ZcChPlotTabDlgMgr>(parent, chart, page);
}

int32_t UiChLegendTabDlgMgr(HWND parent, uint32_t chart, int32_t page) {
    return ZcRunManagerEntry<ZcChLegendTabDlgMgr>(parent, chart, page);
}

int32_t UiChTitleTabDlgMgr(HWND parent, uint32_t chart, int32_t page) {
    return ZcRunManagerEntry<ZcChTitleTabDlgMgr>(parent, chart, page);
}

int32_t UiChFootnoteTabDlgMgr(HWND parent, uint32_t chart, int32_t page) {
    return ZcRunManagerEntry<ZcChFootnoteTabDlgMgr>(parent, chart, page);
}

int32_t UiChPrintTabDlgMgr(HWND parent, uint32_t chart, ZcChPrintInformation* record, int32_t page,
                           int32_t* result, int32_t* request, int32_t* copies) {
    // All four addresses are checked before the dialog opens, so a bad call leaves every output
    // untouched.
    if (!record || !result || !request || !copies) return ZcError(ZC_E_RANGE);
    // The manager edits its own record; the caller's is overwritten only after the dialog has
    // closed.
    ZcChPrintTabDlgMgr manager(CWnd::FromHandle(parent), chart, *record, page);
    *result = manager.DoModal();
    *request = manager.printRequest();
    *copies = manager.copies();
    *record = manager.record();
    // ZC_OK says that the dialog ran, not that the user accepted it. The outputs are written on
    // cancel too, so the dialog's own answer has to be read from *result.
    return ZC_OK;
}

int32_t UiDoCSelectAxisDlg(HWND parent, uint32_t chart, int32_t* axis) {
    // The lambda captures by reference, which holds because RunSelect calls it before returning.
    return RunSelect(axis != nullptr, [&] {
        ZcChSelectAxisDlg dialog(CWnd::FromHandle(parent), chart);
        return dialog.DoModalSelect(*axis);
    });
}

int32_t UiDoCSelectAxisLabelDlg(HWND parent, uint32_t chart, int32_t* axis, int32_t* labelSet) {
    // Both addresses are required; one alone is answered as a range error.
    return RunSelect(axis && labelSet, [&] {
        ZcChSelectAxisLabelDlg dialog(CWnd::FromHandle(parent), chart);
        return dialog.DoModalSelect(*axis, *labelSet);
    });
}

int32_t UiDoCSelectSeriesDlg(HWND parent, uint32_t chart, int32_t* series) {
    return RunSelect(series != nullptr, [&] {
        // The series and data point dialogs take the chart first and the parent second, the
        // reverse of the axis dialogs.
        ZcChSelectSeriesDlg dialog(chart, CWnd::FromHandle(parent));
        return dialog.Select(*series);
    });
}

int32_t UiDoCSelectDataPointDlg(HWND parent, uint32_t chart, int32_t* series, int32_t* point) {
    return RunSelect(series && point, [&] {
        ZcChSelectDataPointDlg dialog(chart, CWnd::FromHandle(parent));
        return dialog.Select(*series, *point);
    });
}

void ZcInstallDialogEntries() {
    // This is a reference to the shared table, so the assignments take effect at once. Repeating
    // the installation writes the same pointers again.
    ChartUiDLL::Entries& entries = ChartUiDLL::BuiltInEntries();
    // Each index must be paired with the function of the signature the bridge expects there;
    // AsEntry hides a mismatch from the compiler.
    entries[ChartUiDLL::kChartTab] = AsEntry(&UiChartTabDlgMgr);
    entries[ChartUiDLL::kPlotTab] = AsEntry(&UiChPlotTabDlgMgr);
    entries[ChartUiDLL::kLegendTab] = AsEntry(&UiChLegendTabDlgMgr);
    entries[ChartUiDLL::kTitleTab] = AsEntry(&UiChTitleTabDlgMgr);
    entries[ChartUiDLL::kFootnoteTab] = AsEntry(&UiChFootnoteTabDlgMgr);
    entries[ChartUiDLL::kPrintTab] = AsEntry(&UiChPrintTabDlgMgr);
    entries[ChartUiDLL::kSelectAxis] = AsEntry(&UiDoCSelectAxisDlg);
    entries[ChartUiDLL::kSelectAxisLabel] = AsEntry(&UiDoCSelectAxisLabelDlg);
    entries[ChartUiDLL::kSelectSeries] = AsEntry(&UiDoCSelectSeriesDlg);
    entries[ChartUiDLL::kSelectDataPoint] = AsEntry(&UiDoCSelectDataPointDlg);
    // The entries from here on belong to single axes, series and data points and are declared in
    // the part dialogs' header.
    entries[ChartUiDLL::kAxisTab] = AsEntry(&UiChAxisTabDlgMgr);
    entries[ChartUiDLL::kAxisLabelTab] = AsEntry(&UiChAxisLabelTabDlgMgr);
    entries[ChartUiDLL::kAxisTitleTab] = AsEntry(&UiChAxisTitleTabDlgMgr);
    entries[ChartUiDLL::kSeriesTab] = AsEntry(&UiChSeriesTabDlgMgr);
    entries[ChartUiDLL::kSeriesLabelTab] = AsEntry(&UiChSeriesLabelTabDlgMgr);
    entries[ChartUiDLL::kDataPointTab] = AsEntry(&UiChDataPointTabDlgMgr);
    entries[ChartUiDLL::kDataPointLabelTab] = AsEntry(&UiChDataPointLabelTabDlgMgr);
}
