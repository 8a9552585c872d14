// Pixel buffers kept for reuse: a host that makes a memory bitmap or a window for every picture then
// reuses pages instead of faulting fresh ones in for each.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace pl::gdi {

// A zeroed (black) RGB24 image surface, taken from the spares of its size when there is one. Only its
// surfaces go back among the spares; check its status as for any new surface.
cairo_surface_t* NewImageSurface(int32_t width, int32_t height);

// Drops the reference. A surface of NewImageSurface's that no one else holds waits for the next one of
// its size; any other surface is destroyed.
void ReleaseSurface(cairo_surface_t* s);

}  // namespace pl::gdi
