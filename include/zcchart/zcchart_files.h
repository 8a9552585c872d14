/* The engine's C API: chart files, blobs and host streams. Included by zcchart/zcchart.h. Reading loads
 * into the chart behind the handle (its handle, window and event handlers stay); a read that fails leaves
 * a default chart over the data the chart had before and answers the failure. */
#ifndef ZCCHART_ZCCHART_FILES_H
#define ZCCHART_ZCCHART_FILES_H

#include "zcchart/zcchart.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A host stream function: (user data, buffer, byte count), answering 0 on success. A read function must
 * fill the buffer with exactly the count asked for. */
typedef int32_t(WINAPI* ZcChStreamFunction)(uint32_t userData, void* buffer, uint32_t count);

/* 1111 when the file cannot be opened, 1105 when it fails, else the archive's code. A save replaces the
 * file only when the whole chart was written. */
ZCCH_API int32_t WINAPI ZcChWriteToFile(ZcChHandle chart, const char* path);
ZCCH_API int32_t WINAPI ZcChReadFromFile(ZcChHandle chart, const char* path);
/* *lastAnswer gets the function's answer to its last call (0 when never called); 1106 after a non-zero
 * answer. */
ZCCH_API int32_t WINAPI ZcChWriteByUserFunction(ZcChHandle chart, uint32_t userData, ZcChStreamFunction write,
                                                int32_t* lastAnswer);
ZCCH_API int32_t WINAPI ZcChReadByUserFunction(ZcChHandle chart, uint32_t userData, ZcChStreamFunction read,
                                               int32_t* lastAnswer);
/* A moveable global block (the host frees it with GlobalFree): a 4-byte little-endian count n, then the n
 * bytes of a chart file. 1100 when it cannot be allocated; *blob is 0 on every failure. */
ZCCH_API int32_t WINAPI ZcChWriteToBlob(ZcChHandle chart, HGLOBAL* blob);
/* 1101 for a null or unknown block, or one whose count runs past its end. */
ZCCH_API int32_t WINAPI ZcChReadFromBlob(ZcChHandle chart, HGLOBAL blob);

#ifdef __cplusplus
}
#endif

#endif
