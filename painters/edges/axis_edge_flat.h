// The flat kinds of axis edge beyond the base: ZcAxisEdgeHorizontal runs the categories down the left
// side and the values along the bottom; ZcAxisEdgePolar starts both axes at the polar centre and keeps
// the room even on both sides of it.
#pragma once

#include "painters/edges/axis_edge.h"

class ZcAxisEdgeHorizontal : public ZcAxisEdge {
  public:
    using ZcAxisEdge::ZcAxisEdge;

    void PlaceX() override { AlongYReversedFront(); }
    void PlaceY() override { ZcAxisEdge::PlaceX(); }
};

class ZcAxisEdgePolar : public ZcAxisEdge {
  public:
    using ZcAxisEdge::ZcAxisEdge;

    void PlaceX() override;
    // The radius starts at the centre as the angle axis does.
    void PlaceY() override { PlaceX(); }
    // The smaller of the centre's distances to the far x and far y edges.
    float GetLength() const override;
    // The room before the low x side would move the centre off the middle: it never grows.
    [[nodiscard]] int32_t GrowRoomBefore(float) override { return 0; }
    [[nodiscard]] int32_t GrowRoomAfter(float value) override;
    [[nodiscard]] int32_t GrowRoomBeside(float value) override;

    // The polar centre, set by the painter.
    ZcPoint3D centre;
};
