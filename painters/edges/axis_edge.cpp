/*
 * Turns a view's rotation and elevation into a quarter turn and two buckets, then lets a virtual
 * placement point the edge at coordinates of the painter's boxes. Orient has to come first: until
 * then the pointers are null, so the length reads 0 and growing answers 0. The getters read
 * through the pointers when called and so see later moves of the box. Growing writes through them
 * into the room box, so edges pointing at the same side share its room.
 */
#include "painters/edges/axis_edge.h"

#include <cmath>

namespace {
constexpr float kQuarterTurn = 90.0f;
constexpr float kLowBucket = 30.0f;
constexpr float kHighBucket = 60.0f;

int32_t Grow(float* room, float value) {
    // Written as a negated less-than so that an equal value, or a NaN, counts as no growth.
    if (!room || !(*room < value)) return 0;
    *room = value;
    return -1;
}
}  // namespace

int32_t ZcAxisEdgeQuadrant(float rotation) {
    // The cast cuts toward zero: 120 gives 1 and 359 gives 3. Turns past 360 are not wrapped here,
    // so 450 gives 5.
    return static_cast<int32_t>(rotation * (1.0f / kQuarterTurn));
}

int32_t ZcAxisEdgeRotationBucket(float rotation) {
    // Whole degrees within the quarter turn: 150 leaves 60 and lands in bucket 0, 151 leaves 61
    // and lands in bucket 1.
    const int32_t r = static_cast<int32_t>(rotation) % static_cast<int32_t>(kQuarterTurn);
    if (r < static_cast<int32_t>(kLowBucket)) return -1;
    return r <= static_cast<int32_t>(kHighBucket) ? 0 : 1;
}

int32_t ZcAxisEdgeElevationBucket(float elevation) {
    if (elevation < kLowBucket) return -1;
    return elevation <= kHighBucket ? 0 : 1;
}

void ZcAxisEdge::Orient(int32_t kind, int32_t face, float rotation, float elevation) {
    // The quadrant and buckets are stored before the switch because overriding placements choose
    // their box side from them.
    quadrant = ZcAxisEdgeQuadrant(rotation);
    rotationBucket = ZcAxisEdgeRotationBucket(rotation);
    elevationBucket = ZcAxisEdgeElevationBucket(elevation);
    switch (kind) {
        case kAxisX:
            PlaceX();
            break;
        case kAxisY:
            face == 1 ? PlaceY() : PlaceSecondaryY();
            break;
        case kAxisZ:
            PlaceZ();
            break;
        default:
            break;
    }
}

// Flat placements: the base kind.

void ZcAxisEdge::PlaceX() {
    AlongX();
    // AlongX put origin and title on the layout copy's low y; only the origin moves to the model
    // box, the title stays.
    SetOrigin(&M().p1.x, &M().p1.y, &M().p1.z);
    roomBeside = &R().p1.y;  // labels below the box
    SetCross(&M().p1.y, &M().p2.y);
    secondDirection = 1;
    gridPlane = 1;
}

void ZcAxisEdge::PlaceY() {
    AlongY();
}

void ZcAxisEdge::PlaceSecondaryY() {
    FlatSecondaryY();
}

void ZcAxisEdge::PlaceZ() {
    // No span or room is set, so a freshly made flat edge has a Z axis of length 0 that cannot
    // grow.
    direction = kAxisZ;
}

void ZcAxisEdge::FlatSecondaryY() {
    AlongSecondaryY();
    roomBeside = &R().p2.x;  // labels right of the box
    SetCross(&M().p2.x, &M().p1.x);
    secondDirection = 0;
    SetPlanes(0, 0);
}

void ZcAxisEdge::TurnYWithRotation() {
    // Must follow the basic Y placement, which resets the three fields changed below. A rotation
    // of 75 is in bucket 1 and turns the labels; 45 is not.
    if (rotationBucket != 1) return;
    roomBeside = &R().p2.z;
    secondDirection = 2;
    axisPlane = 2;
}

// Planes and room.

namespace {
// The painters draw a vertical axis along their local y and across it along local x, so its plane keeps
// local y on world y; every other axis runs along local x.
void OrientPlane(ZcTransform3D& out, const ZcPoint3D& origin, int32_t direction, int32_t other,
                 int32_t& face) {
    if (direction == ZcAxisEdge::kAxisY)
        out.SetPlaneOrientation(origin, other, direction, &face, 0);
    else
        out.SetPlaneOrientation(origin, direction, other, &face, 0);
}
}  // namespace

void ZcAxisEdge::GetGridPlane(ZcTransform3D& out, int32_t& face) const {
    const ZcPoint3D origin(originX ? *originX : 0.0f, originY ? *originY : 0.0f, originZ ? *originZ : 0.0f);
    OrientPlane(out, origin, direction, gridPlane, face);
}

void ZcAxisEdge::GetAxisPlane(ZcTransform3D& out, int32_t& face) const {
    const ZcPoint3D origin(originX ? *originX : 0.0f, originY ? *originY : 0.0f, originZ ? *originZ : 0.0f);
    OrientPlane(out, origin, direction, secondDirection, face);
}

void ZcAxisEdge::GetTitlePlane(ZcTransform3D& out, int32_t& face) const {
    const ZcPoint3D title(titleX ? *titleX : 0.0f, titleY ? *titleY : 0.0f, titleZ ? *titleZ : 0.0f);
    OrientPlane(out, title, direction, secondDirection, face);
}

float ZcAxisEdge::GetLength() const {
    if (!spanLow || !spanHigh) return 0.0f;
    // Reversed placements point spanLow at the larger coordinate, hence the absolute value.
    return std::fabs(*spanHigh - *spanLow);
}

int32_t ZcAxisEdge::GrowRoomBefore(float value) {
    return Grow(roomBefore, value);
}

int32_t ZcAxisEdge::GrowRoomAfter(float value) {
    return Grow(roomAfter, value);
}

int32_t ZcAxisEdge::GrowRoomBeside(float value) {
    return Grow(roomBeside, value);
}
