// The dialogs' own entries of the formatting-dialog bridge: each runs its dialog modally over the chart
// window and answers as the bridge's table says. Installed in place of the bridge's stand-ins.
#pragma once

#include <cstdint>

#include "zcchart/zcchart_picture.h"
#include "zcwin/windef.h"

// The chart-level formatting dialogs: each loads the chart's settings, runs its dialog and answers 0.
int32_t UiChartTabDlgMgr(HWND parent, uint32_t chart, int32_t page);
int32_t UiChPlotTabDlgMgr(HWND parent, uint32_t chart, int32_t page);
int32_t UiChLegendTabDlgMgr(HWND parent, uint32_t chart, int32_t page);
int32_t UiChTitleTabDlgMgr(HWND parent, uint32_t chart, int32_t page);
int32_t UiChFootnoteTabDlgMgr(HWND parent, uint32_t chart, int32_t page);
// The print dialog on a copy of `record`: the dialog's result, whether "Print" was pressed and the
// copies come back, and the record as the dialog left it. 0, or 1101 for a missing address.
int32_t UiChPrintTabDlgMgr(HWND parent, uint32_t chart, ZcChPrintInformation* record, int32_t page,
                           int32_t* result, int32_t* request, int32_t* copies);

// The select dialogs: 0, or 2000 when the user cancels (the numbers are then left as they were).
int32_t UiDoCSelectAxisDlg(HWND parent, uint32_t chart, int32_t* axis);
int32_t UiDoCSelectAxisLabelDlg(HWND parent, uint32_t chart, int32_t* axis, int32_t* labelSet);
int32_t UiDoCSelectSeriesDlg(HWND parent, uint32_t chart, int32_t* series);
int32_t UiDoCSelectDataPointDlg(HWND parent, uint32_t chart, int32_t* series, int32_t* point);

// Puts the entries the dialogs have into the bridge's built-in table; a bridge filled later takes them.
// The positions of dialogs not built stay as they were.
void ZcInstallDialogEntries();
