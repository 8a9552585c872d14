// The dialogs' own entries of the formatting-dialog bridge: each runs its dialog modally over the chart
// window and answers as the bridge's table says. Installed in place of the bridge's stand-ins.
#pragma once

#include <cstdint>

#include "zcwin/windef.h"

// The select dialogs: 0, or 2000 when the user cancels (the numbers are then left as they were).
int32_t UiDoCSelectAxisDlg(HWND parent, uint32_t chart, int32_t* axis);
int32_t UiDoCSelectAxisLabelDlg(HWND parent, uint32_t chart, int32_t* axis, int32_t* labelSet);
int32_t UiDoCSelectSeriesDlg(HWND parent, uint32_t chart, int32_t* series);
int32_t UiDoCSelectDataPointDlg(HWND parent, uint32_t chart, int32_t* series, int32_t* point);

// Puts the entries the dialogs have into the bridge's built-in table; a bridge filled later takes them.
// The positions of dialogs not built stay as they were.
void ZcInstallDialogEntries();
