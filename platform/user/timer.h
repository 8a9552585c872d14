// The clock and the timers behind WM_TIMER.
#pragma once

#include <cstdint>

#include "zcwin/user.h"

namespace pl::user {

// Milliseconds on the layer's clock; it moves only when told to, or with real time while `real` is set.
uint64_t Now();
void AdvanceClockTo(uint64_t when);
void UseRealClock(bool real);

// The earliest due time of the timers that `filter` (GetMessage's window filter) lets through.
bool NextTimerDue(HWND filter, uint64_t* due);
// A WM_TIMER for a timer due now that `filter` lets through; `remove` schedules its next period.
bool TakeDueTimer(HWND filter, bool remove, MSG* msg);
// The procedure of the live timer (hwnd, id) when it is `proc`, else null: a WM_TIMER whose lParam
// names any other address is never called through.
TIMERPROC CheckedTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc);
void KillAllTimers();

}  // namespace pl::user
