// A message box shown as a window of its own, for a user at a display.
#pragma once

#include "zcwin/user.h"

namespace pl::user {

// Runs the box modally until the user answers: the chosen button's id, 0 when it could not be shown.
int RunMessageBoxWindow(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace pl::user
