/* Windows, messages, painting, input, timers, cursors, the clipboard and message boxes of the platform
 * layer. One thread owns every window; nothing here is locked. Without a display everything still
 * works: windows paint into their own backing surfaces and nothing ever blocks. */
#ifndef ZCWIN_USER_H
#define ZCWIN_USER_H

#include "zcwin/windef.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(p) (((uintptr_t)(p) >> 16) == 0)
#endif
#ifndef MAKEINTRESOURCEA
#define MAKEINTRESOURCEA(i) ((LPSTR)(uintptr_t)((WORD)(i)))
#endif
#define MAKEINTATOM(i) ((LPSTR)(uintptr_t)((WORD)(i)))

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

/* Messages. */
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_SHOWWINDOW 0x0018
#define WM_SETCURSOR 0x0020
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCPAINT 0x0085
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_KEYLAST 0x0108
#define WM_TIMER 0x0113
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_USER 0x0400

#define SIZE_RESTORED 0
#define WM_NCHITTEST 0x0084
#define HTTRANSPARENT (-1)
#define HTCLIENT 1

/* Mouse key flags (wParam of the mouse messages). */
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
/* One notch of the wheel (the signed high word of WM_MOUSEWHEEL's wParam). */
#define WHEEL_DELTA 120

/* Virtual keys. Letters and digits are their upper-case ASCII codes. */
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_F1 0x70
/* Punctuation keys, named by what they type on a US keyboard; VK_PACKET stands for any other key that
   types a character. */
#define VK_OEM_1 0xBA      /* ; : */
#define VK_OEM_PLUS 0xBB   /* = + */
#define VK_OEM_COMMA 0xBC  /* , < */
#define VK_OEM_MINUS 0xBD  /* - _ */
#define VK_OEM_PERIOD 0xBE /* . > */
#define VK_OEM_2 0xBF      /* / ? */
#define VK_OEM_3 0xC0      /* ` ~ */
#define VK_OEM_4 0xDB      /* [ { */
#define VK_OEM_5 0xDC      /* \ | */
#define VK_OEM_6 0xDD      /* ] } */
#define VK_OEM_7 0xDE      /* ' " */
#define VK_PACKET 0xE7

/* Class styles. */
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_GLOBALCLASS 0x4000

/* Window styles. Of the frame styles WS_BORDER takes a one-pixel edge around the client and WS_CAPTION
   (which holds WS_BORDER) a caption bar of SM_CYCAPTION pixels above it; the other frame styles take no
   room. The default procedure draws the frame at WM_NCPAINT (sent when a framed window is shown or sized). */
#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_DLGFRAME 0x00400000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
#define WS_EX_TRANSPARENT 0x00000020u
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define CW_USEDEFAULT ((int)0x80000000)

/* ShowWindow commands. */
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_SHOWNA 8

/* Window and class fields. Non-negative indices address the extra bytes. */
#define GWL_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GCL_HBRBACKGROUND (-10)
#define GCL_HCURSOR (-12)
#define GCL_CBWNDEXTRA (-18)
#define GCL_STYLE (-26)

/* PeekMessage options. */
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

/* Standard cursors (LoadCursorA with no module). */
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)
#define IDC_WAIT MAKEINTRESOURCEA(32514)
#define IDC_CROSS MAKEINTRESOURCEA(32515)
#define IDC_UPARROW MAKEINTRESOURCEA(32516)
#define IDC_SIZE MAKEINTRESOURCEA(32640)
#define IDC_SIZENWSE MAKEINTRESOURCEA(32642)
#define IDC_SIZENESW MAKEINTRESOURCEA(32643)
#define IDC_SIZEWE MAKEINTRESOURCEA(32644)
#define IDC_SIZENS MAKEINTRESOURCEA(32645)
#define IDC_SIZEALL MAKEINTRESOURCEA(32646)
#define IDC_NO MAKEINTRESOURCEA(32648)

/* Message boxes. */
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_TYPEMASK 0x0000000Fu
#define MB_DEFMASK 0x00000F00u
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

/* System metrics. */
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CYCAPTION 4
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_DBCSENABLED 42

