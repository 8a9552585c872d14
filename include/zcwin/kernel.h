/* Kernel services of the platform layer: text helpers, global memory blocks, debugger output. */
#ifndef ZCWIN_KERNEL_H
#define ZCWIN_KERNEL_H

#include "zcwin/windef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Text. The ANSI code page is UTF-8; there are no double-byte lead bytes. */
ZCWIN_API int WINAPI lstrcmpA(LPCSTR a, LPCSTR b);
ZCWIN_API int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b);
ZCWIN_API int WINAPI lstrlenA(LPCSTR s);
ZCWIN_API LPSTR WINAPI lstrcpynA(LPSTR dst, LPCSTR src, int max);
ZCWIN_API LPSTR WINAPI CharUpperA(LPSTR s);
ZCWIN_API LPSTR WINAPI CharLowerA(LPSTR s);
ZCWIN_API LPSTR WINAPI CharNextA(LPCSTR s);
ZCWIN_API BOOL WINAPI IsDBCSLeadByte(BYTE b);
/* number * numerator / denominator, rounded half away from zero; -1 for a zero denominator or a result
   outside 32 bits. */
ZCWIN_API int WINAPI MulDiv(int number, int numerator, int denominator);

/* Global memory blocks. */
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_LOCKCOUNT 0x00FF
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GMEM_INVALID_HANDLE 0x8000

ZCWIN_API HGLOBAL WINAPI GlobalAlloc(UINT flags, size_t bytes);
ZCWIN_API HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, size_t bytes, UINT flags);
ZCWIN_API LPVOID WINAPI GlobalLock(HGLOBAL mem);
ZCWIN_API BOOL WINAPI GlobalUnlock(HGLOBAL mem);
ZCWIN_API size_t WINAPI GlobalSize(HGLOBAL mem);
ZCWIN_API UINT WINAPI GlobalFlags(HGLOBAL mem);
ZCWIN_API HGLOBAL WINAPI GlobalFree(HGLOBAL mem);

/* Modules: null or the engine library's own name answers the engine's module; any other name null. */
ZCWIN_API HMODULE WINAPI GetModuleHandleA(LPCSTR name);

/* Libraries loaded at run time. A library name ("NAME.DLL", any case) maps to the shared object
   "libname.so". It is looked for only in the folder the host configured with ZcWinSetLibraryFolder
   (an absolute path) and then in the engine's own folder: never through the system search path or the
   current directory, and a name that holds a path separator is refused. */
typedef INT_PTR(WINAPI* FARPROC)(void);
ZCWIN_API HMODULE WINAPI LoadLibraryA(LPCSTR name);
/* Named entries only; null for an ordinal, a missing entry or the engine's own module. */
ZCWIN_API FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);
ZCWIN_API BOOL WINAPI FreeLibrary(HMODULE module);
/* The host's library folder: an absolute path, or null to forget it; FALSE for a relative path. */
ZCWIN_API BOOL WINAPI ZcWinSetLibraryFolder(LPCSTR folder);

/* The profile. The "intl" section is answered from the process locale; a profile file named by the
   environment setting ZC_PROFILE_FILE ("[section]" headings and key=value lines) overrides single keys;
   otherwise the caller's default is answered. */
ZCWIN_API UINT WINAPI GetProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue);
ZCWIN_API DWORD WINAPI GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                         DWORD size);

/* Debugger output: a sink that tests read; also stderr when ZC_DEBUG_OUTPUT=stderr. */
ZCWIN_API void WINAPI OutputDebugStringA(LPCSTR text);

#ifdef __cplusplus
}
#endif

#endif
