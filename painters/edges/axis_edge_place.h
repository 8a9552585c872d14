// ZcAxisEdgePlace: an axis edge of the plot painters read as the place of an axis.
#pragma once

#include "model/axis/axis_place.h"
#include "painters/edges/axis_edge.h"

// Forwards each question to an edge it refers to but does not own, so the edge must outlive it.
// Nothing is cached: placing the edge again or moving its box shows in the next answer.
class ZcAxisEdgePlace : public ZcAxisPlace {
  public:
    explicit ZcAxisEdgePlace(ZcAxisEdge& edge) : edge_(edge) {}

    [[nodiscard]] int32_t GetDirection() const override { return edge_.direction; }
    [[nodiscard]] int32_t GetCrossDirection() const override { return edge_.secondDirection; }
    [[nodiscard]] int32_t GetDepthDirection() const override { return edge_.thirdDirection; }
    // The mask keeps the index within the four signs, so 4 reads the first one again.
    int16_t GetSign(int32_t i) const override { return edge_.signs[i & 3]; }
    ZcPoint3D GetOrigin() const override {
        // An edge not yet placed has null coordinates, which read as 0.
        return {Read(edge_.originX), Read(edge_.originY), Read(edge_.originZ)};
    }
    float GetLength() const override { return edge_.GetLength(); }
    float GetAcrossLow() const override { return Read(edge_.crossLow); }
    float GetAcrossHigh() const override { return Read(edge_.crossHigh); }
    void GetAxisPlane(ZcTransform3D& out, int32_t& code) const override {
        edge_.GetAxisPlane(out, code);
        // Has to follow the call above, which is handed the same variable: the caller gets the
        // edge's own plane code, not the face from orienting the plane.
        code = edge_.axisPlane;
    }
    void GetGridPlane(ZcTransform3D& out, int32_t& code) const override {
        edge_.GetGridPlane(out, code);
        code = edge_.gridPlane;
    }
    // The growing calls change the painter's room box through the edge and pass on its answer, -1
    // for grown and 0 for not.
    [[nodiscard]] int32_t GrowBeside(float value) override { return edge_.GrowRoomBeside(value); }
    [[nodiscard]] int32_t GrowBefore(float value) override { return edge_.GrowRoomBefore(value); }
    [[nodiscard]] int32_t GrowAfter(float value) override { return edge_.GrowRoomAfter(value); }
    float GetRoomBeside() const override { return edge_.GetRoomBeside(); }

  private:
    static float Read(const float* p) { return p ? *p : 0.0f; }

    ZcAxisEdge& edge_;
};
