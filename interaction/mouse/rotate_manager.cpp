/*
 * Runs a rotation drag from Begin through the mouse moves to the button release. Each move turns
 * the distance from a reference point into new angles, and the release applies the last ones
 * drawn. The target is not stored: every event finds it again as the window's pressed selection,
 * which must therefore stay set until the release. The angles and limits live in one shared
 * instance, so it holds one drag at a time.
 */
#include "interaction/mouse/rotate_manager.h"

#include <algorithm>
#include <cstdint>

#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "interaction/mouse/chart_select_manager.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcChRotateManager, 1, ZcMakeDefault<ZcChRotateManager>, &ZcMouseManager::ClassInfo)

namespace {

// value + range * delta / extent in integer arithmetic, the product first, truncated toward zero.
int32_t Step(int32_t value, int32_t range, int32_t delta, int32_t extent) {
    // Dividing first would lose small moves: 360 * 3 / 200 gives 5, but 3 / 200 gives 0. The
    // 64-bit product cannot overflow; extent must not be 0, which OnMouseMove checks.
    const int64_t moved = int64_t{range} * delta / extent;
    return static_cast<int32_t>(std::clamp<int64_t>(value + moved, INT32_MIN / 2, INT32_MAX / 2));
}

// Null when nothing is pressed or the pressed selection cannot be rotated.
ZcRotationTarget* TargetOf(ZcWindow* window) {
    return dynamic_cast<ZcRotationTarget*>(window->GetPressedSelection());
}

}  // namespace

ZcObject* ZcChRotateManager::NewInstance() const {
    return ZcMakeDefault<ZcChRotateManager>();
}

ZcChRotateManager* ZcTheChRotateManager() {
    static ZcChRotateManager* const instance = new ZcChRotateManager();
    return instance;
}

void ZcChRotateManager::Begin(ZcSelection& selection, ZcRotationTarget& target, int32_t rotation,
                              float offset, int32_t elevation, int32_t min, int32_t max, int32_t invert) {
    rotation_ = rotation;
    offset_ = offset;
    elevation_ = elevation;
    min_ = min;
    max_ = max;
    invert_ = invert;
    // Limits 0 to 89 give a range of 90. A max of 0 or less means a free turn of 360.
    range_ = max > 0 ? max - min + 1 : kFullTurn;
    boxWidth_ = selection.startRect.p2.x - selection.startRect.p1.x;
    boxHeight_ = selection.startRect.p2.y - selection.startRect.p1.y;
    reference_ = selection.pressPoint;
    ShowCursor(selection.GetHandleCursor());
    // Drawn once at the start, so that the first change has feedback to erase.
    target.DrawRotationFeedback(static_cast<float>(rotation_), static_cast<float>(elevation_), offset_);
}

void ZcChRotateManager::OnMouseMove(ZcWindow* window, int32_t, const ZcPoint& point) {
    ZcRotationTarget* target = TargetOf(window);
    // A box of no width or height on the screen gives no measure for the drag.
    if (!target || boxWidth_ == 0 || boxHeight_ == 0) return;
    int32_t dx = point.x - reference_.x;
    const int32_t dy = point.y - reference_.y;
    if (invert_) dx = -dx;
    int32_t rotation = Step(rotation_, range_, dx, boxWidth_);
    // A free rotation is not wrapped: it can pass 360 or go below 0.
    if (max_ > 0) rotation = std::clamp(rotation, min_, max_);
    const int32_t elevation = std::clamp(Step(elevation_, kMaxElevation, dy, boxHeight_), 0, kMaxElevation);
    // Small movements add up: the reference stays until a value changes.
    if (rotation == rotation_ && elevation == elevation_) return;
    // The old trial is erased before the stored angles change.
    target->EraseRotationFeedback(offset_);
    target->DrawRotationFeedback(static_cast<float>(rotation), static_cast<float>(elevation), offset_);
    rotation_ = rotation;
    elevation_ = elevation;
    reference_ = point;
}

void ZcChRotateManager::OnLButtonUp(ZcWindow* window, int32_t, const ZcPoint&) {
    if (ZcRotationTarget* target = TargetOf(window)) {
        target->EraseRotationFeedback(offset_);
        target->ApplyRotation(static_cast<float>(rotation_), offset_, static_cast<float>(elevation_));
    }
    // Never left holding the mouse, whatever the selection did.
    if (window->GetMouseManager() == this)
        ZcWaive(window->SetMouseManager(ZcTheChSelectManager()), "setting a mouse manager cannot fail");
    // Cleared last, because the target above is reached through it.
    window->SetPressedSelection(nullptr);
}
