#include "painters/edges/axis_edge_flat.h"

#include <algorithm>
#include <cmath>

void ZcAxisEdgePolar::PlaceX() {
    ZcAxisEdge::PlaceX();
    SetOrigin(&centre.x, &centre.y, &centre.z);
    spanLow = &centre.x;
    crossLow = &centre.y;
}

float ZcAxisEdgePolar::MostRoom(float side) {
    const float span = std::fabs(side);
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
