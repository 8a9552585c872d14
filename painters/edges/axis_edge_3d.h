// The 3D kinds of axis edge: ZcAxisEdge3D follows the rotation's quarter turn (the X and Z axes exchange
// box directions so the view never turns by more than a quarter), ZcAxisEdgeFixed3D stays on one corner
// (a rotation kept within a quarter turn), and ZcAxisEdgeXYZ follows the quarter turn through a point that
// its painter keeps, remembering which sides grew before.
#pragma once

#include "painters/edges/axis_edge.h"

class ZcAxisEdge3D : public ZcAxisEdge {
  public:
    using ZcAxisEdge::ZcAxisEdge;

    void PlaceX() override;
    void PlaceY() override;
    void PlaceSecondaryY() override;
    void PlaceZ() override;

    virtual void PlaceAlongXReversed() { AlongXReversed(); }
    virtual void PlaceAlongX() { AlongX(); }
    virtual void PlaceAlongZReversed() { AlongZReversed(); }
    virtual void PlaceAlongZ() { AlongZ(); }
};

class ZcAxisEdgeFixed3D : public ZcAxisEdge {
  public:
    using ZcAxisEdge::ZcAxisEdge;

    void PlaceX() override;
    void PlaceY() override;
    void PlaceSecondaryY() override;
    void PlaceZ() override;
};

class ZcAxisEdgeXYZ : public ZcAxisEdge3D {
  public:
    using ZcAxisEdge3D::ZcAxisEdge3D;

    void PlaceAlongXReversed() override;
    void PlaceAlongX() override;
    void PlaceAlongZReversed() override;
    void PlaceAlongZ() override;
    // Origin and title at the painter's point; at a low elevation the labels take the room below.
    virtual void FixUpOrigin();
    virtual void FixUpLowElevation();

    // A side that grew once keeps answering that it grew for the rest of the layout.
    [[nodiscard]] int32_t GrowRoomBefore(float value) override;
    [[nodiscard]] int32_t GrowRoomAfter(float value) override;
    // The room asked for less the distance between the two reach coordinates.
    [[nodiscard]] int32_t GrowRoomBeside(float value) override;

    // Set by the painter before the edge is oriented.
    ZcPoint3D* anchor = nullptr;
    float* reach = nullptr;
    float* reachFrom = nullptr;

  private:
    void FixUp();

    int32_t grewBefore_ = 0;
    int32_t grewAfter_ = 0;
    int32_t grewBeside_ = 0;
};

// The horizontal-bar kinds: the X and Y set-ups of ZcAxisEdge3D and ZcAxisEdgeFixed3D exchanged, so that
// the categories stand up the box (top first) and the values run along its floor by the quarter turn.
class ZcAxisEdgeHorizontal3D : public ZcAxisEdge3D {
  public:
    using ZcAxisEdge3D::ZcAxisEdge3D;

    void PlaceX() override { AlongYReversedTurning(); }
    void PlaceY() override { ZcAxisEdge3D::PlaceX(); }
};

class ZcAxisEdgeHorizontalFixed3D : public ZcAxisEdgeFixed3D {
  public:
    using ZcAxisEdgeFixed3D::ZcAxisEdgeFixed3D;

    void PlaceX() override { AlongYReversedSide(); }
    void PlaceY() override { ZcAxisEdgeFixed3D::PlaceX(); }
};
