// Drawing shared by the pickers and their grids: system-colour fills, one-pixel 3-D edges, frames.
#pragma once

#include "zcwin/controls.h"
#include "zcwin/gdi.h"

namespace zc::pickers {

void FillColor(HDC dc, const RECT& r, COLORREF colour);
void FillSysColor(HDC dc, const RECT& r, int index);
// A one-pixel edge: raised has the button highlight along the top and left and the shadow along the
// bottom and right; sunken swaps them.
void DrawEdge3d(HDC dc, const RECT& r, bool raised);
// A frame `width` pixels wide just inside `r`.
void DrawFrame(HDC dc, const RECT& r, COLORREF colour, int width);
// Text centred on one line in `r`, transparent; answers the rectangle the text took.
RECT DrawCentredText(HDC dc, const char* text, const RECT& r, COLORREF colour);

}  // namespace zc::pickers
