// The chart's series as the select dialogs list them: one line per series group (the further value
// columns of a hi-lo or gantt series are skipped), the line's item data the 0-based series number.
#pragma once

#include <cstdint>

#include "zcchart/zcchart.h"
#include "zcwin/controls.h"

// Fills `list` and selects the line of series `select` (0-based; line 0 when no line has it), giving the
// list the focus. False for no chart handle or no list.
bool ZcFillSeriesList(ZcChHandle chart, HWND list, int32_t select);
