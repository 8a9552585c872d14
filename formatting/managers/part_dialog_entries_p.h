// The bridge entries of the axis, series and data-point dialogs. Series numbers and point indices are the
// engine's 0-based ones (point -1 the series default), axis ids 0-3; a start page of 0 opens the dialog's
// first page (the Scale page of Format Axis).
#pragma once

#include <cstdint>

#include "zcwin/windef.h"

int32_t UiChAxisTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t page);
int32_t UiChAxisLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t level, int32_t fourth,
                               int32_t page);
int32_t UiChAxisTitleTabDlgMgr(HWND parent, uint32_t chart, int32_t axis, int32_t page);
int32_t UiChSeriesTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t page);
int32_t UiChSeriesLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t page);
int32_t UiChDataPointTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t point, int32_t page);
int32_t UiChDataPointLabelTabDlgMgr(HWND parent, uint32_t chart, int32_t series, int32_t point, int32_t page);
