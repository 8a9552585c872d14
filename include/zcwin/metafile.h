/* 16-bit Windows metafiles: a recording device context, the metafile bits (records as in a ".wmf" file
 * after its optional placeable header) and playback onto any device context. */
#ifndef ZCWIN_METAFILE_H
#define ZCWIN_METAFILE_H

#include "zcwin/gdi.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)
/* The header record that starts the bits (18 bytes). Sizes are in 16-bit words. */
typedef struct tagMETAHEADER {
    WORD mtType;       /* 1 memory, 2 disk */
    WORD mtHeaderSize; /* 9 */
    WORD mtVersion;    /* 0x0100 or 0x0300 */
    DWORD mtSize;
    WORD mtNoObjects;
    DWORD mtMaxRecord;
    WORD mtNoParameters;
} METAHEADER;
#pragma pack(pop)

/* A metafile with its mapping mode and extents. The handle is kept as its 32-bit value so that the record
 * is 16 bytes on every build (ZcWinHandleValue / ZcWinHandleFromValue convert). */
typedef struct tagMETAFILEPICT {
    LONG mm;
    LONG xExt;
    LONG yExt;
    DWORD hMF;
} METAFILEPICT, *LPMETAFILEPICT;

#ifdef __cplusplus
static_assert(sizeof(METAHEADER) == 18 && sizeof(METAFILEPICT) == 16, "metafile record layout");
#endif

/* Escape code of a comment record. */
#define MFCOMMENT 15

/* A DC that records every call as metafile records. With a file name, the bits are also written to that
 * file when it is closed. */
ZCWIN_API HDC WINAPI CreateMetaFileA(LPCSTR file);
ZCWIN_API HMETAFILE WINAPI CloseMetaFile(HDC dc);
/* A copy in memory (file null) or written to the file as well. */
ZCWIN_API HMETAFILE WINAPI CopyMetaFileA(HMETAFILE metafile, LPCSTR file);
ZCWIN_API BOOL WINAPI DeleteMetaFile(HMETAFILE metafile);
/* With buffer null answers the byte count; otherwise copies at most size bytes and answers the count
 * copied (0 when the buffer is too small or the handle is refused). */
ZCWIN_API UINT WINAPI GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID buffer);
/* A metafile from bits: the header must be whole and its size must fit the bytes given; null otherwise. */
ZCWIN_API HMETAFILE WINAPI SetMetaFileBitsEx(UINT size, const BYTE* bits);
/* Plays the records onto the DC (under its current mapping). Every record's length, point count and
 * object index is checked against the bytes present; a damaged record ends playback with FALSE. The
 * DC's state and selected objects are as before when it returns. */
ZCWIN_API BOOL WINAPI PlayMetaFile(HDC dc, HMETAFILE metafile);

#ifdef __cplusplus
}
#endif

#endif
