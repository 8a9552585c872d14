// The chart window class "ZcChWin": 4 extra bytes holding the chart handle. Every chart-owned window
// adds one use; the class is registered at the first use and unregistered when the uses return to 0.
#pragma once

#include <cstdint>

#include "zcwin/user.h"

inline constexpr char kZcChWindowClass[] = "ZcChWin";

// Registers the class with the procedure when there is no use yet (a refused registration still counts
// as a use: the window made with it then fails and gives the use back).
void ZcChAcquireWindowClass(WNDPROC procedure);
void ZcChReleaseWindowClass();
uint32_t ZcChWindowClassUses();
