// Pixel-level drawing: colours to pixels, binary raster operations, one-pixel lines with their dash
// patterns, and applying a rendered shape to a DC through a raster operation.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"

namespace pl::gdi {

// A writable block of 32-bit pixels; x and y are device coordinates.
struct Canvas {
    uint32_t* data = nullptr;
    int32_t stride = 0;  // in pixels
    int32_t origin_x = 0;
    int32_t origin_y = 0;
    RECT clip{};  // pixels that may be written, right and bottom exclusive

    uint32_t& At(int32_t x, int32_t y) const {
        return data[std::ptrdiff_t(y - origin_y) * stride + (x - origin_x)];
    }
    bool Inside(int32_t x, int32_t y) const {
        return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
    }
};

// The pixel a colour draws as on the DC (opaque; black or white on a monochrome bitmap).
uint32_t PixelOf(const Dc& dc, COLORREF color);
COLORREF ColorOf(uint32_t pixel);

// The result of a binary raster operation (R2_*) of pen and destination; the top byte is opaque.
inline uint32_t Rop2(int32_t rop, uint32_t pen, uint32_t dst) {
    uint32_t r;
    switch (rop) {
        case R2_COPYPEN:
            r = pen;
            break;
        case R2_NOT:
            r = ~dst;
            break;
        case R2_NOTXORPEN:
            r = ~(pen ^ dst);
            break;
        case R2_XORPEN:
            r = pen ^ dst;
            break;
        case R2_NOP:
            r = dst;
            break;
        default: {
            // Bit n of rop - 1 answers the pen bit (n >> 1) over the destination bit (n & 1).
            const uint32_t t = static_cast<uint32_t>(rop - 1);
            r = 0;
            if (t & 1) r |= ~pen & ~dst;
            if (t & 2) r |= ~pen & dst;
            if (t & 4) r |= pen & ~dst;
            if (t & 8) r |= pen & dst;
        }
    }
    return 0xFF000000u | (r & 0x00FFFFFFu);
}

// The pixels of the DC that drawing may touch: its surface, cut by its clip.
RECT PixelClip(const Dc& dc);

// The DC's surface as a canvas (flushed for direct access); call Done when finished writing.
Canvas SurfaceCanvas(Dc& dc);
void Done(Dc& dc, const RECT& touched);

// How a one-pixel pen draws: its pixel, dash pattern and what the gaps get.
struct LineStyle {
    uint32_t pixel = 0;
    UINT style = PS_SOLID;
    bool gaps_opaque = false;  // background mode OPAQUE: gaps take the background pixel
    uint32_t gap_pixel = 0;
    int32_t rop = R2_COPYPEN;
    int64_t position = 0;  // pixels walked along the figure, for the dash pattern
};

// One-pixel lines through the points; every segment leaves out its end pixel, closed figures add the
// segment back to the first point.
void ThinPolyline(const Canvas& canvas, const POINT* points, std::size_t count, bool closed,
                  LineStyle& style);

// A brush as a Cairo source for the DC (its colours and brush origin); null for a null brush.
cairo_pattern_t* BrushSource(const Dc& dc, const BrushData& brush);

}  // namespace pl::gdi
