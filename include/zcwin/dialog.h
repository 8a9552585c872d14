/* The dialog manager of the platform layer: dialogs made from the engine's dialog templates (by numeric
 * id), modal and modeless, keyboard navigation among their controls, window text and z-order. Without a
 * display a modal dialog still runs its own message loop: timers and paints keep flowing, and a dialog
 * that nothing can ever end is ended as if cancelled. */
#ifndef ZCWIN_DIALOG_H
#define ZCWIN_DIALOG_H

#include "zcwin/user.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

/* Messages. */
#define WM_ACTIVATE 0x0006
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_NEXTDLGCTL 0x0028
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_ENTERIDLE 0x0121
#define WM_COMMANDHELP 0x0365
#define EM_SETSEL 0x00B1
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define MSGF_DIALOGBOX 0

/* Control styles shared by every control, and the dialog styles. */
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
#define DS_SETFONT 0x00000040u
#define DS_MODALFRAME 0x00000080u
#define DS_CENTER 0x00000800u

/* Push-button styles the dialog manager looks at. */
#define BS_PUSHBUTTON 0x00000000u
#define BS_DEFPUSHBUTTON 0x00000001u
#define BS_TYPEMASK 0x0000000Fu

/* WM_GETDLGCODE answers. */
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

/* GetWindow relations and SetWindowPos. */
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define SWP_NOSIZE 0x0001u
#define SWP_NOMOVE 0x0002u
#define SWP_NOZORDER 0x0004u
#define SWP_NOREDRAW 0x0008u
#define SWP_NOACTIVATE 0x0010u
#define SWP_SHOWWINDOW 0x0040u
#define SWP_HIDEWINDOW 0x0080u

/* Help (WinHelpA records its calls: there is no help viewer). */
#define HELP_CONTEXT 0x0001u
#define HELP_QUIT 0x0002u
#define HELP_INDEX 0x0003u
#define HELP_FINDER 0x000Bu

/* Window text. WM_SETTEXT and WM_GETTEXT reach the window's procedure; the default one keeps the text. */
ZCWIN_API BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text);
ZCWIN_API int WINAPI GetWindowTextA(HWND hwnd, LPSTR buffer, int max);
ZCWIN_API int WINAPI GetWindowTextLengthA(HWND hwnd);

/* Z-order among siblings (front first) and relations. */
ZCWIN_API HWND WINAPI GetWindow(HWND hwnd, UINT relation);
ZCWIN_API BOOL WINAPI SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int width, int height,
                                   UINT flags);
ZCWIN_API BOOL WINAPI IsChild(HWND parent, HWND hwnd);

/* Activation: the active top-level window gets WM_NCACTIVATE and WM_ACTIVATE; the one it replaces too. */
ZCWIN_API HWND WINAPI SetActiveWindow(HWND hwnd);
ZCWIN_API HWND WINAPI GetActiveWindow(void);

/* Dialogs. Templates are the engine module's own, by MAKEINTRESOURCE id. DialogBoxParamA answers what
 * EndDialog was given, or -1 when the dialog cannot be made. */
ZCWIN_API HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc,
                                         LPARAM init_param);
ZCWIN_API INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc,
                                         LPARAM init_param);
#define CreateDialogA(inst, name, parent, proc) CreateDialogParamA(inst, name, parent, proc, 0)
#define DialogBoxA(inst, name, parent, proc) DialogBoxParamA(inst, name, parent, proc, 0)
ZCWIN_API BOOL WINAPI EndDialog(HWND dialog, INT_PTR result);
ZCWIN_API LRESULT WINAPI DefDlgProcA(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
/* Takes the keyboard messages that move among a dialog's controls (Tab, arrows within a group, Enter,
 * Escape, F1); TRUE when the message was the dialog's, which then also dispatches every other message. */
ZCWIN_API BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG msg);
ZCWIN_API HWND WINAPI GetDlgItem(HWND dialog, int id);
ZCWIN_API int WINAPI GetDlgCtrlID(HWND hwnd);
ZCWIN_API LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam);
ZCWIN_API BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
ZCWIN_API UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max);
ZCWIN_API HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
ZCWIN_API HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
/* Dialog units to pixels by the dialog's font. */
ZCWIN_API BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect);
ZCWIN_API BOOL WINAPI WinHelpA(HWND hwnd, LPCSTR help_file, UINT command, ULONG_PTR data);

#ifdef __cplusplus
}
#endif

#endif
