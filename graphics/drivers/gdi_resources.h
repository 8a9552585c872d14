// GDI resources made from the attribute value classes at a resolution, and the few GDI resources the
// whole library shares: the screen and metafile resolutions and the fill-pattern bitmaps. Every creator
// answers a new object that the caller deletes with DeleteObject, or null when GDI refuses it.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"

struct ZcBrush;
struct ZcColor;
struct ZcPen;
class ZcFont;

inline constexpr int32_t kZcPatternCount = 18;
// Bitmap kZcPatternCount + n draws pattern n for devices of this resolution and more.
inline constexpr int32_t kZcFinePatternDpi = 144;

// (72, 72) until the pattern bitmaps are made, then the display's LOGPIXELSX and LOGPIXELSY.
extern ZcPoint ZcScreenResolution;
// (1000, 1000) until the exported setter changes it.
extern ZcPoint ZcMetafileResolution;

// Makes the 36 pattern bitmaps once (reading the screen resolution first); a refused bitmap stays null.
void ZcMakePatternBitmaps();
void ZcFreePatternBitmaps();
// The screen-scale bitmap of patterns 0-17 (shared, not to be deleted), else null.
HBITMAP ZcGetPatternBitmap(int32_t pattern);
ZcPoint ZcGetScreenResolution();

COLORREF ZcMapColor(HDC dc, const ZcColor& color);

void ZcMakeLogBrush(HDC dc, const ZcBrush& brush, LOGBRUSH* out);
HBRUSH ZcCreateBrush(HDC dc, const ZcBrush& brush, const ZcPoint& resolution);

// Widths in twips are realised at the resolution (dots per inch).
void ZcMakeLogPen(HDC dc, const ZcPen& pen, LOGPEN* out, const ZcPoint& resolution);
HPEN ZcCreatePenFromLogPen(const LOGPEN& pen);
HPEN ZcCreatePen(HDC dc, const ZcPen& pen, const ZcPoint& resolution);
// A solid pen as a geometric GDI pen of its width at the resolution, with its cap and join; null when the
// pen does not draw or is not solid, or the pen cannot be made.
HPEN ZcCreateGeometricPen(HDC dc, const ZcPen& pen, const ZcPoint& resolution);

// A resolution y of 0 keeps the height of the matched face's own em square (its design size).
void ZcMakeLogFont(HDC dc, const ZcFont& font, LOGFONTA* out, const ZcPoint& resolution);
HFONT ZcCreateFontFromLogFont(const LOGFONTA& font);
HFONT ZcCreateFont(HDC dc, const ZcFont& font, const ZcPoint& resolution);

// The choice among the TrueType members of a face family.
struct ZcFontMatch {
    int32_t style = 0;  // ZcFontStyle bits wanted
    int32_t best = 0;  // best rating so far: 0 none, 1 other weight class, 2 italics differ, 3 close, 4 exact
    LOGFONTA* out = nullptr;

    // The member's rating; 4 for an exact weight with the italics agreeing.
    [[nodiscard]] int32_t Rate(const LOGFONTA& member) const;
};

// EnumFontFamiliesA procedure over a ZcFontMatch; stops at a non-TrueType member or an exact match.
int CALLBACK ZcFontMatchProc(const LOGFONTA* member, const TEXTMETRICA* metrics, DWORD type, LPARAM data);
