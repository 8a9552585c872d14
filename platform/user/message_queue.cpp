// The message queue: posting, sending, retrieval in the system's order (posted and input messages,
// WM_QUIT, WM_PAINT, WM_TIMER), dispatch and the default window procedure.
#include <algorithm>
#include <cstring>
#include <deque>

#include "platform/core/handle_table.h"
#include "platform/user/control_color_p.h"
#include "platform/user/display_backend.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"
#include "platform/user/timer.h"
#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/dialog.h"
#include "zcwin/gdi.h"

namespace pl::user {
namespace {

// WM_QUIT is held as a flag and not as a queued message, which lets Retrieve hand it out after the
// matching messages, however early it was asked for.
struct QueueState {
    std::deque<MSG> messages;
    bool quit = false;
    int quitCode = 0;
    // Time and cursor position of the message last retrieved, whether taken or only peeked at.
    DWORD lastTime = 0;
    POINT lastPos{0, 0};
};

void PurgeWindow(HWND hwnd);

QueueState& State() {
    static QueueState state;
    // As a static's initialiser, the registration runs once, on the first use of the queue.
    static const bool listening = (AddDestroyListener(PurgeWindow), true);
    (void)listening;
    return state;
}

// Keeps messages for a destroyed window from being retrieved later. Thread messages have a null
// window and stay.
void PurgeWindow(HWND hwnd) {
    auto& q = State().messages;
    std::erase_if(q, [&](const MSG& m) { return m.hwnd == hwnd; });
}

// A queue that is never read stops taking messages here, as the system's does.
constexpr size_t kMaxQueued = 10000;
// As a filter, this handle asks for messages that belong to no window.
const HWND kThreadOnly = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));

// Both bounds 0 means no filtering; otherwise both ends are included.
bool InRange(UINT message, UINT min, UINT max) {
    return (min == 0 && max == 0) || (message >= min && message <= max);
}

// A null filter lets messages of any window through. A window's own handle matches that window
// alone, not its children.
bool Passes(const MSG& m, HWND filter, UINT min, UINT max) {
    if (filter == kThreadOnly ? m.hwnd != nullptr : (filter && m.hwnd != filter)) return false;
    return InRange(m.message, min, max);
}

// WM_PAINT is never queued here: it is made from the window's update region, so it comes back on
// each retrieval until the region is emptied, as BeginPaint does.
bool FindPaint(HWND filter, MSG* out) {
    if (filter == kThreadOnly) return false;
    const HWND h = FirstWindowWhere([filter](HWND h, const Window& w) {
        return (!filter || h == filter) && !cairo_region_is_empty(w.update.get()) && IsVisibleChain(w);
    });
    if (!h) return false;
    *out = MakeMessage(h, WM_PAINT, 0, 0);
    return true;
}

// Tries the sources in order and stops at the first hit, so a source is reached only when those
// before it have nothing that fits. With remove false the message stays available for the next
// call.
bool Retrieve(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    if (DisplayBackend* d = ActiveDisplay()) d->Poll();
    QueueState& s = State();
    bool found = false;
    // The oldest match wins; messages that don't pass keep their places.
    for (auto it = s.messages.begin(); it != s.messages.end(); ++it) {
        if (Passes(*it, filter, min, max)) {
            *out = *it;
            // The erase invalidates the iterator, so the message is copied out first and the loop
            // left right after.
            if (remove) s.messages.erase(it);
            found = true;
            break;
        }
    }
    // Neither the window filter nor the range is checked, so a loop reading only some messages
    // still learns that it must end.
    if (!found && s.quit) {
        *out = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(s.quitCode), 0);
        if (remove) s.quit = false;
        found = true;
    }
    // There is no remove flag to pass on: only painting or validating takes the request away.
    if (!found && InRange(WM_PAINT, min, max)) found = FindPaint(filter, out);
    // Last in line, so a due timer waits while matching messages or unpainted windows remain.
    if (!found && InRange(WM_TIMER, min, max)) found = TakeDueTimer(filter, remove, out);
    if (!found) return false;
    s.lastTime = out->time;
    s.lastPos = out->pt;
    // Skipped for a peek, so that a message peeked at and then taken is reported once.
    if (remove) OnRetrieved(*out);
    return true;
}

bool ValidFilter(HWND filter) {
    return !filter || filter == kThreadOnly || Find(filter);
}

}  // namespace

// False means the queue is full and the message was dropped; it holds at most 10000.
bool Enqueue(const MSG& msg) {
    auto& q = State().messages;
    if (q.size() >= kMaxQueued) return false;
    q.push_back(msg);
    return true;
}

// Time and cursor position are those of this call, so a posted message carries the moment of
// posting, not of retrieval.
MSG MakeMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return MSG{hwnd, message, wparam, lparam, static_cast<DWORD>(Now()), CursorPos()};
}

void ClearQueue() {
    State().messages.clear();
    State().quit = false;
}

