/*
 * Maps between pixels and colours for the three picking surfaces and paints them. Points are
 * turned into a grid index, a hue and saturation, or a luminosity by the same scaling that drawing
 * uses, so what is painted under a point agrees closely with what a click there picks. The chosen
 * colour is passed in by the caller on each call, and nothing is kept between calls.
 */
#include <algorithm>

#include "platform/commdlg/color_picking_p.h"
#include "platform/commdlg/common_dialog_p.h"
#include "zcwin/gdi.h"

namespace pl::commdlg {
namespace {

// Stored row by row, eight to a row, so index 8 (red) is the first cell of the second row.
constexpr COLORREF kBasic[kBasicCount] = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),   RGB(128, 255, 255),
    RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255), RGB(255, 0, 0),     RGB(255, 255, 0),
    RGB(128, 255, 0),   RGB(0, 255, 64),    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192),
    RGB(255, 0, 255),   RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),   RGB(128, 0, 0),
    RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),    RGB(0, 0, 255),     RGB(0, 0, 160),
    RGB(128, 0, 128),   RGB(128, 0, 255),   RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),
    RGB(0, 64, 64),     RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128), RGB(64, 128, 128),
    RGB(192, 192, 192), RGB(64, 0, 64),     RGB(255, 255, 255),
};

constexpr int kArrowWidth = 8;  // the luminosity bar's margin for its arrow
constexpr int kStep = 4;        // the spectrum is painted in squares of this size

// At least 1, because the results are used as divisors.
int Width(const RECT& r) {
    return std::max<int>(1, r.right - r.left);
}
int Height(const RECT& r) {
    return std::max<int>(1, r.bottom - r.top);
}

// A client coordinate held inside [0, extent) and scaled to [0, max], rounded.
int Scale(LONG at, int extent, int max) {
    // With an extent of 201 and a max of 239, 100 gives (23900 + 100) / 200 = 120, and 250 is
    // first held to 200 and gives 239. An extent of one pixel would divide by zero, so it yields
    // 0.
    const int v = std::clamp<int>(at, 0, extent - 1);
    return extent > 1 ? (v * max + (extent - 1) / 2) / (extent - 1) : 0;
}
// The way back from Scale, rounded too: 120 of 239 over 201 pixels is 24119 / 239 = 100.
int Unscale(int value, int max, int extent) {
    return (value * (extent - 1) + max / 2) / max;
}

void Fill(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &r, b);
    // DrawSpectrum calls this once for each square, so a brush left undeleted would soon use up
    // the GDI handles.
    DeleteObject(b);
}

}  // namespace

COLORREF BasicColor(int index) {
    return index >= 0 && index < kBasicCount ? kBasic[index] : 0;
}

RECT BasicCell(const RECT& client, int index) {
    const int col = index % kBasicColumns, row = index / kBasicColumns;
    const int w = Width(client), h = Height(client);
    // Multiplying before dividing spreads the remainder, so neighbours share an edge and the last
    // cell ends on the client's edge. At a width of 100 the first cells span 0 to 12 and 12 to 25,
    // the last 87 to 100.
    return RECT{client.left + col * w / kBasicColumns, client.top + row * h / kBasicRows,
                client.left + (col + 1) * w / kBasicColumns, client.top + (row + 1) * h / kBasicRows};
}

int BasicAt(const RECT& client, POINT p) {
    const int w = Width(client), h = Height(client);
    const int col = std::clamp<int>((p.x - client.left) * kBasicColumns / w, 0, kBasicColumns - 1);
    const int row = std::clamp<int>((p.y - client.top) * kBasicRows / h, 0, kBasicRows - 1);
    return row * kBasicColumns + col;
}

int BasicStep(int index, WPARAM key) {
    // With nothing chosen, -1, any key leads to the first colour.
    if (index < 0 || index >= kBasicCount) return 0;
    const int col = index % kBasicColumns, row = index / kBasicColumns;
    switch (key) {
        case VK_LEFT:
            return col > 0 ? index - 1 : index;
        case VK_RIGHT:
            return col < kBasicColumns - 1 ? index + 1 : index;
        case VK_UP:
            return row > 0 ? index - kBasicColumns : index;
        case VK_DOWN:
            return row < kBasicRows - 1 ? index + kBasicColumns : index;
        default:
            return index;
    }
}

