// Filling a polygon of whole-pixel corners in one solid pixel straight into a canvas, with the pixels
// Cairo's unantialiased fill gives it, so that small figures skip the fill's set-up.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/raster.h"
#include "platform/gdi/shape_p.h"

namespace pl::gdi {

// Sets the pixels of the polygon under the fill rule and answers true; answers false, having written
// nothing, when a corner lies off the whole pixels or outside the canvas's clip, or when the polygon
// has more edges or covers a larger box than this fill takes: Cairo fills it then.
bool FillSolidPolygon(const Canvas& canvas, const std::vector<PointD>& polygon, bool winding, uint32_t pixel);

}  // namespace pl::gdi
