// The dropped list of a combo box: a captionless top-level window of its own below the box, so that it
// shows over the other controls (and a display shows it as a window). It holds the mouse while it is
// open; the box draws it and decides what a press means.
#pragma once

#include <functional>

#include "zcwin/user.h"

namespace pl::user {

struct DropListHandlers {
    std::function<void(HDC dc, const RECT& client, HBRUSH background)>
        paint;  // background: the answered brush
    // A press of the left button anywhere on the screen, in screen coordinates.
    std::function<void(POINT screen)> press;
};

// Opens the list at `screen` (owned by `combo`, so it goes with it), drawn with `font`; null on failure.
HWND OpenDropList(HWND combo, const RECT& screen, HFONT font, DropListHandlers handlers);
// Lets the mouse go and destroys the list.
void CloseDropList(HWND list);

}  // namespace pl::user
