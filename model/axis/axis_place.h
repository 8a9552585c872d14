// ZcAxisPlace: where one axis lies on the plot box during one layout, as the axis and its painter read
// it: directions, signs, origin, length, the planes of line and grid, and the label room the axis asks for.
// The plot painters' edges stand behind it; the plain fields serve an axis placed by hand.
#pragma once

#include <cstdint>

#include "graphics/geometry/point3d.h"
#include "graphics/geometry/transform3d.h"

class ZcAxisPlace {
  public:
    virtual ~ZcAxisPlace() = default;

    [[nodiscard]] virtual int32_t GetDirection() const { return direction; }
    [[nodiscard]] virtual int32_t GetCrossDirection() const { return crossDirection; }
    // The direction of the plot depth: the label extent counts from the box's back when it equals the
    // cross direction.
    [[nodiscard]] virtual int32_t GetDepthDirection() const { return depthDirection; }
    virtual int16_t GetSign(int32_t i) const { return signs[i & 3]; }
    virtual ZcPoint3D GetOrigin() const { return origin; }
    virtual float GetLength() const { return length; }
    // The plot box's two coordinates across the axis.
    virtual float GetAcrossLow() const { return acrossLow; }
    virtual float GetAcrossHigh() const { return acrossHigh; }
    virtual void GetAxisPlane(ZcTransform3D& out, int32_t& code) const {
        out = axisMatrix;
        code = axisPlane;
    }
    virtual void GetGridPlane(ZcTransform3D& out, int32_t& code) const {
        out = gridMatrix;
        code = gridPlane;
    }
    // Each raises its room to the value when it is below and answers -1; else 0.
    [[nodiscard]] virtual int32_t GrowBeside(float value) { return Raise(roomBeside, value); }
    [[nodiscard]] virtual int32_t GrowBefore(float value) { return Raise(roomBefore, value); }
    [[nodiscard]] virtual int32_t GrowAfter(float value) { return Raise(roomAfter, value); }
    // The room beside the axis as it stands now, after whatever limit the place sets.
    virtual float GetRoomBeside() const { return roomBeside; }

    // The origin's coordinate along the axis.
    float GetOriginCoordinate() const { return Component(GetOrigin(), GetDirection()); }
    static float Component(const ZcPoint3D& p, int32_t direction) {
        return direction == 1 ? p.y : (direction == 2 ? p.z : p.x);
    }

    int32_t direction = 0;
    int32_t crossDirection = 1;
    int32_t depthDirection = 0;
    int16_t signs[4] = {1, 1, 1, 1};
    ZcPoint3D origin;
    float length = 0.0f;
    float acrossLow = 0.0f;
    float acrossHigh = 0.0f;
    ZcTransform3D axisMatrix;
    int32_t axisPlane = 0;
    ZcTransform3D gridMatrix;
    int32_t gridPlane = 0;
    float roomBeside = 0.0f;
    float roomBefore = 0.0f;
    float roomAfter = 0.0f;

  private:
    [[nodiscard]] static int32_t Raise(float& room, float value) {
        if (!(room < value)) return 0;
        room = value;
        return -1;
    }
};
