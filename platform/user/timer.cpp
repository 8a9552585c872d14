// The layer's clock, the timers behind WM_TIMER, and the timing and size metrics of the system.
#include "platform/user/timer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/user/display_backend.h"
#include "platform/user/input.h"
#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/gdi.h"

namespace pl::user {
namespace {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    TIMERPROC proc;
    uint64_t due;
};

uint64_t& Clock() {
    static uint64_t now = 0;
    return now;
}

using Steady = std::chrono::steady_clock;
// While real time drives the clock: where the clock and real time stood when it began.
std::optional<std::pair<uint64_t, Steady::time_point>>& RealBase() {
    static std::optional<std::pair<uint64_t, Steady::time_point>> base;
    return base;
}

void KillWindowTimers(HWND hwnd);

std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    // The static's initialiser registers the listener once, at the first use of the list, so a
    // destroyed window takes its timers along.
    static const bool listening = (AddDestroyListener(KillWindowTimers), true);
    (void)listening;
    return timers;
}

const bool registered = [] {
    RegisterLiveCounter(HandleKind::Timer, [] { return Timers().size(); });
    return true;
}();

void KillWindowTimers(HWND hwnd) {
    std::erase_if(Timers(), [&](const Timer& t) { return t.hwnd == hwnd; });
}

// A null filter already means any window, so timers without one need a filter value of their own.
const HWND kThreadOnly = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));
constexpr size_t kMaxTimers = 10000;
constexpr UINT kDoubleClickTime = 500;
constexpr int kDoubleClickSide = 4;
constexpr int kCaptionHeight = 18;

// The screen's size is the display's, and without one the display DC's.
int ScreenSize(int index) {
    if (const DisplayBackend* d = ActiveDisplay()) {
        const SIZE s = d->ScreenSize();
        return index == HORZRES ? s.cx : s.cy;
    }
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    const int size = GetDeviceCaps(screen, index);
    DeleteDC(screen);
    return size;
}

bool Passes(const Timer& t, HWND filter) {
    return filter == kThreadOnly ? t.hwnd == nullptr : (!filter || t.hwnd == filter);
}

// The pointer leads into the vector, so do not keep it across an insertion or removal.
Timer* FindTimer(HWND hwnd, UINT_PTR id) {
    for (Timer& t : Timers())
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

// Ids of timers without a window are chosen by the system and never 0.
UINT_PTR FreeThreadId() {
    static UINT_PTR next = 0;
    do {
        // Counts from 1 to 0x7FFF and round again. SetTimer keeps at most kMaxTimers, 10000, so a
        // free id turns up and the loop ends.
        next = (next % 0x7FFF) + 1;
    } while (FindTimer(nullptr, next));
    return next;
}

}  // namespace

uint64_t Now() {
    if (const auto& base = RealBase()) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - base->second);
        // The clock never runs back. Begun at 1000 with 200 ms passed it reads 1200; if it was
        // pushed to 1500 meanwhile, it stands there until real time has caught up.
        Clock() = std::max(Clock(), base->first + static_cast<uint64_t>(ms.count()));
    }
    return Clock();
}

void UseRealClock(bool real) {
    // Asking for the mode already in force changes nothing, so the base is not taken anew.
    // Otherwise real time starts from the current reading, and the clock does not jump.
    if (real == RealBase().has_value()) return;
    if (real)
        RealBase().emplace(Now(), Steady::now());
    else
        RealBase().reset();
}
void AdvanceClockTo(uint64_t when) {
    Clock() = std::max(Clock(), when);
}

bool NextTimerDue(HWND filter, uint64_t* due) {
    bool any = false;
    for (const Timer& t : Timers()) {
        if (!Passes(t, filter)) continue;
        // The output is written only when a timer passes, so the caller must check the answer
        // before reading it.
        if (!any || t.due < *due) *due = t.due;
        any = true;
    }
    return any;
}

