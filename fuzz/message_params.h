// Call-sequence targets forge messages with arbitrary words. A message whose lParam is a pointer gets one
// to a real buffer instead: a forged address there is the sender's fault, as it is with the real service.
#pragma once

#include <algorithm>

#include "zcwin/dialog.h"
#include "zcwin/user.h"

inline LPARAM FuzzMessageLParam(UINT message, WPARAM& wparam, LPARAM value) {
    static char buffer[64];
    switch (message) {
        case WM_SETTEXT:
            return reinterpret_cast<LPARAM>("forged window text");
        case WM_GETTEXT:
            wparam = std::min<WPARAM>(wparam, sizeof buffer);
            return reinterpret_cast<LPARAM>(buffer);
        default:
            return value;
    }
}