// True tells GetMessageA to look again, false that nothing can come. The caller passes timers as
// false when its range leaves out WM_TIMER, so a timer it would not accept doesn't wake it.
bool WaitForInput(HWND filter, bool timers) {
    uint64_t due = 0;
    // due stays 0 when timers are not wanted.
    const bool timer = timers && NextTimerDue(filter, &due);
    if (DisplayBackend* d = ActiveDisplay()) return d->Wait(timer, due);
    // Nothing to wait for but timers: their time comes at once.
    if (!timer) return false;
    // Without a display the clock jumps to the timer's time, so the next Retrieve finds it due
    // with no real waiting.
    AdvanceClockTo(due);
    return true;
}

}  // namespace pl::user

using pl::user::Find;

extern "C" {

// A null window posts a thread message; a handle that names no window is refused.
BOOL WINAPI PostMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (hwnd && !Find(hwnd)) return FALSE;
        return pl::user::Enqueue(pl::user::MakeMessage(hwnd, message, wparam, lparam)) ? TRUE : FALSE;
    });
}

// Bypasses the queue: the window's procedure runs inside this call and its result is returned.
LRESULT WINAPI SendMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ZcGuard<LRESULT>(0, [&]() -> LRESULT {
        const pl::user::Window* w = Find(hwnd);
        if (!w) return 0;
        // Read before the call, and the window isn't touched afterwards, as the handler may
        // destroy it.
        WNDPROC proc = w->proc;
        return proc(hwnd, message, wparam, lparam);
    });
}

// Three answers: -1 for a null msg or a bad filter, FALSE for WM_QUIT, TRUE for the rest. Loops
// that test only for non-zero also go on after -1.
BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max) {
    return ZcGuard<BOOL>(-1, [&]() -> BOOL {
        if (!msg) return -1;
        if (!pl::user::ValidFilter(hwnd)) return -1;
        for (;;) {
            // The test is on the message itself, so a WM_QUIT sent through PostMessageA ends the
            // loop too.
            if (pl::user::Retrieve(msg, hwnd, filter_min, filter_max, true)) return msg->message != WM_QUIT;
            // What ends the wait may not pass the filter, hence the loop around Retrieve.
            if (!pl::user::WaitForInput(hwnd, pl::user::InRange(WM_TIMER, filter_min, filter_max))) break;
        }
        // No display: nothing can ever arrive, so the loop ends as if asked to quit.
        *msg = pl::user::MakeMessage(nullptr, WM_QUIT, 0, 0);
        return FALSE;
    });
}

// Never waits. WM_QUIT counts as a message here and gives TRUE.
BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!msg || !pl::user::ValidFilter(hwnd)) return FALSE;
        return pl::user::Retrieve(msg, hwnd, filter_min, filter_max, (remove & PM_REMOVE) != 0) ? TRUE
                                                                                                : FALSE;
    });
}

// The character goes to the back of the queue, behind messages already waiting. TRUE means one was
// queued.
BOOL WINAPI TranslateMessage(const MSG* msg) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!msg || msg->message != WM_KEYDOWN) return FALSE;
        const WPARAM vk = msg->wParam;
        // A negative state means the key is down.
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        const bool control = GetKeyState(VK_CONTROL) < 0;
        // A key a display typed a character with gives that character, byte by byte as the code page spells
        // it; under Ctrl the layer's own rules give the control characters.
        const std::string& typed = pl::user::TypedText(static_cast<int>((msg->lParam >> 16) & 0xFF));
        if (!typed.empty() && !control) {
            MSG c = *msg;
            c.message = WM_CHAR;
            for (const char b : typed) {
                // Unsigned first: the byte 0xE9 must arrive as 233, not sign-extended to a huge
                // value.
                c.wParam = static_cast<unsigned char>(b);
                if (!pl::user::Enqueue(c)) return FALSE;
            }
            return TRUE;
        }
        // 0 stands for no character. The C key is 67: under Ctrl it gives 67 - 65 + 1 = 3, with
        // Shift 67, else 67 - 65 + 97 = 99, a small c.
        WPARAM ch = 0;
        if (vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE || vk == VK_SPACE)
            ch = vk;
        else if (vk == VK_RETURN)
            ch = control ? 10 : 13;  // Ctrl+Return gives a line feed
        else if (vk >= '0' && vk <= '9')
            ch = vk;
        else if (vk >= 'A' && vk <= 'Z')
            ch = control ? vk - 'A' + 1 : (shift ? vk : vk - 'A' + 'a');
        // Function keys, arrows and the like end here.
        if (!ch) return FALSE;
        // The copy keeps the key message's window, lParam, time and position.
        MSG c = *msg;
        c.message = WM_CHAR;
        c.wParam = ch;
        return pl::user::Enqueue(c) ? TRUE : FALSE;
    });
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
    return ZcGuard<LRESULT>(0, [&]() -> LRESULT {
        if (!msg) return 0;
        if (msg->message == WM_TIMER && msg->lParam) {
            // A null answer means the callback isn't to be called, and the message is dropped.
            TIMERPROC proc = pl::user::CheckedTimerProc(msg->hwnd, msg->wParam, msg->lParam);
            if (proc) proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
            return 0;
        }
        // Thread messages have no procedure to go to.
        if (!msg->hwnd) return 0;
        return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    });
}

