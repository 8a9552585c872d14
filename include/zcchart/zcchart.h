/* The engine's C API. */
#ifndef ZCCHART_ZCCHART_H
#define ZCCHART_ZCCHART_H

#include "zcchart/zc_status.h"
#include "zcwin/zcwin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* As ZCWIN_API, for the engine's own functions. */
#define ZCCH_API __attribute__((visibility("default")))

ZCCH_API int32_t WINAPI ZcChGetDLLVersion(int32_t* major, int32_t* minor);

#ifdef __cplusplus
}
#endif

#endif
