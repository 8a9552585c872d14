// Hooks for tests of the display backend. Not part of what a host needs.
#pragma once

#include <cstdint>

#include "zcwin/user.h"

namespace pl::testing {

// Presents what is pending and waits until the display has handled it.
void SyncDisplay();
// The X window that shows a top-level window; 0 for none or without a display.
uint32_t DisplayWindow(HWND hwnd);

}  // namespace pl::testing
