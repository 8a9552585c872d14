// Stored forms of the geometry value classes: their fields only, no version word.
#include "graphics/geometry/box3d.h"
#include "graphics/geometry/store.h"

// The fields carry no names or tags here, so the order of reading must match WriteBody: x, then y.
int32_t ZcPointF::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField(ar, x);
    ZcReadField(ar, y);
    return ZcEndLevel(ar);
}

int32_t ZcPointF::WriteBody(ZcArchive& ar) const {
    ar.Write4(x).Write4(y);
    return ZcEndLevel(ar);
}

// Same layout as ZcPointF, but with this class's own field types.
int32_t ZcPoint::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField(ar, x);
    ZcReadField(ar, y);
    return ZcEndLevel(ar);
}

int32_t ZcPoint::WriteBody(ZcArchive& ar) const {
    ar.Write4(x).Write4(y);
    return ZcEndLevel(ar);
}

// Corner p1 comes before p2, as in WriteBody; swapping them on one side only would exchange the
// corners of stored rectangles.
int32_t ZcRectF::ReadBody(ZcArchive& ar, int32_t) {
    return ZcReadParts(ar, p1, p2);
}

int32_t ZcRectF::WriteBody(ZcArchive& ar) const {
    return ZcWriteParts(ar, p1, p2);
}

int32_t ZcRect::ReadBody(ZcArchive& ar, int32_t) {
    return ZcReadParts(ar, p1, p2);
}

int32_t ZcRect::WriteBody(ZcArchive& ar) const {
    return ZcWriteParts(ar, p1, p2);
}

// Here z follows x and y; both directions must change together.
int32_t ZcPoint3D::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField(ar, x);
    ZcReadField(ar, y);
    ZcReadField(ar, z);
    return ZcEndLevel(ar);
}

int32_t ZcPoint3D::WriteBody(ZcArchive& ar) const {
    ar.Write4(x).Write4(y).Write4(z);
    return ZcEndLevel(ar);
}

// Stores the corners as they are, without normalizing, so their order survives a round trip.
int32_t ZcBox3D::ReadBody(ZcArchive& ar, int32_t) {
    return ZcReadParts(ar, p1, p2);
}

int32_t ZcBox3D::WriteBody(ZcArchive& ar) const {
    return ZcWriteParts(ar, p1, p2);
}
