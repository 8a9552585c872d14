// The chart's axes as the select dialogs list them: a line per axis the chart type has, in axis-id order,
// so that a line's index is its axis id.
#pragma once

#include <cstdint>

#include "zcchart/zcchart.h"
#include "zcwin/controls.h"

// The lines added.
int32_t ZcFillAxisList(HWND list, ZcChHandle chart);
