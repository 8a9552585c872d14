// What axis drawing asks of the driver's view: whether a plane faces the viewer, and where a point lands.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"
#include "graphics/geometry/point3d.h"

class ZcRenderDriverBase;

// -1 when the plane turns its back to the viewer under the driver's current transform; 1 when it faces
// it or the view is flat.
[[nodiscard]] int32_t ZcIsPlaneVisible(ZcRenderDriverBase& driver, const ZcPoint3D& a, const ZcPoint3D& b,
                                       const ZcPoint3D& c);

// The device point of a point under the driver's current transform.
ZcPointF ZcProjectPoint(ZcRenderDriverBase& driver, const ZcPoint3D& p);
