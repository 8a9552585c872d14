// The plane test of axis drawing: whether the plane through three world points faces the viewer.
#pragma once

#include <cstdint>

#include "graphics/geometry/point3d.h"

class ZcRenderDriverBase;

// -1 when the plane turns its back to the viewer under the driver's current transform; 1 when it faces
// it or the view is flat.
int32_t ZcIsPlaneVisible(ZcRenderDriverBase& driver, const ZcPoint3D& a, const ZcPoint3D& b,
                         const ZcPoint3D& c);
