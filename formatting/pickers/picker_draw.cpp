/*
 * Paints the pickers' edges, frames and text from a few GDI primitives. Edges and frames are thin
 * filled rectangles passed to FillColor, so they need no pen and leave the device context's
 * selected objects alone.
 */
#include <cstring>

#include "formatting/pickers/picker_draw_p.h"
#include "zcwin/font.h"

namespace zc::pickers {

void FillColor(HDC dc, const RECT& r, COLORREF colour) {
    // An empty or inverted rectangle draws nothing, so callers may shrink rectangles without
    // checking them first.
    if (r.right <= r.left || r.bottom <= r.top) return;
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void FillSysColor(HDC dc, const RECT& r, int index) {
    // System colour brushes belong to the system and must not be deleted, unlike the brush in
    // FillColor.
    FillRect(dc, &r, GetSysColorBrush(index));
}

void DrawEdge3d(HDC dc, const RECT& r, bool raised) {
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF topLeft = raised ? light : dark, bottomRight = raised ? dark : light;
    FillColor(dc, RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
    FillColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
    // Drawn after the top and left, so the shared top-right and bottom-left corner pixels take the
    // bottom-right colour.
    FillColor(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    FillColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void DrawFrame(HDC dc, const RECT& r, COLORREF colour, int width) {
    FillColor(dc, RECT{r.left, r.top, r.right, r.top + width}, colour);
    FillColor(dc, RECT{r.left, r.bottom - width, r.right, r.bottom}, colour);
    FillColor(dc, RECT{r.left, r.top, r.left + width, r.bottom}, colour);
    FillColor(dc, RECT{r.right - width, r.top, r.right, r.bottom}, colour);
}

RECT DrawCentredText(HDC dc, const char* text, const RECT& r, COLORREF colour) {
    const int n = static_cast<int>(std::strlen(text));
    SIZE size{};
    GetTextExtentPoint32A(dc, text, n, &size);
    // The old mode and colour are put back below, so the caller's text settings survive.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, colour);
    RECT box = r;
    DrawTextA(dc, text, n, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    // Computed from the measured size, as DrawTextA leaves box unchanged here: text 40 wide in a
    // rectangle 100 wide starts 30 from its left.
    const int left = r.left + ((r.right - r.left) - size.cx) / 2,
              top = r.top + ((r.bottom - r.top) - size.cy) / 2;
    return RECT{left, top, left + size.cx, top + size.cy};
}

}  // namespace zc::pickers
