// Fill patterns as the pickers hold them: an index 0-25 (0 none, 1 solid, 2-19 the eighteen pattern
// bitmaps, 20-25 the six hatches) and its meaning in the exports' brush record.
#pragma once

#include <cstdint>

#include "zcchart/zc_records.h"
#include "zcwin/gdi.h"

constexpr int32_t kZcFillChoices = 26;
constexpr int32_t kZcFirstBitmapPattern = 2;
constexpr int32_t kZcFirstHatchPattern = 20;

// Sets the brush's style and pattern (the colours stay); an index outside 0-25 leaves the brush alone.
void PatternIndexToBrush(int32_t index, ZcChBrush& brush);
// 1 for style 1, pattern + 2 for style 2, pattern + 20 for style 3, 0 for any other style.
int32_t BrushToPatternIndex(const ZcChBrush& brush);

// The sample of a pattern: the rectangle in the pattern's brush (its set bits, or a hatch's gaps, in the
// fill colour; its clear bits, or the hatch lines, in the pattern colour) outlined in the window colour;
// index 0 is button face with "None" on it. The device context is left as it was.
void DrawPatternSample(HDC dc, const RECT& rect, int32_t index, const ZcChColor& fill,
                       const ZcChColor& pattern);
