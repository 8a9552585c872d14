/* Menus and pop-up menus of the platform layer. A tracked pop-up menu shows in a window of its own; a
 * host's answerer, when installed, chooses for the user. Without an answerer the user chooses on the
 * display; headless, with neither, the menu is dismissed at once. */
#ifndef ZCWIN_MENU_H
#define ZCWIN_MENU_H

#include "zcwin/controls.h"
#include "zcwin/windef.h"

#ifdef __cplusplus
extern "C" {
#endif

#define WM_INITMENUPOPUP 0x0117

/* Item flags of AppendMenuA and the state words of GetMenuState. */
#define MF_BYCOMMAND 0x0000u
#define MF_BYPOSITION 0x0400u
#define MF_STRING 0x0000u
#define MF_ENABLED 0x0000u
#define MF_UNCHECKED 0x0000u
#define MF_GRAYED 0x0001u
#define MF_DISABLED 0x0002u
#define MF_CHECKED 0x0008u
#define MF_POPUP 0x0010u
#define MF_MENUBARBREAK 0x0020u
#define MF_MENUBREAK 0x0040u
#define MF_OWNERDRAW 0x0100u
#define MF_SEPARATOR 0x0800u

/* TrackPopupMenu flags. */
#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_TOPALIGN 0x0000u
#define TPM_VCENTERALIGN 0x0010u
#define TPM_BOTTOMALIGN 0x0020u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

/* Owner-drawn menu items are measured and drawn through the records of zcwin/controls.h (ODT_MENU; a
 * DRAWITEMSTRUCT's hwndItem is then the menu's handle). */

/* Menus from the engine's resources (MAKEINTRESOURCE ids of its own module) and built at run time. A
 * menu owns its sub-menus: destroying or deleting an item destroys the sub-menu it opens. */
ZCWIN_API HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name);
ZCWIN_API HMENU WINAPI CreatePopupMenu(void);
ZCWIN_API BOOL WINAPI DestroyMenu(HMENU menu);
/* `item` is the text for a string item, the item data for an owner-drawn one; with MF_POPUP `id` is the
 * sub-menu, which the menu then owns. */
ZCWIN_API BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR item);
ZCWIN_API BOOL WINAPI DeleteMenu(HMENU menu, UINT item, UINT flags);
ZCWIN_API HMENU WINAPI GetSubMenu(HMENU menu, int position);
ZCWIN_API int WINAPI GetMenuItemCount(HMENU menu);
/* 0xFFFFFFFF for a sub-menu item or a position outside the menu; 0 for a separator. */
ZCWIN_API UINT WINAPI GetMenuItemID(HMENU menu, int position);
/* The item's flags (for a sub-menu item the item count in the high byte), 0xFFFFFFFF when not found. */
ZCWIN_API UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags);
ZCWIN_API int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags);
/* Both answer the previous state (MF_GRAYED | MF_DISABLED, or MF_CHECKED), -1 when not found. By command,
 * the sub-menus are searched too. */
ZCWIN_API BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT enable);
ZCWIN_API DWORD WINAPI CheckMenuItem(HMENU menu, UINT item, UINT check);
/* Width in the low word and height in the high word of the check mark, which the system adds to an
 * owner-drawn item's measured width. */
ZCWIN_API LONG WINAPI GetMenuCheckMarkDimensions(void);

/* Sends WM_INITMENUPOPUP and, for owner-drawn items, WM_MEASUREITEM and WM_DRAWITEM to the owner (again
 * for each sub-menu as it opens, and WM_DRAWITEM with ODA_SELECT as the highlight moves), shows the menu
 * kept on the screen, then runs until the answerer or the user chooses or dismisses it: hover highlights,
 * a click chooses, a press outside or Escape dismisses, arrows, Enter and the items' '&' letters work.
 * Only an enabled command item counts; a choice made with the right button only with TPM_RIGHTBUTTON.
 * The command goes to the owner as WM_COMMAND (posted), or with TPM_RETURNCMD is answered (0 when
 * none). `x`, `y` are screen coordinates. */
ZCWIN_API BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                                     const RECT* ignored);

/* A host's answerer of tracked pop-up menus: the menu (valid during the call), the TPM_ flags, the screen
 * point and the owner; answers the chosen command (0 for none) and sets *right_button when the right
 * button chose it. Null removes it. */
typedef UINT(CALLBACK* ZCWIN_MENUANSWERPROC)(HMENU menu, UINT flags, POINT at, HWND owner, BOOL* right_button,
                                             void* data);
ZCWIN_API void WINAPI ZcWinSetPopupMenuAnswerer(ZCWIN_MENUANSWERPROC answerer, void* data);

#ifdef __cplusplus
}
#endif

#endif
