// ZcClickTimer: waits the double-click time after a click; when it fires, its owning mouse manager
// acts on the remembered click. It holds a counted reference to the selection the click is for.
#pragma once

#include "graphics/geometry/point.h"
#include "graphics/window/timer.h"

class ZcMouseManager;
class ZcObject;

class ZcClickTimer : public ZcTimer {
  public:
    // The target (may be null) gets one more reference.
    ZcClickTimer(ZcWindow* window, ZcMouseManager* owner, ZcObject* target);
    // Releases the target; the base destructor stops the timer.
    ~ZcClickTimer() override;

    void OnTimer() override;  // the owner's OnClickTimeout

    // Slots 6-9.
    virtual ZcPoint GetPoint() const { return point_; }
    virtual ZcObject* GetTarget() const { return target_; }
    virtual ZcMouseManager* GetOwner() const { return owner_; }
    virtual void SetPoint(const ZcPoint& point) { point_ = point; }

  private:
    ZcObject* target_;
    ZcMouseManager* owner_;
    ZcPoint point_;
};