// Queues nothing: a second call before WM_QUIT is taken only replaces the exit code.
void WINAPI PostQuitMessage(int exit_code) {
    ZcGuardVoid([&] {
        auto& s = pl::user::State();
        s.quit = true;
        s.quitCode = exit_code;
    });
}

LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ZcGuard<LRESULT>(0, [&]() -> LRESULT {
        pl::user::Window* w = Find(hwnd);
        if (!w) return 0;
        switch (message) {
            case WM_NCCREATE:
                // FALSE here would refuse the window's creation.
                return TRUE;
            case WM_CLOSE:
                DestroyWindow(hwnd);
                return 0;
            case WM_PAINT: {
                PAINTSTRUCT ps;
                // BeginPaint empties the update region; without that, WM_PAINT would come again
                // for ever.
                if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
                return 0;
            }
            case WM_ERASEBKGND: {
                // The class brush fills the client area; without one the background stays to be erased.
                RECT r;
                // 0 makes BeginPaint set fErase, leaving the background to the painter.
                if (!w->cls->background || !GetClientRect(hwnd, &r)) return 0;
                return FillRect(reinterpret_cast<HDC>(wparam), &r, w->cls->background) ? 1 : 0;
            }
            case WM_SETTEXT:
                w->text = lparam ? reinterpret_cast<LPCSTR>(lparam) : "";
                // A top-level window's text is its title on the display.
                if (pl::user::DisplayBackend* d = pl::user::ActiveDisplay(); d && !w->parent)
                    d->WindowChanged(hwnd);
                // Through WM_NCPAINT, so that a window drawing its own frame keeps it.
                if (pl::user::CaptionHeight(*w) && IsWindowVisible(hwnd))
                    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
                return TRUE;
            case WM_NCPAINT:
                pl::user::DrawFrame(hwnd);
                return 0;
            case WM_GETTEXT: {
                if (!wparam || !lparam) return 0;
                // wparam counts the terminator: a buffer of 4 gets "Cha" from "Chart", and 3 is
                // returned. The check above keeps the subtraction from wrapping at 0.
                const size_t n = std::min(w->text.size(), static_cast<size_t>(wparam) - 1);
                std::memcpy(reinterpret_cast<char*>(lparam), w->text.data(), n);
                reinterpret_cast<char*>(lparam)[n] = 0;
                return static_cast<LRESULT>(n);
            }
            case WM_GETTEXTLENGTH:
                return static_cast<LRESULT>(w->text.size());
            case WM_ACTIVATE:
                // An activated window takes the focus unless it holds it already.
                if (LOWORD(wparam) != WA_INACTIVE && !pl::user::IsWithin(GetFocus(), hwnd)) SetFocus(hwnd);
                return 0;
            case WM_NCACTIVATE:
                w->active = wparam != 0;
                if (pl::user::CaptionHeight(*w) && IsWindowVisible(hwnd)) pl::user::DrawFrame(hwnd);
                // TRUE lets the change of activation go ahead.
                return TRUE;
            case WM_CTLCOLORMSGBOX:
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORLISTBOX:
            case WM_CTLCOLORBTN:
            case WM_CTLCOLORDLG:
            case WM_CTLCOLORSCROLLBAR:
            case WM_CTLCOLORSTATIC:
                return reinterpret_cast<LRESULT>(
                    pl::user::DefaultControlColors(message, reinterpret_cast<HDC>(wparam)));
            case WM_NCHITTEST:
                return HTCLIENT;
            case WM_MOUSEWHEEL:
                // A turn no child takes goes on to its parent.
                return (w->style & WS_CHILD) && w->parent ? SendMessageA(w->parent, message, wparam, lparam)
                                                          : 0;
            case WM_SETCURSOR:
                // The low word is the hit-test code; TRUE reports that the cursor has been set.
                if (LOWORD(lparam) == HTCLIENT && w->cls->cursor) {
                    SetCursor(w->cls->cursor);
                    return TRUE;
                }
                return FALSE;
            default:
                return 0;
        }
    });
}

LONG WINAPI GetMessageTime(void) {
    return ZcGuard<LONG>(0, [&]() -> LONG { return static_cast<LONG>(pl::user::State().lastTime); });
}

DWORD WINAPI GetMessagePos(void) {
    return ZcGuard<DWORD>(0, [&]() -> DWORD {
        const POINT p = pl::user::State().lastPos;
        // x goes in the low word and y in the high one. Each is cut to 16 bits, so -10 is stored
        // as 0xFFF6 and must be read back as signed.
        return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    });
}

}  // extern "C"
