/*
 * Places the axes of a turned box by picking a basic placement and then overriding single fields,
 * so the overrides have to come after it. One kind picks by quarter turn, one ignores the
 * rotation, and the XYZ kind reuses the first kind's choice but moves the horizontal axes to its
 * anchor.
 */
#include "painters/edges/axis_edge_3d.h"

#include <cmath>

void ZcAxisEdge3D::PlaceX() {
    // The mask wraps the quadrant to 0 to 3, so 450 degrees (quadrant 5) places like 90. PlaceZ
    // uses the same turn one step apart, which keeps X and Z on different box directions.
    switch (quadrant & 3) {
        case 0:
            PlaceAlongZReversed();
            break;
        case 1:
            PlaceAlongX();
            break;
        case 2:
            PlaceAlongZ();
            break;
        default:
            PlaceAlongXReversed();
            break;
    }
}

void ZcAxisEdge3D::PlaceZ() {
    switch (quadrant & 3) {
        case 0:
            PlaceAlongX();
            break;
        case 1:
            PlaceAlongZ();
            break;
        case 2:
            PlaceAlongXReversed();
            break;
        default:
            PlaceAlongZReversed();
            break;
    }
}

void ZcAxisEdge3D::PlaceY() {
    AlongY();
    TurnYWithRotation();
}

void ZcAxisEdge3D::PlaceSecondaryY() {
    AlongSecondaryY();
    // Below 30 degrees within the quarter turn the labels go right of the box; the other buckets
    // keep the depth side that AlongSecondaryY chose.
    if (rotationBucket != -1) return;
    roomBeside = &R().p2.x;
    secondDirection = 0;
    axisPlane = 0;
}

void ZcAxisEdgeFixed3D::PlaceX() {
    AlongX();
    roomBeside = &R().p1.y;
    secondDirection = 1;
}

void ZcAxisEdgeFixed3D::PlaceY() {
    AlongY();
    SetOrigin(&K().p1.x, &M().p1.y, &M().p1.z);
    // The grid lines cross the depth here, while the second direction stays on x, so the labels
    // still take the room left of the box.
    SetCross(&M().p1.z, &M().p2.z);
    thirdDirection = 0;
    gridPlane = 2;
}

void ZcAxisEdgeFixed3D::PlaceSecondaryY() {
    AlongSecondaryY();
    originZ = &K().p2.z;
    roomBeside = &R().p2.x;
    SetCross(&K().p2.x, &M().p1.x);
    secondDirection = 0;
    thirdDirection = 2;
    SetPlanes(0, 0);
}

void ZcAxisEdgeFixed3D::PlaceZ() {
    AlongZ();
    originX = &M().p2.x;
    roomBeside = &R().p2.x;
    SetCross(&M().p2.x, &M().p1.x);
    // AlongZ puts the title at the high z; this brings it to the end where the axis starts.
    titleZ = &M().p1.z;
    secondDirection = 1;
    SetSigns(1, -1, 1, 1);
}

// XYZ edge.

void ZcAxisEdgeXYZ::FixUp() {
    FixUpOrigin();
    FixUpLowElevation();
}

void ZcAxisEdgeXYZ::PlaceAlongXReversed() {
    AlongXReversed();
    FixUp();
}

void ZcAxisEdgeXYZ::PlaceAlongX() {
    AlongX();
    FixUp();
}

void ZcAxisEdgeXYZ::PlaceAlongZReversed() {
    AlongZReversed();
    FixUp();
}

void ZcAxisEdgeXYZ::PlaceAlongZ() {
    AlongZ();
    FixUp();
}

void ZcAxisEdgeXYZ::FixUpOrigin() {
    // Without an anchor the origin and title stay on the box corner that the basic placement
    // chose.
    if (!anchor) return;
    SetOrigin(&anchor->x, &anchor->y, &anchor->z);
    SetTitle(&anchor->x, &anchor->y, &anchor->z);
}

void ZcAxisEdgeXYZ::FixUpLowElevation() {
    if (elevationBucket != -1) return;
    roomBeside = &R().p1.y;
    secondDirection = 1;
    axisPlane = 1;
}

int32_t ZcAxisEdgeXYZ::GrowRoomBefore(float value) {
    // The flag is never cleared, so only a new edge starts again at 0.
    if (ZcAxisEdge::GrowRoomBefore(value)) grewBefore_ = -1;
    return grewBefore_;
}

int32_t ZcAxisEdgeXYZ::GrowRoomAfter(float value) {
    if (ZcAxisEdge::GrowRoomAfter(value)) grewAfter_ = -1;
    return grewAfter_;
}

int32_t ZcAxisEdgeXYZ::GrowRoomBeside(float value) {
    // With reach coordinates 100 and 40, asking for 70 grows the room to 10, while asking for 50
    // gives -10 and leaves an empty room alone.
    if (reach && reachFrom) value -= std::fabs(*reach - *reachFrom);
    if (ZcAxisEdge::GrowRoomBeside(value)) grewBeside_ = -1;
    return grewBeside_;
}
