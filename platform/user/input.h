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

// Input as the system delivers it: mouse messages to the window under the cursor (or the capture window)
// with client coordinates and MK_ flags, double clicks for classes that ask for them, key messages to the
// focus window.
enum class MouseButton { Left, Right, Middle };
void DeliverMouseMove(POINT screen);
void DeliverMouseButton(MouseButton button, bool down);
void DeliverKey(int virtual_key, bool down, int repeat = 1);

}  // namespace pl::user
