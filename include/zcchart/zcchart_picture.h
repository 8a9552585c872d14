/* The engine's C API: drawing into a host device context, pictures, printing and the clipboard.
 * Included by zcchart/zcchart.h. */
#ifndef ZCCHART_ZCCHART_PICTURE_H
#define ZCCHART_ZCCHART_PICTURE_H

#include "zcchart/zcchart.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A chart's print record: size mode (0 actual size, 1 best fit, 2 stretch to fit), orientation
 * (0 portrait, 1 landscape), the four margins in the regional length unit (inch, or centimetre under a
 * metric regional setting), centre horizontally, centre vertically, a spare word and lay out to page. */
typedef struct ZcChPrintInformation {
    int32_t sizeMode;
    int32_t orientation;
    float topMargin;
    float bottomMargin;
    float leftMargin;
    float rightMargin;
    int32_t centerHorizontally;
    int32_t centerVertically;
    int32_t spare;
    int32_t layOutToPage;
} ZcChPrintInformation;

/* Draws the chart into the host's device context, whose state is saved and restored: mode 0-3 (3 a
 * metafile, whose mapping mode is left alone); the rectangle in device units; `layout` non-zero lays the
 * chart out anew at the rectangle's size, else `stretch` non-zero stretches it to the rectangle. 1101 for
 * another mode, before the handle is looked up. */
ZCCH_API int32_t WINAPI ZcChDraw(ZcChHandle chart, HDC dc, int32_t mode, const RECT* rect, int32_t layout,
                                 int32_t stretch);
/* Lays the chart out without drawing. */
ZCCH_API int32_t WINAPI ZcChLayout(ZcChHandle chart);
/* The chart as a packed device-independent bitmap in a global block that the host then owns (frees
 * with GlobalFree). Options: 2 draws text as curves. *dib is written only on success. */
ZCCH_API int32_t WINAPI ZcChGetBitmap(ZcChHandle chart, int32_t options, HGLOBAL* dib);
/* The chart as a metafile the host then owns (DeleteMetaFile), and the window's size in twips, which
 * is written first, even when rendering fails. Options: 2 draws text as curves. */
ZCCH_API int32_t WINAPI ZcChGetMetaFile(ZcChHandle chart, int32_t options, HMETAFILE* metafile,
                                        int32_t* width, int32_t* height);
/* Writes the chart to a picture file: kind 1 a .bmp, any other kind a .wmf. Options: 1 a metafile without
 * the placeable header, 2 text as curves. The file is replaced only once it is whole. */
ZCCH_API int32_t WINAPI ZcChWritePictureToFile(ZcChHandle chart, const char* path, int32_t kind,
                                               int32_t options);
/* The resolution that metafiles and devices reporting none are drawn at, for every chart. (0, 0) until set;
 * an axis set to 0 or less takes the screen's resolution. */
ZCCH_API int32_t WINAPI ZcChGetMetafileRes(POINT* resolution);
ZCCH_API int32_t WINAPI ZcChSetMetafileRes(const POINT* resolution);
/* The whole chart as a metafile on the clipboard; 1500 when the clipboard cannot take it. */
ZCCH_API int32_t WINAPI ZcChEditCopy(ZcChHandle chart);
/* A picture from the clipboard (a bitmap before a metafile) into the fill of the selected part; 0 when
 * nothing is selected. */
ZCCH_API int32_t WINAPI ZcChEditPaste(ZcChHandle chart);
ZCCH_API int32_t WINAPI ZcChGetPrintInformation(ZcChHandle chart, ZcChPrintInformation* info);
/* Size modes outside 0-2 and orientations outside 0-1 become 0. */
ZCCH_API int32_t WINAPI ZcChSetPrintInformation(ZcChHandle chart, const ZcChPrintInformation* info);
/* Prints the chart on the default printer, one copy or the number given, placed by the print record;
 * 1500 when the printer or the job cannot be had. */
ZCCH_API int32_t WINAPI ZcChPrint(ZcChHandle chart);
ZCCH_API int32_t WINAPI ZcChPrintCopies(ZcChHandle chart, int32_t copies);
/* The print set-up dialog: the edited print record is kept, and the chart printed, only when the user
 * confirms with a print request. */
ZCCH_API int32_t WINAPI ZcChPrintSetup(ZcChHandle chart);
/* The chart rectangle's width and height in twips. */
ZCCH_API int32_t WINAPI ZcChGetChartTwips(ZcChHandle chart, SIZE* size);

/* [Colour and picture helpers] No chart handle except the two point tests. Pattern indices 0-17 (any
   other gives a null bitmap); the bitmaps stay the library's. Pictures are kept in the library's picture
   list under the record's name (at most 64 bytes, read within the field). The point tests write 1 when
   the point has settings (or label settings) of its own, else 0. */

ZCCH_API int32_t WINAPI ZkChGetColorRef(ZcChColor* color, COLORREF* value);
ZCCH_API COLORREF WINAPI ZkChGetInitColorRef(ZcChColor* color);
ZCCH_API int32_t WINAPI ZkChGetZccColor(COLORREF value, ZcChColor* color);
ZCCH_API int32_t WINAPI ZkChGetPatternBitmap(int32_t pattern, HBITMAP* bitmap);
ZCCH_API int32_t WINAPI ZkChImportPictureFromFile(ZcChPicture* picture);
ZCCH_API int32_t WINAPI ZkChPastePictureFromClipboard(HWND window, ZcChPicture* picture);
ZCCH_API int32_t WINAPI ZkChDrawPicture(HDC dc, ZcChPicture* picture, RECT* rect);
ZCCH_API int32_t WINAPI ZkChReleasePicture(ZcChPicture* picture);
ZCCH_API int32_t WINAPI ZkChIsCustomPoint(ZcChHandle chart, int32_t series, int32_t point, int32_t* flag);
ZCCH_API int32_t WINAPI ZkChIsCustomPointLabel(ZcChHandle chart, int32_t series, int32_t point,
                                               int32_t* flag);

#ifdef __cplusplus
}
#endif

#endif
