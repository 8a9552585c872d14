// ZcDragManager: moves the window's pressed selection with the mouse, inside its limit, drawing the
// moved frame as it goes. Tracking starts with the first move out of the dead zone.
#pragma once

#include "graphics/window/mouse_manager.h"

class ZcDragManager : public ZcMouseManager {
    ZC_DECLARE_CLASS(ZcDragManager)

  public:
    ZcObject* NewInstance() const override;

    void OnLButtonUp(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) override;

    // Non-zero while the pointer has not left the dead zone around the press point.
    [[nodiscard]] int32_t GetDeadZone() const { return deadZone_; }

  private:
    int32_t deadZone_ = -1;
};

ZcDragManager* ZcTheDragManager();
