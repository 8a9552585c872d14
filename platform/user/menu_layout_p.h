// How a pop-up menu is measured, placed on the screen and how the layer draws its own items (text items
// and separators) with the menu font.
#pragma once

#include <vector>

#include "platform/user/menu.h"

namespace pl::user {

constexpr int kMenuCheckWidth = 13;
constexpr int kMenuCheckHeight = 13;

// The menu font (the system face); the caller deletes it.
HFONT CreateMenuFont();

// Sizes each item of the menu (owner-drawn ones through the owner's WM_MEASUREITEM, plus the check-mark
// width; text ones with `font` on `dc`) and stacks them in columns that MF_MENUBREAK and MF_MENUBARBREAK
// start. Answers the size of all items; `rects` gets one rectangle per item (none when the owner
// destroyed the menu meanwhile).
SIZE LayOutMenu(HWND owner, HMENU menu, HDC dc, std::vector<RECT>& rects);

// The window rectangle of a menu of outer size `size` shown at `at` with the TPM_ alignment flags,
// moved to the other side of the point where it would leave the screen, and kept on it.
RECT PlaceMenu(POINT at, SIZE size, UINT flags);
// A sub-menu of outer size `size` beside `item` (screen rectangle of the item that opens it) of the
// menu whose window is `parent`: to the right, else to the left, kept on the screen.
RECT PlaceSubMenu(const RECT& parent, const RECT& item, SIZE size);

// Draws a text item or separator into `r` (highlighted: in the selection colours); the bar of an
// MF_MENUBARBREAK column is drawn by DrawColumnBar.
void DrawTextItem(HDC dc, const MenuItem& item, const RECT& r, bool highlighted);
void DrawColumnBar(HDC dc, int x, int height);
// The gap left before an MF_MENUBARBREAK column for its bar.
constexpr int kMenuBarGap = 4;

// The item's mnemonic: the lower-case letter after its single '&', 0 for none.
char Mnemonic(const MenuItem& item);

}  // namespace pl::user
