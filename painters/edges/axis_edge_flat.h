// The flat kinds of axis edge beyond the base: ZcAxisEdgeHorizontal runs the categories down the left
// side and the values along the bottom; ZcAxisEdgePolar starts both axes at the polar centre and keeps
// the room even on both sides of it.
#pragma once

#include "painters/edges/axis_edge.h"

class ZcAxisEdgeHorizontal : public ZcAxisEdge {
  public:
    // The label room across and along the box never leaves the box less than leastBox of the bounds.
    ZcAxisEdgeHorizontal(const ZcAxisEdgeBoxes& boxes, float leastBox)
        : ZcAxisEdge(boxes), leastBox_(leastBox) {}

    void PlaceX() override { AlongYReversedFront(); }
    void PlaceY() override { ZcAxisEdge::PlaceX(); }
    [[nodiscard]] int32_t GrowRoomBefore(float value) override { return GrowWithin(roomBefore, value); }
    [[nodiscard]] int32_t GrowRoomAfter(float value) override { return GrowWithin(roomAfter, value); }
    [[nodiscard]] int32_t GrowRoomBeside(float value) override { return GrowWithin(roomBeside, value); }

  private:
    // The most the room at one side of the box may take, what the other side holds counted.
    float MostRoom(const float* room) const;
    [[nodiscard]] int32_t GrowWithin(float* room, float value);

    float leastBox_;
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
    // Each side's room stops at MostRoom of the plot's width (height), so the circle keeps the rest.
    [[nodiscard]] int32_t GrowRoomAfter(float value) override;
    [[nodiscard]] int32_t GrowRoomBeside(float value) override;
    float GetRoomBeside() const override;

    // The room one side may take of a side of the plot: a share of it, and never so much that the
    // circle gets narrower than kLeastCircle.
    static float MostRoom(float side);
    static constexpr float kMostRoom = 0.35f;
    static constexpr float kLeastCircle = 800.0f;

    // The polar centre, set by the painter.
    ZcPoint3D centre;
};
