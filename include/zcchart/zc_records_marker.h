/* Records exchanged with the host: data-point markers. Packed (no padding between fields),
 * little-endian, sizes fixed. */
#ifndef ZCCHART_ZC_RECORDS_MARKER_H
#define ZCCHART_ZC_RECORDS_MARKER_H

#include <stdint.h>

#include "zcchart/zc_records.h"
#include "zcchart/zc_records_fill.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* style 0-13 as in the marker style list, 14 shaded ball, 15 nothing; size in points. */
typedef struct ZcChMarker {
    int32_t shown;
    int32_t style;
    ZcChPen pen;
    float size;
} ZcChMarker;

typedef struct ZcChMarkerEx {
    ZcChMarker marker;
    ZcChColor fillColor;
    ZcChPicture picture;
} ZcChMarkerEx;

#pragma pack(pop)

#ifdef __cplusplus
}
static_assert(sizeof(ZcChMarker) == 40, "ZcChMarker layout");
static_assert(sizeof(ZcChMarkerEx) == 124, "ZcChMarkerEx layout");
#else
_Static_assert(sizeof(ZcChMarker) == 40, "ZcChMarker layout");
_Static_assert(sizeof(ZcChMarkerEx) == 124, "ZcChMarkerEx layout");
#endif

#endif
