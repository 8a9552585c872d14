// Hooks for tests of pop-up menus: scripted choices and the record of every tracked menu. Not part of
// what a host needs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zcwin/menu.h"

namespace pl::testing {

struct TrackedMenuItem {
    int depth;  // 0 for the tracked menu's own items, 1 for those of its sub-menus, ...
    UINT flags;
    UINT id;
    std::string text;
    RECT rect;  // the item's place in the menu window's client area (own items only; empty for the others)
};

struct TrackedMenu {
    HWND owner;
    POINT at;  // screen point given
    UINT flags;
    RECT bounds;  // screen rectangle of the menu's window, placed by the alignment flags
    std::vector<TrackedMenuItem> items;
    UINT chosen;  // the command that counted, 0 for none
    HWND window;  // the menu's window, shown and drawn while a choice, script or answerer answers; null after
};

struct MenuChoice {
    UINT command = 0;  // 0 dismisses the menu
    bool rightButton = false;
};

// The next tracked menus choose these, in order; after them the script answers, else the host's
// answerer, else the user through the menu's tracking loop (a display, or the menu input below), else
// the menu is dismissed.
void QueueMenuChoice(UINT command, bool rightButton = false);
using MenuScript = std::function<MenuChoice(HMENU menu, const TrackedMenu& tracked)>;
void SetMenuScript(MenuScript script);
const std::vector<TrackedMenu>& TrackedMenus();
// The item of the last tracked menu with this command, or null.
const TrackedMenuItem* LastTrackedItem(UINT command);

// Runs at each idle of a menu's tracking loop when no display is open (input sent from it reaches the
// menu); answering false dismisses the menu. Null removes it.
using MenuInput = std::function<bool()>;
void SetMenuInput(MenuInput input);
// The shown menu windows: the tracked menu's first, then its open sub-menus.
std::vector<HWND> MenuWindows();
// An item of a shown menu window on the screen (empty for none), and the highlighted item (-1 for none).
RECT MenuItemRect(HWND window, int position);
int HighlightedMenuItem(HWND window);

}  // namespace pl::testing