// Without remove the timer stays due and the next call can find it again. With it, a 100 ms timer
// due at 100 and asked for at 350 gives one message and is next due at 450.
bool TakeDueTimer(HWND filter, bool remove, MSG* msg) {
    // The earliest due time wins, and on a tie the timer that stands first in the list.
    Timer* best = nullptr;
    for (Timer& t : Timers())
        if (Passes(t, filter) && t.due <= Now() && (!best || t.due < best->due)) best = &t;
    if (!best) return false;
    *msg =
        MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), static_cast<DWORD>(Now()),
            CursorPos()};
    // Periods missed while nobody asked collapse into this one message.
    if (remove) best->due = Now() + best->elapse;
    return true;
}

TIMERPROC CheckedTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc) {
    const Timer* t = FindTimer(hwnd, id);
    // The procedure is handed back if a living timer holds the same one, so a WM_TIMER left over
    // from a killed timer, or sent with another pointer, yields null.
    return (t && reinterpret_cast<LPARAM>(t->proc) == proc) ? t->proc : nullptr;
}

void KillAllTimers() {
    Timers().clear();
}

}  // namespace pl::user

extern "C" {

UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    return ZcGuard<UINT_PTR>(0, [&]() -> UINT_PTR {
        if (hwnd && !pl::user::Find(hwnd)) return 0;
        elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
        const uint64_t due = pl::user::Now() + elapse;
        // An existing timer is overwritten in place and starts a new period, which works even when
        // the list is full.
        if (pl::user::Timer* t = pl::user::FindTimer(hwnd, id); t && (hwnd || id)) {
            *t = pl::user::Timer{hwnd, id, elapse, proc, due};
            // 0 would mean failure, so a window timer with id 0 answers 1, though it is stored and
            // matched as 0.
            return hwnd ? (id ? id : 1) : id;
        }
        auto& timers = pl::user::Timers();
        if (timers.size() >= pl::user::kMaxTimers) return 0;
        // A new timer without a window gets a chosen id, whatever the caller passed.
        if (!hwnd) id = pl::user::FreeThreadId();
        timers.push_back(pl::user::Timer{hwnd, id, elapse, proc, due});
        return (hwnd && !id) ? 1 : id;
    });
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        auto& timers = pl::user::Timers();
        const size_t before = timers.size();
        std::erase_if(timers, [&](const pl::user::Timer& t) { return t.hwnd == hwnd && t.id == id; });
        return timers.size() != before ? TRUE : FALSE;
    });
}

DWORD WINAPI GetTickCount(void) {
    // Cut to 32 bits, the count wraps to 0 after about 49.7 days on the clock.
    return ZcGuard<DWORD>(0, [&]() -> DWORD { return static_cast<DWORD>(pl::user::Now()); });
}

UINT WINAPI GetDoubleClickTime(void) {
    return ZcGuard<UINT>(0, [&]() -> UINT { return pl::user::kDoubleClickTime; });
}

int WINAPI GetSystemMetrics(int index) {
    return ZcGuard<int>(0, [&]() -> int {
        switch (index) {
            case SM_CXSCREEN:
                return pl::user::ScreenSize(HORZRES);
            case SM_CYSCREEN:
                return pl::user::ScreenSize(VERTRES);
            case SM_CXBORDER:
            case SM_CYBORDER:
                return 1;
            case SM_CYCAPTION:
                return pl::user::kCaptionHeight;
            case SM_CXSIZE:
            case SM_CYSIZE:
                return pl::user::kCaptionHeight - 2;
            case SM_CXDOUBLECLK:
            case SM_CYDOUBLECLK:
                return pl::user::kDoubleClickSide;
            case SM_DBCSENABLED:
                return 0;
            default:
                // A metric not listed answers 0, which a caller cannot tell from a metric whose
                // value is 0.
                return 0;
        }
    });
}

}  // extern "C"
