/*
 * Runs system timers for objects: a started timer claims one entry of a shared table, and the
 * entry's number doubles as the id given to SetTimer. When it fires, ZcTimerProc looks the id up
 * through FromId and calls OnTimer, which hands the timer to its window. Start fills the entry
 * only once the system timer exists; Stop kills that timer and empties the entry.
 */
#include "graphics/window/timer.h"

#include <array>

#include "graphics/window/window.h"
#include "zcchart/zc_status.h"

namespace {
// Slot n lives at index n - 1. Not counted: a timer clears its slot before it goes.
std::array<ZcTimer*, ZcTimer::kSlots>& TimerTable() {
    static std::array<ZcTimer*, ZcTimer::kSlots> table{};
    return table;
}
}  // namespace

ZcTimer::~ZcTimer() {
    ZcTimer::Stop();
}

HWND ZcTimer::GetHwnd() const {
    ZcWindow* w = GetWindow();
    return w ? w->GetHwnd() : nullptr;
}

void ZcTimer::Stop() {
    if (id_ == 0) return;
    KillTimer(runningOn_, static_cast<UINT_PTR>(id_));
    TimerTable()[id_ - 1] = nullptr;
    id_ = 0;
    runningOn_ = nullptr;
}

void ZcTimer::OnTimer() {
    if (window_) window_->OnTimer(this);
}

int32_t ZcTimer::Start(uint32_t elapse) {
    // Stopping first frees the old slot for the search: a lone timer in slot 32 gets 32 again.
    if (id_ != 0) Stop();
    const int32_t id = FindFreeSlot();
    if (id == 0) return ZC_E_NOMEMORY;
    const HWND hwnd = GetHwnd();
    const UINT_PTR made = SetTimer(hwnd, static_cast<UINT_PTR>(id), elapse, ZcTimerProc);
    if (made != static_cast<UINT_PTR>(id)) {
        // A timer under another id would reach the procedure as some other slot's timer.
        if (made != 0) KillTimer(hwnd, made);
        return ZC_E_NOMEMORY;
    }
    TimerTable()[id - 1] = this;
    id_ = id;
    runningOn_ = hwnd;
    return ZC_OK;
}

int32_t ZcTimer::FindFreeSlot() {
    auto& table = TimerTable();
    for (int32_t id = kSlots; id >= 1; --id)
        if (!table[id - 1]) return id;
    return 0;
}

ZcTimer* ZcTimer::FromId(UINT_PTR id) {
    if (id < 1 || id > static_cast<UINT_PTR>(kSlots)) return nullptr;
    return TimerTable()[id - 1];
}

void CALLBACK ZcTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    if (ZcTimer* timer = ZcTimer::FromId(id)) timer->OnTimer();
}
