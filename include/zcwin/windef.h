/* Basic types of the platform layer the engine runs on: integer widths, handles, points and rectangles.
 * Handles are opaque typed pointers whose values are 32-bit table entries, never addresses. */
#ifndef ZCWIN_WINDEF_H
#define ZCWIN_WINDEF_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WINAPI
#define CALLBACK
#define APIENTRY
/* Marks an exported function, on the line that names it (the library's export list is made from these
 * lines). No exported function lets a C++ exception out: it answers its failure value instead. */
#define ZCWIN_API __attribute__((visibility("default")))

typedef int32_t BOOL;
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t INT;
typedef uint32_t UINT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef uint8_t UCHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef uintptr_t ULONG_PTR;
typedef DWORD COLORREF;
typedef WORD ATOM;
typedef float FLOAT;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define ZCWIN_DECLARE_HANDLE(name) \
    struct name##__ {              \
        int unused;                \
    };                             \
    typedef struct name##__* name

typedef void* HANDLE;
typedef HANDLE HGLOBAL;
typedef HANDLE HGDIOBJ;
ZCWIN_DECLARE_HANDLE(HWND);
ZCWIN_DECLARE_HANDLE(HDC);
ZCWIN_DECLARE_HANDLE(HPEN);
ZCWIN_DECLARE_HANDLE(HBRUSH);
ZCWIN_DECLARE_HANDLE(HFONT);
ZCWIN_DECLARE_HANDLE(HBITMAP);
ZCWIN_DECLARE_HANDLE(HPALETTE);
ZCWIN_DECLARE_HANDLE(HRGN);
ZCWIN_DECLARE_HANDLE(HMETAFILE);
ZCWIN_DECLARE_HANDLE(HMENU);
ZCWIN_DECLARE_HANDLE(HICON);
ZCWIN_DECLARE_HANDLE(HINSTANCE);
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *LPPOINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *LPSIZE;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;
typedef const RECT* LPCRECT;

#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | (((WORD)((BYTE)(hi))) << 8)))
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define LOWORD(l) ((WORD)(((DWORD)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD)(w)) >> 8) & 0xff))
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
/* Mouse coordinates in an LPARAM are signed 16-bit values. */
#define GET_X_LPARAM(lp) ((int)(SHORT)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(SHORT)HIWORD(lp))

/* A handle's 32-bit value, for records that carry a handle word (and back). */
static inline uint32_t ZcWinHandleValue(const void* h) {
    return (uint32_t)(uintptr_t)h;
}
static inline HANDLE ZcWinHandleFromValue(uint32_t v) {
    return (HANDLE)(uintptr_t)v;
}

#ifdef __cplusplus
}
#endif

#endif