/* Clipboard formats the store keeps. */
#define CF_METAFILEPICT 3
#define CF_DIB 8

#define USER_TIMER_MINIMUM 0x0000000Au
#define USER_TIMER_MAXIMUM 0x7FFFFFFFu

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA;

typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

/* Window classes. Names compare without case; a class with windows cannot be unregistered. */
ZCWIN_API ATOM WINAPI RegisterClassA(const WNDCLASSA* wc);
ZCWIN_API BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE instance);
ZCWIN_API DWORD WINAPI GetClassLongA(HWND hwnd, int index);
ZCWIN_API DWORD WINAPI SetClassLongA(HWND hwnd, int index, LONG value);

/* Windows. Positions are in the parent's client coordinates (screen coordinates for top-level windows). */
ZCWIN_API HWND WINAPI CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                                      int x, int y, int width, int height, HWND parent, HMENU menu,
                                      HINSTANCE instance, LPVOID param);
#define CreateWindowA(cls, name, style, x, y, w, h, parent, menu, inst, param) \
    CreateWindowExA(0, cls, name, style, x, y, w, h, parent, menu, inst, param)
ZCWIN_API BOOL WINAPI DestroyWindow(HWND hwnd);
ZCWIN_API BOOL WINAPI IsWindow(HWND hwnd);
ZCWIN_API BOOL WINAPI IsWindowVisible(HWND hwnd);
ZCWIN_API BOOL WINAPI IsWindowEnabled(HWND hwnd);
ZCWIN_API HWND WINAPI GetParent(HWND hwnd);
ZCWIN_API BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
ZCWIN_API BOOL WINAPI ShowWindow(HWND hwnd, int command);
ZCWIN_API BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable);
ZCWIN_API BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect);
ZCWIN_API BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect);
/* Grows a client rectangle into the window rectangle the styles give it (menus take no room here). */
ZCWIN_API BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
ZCWIN_API BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style);
ZCWIN_API BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point);
ZCWIN_API BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point);
ZCWIN_API HWND WINAPI WindowFromPoint(POINT screen_point);
/* The desktop: a handle whose client and window rectangles are the screen and whose coordinates are the
   screen's; no window of the store, so the window functions beyond these refuse it. */
ZCWIN_API HWND WINAPI GetDesktopWindow(void);

/* A new monochrome bitmap of the engine module's bitmap resource (a MAKEINTRESOURCE id); null for another
   module or an unknown id. The caller deletes it. */
ZCWIN_API HBITMAP WINAPI LoadBitmapA(HINSTANCE module, LPCSTR name);

/* Rectangles. Right and bottom edges lie outside; a rectangle without width or height is empty. Moves and
   growths that would leave 32 bits are refused (FALSE, the rectangle unchanged). IntersectRect and
   UnionRect answer FALSE, with an empty result, when the result is empty. */
ZCWIN_API BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom);
ZCWIN_API BOOL WINAPI SetRectEmpty(LPRECT rect);
ZCWIN_API BOOL WINAPI CopyRect(LPRECT to, const RECT* from);
ZCWIN_API BOOL WINAPI IsRectEmpty(const RECT* rect);
ZCWIN_API BOOL WINAPI EqualRect(const RECT* a, const RECT* b);
ZCWIN_API BOOL WINAPI PtInRect(const RECT* rect, POINT point);
ZCWIN_API BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy);
ZCWIN_API BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy);
ZCWIN_API BOOL WINAPI IntersectRect(LPRECT out, const RECT* a, const RECT* b);
ZCWIN_API BOOL WINAPI UnionRect(LPRECT out, const RECT* a, const RECT* b);
ZCWIN_API LONG WINAPI GetWindowLongA(HWND hwnd, int index);
ZCWIN_API LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value);

/* Messages. With no display, GetMessageA never waits: it moves the clock on to the next timer, and
 * answers 0 (as for WM_QUIT) when nothing can ever arrive. */
