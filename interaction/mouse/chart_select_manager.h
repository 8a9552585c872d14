// ZcChSelectManager: the mouse manager every chart window starts with. A left press selects a copy of
// the part under the mouse (or, with Control, the framing copy a part offers) and clicks it at once or
// after the double-click time when the part asks to wait; a second press meanwhile is a double click.
#pragma once

#include "graphics/window/select_manager.h"

class ZcChSelectManager : public ZcSelectManager {
    ZC_DECLARE_CLASS(ZcChSelectManager)

  public:
    ZcObject* NewInstance() const override;

    void OnLButtonDblClk(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnLButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    // The format pop-up menu of a chart that allows user changes; the part under the mouse stays as it is.
    void OnRButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) override;
    void OnClickTimeout(ZcWindow* window, ZcClickTimer* timer) override;

  private:
    // Clicks the pending click's selection now and forgets the click.
    void ClickPending();
};

// The one shared instance.
ZcChSelectManager* ZcTheChSelectManager();
