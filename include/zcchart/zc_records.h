/* Records exchanged with the host: colours, brushes, pens and fonts. Packed (no padding between fields),
 * little-endian, sizes fixed. */
#ifndef ZCCHART_ZC_RECORDS_H
#define ZCCHART_ZC_RECORDS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

/* Four 16-bit words; only their low 8 bits are taken when a record is set. */
typedef struct ZcChColor {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
    uint16_t fourth;
} ZcChColor;

/* style 0 none, 1 solid, 2 pattern bitmap, 3 hatch. */
typedef struct ZcChBrush {
    int32_t style;
    ZcChColor fillColor;
    ZcChColor patternColor;
    uint16_t pattern;
} ZcChBrush;

/* style 0 none, 1 solid, 2-8 dashes, 9 solid; join 0 miter, 1 round, 2 bevel; cap 0 flat, 1 round,
 * 2 square; width in points. */
typedef struct ZcChPen {
    int32_t style;
    int32_t join;
    int32_t cap;
    ZcChColor color;
    float width;
    float miterLimit;
} ZcChPen;

#define ZC_CH_FACE_SIZE 48

/* Face text zero-terminated when shorter than the field; size in points; style bit 0 bold, bit 1 italic;
 * effects bit 8 strikeout, bit 9 underline. */
typedef struct ZcChFont {
    char faceName[ZC_CH_FACE_SIZE];
    float size;
    int32_t style;
    int32_t effects;
    uint16_t red;
    uint16_t green;
    uint16_t blue;
} ZcChFont;

#pragma pack(pop)

#ifdef __cplusplus
}
static_assert(sizeof(ZcChColor) == 8, "ZcChColor layout");
static_assert(sizeof(ZcChBrush) == 22, "ZcChBrush layout");
static_assert(sizeof(ZcChPen) == 28, "ZcChPen layout");
static_assert(sizeof(ZcChFont) == 66, "ZcChFont layout");
#else
_Static_assert(sizeof(ZcChColor) == 8, "ZcChColor layout");
_Static_assert(sizeof(ZcChBrush) == 22, "ZcChBrush layout");
_Static_assert(sizeof(ZcChPen) == 28, "ZcChPen layout");
_Static_assert(sizeof(ZcChFont) == 66, "ZcChFont layout");
#endif

#endif
