// ZcMouseManager: the strategy a window hands every mouse event and Shift or Control change to. One
// static instance per class serves all windows; the window comes with every call. The base ignores
// every event and owns the click timer that lets a manager wait the double-click time before acting
// on a single click.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"
#include "support/constants.h"

class ZcClickTimer;
class ZcCursor;
class ZcSelection;
class ZcWindow;

class ZcMouseManager : public ZcObject {
    ZC_DECLARE_CLASS(ZcMouseManager)

  public:
    ZcMouseManager() = default;
    // Deletes a pending click timer.
    ~ZcMouseManager() override;
    ZcMouseManager(const ZcMouseManager&) = delete;
    ZcMouseManager& operator=(const ZcMouseManager&) = delete;

    // Managers are never compared, copied, cloned or stored.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override { return 0; }
    ZcObject* Clone() const override { return nullptr; }
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }

    // Slots 17-35, in order. Points are in client pixels, flags the MK_ flags of the message.
    virtual void Activate();                                                              // 17
    virtual void Deactivate();                                                            // 18
    virtual void OnLButtonDblClk(ZcWindow* window, int32_t flags, const ZcPoint& point);  // 19
    virtual void OnLButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point);    // 20
    virtual void OnLButtonUp(ZcWindow* window, int32_t flags, const ZcPoint& point);      // 21
    virtual void OnMButtonDblClk(ZcWindow* window, int32_t flags, const ZcPoint& point);  // 22
    virtual void OnMButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point);    // 23
    virtual void OnMButtonUp(ZcWindow* window, int32_t flags, const ZcPoint& point);      // 24
    virtual void OnRButtonDblClk(ZcWindow* window, int32_t flags, const ZcPoint& point);  // 25
    virtual void OnRButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point);    // 26
    virtual void OnRButtonUp(ZcWindow* window, int32_t flags, const ZcPoint& point);      // 27
    virtual void OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point);      // 28
    virtual void OnModifierKeyUp(ZcWindow* window, int32_t virtualKey);                   // 29
    virtual void OnModifierKeyDown(ZcWindow* window, int32_t virtualKey);                 // 30
    virtual void OnClickTimeout(ZcWindow* window, ZcClickTimer* timer);                   // 31
    // Starts waiting GetDoubleClickTime() + 10 ms for the click at `point` on `target`. When no timer
    // can be made or started the click is not left pending: ZC_E_NOMEMORY, so the caller acts at once.
    [[nodiscard]] virtual int32_t StartClickTimer(ZcWindow* window, ZcSelection* target,
                                                  const ZcPoint& point);  // 32
    // 1 when `point` is outside the double-click rectangle around the pending click, else 0.
    [[nodiscard]] virtual int32_t IsOutsideDoubleClickRect(const ZcPoint& point);  // 33
    virtual void CancelClickTimer();                                               // 34
    // -1 when a click timer holds a target, else 0.
    [[nodiscard]] virtual int32_t IsClickPending();  // 35

    ZcClickTimer* GetClickTimer() const { return clickTimer_; }

    // (SM_CXDOUBLECLK, SM_CYDOUBLECLK), read once.
    static const ZcPoint& GetDoubleClickSize();

  protected:
    // Makes the cursor current through the application object.
    static void ShowCursor(const ZcCursor* cursor);
    // Updates a drag or resize manager's dead-zone flag for a move to `point`: it stays set (1) while
    // the move is within 3 units of the press point on both axes and drops to 0 for good once it is
    // not. Answers whether this move is the one that left the dead zone.
    static bool LeaveDeadZone(int32_t& deadZone, const ZcPoint& pressPoint, const ZcPoint& point);

  private:
    ZcClickTimer* clickTimer_ = nullptr;  // owned
};
