#include "painters/edges/axis_edge_flat.h"

#include <algorithm>
#include <cmath>

void ZcAxisEdgePolar::PlaceX() {
    ZcAxisEdge::PlaceX();
    SetOrigin(&centre.x, &centre.y, &centre.z);
    spanLow = &centre.x;
    crossLow = &centre.y;
}

float ZcAxisEdgePolar::GetLength() const {
    const float cross = crossLow && crossHigh ? std::fabs(*crossHigh - *crossLow) : 0.0f;
    return std::min(ZcAxisEdge::GetLength(), cross);
}

// Both sides of the centre take the same room.
int32_t ZcAxisEdgePolar::GrowRoomAfter(float value) {
    if (!(R().p1.y < value) && !(R().p2.y < value)) return 0;
    R().p1.y = std::max(R().p1.y, value);
    R().p2.y = std::max(R().p2.y, value);
    return -1;
}

int32_t ZcAxisEdgePolar::GrowRoomBeside(float value) {
    if (!(R().p1.x < value) && !(R().p2.x < value)) return 0;
    R().p1.x = std::max(R().p1.x, value);
    R().p2.x = std::max(R().p2.x, value);
    return -1;
}
