// The hooks through which a display backend shows the layer's windows and feeds it input. Without a
// backend (the default) every window is headless and the clock moves only when told to.
#pragma once

#include <cstdint>

#include "zcwin/user.h"

namespace pl::user {

class DisplayBackend {
  public:
    virtual ~DisplayBackend() = default;
    // Presents what was painted and takes the events already received into the queue, without waiting.
    virtual void Poll() = 0;
    // Presents, then waits for an event (taken into the queue) or until the clock reaches `due` (no limit
    // when `has_due` is false); false once the display is lost.
    virtual bool Wait(bool has_due, uint64_t due) = 0;
    // A window was shown, hidden, moved or sized, or a top-level window's title changed.
    virtual void WindowChanged(HWND hwnd) = 0;
    // A top-level window came to the front of the others; `activated` when it became the active window.
    virtual void WindowRaised(HWND hwnd, bool activated) = 0;
    // Part of a window's client area was drawn; null for all of it.
    virtual void Damaged(HWND hwnd, const RECT* client) = 0;
    virtual void CursorChanged(HCURSOR cursor) = 0;
    // The mouse capture moved to `capture` (null: released).
    virtual void CaptureChanged(HWND capture) = 0;
    // The screen's size in pixels, which windows are placed on.
    virtual SIZE ScreenSize() const = 0;
};

// The backend in use (null: headless); the layer's clock follows real time while one is set.
void SetDisplayBackend(DisplayBackend* backend);
DisplayBackend* ActiveDisplay();

// The standard cursor id (an IDC_ value) or engine resource id a cursor handle stands for; false for a
// bad handle.
bool CursorIdentity(HCURSOR cursor, bool* standard, WORD* id);

}  // namespace pl::user
