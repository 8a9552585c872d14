// Hooks for tests of windows, messages, input, timers, message boxes and the clipboard. Not part of
// what a host needs.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "zcwin/user.h"

namespace pl::testing {

// Dispatches queued, paint and due timer messages until none is left; answers how many ran. Stops after
// `limit` messages (a window that never validates its paint would otherwise keep it going).
int PumpMessages(int limit = 100000);
// Moves the clock on by `ms`, stopping at every timer due on the way and pumping the queue there,
// as a message loop that is never late would.
void AdvanceClock(uint32_t ms);

// Input as the system delivers it: queued to the window under the cursor (or the capture window), with
// client coordinates, MK_ flags from the buttons and keys held, and double clicks made for classes
// with CS_DBLCLKS when a press follows the last one within the double-click time and rectangle.
enum class MouseButton { Left, Right, Middle };
void MoveMouse(POINT screen);
void PressMouse(MouseButton button);
void ReleaseMouse(MouseButton button);
// Moves to the client point of `hwnd`, then presses and releases.
void ClickClient(HWND hwnd, int x, int y, MouseButton button = MouseButton::Left);
// Key messages go to the focus window (to the thread when nothing has the focus).
void PressKey(int virtual_key, int repeat = 1);
void ReleaseKey(int virtual_key);

// Forgets every queued message, the quit request, focus, capture, key state and click history, the
// recorded message boxes and their scripted answers, the menu choices, script, answerer and record,
// every timer, the active window, the dialog script
// and the recorded help calls; empties and closes the clipboard.
void ResetUser();
// Empties and closes the clipboard.
void ResetClipboard();

struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
    int answer;
};
// The next message boxes answer these, in order; after them each answers its default button.
void QueueMessageBoxAnswer(int answer);
const std::vector<MessageBoxRecord>& MessageBoxes();

// A window's backing surface (not referenced for the caller) and one of its pixels as a COLORREF;
// CLR_INVALID (0xFFFFFFFF) outside the client area or for a bad handle.
cairo_surface_t* WindowSurface(HWND hwnd);
COLORREF WindowPixel(HWND hwnd, int x, int y);
// The non-client frame's surface (window-sized; null until the frame was first drawn) and one of its
// pixels, in window coordinates, CLR_INVALID as above.
cairo_surface_t* WindowFrameSurface(HWND hwnd);
COLORREF FramePixel(HWND hwnd, int x, int y);
COLORREF SurfacePixel(cairo_surface_t* surface, int x, int y);

// Adds (or replaces) a bitmap resource of the engine module, rows as in resources/bitmaps.inc.
void AddBitmapResource(UINT id, int width, int height, std::vector<std::string> rows);

std::size_t LiveWindows();
std::size_t LiveTimers();

}  // namespace pl::testing
