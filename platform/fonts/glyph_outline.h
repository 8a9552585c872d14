// Glyph outlines in the native polygon layout: per contour a TTPOLYGONHEADER, then TTPOLYCURVE records
// of lines and quadratic splines, 16.16 fixed point, y up, in the font's logical units. Cubic outlines
// (CFF, Type 1) are converted to quadratic splines within a small fraction of a unit.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/fonts/font_data.h"
#include "zcwin/font.h"

namespace pl::fonts {

// GetGlyphOutlineA for GGO_METRICS and GGO_NATIVE: GDI_ERROR for another format, a null matrix or null
// metrics, or a buffer too small; otherwise the outline's size in bytes (written when a buffer is given).
DWORD GlyphOutline(FontData& font, uint32_t code_point, UINT format, GLYPHMETRICS& metrics, DWORD bytes,
                   void* buffer, const MAT2& matrix);

struct PointD {
    double x, y;
};

// Quadratic pieces (control, end) approximating the cubic p0..p3 within `tolerance`, appended to out.
void CubicToQuadratics(PointD p0, PointD p1, PointD p2, PointD p3, double tolerance,
                       std::vector<PointD>& out);

}  // namespace pl::fonts
