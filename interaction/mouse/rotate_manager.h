// ZcChRotateManager: turns a left-button drag into a trial rotation (horizontal movement) and elevation
// (vertical movement) of a 3D view, drawn as inverting feedback by the selection being rotated and
// applied to it at the release.
#pragma once

#include "graphics/geometry/point.h"
#include "graphics/window/mouse_manager.h"

// What the rotate manager needs of the selection it turns.
class ZcRotationTarget {
  public:
    virtual void DrawRotationFeedback(float rotation, float elevation, float offset) = 0;
    virtual void EraseRotationFeedback(float offset) = 0;
    // Applies rotation + offset and the elevation, then gives the mouse back to the select manager.
    virtual void ApplyRotation(float rotation, float offset, float elevation) = 0;

  protected:
    ~ZcRotationTarget() = default;
};

class ZcChRotateManager : public ZcMouseManager {
    ZC_DECLARE_CLASS(ZcChRotateManager)

  public:
    static constexpr int32_t kFullTurn = 360;
    static constexpr int32_t kMaxElevation = 90;

    ZcObject* NewInstance() const override;

    void OnLButtonUp(ZcWindow* window, int32_t flags, const ZcPoint& point) override;  // the end
    void OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) override;

    // Starts from the selection's press point and start rectangle; max -1 turns freely, else the
    // rotation stays in [min, max] and a drag across the box turns by max - min + 1 degrees.
    void Begin(ZcSelection& selection, ZcRotationTarget& target, int32_t rotation, float offset,
               int32_t elevation, int32_t min, int32_t max, int32_t invert);

    [[nodiscard]] int32_t GetRange() const { return range_; }
    [[nodiscard]] int32_t GetRotation() const { return rotation_; }
    [[nodiscard]] int32_t GetElevation() const { return elevation_; }
    float GetOffset() const { return offset_; }

  private:
    int32_t range_ = kFullTurn;
    int32_t min_ = 0;
    int32_t max_ = -1;
    int32_t invert_ = 0;
    int32_t rotation_ = 0;
    float offset_ = 0.0f;
    int32_t elevation_ = 0;
    int32_t boxWidth_ = 0;
    int32_t boxHeight_ = 0;
    ZcPoint reference_;  // where the trial view last changed
};

ZcChRotateManager* ZcTheChRotateManager();
