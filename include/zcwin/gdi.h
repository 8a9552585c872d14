/* Device contexts and drawing objects of the platform layer, drawn through Cairo image surfaces.
 * Pixel rules are the classic raster ones: no antialiasing, right and bottom edges exclusive, a line
 * leaves out its end pixel; raster operations act on the pixel bits. */
#ifndef ZCWIN_GDI_H
#define ZCWIN_GDI_H

#include "zcwin/windef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Object types (GetObjectType). */
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10

/* Stock objects. */
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

/* Pen styles. */
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_STYLE_MASK 0x0000000F
/* ExtCreatePen: end caps, joins and the pen type (the default for each is 0). */
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

/* Brush styles and hatches. */
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

/* Binary raster operations (SetROP2). */
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

/* Ternary raster operations (BitBlt, PatBlt). */
#define SRCCOPY 0x00CC0020u
#define PATCOPY 0x00F00021u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

/* Polygon fill modes. */
#define ALTERNATE 1
#define WINDING 2

/* Background modes. */
#define TRANSPARENT 1
#define OPAQUE 2

/* Text alignment. */
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

/* Mapping modes. */
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

/* Region answers of the clipping calls. */
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_COPY 5

#define GDI_ERROR 0xFFFFFFFFu
#define CLR_INVALID 0xFFFFFFFFu

/* GetDeviceCaps indices. */
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define SCALINGFACTORX 114
#define SCALINGFACTORY 115

/* TECHNOLOGY answers. */
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_METAFILE 5

/* RASTERCAPS bits. */
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

typedef struct tagLOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
} LOGPEN, *LPLOGPEN;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    uintptr_t lbHatch; /* hatch style, or the pattern bitmap's handle for BS_PATTERN */
} LOGBRUSH, *LPLOGBRUSH;

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *LPBITMAP;

typedef struct tagPALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
} PALETTEENTRY, *LPPALETTEENTRY;

typedef struct tagLOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *LPLOGPALETTE;

/* Device contexts. CreateDCA knows the display ("DISPLAY") and the printers of print.h. */
ZCWIN_API HDC WINAPI CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* devmode);
ZCWIN_API HDC WINAPI CreateCompatibleDC(HDC dc);
ZCWIN_API BOOL WINAPI DeleteDC(HDC dc);
ZCWIN_API int WINAPI GetDeviceCaps(HDC dc, int index);
ZCWIN_API int WINAPI SaveDC(HDC dc);
ZCWIN_API BOOL WINAPI RestoreDC(HDC dc, int saved);

/* Objects. */
ZCWIN_API HGDIOBJ WINAPI GetStockObject(int index);
ZCWIN_API HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
ZCWIN_API BOOL WINAPI DeleteObject(HGDIOBJ object);
ZCWIN_API int WINAPI GetObjectA(HGDIOBJ object, int size, LPVOID out);
ZCWIN_API DWORD WINAPI GetObjectType(HGDIOBJ object);
ZCWIN_API HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type);
ZCWIN_API HPEN WINAPI CreatePen(int style, int width, COLORREF color);
ZCWIN_API HPEN WINAPI CreatePenIndirect(const LOGPEN* pen);
/* A solid geometric pen of a solid brush with its end caps and joins (no user dash styles); a cosmetic
   pen one pixel wide. */
ZCWIN_API HPEN WINAPI ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD style_count,
                                   const DWORD* styles);
ZCWIN_API HBRUSH WINAPI CreateSolidBrush(COLORREF color);
ZCWIN_API HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF color);
ZCWIN_API HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap);
ZCWIN_API HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* brush);
ZCWIN_API HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel,
                                      const void* bits);
ZCWIN_API HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height);
ZCWIN_API HPALETTE WINAPI CreatePalette(const LOGPALETTE* palette);
ZCWIN_API HPALETTE WINAPI SelectPalette(HDC dc, HPALETTE palette, BOOL force_background);
ZCWIN_API UINT WINAPI RealizePalette(HDC dc);
ZCWIN_API HRGN WINAPI CreateRectRgn(int left, int top, int right, int bottom);
ZCWIN_API int WINAPI SelectClipRgn(HDC dc, HRGN region);

