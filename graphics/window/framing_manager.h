// ZcFramingManager: a mouse manager that does nothing with the left button and mouse moves.
#pragma once

#include "graphics/window/mouse_manager.h"

class ZcFramingManager : public ZcMouseManager {
    ZC_DECLARE_CLASS(ZcFramingManager)

  public:
    ZcObject* NewInstance() const override;

    void OnLButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnLButtonUp(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
};

ZcFramingManager* ZcTheFramingManager();
