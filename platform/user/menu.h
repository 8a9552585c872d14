// The menu store of the platform layer: menus behind handles, their items, and the search by position
// or command that every menu call shares.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zcwin/menu.h"

namespace pl::user {

struct MenuItem {
    UINT flags = 0;  // MF_ type, state and break flags
    UINT id = 0;     // the command (0 for a separator and a sub-menu item)
    std::string text;
    ULONG_PTR data = 0;   // an owner-drawn item's data
    HMENU sub = nullptr;  // owned
};

struct Menu {
    std::vector<MenuItem> items;
};

// Null for a null, stale or foreign handle.
Menu* FindMenu(HMENU menu);
HMENU AddMenu(std::unique_ptr<Menu> menu);

// The item named by position or (searching sub-menus depth first) by command, with the menu that holds
// it and its position there; false when there is none.
struct ItemRef {
    Menu* menu = nullptr;
    HMENU handle = nullptr;
    int position = -1;
    MenuItem* item() const { return &menu->items[static_cast<size_t>(position)]; }
};
bool FindItem(HMENU menu, UINT item, UINT flags, ItemRef& out);

// Forgets the answerers and the record of tracked menus.
void ResetMenus();

}  // namespace pl::user
