// ZcResizeManager: resizes the window's pressed selection by the handle the press was on, keeping a
// minimum extent and the selection's limit, drawing the resized frame as it goes.
#pragma once

#include "graphics/geometry/rect.h"
#include "graphics/window/mouse_manager.h"

class ZcResizeManager : public ZcMouseManager {
    ZC_DECLARE_CLASS(ZcResizeManager)

  public:
    ZcObject* NewInstance() const override;

    void OnLButtonUp(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) override;

    // The selection's start rectangle with the edges of its handle moved by the way from the press
    // point to `point`, each kept 3 units from the opposite edge, then clamped into the limit.
    static void ComputeResize(const ZcSelection& sel, const ZcPoint& point, ZcRect& out);

    [[nodiscard]] int32_t GetDeadZone() const { return deadZone_; }

  private:
    int32_t deadZone_ = -1;
};

ZcResizeManager* ZcTheResizeManager();
