// ZcTimer: a system timer on a window, entered in the process-wide table of 32 slots so that the one
// timer procedure finds the object of the timer that fired. The slot number is the system timer id.
#pragma once

#include <cstdint>

#include "zcwin/user.h"

class ZcWindow;

class ZcTimer {
  public:
    static constexpr int32_t kSlots = 32;

    explicit ZcTimer(ZcWindow* window) : window_(window) {}
    ZcTimer(const ZcTimer&) = delete;
    ZcTimer& operator=(const ZcTimer&) = delete;

    // Slots 0-5. Destruction stops the timer, so the table never points to a freed one.
    virtual ~ZcTimer();
    virtual ZcWindow* GetWindow() const { return window_; }
    virtual HWND GetHwnd() const;
    // Idempotent.
    virtual void Stop();
    virtual void OnTimer();
    // A running timer is stopped and restarted under a newly chosen slot. ZC_E_NOMEMORY when no slot is
    // free or the system made no timer of that id; the timer then stays idle and no slot is taken.
    [[nodiscard]] virtual int32_t Start(uint32_t elapse);

    // The table slot while running, 0 while idle.
    [[nodiscard]] int32_t GetId() const { return id_; }

    // The highest free slot number, 32 down to 1; 0 when every slot is taken.
    [[nodiscard]] static int32_t FindFreeSlot();
    // The timer in slot `id`, null for an empty slot or an id outside 1-32.
    static ZcTimer* FromId(UINT_PTR id);

  private:
    int32_t id_ = 0;
    ZcWindow* window_;
    // The handle SetTimer was given: the kill must name it even when the window has been rebound.
    HWND runningOn_ = nullptr;
};

// The procedure given to every SetTimer call: runs OnTimer of the timer in the slot of `id`; an empty
// slot (a timer stopped while its message was queued) or an id outside the table is ignored.
void CALLBACK ZcTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD time);
