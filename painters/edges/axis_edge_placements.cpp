// ZcAxisEdge: the basic placements on the box and their field setters.
#include "painters/edges/axis_edge.h"

void ZcAxisEdge::SetOrigin(float* x, float* y, float* z) {
    // The setters store addresses, not values. That is how an edge follows its box, and why the
    // boxes must stay alive and in place as long as the edge is used.
    originX = x;
    originY = y;
    originZ = z;
}

void ZcAxisEdge::SetTitle(float* x, float* y, float* z) {
    titleX = x;
    titleY = y;
    titleZ = z;
}

void ZcAxisEdge::SetSpan(float* low, float* high) {
    spanLow = low;
    spanHigh = high;
}

void ZcAxisEdge::SetCross(float* low, float* high) {
    crossLow = low;
    crossHigh = high;
}

void ZcAxisEdge::SetRooms(float* before, float* after, float* beside) {
    roomBefore = before;
    roomAfter = after;
    roomBeside = beside;
}

void ZcAxisEdge::SetDirections(int32_t first, int32_t second, int32_t third) {
    direction = first;
    secondDirection = second;
    thirdDirection = third;
}

void ZcAxisEdge::SetPlanes(int32_t grid, int32_t axis) {
    gridPlane = grid;
    axisPlane = axis;
}

void ZcAxisEdge::SetSigns(int16_t a, int16_t b, int16_t c, int16_t d) {
    signs[0] = a;
    signs[1] = b;
    signs[2] = c;
    signs[3] = d;
}

// Sets every pointer, direction, plane and sign, so a new placement leaves nothing of an earlier
// one behind. The variants below rely on this and change only what differs.
void ZcAxisEdge::AlongX() {
    // The height comes from the layout copy while x and z come from the model box, so the axis
    // line can stand off the model's floor.
    SetOrigin(&M().p1.x, &K().p1.y, &M().p1.z);
    SetSpan(&M().p1.x, &M().p2.x);
    SetRooms(&R().p1.x, &R().p2.x, &R().p1.z);
    SetCross(&M().p1.z, &M().p2.z);
    SetTitle(&M().p1.x, &K().p1.y, &M().p1.z);
    SetDirections(0, 2, 1);
    SetPlanes(2, 1);
    SetSigns(1, -1, 1, 1);
}

void ZcAxisEdge::AlongY() {
    SetOrigin(&M().p1.x, &M().p1.y, &K().p2.z);
    SetSpan(&M().p1.y, &M().p2.y);
    SetRooms(&R().p1.y, &R().p2.y, &R().p1.x);
    SetCross(&M().p1.x, &M().p2.x);
    SetTitle(&M().p1.x, &M().p1.y, &K().p2.z);
    SetDirections(1, 0, 2);
    SetPlanes(0, 0);
    SetSigns(1, -1, 1, 1);
}

// Mirrors AlongY on the high x side, but with the cross span, labels and planes turned to the
// depth.
void ZcAxisEdge::AlongSecondaryY() {
    SetOrigin(&K().p2.x, &M().p1.y, &M().p1.z);
    SetSpan(&M().p1.y, &M().p2.y);
    SetRooms(&R().p1.y, &R().p2.y, &R().p1.z);
    SetCross(&M().p1.z, &M().p2.z);
    SetTitle(&K().p2.x, &M().p1.y, &M().p1.z);
    SetDirections(1, 2, 0);
    SetPlanes(2, 2);
    SetSigns(1, 1, 1, -1);
}

void ZcAxisEdge::AlongZ() {
    SetOrigin(&M().p1.x, &K().p1.y, &M().p1.z);
    SetSpan(&M().p1.z, &M().p2.z);
    SetRooms(&R().p1.z, &R().p2.z, &R().p1.x);
    SetCross(&M().p1.x, &M().p2.x);
    // The title stands at the high z, the far end from the origin.
    SetTitle(&M().p1.x, &K().p1.y, &M().p2.z);
    SetDirections(2, 0, 1);
    SetPlanes(0, 1);
    SetSigns(-1, -1, -1, 1);
}

void ZcAxisEdge::AlongXReversed() {
    AlongX();
    originX = &M().p2.x;
    // Low and high swap so that the axis starts at the high x: with a model from 100 to 1000 the
    // span runs from 1000 to 100 and its length is still 900.
    SetSpan(&M().p2.x, &M().p1.x);
    // The rooms swap with the span, so the room before stays at the end where the axis starts.
    SetRooms(&R().p2.x, &R().p1.x, &R().p1.z);
    SetSigns(-1, -1, 1, 1);
}

void ZcAxisEdge::AlongZReversed() {
    AlongZ();
    // Only the origin moves; AlongZ already has the title at the high z, so both now stand at the
    // same end.
    originZ = &M().p2.z;
    SetSpan(&M().p2.z, &M().p1.z);
    SetRooms(&R().p2.z, &R().p1.z, &R().p1.x);
    SetSigns(1, -1, -1, 1);
}

void ZcAxisEdge::AlongYReversedFront() {
    AlongY();
    // The axis starts at the top and runs down, while the title keeps the low y from AlongY.
    originY = &M().p2.y;
    SetSpan(&M().p2.y, &M().p1.y);
    SetRooms(&R().p2.y, &R().p1.y, &R().p1.x);
    SetSigns(-1, -1, 1, 1);
}

void ZcAxisEdge::AlongYReversedTurning() {
    AlongYReversedFront();
    // Comes last because the placement above resets the label room and second direction that a
    // turn changes.
    TurnYWithRotation();
}

void ZcAxisEdge::AlongYReversedSide() {
    AlongYReversedFront();
    // Moves the origin to the low z and, with the cross span below, spreads across the depth; the
    // labels keep the room left of the box.
    SetOrigin(&K().p1.x, &M().p2.y, &M().p1.z);
    SetCross(&M().p1.z, &M().p2.z);
}

void ZcAxisEdge::AlongXTop() {
    AlongX();
    SetOrigin(&M().p1.x, &M().p2.y, &K().p2.z);
    SetRooms(&R().p1.x, &R().p2.x, &R().p2.y);
    // The cross span runs from the top down, since the axis lies on the upper edge and its labels
    // take the room above.
    SetCross(&M().p2.y, &M().p1.y);
    SetSigns(1, 1, 1, -1);
}

void ZcAxisEdge::AlongZReversedTop() {
    AlongZReversed();
    SetOrigin(&K().p2.x, &M().p2.y, &M().p2.z);
    // Before and after repeat the reversed order; only the room beside changes, from the left side
    // to the top.
    SetRooms(&R().p2.z, &R().p1.z, &R().p2.y);
    SetCross(&M().p2.y, &M().p1.y);
    SetSigns(1, 1, -1, -1);
}
