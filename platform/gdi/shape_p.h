// A figure ready to paint: its filled area, its outline, and the pen and brush that draw them.
//
// With R2_COPYPEN the figure goes straight to the surface (Cairo for areas, our own one-pixel lines).
// With any other raster operation it is first rendered into a scratch image (the outline over the fill)
// and every covered pixel is then combined with the surface bit by bit, so each pixel is touched once
// and an inverting operation applied twice restores the surface.
#pragma once

#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"

namespace pl::gdi {

struct PointD {
    double x;
    double y;
};

struct Shape {
    // Filled area: polygons in continuous device coordinates (a pixel is inside when its centre is).
    std::vector<std::vector<PointD>> fill;
    bool winding = false;
    const BrushData* brush = nullptr;

    // Outline areas of one-pixel pens on curves: the band between two polygons (even-odd), cut to a wedge
    // when the wedge is not empty.
    std::vector<std::vector<PointD>> pen_band;
    std::vector<PointD> pen_wedge;

    // Outline: one-pixel polylines through pixel indices, or wide strokes along pixel-centre lines.
    std::vector<std::vector<POINT>> thin;
    std::vector<bool> thin_closed;
    std::vector<std::vector<PointD>> wide;
    std::vector<bool> wide_closed;
    double wide_width = 0;
    bool square_joins = false;  // rectangle frames; other wide outlines take the pen's joins and caps
    double miter_limit = 10;    // of the pen's miter joins, in widths

    const PenData* pen = nullptr;
    int32_t rop = 0;  // 0: the DC's raster operation
};

// The DC's current pen as it draws: none, one pixel (cosmetic, dashes) or wide (device pixels).
struct PenUse {
    const PenData* pen = nullptr;  // null: no outline
    bool thin = true;
    int32_t width = 1;
    double inset = 0;  // inside-frame pens keep a wide outline inside the bounding box
};
PenUse CurrentPen(const Dc& dc);
const BrushData* CurrentBrush(const Dc& dc);

void Paint(Dc& dc, const Shape& shape);

}  // namespace pl::gdi
