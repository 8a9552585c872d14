/*
 * Caps how far labels may push into the plot, so that the box or circle keeps a least size within
 * the bounds. Once a side reaches its cap, growing answers 0, which lets a caller that repeats
 * until nothing grows come to an end.
 */
#include "painters/edges/axis_edge_flat.h"

#include <algorithm>
#include <cmath>
#include <limits>

float ZcAxisEdgeHorizontal::MostRoom(const float* room) const {
    const ZcBox3D& r = R();
    const ZcBox3D& b = B();
    const struct {
        const float *low, *high;
        float span;
    } sides[] = {{&r.p1.x, &r.p2.x, b.p2.x - b.p1.x}, {&r.p1.y, &r.p2.y, b.p2.y - b.p1.y}};
    for (const auto& s : sides) {
        // With bounds 5000 wide, a least box of 720 and 300 held on the right, the left side may
        // take 3980.
        const float free = std::fabs(s.span) - leastBox_;
        if (room == s.low) return std::max(0.0f, free - *s.high);
        if (room == s.high) return std::max(0.0f, free - *s.low);
    }
    // Room along z matches neither pair and has no cap.
    return std::numeric_limits<float>::infinity();
}

int32_t ZcAxisEdgeHorizontal::GrowWithin(float* room, float value) {
    if (!room) return 0;
    value = std::min(value, MostRoom(room));
    if (!(*room < value)) return 0;
    *room = value;
    return -1;
}

void ZcAxisEdgePolar::PlaceX() {
    // The flat placement comes first because it would overwrite the centre pointers set below; the
    // high ends of span and cross stay on the model box.
    ZcAxisEdge::PlaceX();
    SetOrigin(&centre.x, &centre.y, &centre.z);
    spanLow = &centre.x;
    crossLow = &centre.y;
}

float ZcAxisEdgePolar::MostRoom(float side) {
    const float span = std::fabs(side);
    // A side of 5000 allows 1750, the 0.35 share; a side of 1000 allows only 100, since 800 must
    // remain between both rooms.
    return std::max(0.0f, std::min(kMostRoom * span, (span - kLeastCircle) / 2.0f));
}

float ZcAxisEdgePolar::GetLength() const {
    const float cross = crossLow && crossHigh ? std::fabs(*crossHigh - *crossLow) : 0.0f;
    return std::min(ZcAxisEdge::GetLength(), cross);
}

// Both sides of the centre take the same room.
int32_t ZcAxisEdgePolar::GrowRoomAfter(float value) {
    value = std::min(value, MostRoom(B().p2.y - B().p1.y));
    if (!(R().p1.y < value) && !(R().p2.y < value)) return 0;
    // Each side keeps a larger room it already has, so a growth never shrinks one.
    R().p1.y = std::max(R().p1.y, value);
    R().p2.y = std::max(R().p2.y, value);
    return -1;
}

int32_t ZcAxisEdgePolar::GrowRoomBeside(float value) {
    value = std::min(value, MostRoom(B().p2.x - B().p1.x));
    if (!(R().p1.x < value) && !(R().p2.x < value)) return 0;
    R().p1.x = std::max(R().p1.x, value);
    R().p2.x = std::max(R().p2.x, value);
    return -1;
}

float ZcAxisEdgePolar::GetRoomBeside() const {
    return std::min(R().p1.x, R().p2.x);
}
