/*
 * Swaps corner coordinates axis by axis, so p1 never exceeds p2.
 */
#include "graphics/geometry/box3d.h"

#include <utility>

ZcBox3D& ZcBox3D::Normalize() {
    if (p2.x < p1.x) std::swap(p1.x, p2.x);
    if (p2.y < p1.y) std::swap(p1.y, p2.y);
    if (p2.z < p1.z) std::swap(p1.z, p2.z);
    return *this;
}
