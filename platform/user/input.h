// Keyboard focus, mouse capture, key state and the cursor position.
#pragma once

#include <string>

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
// focus window. `over` is the top-level window a display says the pointer is over (null: the layer's
// own stacking decides).
enum class MouseButton { Left, Right, Middle };
void DeliverMouseMove(POINT screen, HWND over = nullptr);
void DeliverMouseButton(MouseButton button, bool down, HWND over = nullptr);
// A display passes the key's scan code (lParam bits 16-23) and, for a press, the UTF-8 text the key types
// under the modifiers held, as its own keyboard map says; TranslateMessage makes WM_CHAR of that text.
void DeliverKey(int virtual_key, bool down, int repeat = 1, int scan = 0, const std::string& text = {});
// The text the last press of the key with this scan code taken from the queue typed; empty for none.
const std::string& TypedText(int scan);
// A turn of the wheel (`delta` in WHEEL_DELTA steps, positive away from the user) at a screen point: a
// WM_MOUSEWHEEL with the MK_ flags to the focus window (or the active one), the point in screen coordinates.
void DeliverMouseWheel(POINT screen, int delta);

}  // namespace pl::user
