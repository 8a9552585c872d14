// ZcAxisEdge: where one axis lies on the plot box during one layout: its line, grid cross span, title
// point, tick and label directions and the label room it may grow. It points at single coordinates of the
// painter's boxes, so that an edge follows the box as the layout loop moves it. Each painter family makes
// its own kind; the kinds differ only in their placements.
#pragma once

#include <cstdint>

#include "graphics/geometry/box3d.h"
#include "graphics/geometry/transform3d.h"

// The four boxes an edge reads and grows: the model box (M), the layout copy (K), the label-room box (R:
// first corner the room before the low sides, second the room after the high ones) and the bounds box (B).
struct ZcAxisEdgeBoxes {
    ZcBox3D* bounds = nullptr;
    ZcBox3D* layout = nullptr;
    ZcBox3D* model = nullptr;
    ZcBox3D* room = nullptr;
};

class ZcAxisEdge {
  public:
    enum Kind : int32_t { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

    explicit ZcAxisEdge(const ZcAxisEdgeBoxes& boxes) : boxes_(boxes) {}
    virtual ~ZcAxisEdge() = default;
    ZcAxisEdge(const ZcAxisEdge&) = delete;
    ZcAxisEdge& operator=(const ZcAxisEdge&) = delete;

    virtual void PlaceX();
    virtual void PlaceY();
    virtual void PlaceSecondaryY();
    virtual void PlaceZ();
    // The plane through the origin spanned by the direction and the grid plane code.
    virtual void GetGridPlane(ZcTransform3D& out, int32_t& face) const;
    virtual float GetLength() const;
    // The same with the second direction: the plane of line, ticks and labels.
    virtual void GetAxisPlane(ZcTransform3D& out, int32_t& face) const;
    // The axis plane moved to the title point.
    virtual void GetTitlePlane(ZcTransform3D& out, int32_t& face) const;
    // Each raises its room to the value when it is below it and answers -1; else 0.
    [[nodiscard]] virtual int32_t GrowRoomBefore(float value);
    [[nodiscard]] virtual int32_t GrowRoomAfter(float value);
    [[nodiscard]] virtual int32_t GrowRoomBeside(float value);
    virtual float GetRoomBeside() const { return roomBeside ? *roomBeside : 0.0f; }

    // Buckets the rotation and elevation, then places the axis of the kind (face 1: the Y axis, else
    // the secondary Y for kind 1).
    void Orient(int32_t kind, int32_t face, float rotation, float elevation);

    // The coordinates the axis operations read.
    float* originX = nullptr;
    float* originY = nullptr;
    float* originZ = nullptr;
    float* spanLow = nullptr;
    float* spanHigh = nullptr;
    float* roomBefore = nullptr;
    float* roomAfter = nullptr;
    float* roomBeside = nullptr;
    float* crossLow = nullptr;
    float* crossHigh = nullptr;
    float* titleX = nullptr;
    float* titleY = nullptr;
    float* titleZ = nullptr;
    int32_t direction = 0;
    int32_t secondDirection = 0;
    int32_t thirdDirection = 0;
    int32_t gridPlane = 0;
    int32_t axisPlane = 0;
    int16_t signs[4] = {1, 1, 1, 1};
    int32_t quadrant = 0;
    int32_t rotationBucket = 0;
    int32_t elevationBucket = 0;

  protected:
    // The basic placements, the building blocks of every kind.
    void AlongX();
    void AlongY();
    void AlongSecondaryY();
    void AlongZ();
    void AlongXReversed();
    void AlongZReversed();
    // The placements of the horizontal-bar, polar and XYZ kinds.
    void AlongYReversedFront();
    void AlongYReversedTurning();
    void AlongYReversedSide();
    void AlongXTop();
    void AlongZReversedTop();
    // The flat secondary Y: labels right of the box, grid lines across x.
    void FlatSecondaryY();
    // Bucket 1: the labels stand on the depth side, beyond the high z.
    void TurnYWithRotation();

    void SetOrigin(float* x, float* y, float* z);
    void SetTitle(float* x, float* y, float* z);
    void SetSpan(float* low, float* high);
    void SetCross(float* low, float* high);
    void SetRooms(float* before, float* after, float* beside);
    void SetDirections(int32_t first, int32_t second, int32_t third);
    void SetPlanes(int32_t grid, int32_t axis);
    void SetSigns(int16_t a, int16_t b, int16_t c, int16_t d);

    ZcBox3D& M() const { return *boxes_.model; }
    ZcBox3D& K() const { return *boxes_.layout; }
    ZcBox3D& R() const { return *boxes_.room; }
    ZcBox3D& B() const { return *boxes_.bounds; }

    ZcAxisEdgeBoxes boxes_;
};

// The rotation's quarter turn and the buckets of the rotation within it and of the elevation.
[[nodiscard]] int32_t ZcAxisEdgeQuadrant(float rotation);
[[nodiscard]] int32_t ZcAxisEdgeRotationBucket(float rotation);
[[nodiscard]] int32_t ZcAxisEdgeElevationBucket(float elevation);
