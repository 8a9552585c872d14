// The flat kinds of axis edge beyond the base: ZcAxisEdgeHorizontal runs the categories down the left
// side and the values along the bottom; ZcAxisEdgePolar starts the X axis at the polar centre and keeps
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
    // The smaller of the span and the cross extent.
    float GetLength() const override;
    int32_t GrowRoomAfter(float value) override;
    int32_t GrowRoomBeside(float value) override;

    // The polar centre, set by the painter.
    ZcPoint3D centre;
};
