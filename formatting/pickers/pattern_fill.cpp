/*
 * Converts between a brush's style and pattern number and the single index a picker uses, and
 * draws the sample for an index. Index 0 is none and 1 solid, followed by the bitmap patterns and
 * then the hatches. The conversions and MakeBrush split the range at the same constants, so they
 * have to change together.
 */
#include "formatting/pickers/pattern_fill_p.h"
#include "formatting/pickers/picker_draw_p.h"
#include "framework/objects/string.h"
#include "zcchart/zcchart.h"

namespace {

constexpr int32_t kNoneText = 2003;

COLORREF RefOf(const ZcChColor& colour) {
    // ZkChGetColorRef is given a pointer to a copy, as the parameter is const.
    ZcChColor c = colour;
    COLORREF out = 0;
    ZkChGetColorRef(&c, &out);
    return out;
}

// The brush a pattern index is drawn with; null for index 0 and for indices without one.
HBRUSH MakeBrush(int32_t index, COLORREF fill, COLORREF pattern) {
    if (index == 0) return nullptr;
    if (index == 1) return CreateSolidBrush(fill);
    if (index >= kZcFirstBitmapPattern && index < kZcFirstHatchPattern) {
        HBITMAP bitmap = nullptr;
        if (ZkChGetPatternBitmap(index - kZcFirstBitmapPattern, &bitmap) != 0 || !bitmap) return nullptr;
        return CreatePatternBrush(bitmap);
    }
    if (index >= kZcFirstHatchPattern && index < kZcFillChoices)
        return CreateHatchBrush(index - kZcFirstHatchPattern, pattern);
    return nullptr;
}

}  // namespace

void PatternIndexToBrush(int32_t index, ZcChBrush& brush) {
    // An index outside the choices leaves the brush untouched.
    if (index < 0 || index >= kZcFillChoices) return;
    if (index < kZcFirstBitmapPattern) {
        brush.style = index;
    } else if (index < kZcFirstHatchPattern) {
        brush.style = 2;
        brush.pattern = static_cast<uint16_t>(index - kZcFirstBitmapPattern);
    } else {
        brush.style = 3;
        // kZcFirstHatchPattern + 2 gives style 3 with pattern 2, which BrushToPatternIndex turns
        // back into the same index.
        brush.pattern = static_cast<uint16_t>(index - kZcFirstHatchPattern);
    }
}

int32_t BrushToPatternIndex(const ZcChBrush& brush) {
    switch (brush.style) {
        case 1:
            return 1;
        case 2:
            return brush.pattern + kZcFirstBitmapPattern;
        case 3:
            return brush.pattern + kZcFirstHatchPattern;
        default:
            return 0;
    }
}

void DrawPatternSample(HDC dc, const RECT& rect, int32_t index, const ZcChColor& fill,
                       const ZcChColor& pattern) {
    const int saved = SaveDC(dc);
    const COLORREF fillRef = RefOf(fill), patternRef = RefOf(pattern);
    HBRUSH brush = MakeBrush(index, fillRef, patternRef);
    const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOW));
    // The background colour fills the gaps of a hatch, and a monochrome pattern bitmap takes both
    // its colours from the text and background colours.
    SetBkColor(dc, fillRef);
    SetTextColor(dc, patternRef);
    SetBkMode(dc, OPAQUE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetSysColorBrush(COLOR_BTNFACE));
    SelectObject(dc, pen);
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
    if (index == 0) {
        ZcString none;
        if (none.LoadString(kNoneText, 64) == 0)
            zc::pickers::DrawCentredText(dc, none.CStr(), rect, GetSysColor(COLOR_WINDOWTEXT));
    }
    // Restoring deselects the brush and pen, which GDI requires before they are deleted. The
    // system colour brush is not ours to delete, so only `brush` is tested.
    RestoreDC(dc, saved);
    if (brush) DeleteObject(brush);
    DeleteObject(pen);
}
