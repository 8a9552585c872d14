// Keyboard focus, mouse capture, key state and the cursor position.
#pragma once

#include "zcwin/user.h"

namespace pl::user {

// Applies a message taken from the queue: the key state follows it, and a mouse message first asks
// its window for the cursor (WM_SETCURSOR).
void OnRetrieved(const MSG& msg);
POINT CursorPos();
void SetCursorPos(POINT p);
// Forgets focus, capture, key state and click history.
void ResetInput();

}  // namespace pl::user
