// CMenu: the class-library menu object over a menu handle. A subclass draws and measures its
// owner-drawn items in DrawItem and MeasureItem: the owner window's WM_DRAWITEM and WM_MEASUREITEM for
// menu items are routed to the wrapper of the menu that holds the item.
#pragma once

#include "zcwin/menu.h"

class CWnd;

class CMenu {
  public:
    CMenu();
    // Destroys the menu it holds.
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    // A menu of the engine's resources.
    BOOL LoadMenu(UINT id);
    BOOL DestroyMenu();
    // FALSE when this wrapper holds a menu already, the handle is no menu, or another wrapper holds it.
    BOOL Attach(HMENU menu);
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    // The wrapper bound to the handle; else a temporary one, kept while the menu lives. Null when the
    // handle is no menu.
    static CMenu* FromHandle(HMENU menu);
    static CMenu* FromHandlePermanent(HMENU menu);

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCSTR item = nullptr);
    BOOL DeleteMenu(UINT item, UINT flags);
    CMenu* GetSubMenu(int position) const;
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);
    // Owned by `wnd`, whose WM_MEASUREITEM for this menu's items (and its sub-menus') reach their wrappers
    // while it runs.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT rect = nullptr);

    virtual void DrawItem(LPDRAWITEMSTRUCT item) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT item) {}

    // A menu item's WM_DRAWITEM or WM_MEASUREITEM given to the wrapper of the menu holding the item;
    // FALSE when it is no menu item's or no wrapper takes it.
    static BOOL RouteItemMessage(UINT message, LPARAM lparam);
    static bool IsMenuItemMessage(UINT message, LPARAM lparam);

    HMENU m_hMenu;
};
