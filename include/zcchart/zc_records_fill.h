/* Records exchanged with the host: shadows, frames, gradients, fills, backdrops, pictures and text
 * layouts. Packed (no padding between fields), little-endian, sizes fixed. */
#ifndef ZCCHART_ZC_RECORDS_FILL_H
#define ZCCHART_ZC_RECORDS_FILL_H

#include <stdint.h>

#include "zcchart/zc_records.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* style 0 none, 1 drawn; offset in points, positive x right, positive y down. */
typedef struct ZcChShadow {
    int32_t style;
    ZcChBrush brush;
    float offsetX;
    float offsetY;
} ZcChShadow;

/* style 0 none, 1 one band, 2-4 three bands; width in points. */
typedef struct ZcChFrame {
    int32_t style;
    ZcChColor color;
    ZcChColor secondColor;
    float width;
} ZcChFrame;

/* style 0 top to bottom, 1 left to right, 2 nested rectangles, 3 nested ellipses. */
typedef struct ZcChGradient {
    int32_t style;
    ZcChColor firstColor;
    ZcChColor secondColor;
} ZcChGradient;

#define ZC_CH_PICTURE_NAME_SIZE 64

/* kind 3 bitmap, 4 metafile, 0 none; the name is the key of the picture list, zero-terminated. */
typedef struct ZcChPicture {
    int32_t kind;
    int32_t option;
    int32_t embedded;
    char name[ZC_CH_PICTURE_NAME_SIZE];
} ZcChPicture;

/* style 0 nothing, 1 the brush, 2 the gradient; the picture is drawn on top whenever there is one. */
typedef struct ZcChFill {
    int32_t style;
    ZcChBrush brush;
    ZcChGradient gradient;
    ZcChPicture picture;
} ZcChFill;

typedef struct ZcChBackdrop {
    ZcChShadow shadow;
    ZcChFrame frame;
    ZcChFill fill;
} ZcChBackdrop;

/* horizontal 0 left, 1 right, 2 centred; vertical 0 top, 1 bottom, 2 centred; orientation 0 horizontal,
 * 1 stacked letters, 2 turned +90 degrees, 3 turned -90 degrees; wrap non-zero wraps at blanks. */
typedef struct ZcChTextLayout {
    int32_t horizontal;
    int32_t vertical;
    int32_t orientation;
    int32_t wrap;
} ZcChTextLayout;

#pragma pack(pop)

#ifdef __cplusplus
}
static_assert(sizeof(ZcChShadow) == 34, "ZcChShadow layout");
static_assert(sizeof(ZcChFrame) == 24, "ZcChFrame layout");
static_assert(sizeof(ZcChGradient) == 20, "ZcChGradient layout");
static_assert(sizeof(ZcChPicture) == 76, "ZcChPicture layout");
static_assert(sizeof(ZcChFill) == 122, "ZcChFill layout");
static_assert(sizeof(ZcChBackdrop) == 180, "ZcChBackdrop layout");
static_assert(sizeof(ZcChTextLayout) == 16, "ZcChTextLayout layout");
#else
_Static_assert(sizeof(ZcChShadow) == 34, "ZcChShadow layout");
_Static_assert(sizeof(ZcChFrame) == 24, "ZcChFrame layout");
_Static_assert(sizeof(ZcChGradient) == 20, "ZcChGradient layout");
_Static_assert(sizeof(ZcChPicture) == 76, "ZcChPicture layout");
_Static_assert(sizeof(ZcChFill) == 122, "ZcChFill layout");
_Static_assert(sizeof(ZcChBackdrop) == 180, "ZcChBackdrop layout");
_Static_assert(sizeof(ZcChTextLayout) == 16, "ZcChTextLayout layout");
#endif

#endif
