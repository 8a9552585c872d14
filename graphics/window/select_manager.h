// ZcSelectManager: the default mouse manager of a window. A press selects the part under the mouse
// (or clears the selection), a double click activates the selection, and moves and Control changes
// keep the cursor in step with the handle under the mouse.
#pragma once

#include "graphics/window/mouse_manager.h"

class ZcSelectManager : public ZcMouseManager {
    ZC_DECLARE_CLASS(ZcSelectManager)

  public:
    ZcObject* NewInstance() const override;

    void OnLButtonDblClk(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnLButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    // Only Control counts, and only while the cursor is over this window.
    void OnModifierKeyUp(ZcWindow* window, int32_t virtualKey) override;
    void OnModifierKeyDown(ZcWindow* window, int32_t virtualKey) override;

  private:
    void OnControlChange(ZcWindow* window, int32_t virtualKey, int32_t flags);
};

// The one shared instance; ZcWindow::GetDefaultMouseManager answers it.
ZcSelectManager* ZcTheSelectManager();