Hls SpectrumAt(const RECT& client, POINT p, int lum) {
    // Hue stops at kHlsMax - 1 because it is a circle and kHlsMax would be red again. Saturation
    // is subtracted because y grows downwards while saturation grows upwards.
    return Hls{Scale(p.x - client.left, Width(client), kHlsMax - 1), lum,
               kHlsMax - Scale(p.y - client.top, Height(client), kHlsMax)};
}

POINT SpectrumSpot(const RECT& client, const Hls& hls) {
    return POINT{client.left + Unscale(hls.hue, kHlsMax - 1, Width(client)),
                 client.top + Unscale(kHlsMax - hls.sat, kHlsMax, Height(client))};
}

int LumAt(const RECT& client, POINT p) {
    return kHlsMax - Scale(p.y - client.top, Height(client), kHlsMax);
}

void DrawBasicColors(const DRAWITEMSTRUCT& item, int chosen) {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    for (int i = 0; i < kBasicCount; ++i) {
        DRAWITEMSTRUCT cell = item;
        cell.rcItem = BasicCell(item.rcItem, i);
        // The focus state is passed on for the chosen cell alone; otherwise each cell would get a
        // focus rectangle.
        cell.itemState = i == chosen ? (item.itemState & ODS_FOCUS) : 0;
        DrawColorCell(cell, kBasic[i], i == chosen);
    }
}

void DrawSpectrum(const DRAWITEMSTRUCT& item, const Hls& hls) {
    const RECT& r = item.rcItem;
    for (LONG y = r.top; y < r.bottom; y += kStep)
        for (LONG x = r.left; x < r.right; x += kStep) {
            // Drawn at the middle luminosity whatever hls.lum is, since at 0 or the maximum the
            // whole surface would be black or white.
            Hls at = SpectrumAt(r, POINT{x, y}, kHlsMax / 2);
            Fill(item.hDC,
                 RECT{x, y, std::min<LONG>(x + kStep, r.right), std::min<LONG>(y + kStep, r.bottom)},
                 FromHls(at));
        }
    // The cross-hair: four arms around the chosen point, a gap in the middle.
    const POINT c = SpectrumSpot(r, hls);
    const COLORREF black = RGB(0, 0, 0);
    // Drawn after the squares, which would otherwise cover it. Each arm is 6 pixels long and 3
    // thick, and starts 4 pixels from the spot.
    Fill(item.hDC, RECT{c.x - 9, c.y - 1, c.x - 3, c.y + 2}, black);
    Fill(item.hDC, RECT{c.x + 4, c.y - 1, c.x + 10, c.y + 2}, black);
    Fill(item.hDC, RECT{c.x - 1, c.y - 9, c.x + 2, c.y - 3}, black);
    Fill(item.hDC, RECT{c.x - 1, c.y + 4, c.x + 2, c.y + 10}, black);
}

void DrawLumBar(const DRAWITEMSTRUCT& item, const Hls& hls) {
    RECT bar = item.rcItem;
    // Only the width gives way to the arrow; the height stays that of the whole surface, so LumAt
    // gives the same luminosity for the bar and for the full client area.
    bar.right = std::max<LONG>(bar.left + 1, bar.right - kArrowWidth);
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    for (LONG y = bar.top; y < bar.bottom; y += 2)
        Fill(item.hDC, RECT{bar.left, y, bar.right, std::min<LONG>(y + 2, bar.bottom)},
             FromHls(Hls{hls.hue, LumAt(bar, POINT{bar.left, y}), hls.sat}));
    // The arrow points at the luminosity from the margin.
    const LONG at = bar.top + Unscale(kHlsMax - hls.lum, kHlsMax, Height(bar));
    HBRUSH text = GetSysColorBrush(COLOR_WINDOWTEXT);
    for (int i = 0; i < kArrowWidth - 2; ++i) {
        // Column i is 2 * i + 1 pixels tall, from a tip of 1 pixel next to the bar to 11 pixels at
        // i = 5.
        const RECT column{bar.right + 1 + i, at - i, bar.right + 2 + i, at + i + 1};
        FillRect(item.hDC, &column, text);
    }
}

}  // namespace pl::commdlg
