// The thread's message queue, shared by posted messages and the input the system delivers.
#pragma once

#include "zcwin/user.h"

namespace pl::user {

// Adds a message as it stands (time and point filled in by the caller); false when the queue is full.
bool Enqueue(const MSG& msg);
// Fills the time and point of a message posted now.
MSG MakeMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Drops every queued message.
void ClearQueue();
// Lets time pass until input may have come: on a display, waits for its events or the next timer that
// `filter` lets through (when `timers`); headless, moves the clock to that timer. False when nothing can
// ever arrive (headless without a timer, or the display lost).
bool WaitForInput(HWND filter, bool timers);

}  // namespace pl::user
