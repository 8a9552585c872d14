/* Device-independent bitmaps: the packed form (info header, colour table, pixel rows) and the calls that
 * read a bitmap into one and draw one onto a device context. All records are little-endian and packed. */
#ifndef ZCWIN_DIB_H
#define ZCWIN_DIB_H

#include "zcwin/gdi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Compressions. Decoded: BI_RGB (1, 4, 8, 16, 24, 32 bits), BI_RLE8, BI_RLE4, BI_BITFIELDS (16, 32 bits,
 * the three masks after a 40-byte header). Encoded: BI_RGB at 1, 4, 8, 24 and 32 bits. */
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3

#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

#pragma pack(push, 1)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER;

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight; /* positive: bottom-up rows; negative: top-down */
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(BITMAPFILEHEADER) == 14 && sizeof(BITMAPINFOHEADER) == 40 && sizeof(RGBQUAD) == 4,
              "bitmap record layout");
#endif

/* Scan lines of a bitmap as a DIB of the info's bit count (1, 4, 8, 24 or 32; 0 asks for the bitmap's
 * own). With bits null only the info header is completed (biSizeImage, and every field for bit count
 * 0). Answers the lines copied (or TRUE for the header only), 0 on failure. */
ZCWIN_API int WINAPI GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info,
                               UINT usage);

/* Draws the source rectangle of a DIB stretched into the destination rectangle (logical units; a
 * negative destination extent mirrors). The source origin is the DIB's lower-left corner for bottom-up
 * rows. Only SRCCOPY is drawn. Answers the source lines drawn, 0 on failure (GDI_ERROR is not used).
 * The header and bits are checked against what the header itself says they need. */
ZCWIN_API int WINAPI StretchDIBits(HDC dc, int x, int y, int width, int height, int sx, int sy, int swidth,
                                   int sheight, const void* bits, const BITMAPINFO* info, UINT usage,
                                   DWORD rop);

#ifdef __cplusplus
}
#endif

#endif