ZCWIN_API BOOL WINAPI PostMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
ZCWIN_API LRESULT WINAPI SendMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
ZCWIN_API BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max);
ZCWIN_API BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove);
ZCWIN_API BOOL WINAPI TranslateMessage(const MSG* msg);
ZCWIN_API LRESULT WINAPI DispatchMessageA(const MSG* msg);
ZCWIN_API void WINAPI PostQuitMessage(int exit_code);
ZCWIN_API LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
ZCWIN_API LONG WINAPI GetMessageTime(void);
ZCWIN_API DWORD WINAPI GetMessagePos(void);

/* Painting. Rectangles are in client coordinates; a window's DC draws on its backing surface. */
ZCWIN_API BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
ZCWIN_API BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect);
ZCWIN_API BOOL WINAPI UpdateWindow(HWND hwnd);
ZCWIN_API BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
ZCWIN_API HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
ZCWIN_API BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
ZCWIN_API HDC WINAPI GetDC(HWND hwnd);
/* A DC over the whole window, its non-client frame included (window coordinates); give it back with
   ReleaseDC. What it draws on the client area does not show there: the client has a surface of its own. */
ZCWIN_API HDC WINAPI GetWindowDC(HWND hwnd);
ZCWIN_API int WINAPI ReleaseDC(HWND hwnd, HDC dc);

/* Keyboard and mouse. GetKeyState follows the key and button messages as they are taken from the queue. */
ZCWIN_API HWND WINAPI SetFocus(HWND hwnd);
ZCWIN_API HWND WINAPI GetFocus(void);
ZCWIN_API HWND WINAPI SetCapture(HWND hwnd);
ZCWIN_API BOOL WINAPI ReleaseCapture(void);
ZCWIN_API HWND WINAPI GetCapture(void);
ZCWIN_API SHORT WINAPI GetKeyState(int virtual_key);

/* Timers and the clock (milliseconds; tests move it on). */
ZCWIN_API UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
ZCWIN_API BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id);
ZCWIN_API DWORD WINAPI GetTickCount(void);
ZCWIN_API UINT WINAPI GetDoubleClickTime(void);
ZCWIN_API int WINAPI GetSystemMetrics(int index);

/* Cursors: state only. Standard cursors come with no module, the engine's own with its module. */
ZCWIN_API HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
/* Copies string `id` of `module` into `buffer` (at most max - 1 bytes, cut on a character boundary, and a
   zero); answers the bytes copied, 0 when there is no such string (the buffer then holds ""). */
ZCWIN_API int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int max);
ZCWIN_API HCURSOR WINAPI SetCursor(HCURSOR cursor);
ZCWIN_API HCURSOR WINAPI GetCursor(void);
ZCWIN_API BOOL WINAPI GetCursorPos(LPPOINT point);

/* The clipboard: an in-process store of CF_DIB and CF_METAFILEPICT global blocks. A block given to
 * SetClipboardData belongs to the clipboard from then on; GetClipboardData lends it. */
ZCWIN_API BOOL WINAPI OpenClipboard(HWND owner);
ZCWIN_API BOOL WINAPI CloseClipboard(void);
ZCWIN_API BOOL WINAPI EmptyClipboard(void);
ZCWIN_API HANDLE WINAPI SetClipboardData(UINT format, HANDLE data);
ZCWIN_API HANDLE WINAPI GetClipboardData(UINT format);
ZCWIN_API BOOL WINAPI IsClipboardFormatAvailable(UINT format);

/* Message boxes never wait: the box is recorded and answered at once, by the host's answerer when one is
 * set (its non-zero answer is the button pressed; 0 leaves the box to its default button). */
ZCWIN_API int WINAPI MessageBoxA(HWND hwnd, LPCSTR text, LPCSTR caption, UINT type);
typedef int(CALLBACK* ZCWIN_MESSAGE_BOX_ANSWERER)(void* context, HWND owner, LPCSTR text, LPCSTR caption,
                                                  UINT type);
/* A null answerer removes it. */
ZCWIN_API void WINAPI ZcWinSetMessageBoxAnswerer(ZCWIN_MESSAGE_BOX_ANSWERER answerer, void* context);

/* One message number per name (case ignored), from 0xC000 up; 0 for an empty name. */
ZCWIN_API UINT WINAPI RegisterWindowMessageA(LPCSTR name);

#ifdef __cplusplus
}
#endif

#endif