/* State. */
ZCWIN_API COLORREF WINAPI SetBkColor(HDC dc, COLORREF color);
ZCWIN_API COLORREF WINAPI GetBkColor(HDC dc);
ZCWIN_API COLORREF WINAPI SetTextColor(HDC dc, COLORREF color);
ZCWIN_API COLORREF WINAPI GetTextColor(HDC dc);
ZCWIN_API int WINAPI SetBkMode(HDC dc, int mode);
ZCWIN_API int WINAPI GetBkMode(HDC dc);
ZCWIN_API int WINAPI SetROP2(HDC dc, int rop2);
ZCWIN_API int WINAPI GetROP2(HDC dc);
ZCWIN_API int WINAPI SetPolyFillMode(HDC dc, int mode);
ZCWIN_API int WINAPI GetPolyFillMode(HDC dc);
/* The longest miter of a geometric pen's miter joins, as a multiple of the pen's width (10 at first, at
   least 1); beyond it the join is bevelled. FALSE on a metafile DC, which has no record for it. */
ZCWIN_API BOOL WINAPI SetMiterLimit(HDC dc, FLOAT limit, FLOAT* old);
ZCWIN_API UINT WINAPI SetTextAlign(HDC dc, UINT align);
ZCWIN_API UINT WINAPI GetTextAlign(HDC dc);
ZCWIN_API BOOL WINAPI SetBrushOrgEx(HDC dc, int x, int y, LPPOINT old);
ZCWIN_API BOOL WINAPI GetCurrentPositionEx(HDC dc, LPPOINT pos);

/* Coordinate mapping. */
ZCWIN_API int WINAPI SetMapMode(HDC dc, int mode);
ZCWIN_API int WINAPI GetMapMode(HDC dc);
ZCWIN_API BOOL WINAPI SetWindowOrgEx(HDC dc, int x, int y, LPPOINT old);
ZCWIN_API BOOL WINAPI SetWindowExtEx(HDC dc, int x, int y, LPSIZE old);
ZCWIN_API BOOL WINAPI SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old);
ZCWIN_API BOOL WINAPI SetViewportExtEx(HDC dc, int x, int y, LPSIZE old);
ZCWIN_API BOOL WINAPI OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT old);
ZCWIN_API BOOL WINAPI GetWindowOrgEx(HDC dc, LPPOINT org);
ZCWIN_API BOOL WINAPI GetWindowExtEx(HDC dc, LPSIZE ext);
ZCWIN_API BOOL WINAPI GetViewportOrgEx(HDC dc, LPPOINT org);
ZCWIN_API BOOL WINAPI GetViewportExtEx(HDC dc, LPSIZE ext);
ZCWIN_API BOOL WINAPI LPtoDP(HDC dc, LPPOINT points, int count);
ZCWIN_API BOOL WINAPI DPtoLP(HDC dc, LPPOINT points, int count);

/* Clipping (rectangles in logical units). */
ZCWIN_API int WINAPI IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
ZCWIN_API int WINAPI GetClipBox(HDC dc, LPRECT rect);

/* Primitives (logical units). */
ZCWIN_API BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT old);
ZCWIN_API BOOL WINAPI LineTo(HDC dc, int x, int y);
ZCWIN_API COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF color);
ZCWIN_API COLORREF WINAPI GetPixel(HDC dc, int x, int y);
ZCWIN_API BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom);
ZCWIN_API BOOL WINAPI Ellipse(HDC dc, int left, int top, int right, int bottom);
ZCWIN_API BOOL WINAPI Arc(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
ZCWIN_API BOOL WINAPI Chord(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
ZCWIN_API BOOL WINAPI Pie(HDC dc, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
ZCWIN_API BOOL WINAPI Polygon(HDC dc, const POINT* points, int count);
ZCWIN_API BOOL WINAPI Polyline(HDC dc, const POINT* points, int count);
ZCWIN_API BOOL WINAPI PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons);
ZCWIN_API int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush);
ZCWIN_API BOOL WINAPI PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
ZCWIN_API BOOL WINAPI BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy,
                             DWORD rop);
/* The dotted focus frame, drawn by inverting: drawing it twice restores the pixels. */
ZCWIN_API BOOL WINAPI DrawFocusRect(HDC dc, const RECT* rect);

#ifdef __cplusplus
}
#endif

#endif
