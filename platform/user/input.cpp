// Keyboard focus, mouse capture, the key state that follows the messages taken from the queue, and
// input delivered as the system would (with double clicks made from presses close in time and place).
#include "platform/user/input.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

#include "platform/user/display_backend.h"
#include "platform/user/queue.h"
#include "platform/user/timer.h"
#include "platform/user/user_testhooks.h"
#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/dialog.h"

namespace pl::user {
namespace {

struct Click {
    bool valid = false;
    UINT down = 0;  // the button's press message
    HWND hwnd = nullptr;
    uint64_t time = 0;
    POINT pt{0, 0};
};

constexpr size_t kMaxPendingTyped = 256;

struct InputState {
    HWND focus = nullptr;
    HWND capture = nullptr;
    BYTE keys[256] = {};     // as the taken messages tell it: 0x80 down, 0x01 toggled
    bool held[256] = {};     // as delivered: gives the MK_ flags of new mouse messages
    std::string typed[256];  // by scan code: what the key's last press taken from the queue typed
    // Presses delivered but not yet taken from the queue, oldest first: (scan code, text typed).
    std::deque<std::pair<int, std::string>> pendingTyped;
    POINT cursor{0, 0};
    Click last;
};

void ForgetWindow(HWND hwnd);

void TellCapture(HWND capture) {
    if (DisplayBackend* d = ActiveDisplay()) d->CaptureChanged(capture);
}

InputState& State() {
    static InputState state;
    static const bool listening = (AddDestroyListener(ForgetWindow), true);
    (void)listening;
    return state;
}

void ForgetWindow(HWND hwnd) {
    InputState& s = State();
    if (s.focus == hwnd) s.focus = nullptr;
    if (s.capture == hwnd) {
        s.capture = nullptr;
        TellCapture(nullptr);
    }
    if (s.last.hwnd == hwnd) s.last.valid = false;
}

WPARAM HeldFlags() {
    const InputState& s = State();
    WPARAM f = 0;
    if (s.held[VK_LBUTTON]) f |= MK_LBUTTON;
    if (s.held[VK_RBUTTON]) f |= MK_RBUTTON;
    if (s.held[VK_MBUTTON]) f |= MK_MBUTTON;
    if (s.held[VK_SHIFT]) f |= MK_SHIFT;
    if (s.held[VK_CONTROL]) f |= MK_CONTROL;
    return f;
}

HWND MouseTarget(HWND over) {
    const InputState& s = State();
    return s.capture ? s.capture : WindowAt(s.cursor, over);
}

// Client coordinates travel as two 16-bit halves; readers sign-extend them.
void PostMouse(HWND target, UINT message) {
    POINT p = State().cursor;
    ScreenToClient(target, &p);
    Enqueue(MakeMessage(target, message, HeldFlags(),
                        MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y))));
}

struct ButtonInfo {
    int vk;
    UINT down;
    UINT up;
    UINT dblclk;
};
ButtonInfo Info(MouseButton b) {
    switch (b) {
        case MouseButton::Right:
            return {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
        case MouseButton::Middle:
            return {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
        default:
            return {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    }
}

// A press that follows the last one of the same button on the same window, sooner than the double-click
// time and inside the double-click rectangle centred on the first press, is a double click.
bool IsDoubleClick(const Click& last, HWND target, UINT down, POINT pt) {
    return last.valid && last.down == down && last.hwnd == target &&
           Now() - last.time < GetDoubleClickTime() &&
           std::llabs(int64_t{pt.x} - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::llabs(int64_t{pt.y} - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

}  // namespace

void OnRetrieved(const MSG& msg) {
    InputState& s = State();
    const UINT m = msg.message;
    auto press = [&](int vk) {
        if (!(s.keys[vk] & 0x80)) s.keys[vk] ^= 0x01;
        s.keys[vk] |= 0x80;
    };
    auto release = [&](int vk) { s.keys[vk] &= static_cast<BYTE>(~0x80); };
    switch (m) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            press(static_cast<int>(msg.wParam & 0xFF));
            const int scan = static_cast<int>((msg.lParam >> 16) & 0xFF);
            while (scan && !s.pendingTyped.empty()) {
                auto [pressed, text] = std::move(s.pendingTyped.front());
                s.pendingTyped.pop_front();
                if (pressed == scan) {
                    s.typed[scan] = std::move(text);
                    break;
                }
            }
            break;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP:
            release(static_cast<int>(msg.wParam & 0xFF));
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            press(VK_LBUTTON);
            break;
        case WM_LBUTTONUP:
            release(VK_LBUTTON);
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            press(VK_RBUTTON);
            break;
        case WM_RBUTTONUP:
            release(VK_RBUTTON);
            break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
            press(VK_MBUTTON);
            break;
        case WM_MBUTTONUP:
            release(VK_MBUTTON);
            break;
        default:
            break;
    }
    if (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST && msg.hwnd && !s.capture)
        SendMessageA(msg.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg.hwnd), MAKELPARAM(HTCLIENT, m));
}

POINT CursorPos() {
    return State().cursor;
}
void SetCursorPos(POINT p) {
    State().cursor = p;
}

void ResetInput() {
    InputState& s = State();
    s = InputState{};
}

}  // namespace pl::user

extern "C" {

HWND WINAPI SetFocus(HWND hwnd) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        if (hwnd && !pl::user::Find(hwnd)) return nullptr;
        auto& s = pl::user::State();
        const HWND old = s.focus;
        if (hwnd == old) return old;
        if (old) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
        s.focus = IsWindow(hwnd) ? hwnd : nullptr;
        if (s.focus) SendMessageA(s.focus, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
        return old;
    });
}

HWND WINAPI GetFocus(void) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND { return pl::user::State().focus; });
}

HWND WINAPI SetCapture(HWND hwnd) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        auto& s = pl::user::State();
        const HWND old = s.capture;
        if (pl::user::Find(hwnd)) s.capture = hwnd;
        if (s.capture != old) pl::user::TellCapture(s.capture);
        return old;
    });
}

BOOL WINAPI ReleaseCapture(void) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        auto& s = pl::user::State();
        if (s.capture) pl::user::TellCapture(nullptr);
        s.capture = nullptr;
        return TRUE;
    });
}

HWND WINAPI GetCapture(void) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND { return pl::user::State().capture; });
}

SHORT WINAPI GetKeyState(int virtual_key) {
    return ZcGuard<SHORT>(0, [&]() -> SHORT {
        const BYTE k = pl::user::State().keys[virtual_key & 0xFF];
        return static_cast<SHORT>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
    });
}

}  // extern "C"

namespace pl::user {

void DeliverMouseMove(POINT screen, HWND over) {
    SetCursorPos(screen);
    if (HWND target = MouseTarget(over)) PostMouse(target, WM_MOUSEMOVE);
}

void DeliverMouseButton(MouseButton button, bool down, HWND over) {
    auto& s = State();
    const auto info = Info(button);
    s.held[info.vk] = down;
    const HWND target = MouseTarget(over);
    if (!target) return;
    if (!down) {
        PostMouse(target, info.up);
        return;
    }
    const Window* w = Find(target);
    UINT message = info.down;
    if (IsDoubleClick(s.last, target, info.down, s.cursor)) {
        if (w->cls->style & CS_DBLCLKS) message = info.dblclk;
        s.last.valid = false;  // a third press starts a new pair
    } else {
        s.last = Click{true, info.down, target, Now(), s.cursor};
    }
    PostMouse(target, message);
}

void DeliverKey(int virtual_key, bool down, int repeat, int scan, const std::string& text) {
    auto& s = State();
    const int vk = virtual_key & 0xFF;
    scan &= 0xFF;
    // A press's text follows its message through the queue: a later press of the same key under other
    // modifiers may come before this one is translated.
    if (down && scan) {
        if (s.pendingTyped.size() >= kMaxPendingTyped) s.pendingTyped.pop_front();
        s.pendingTyped.emplace_back(scan, text);
    }
    const bool wasDown = s.held[vk];
    s.held[vk] = down;
    // A key pressed or let go while Alt is held is a system key, flagged with the Alt context bit.
    const bool alt = s.held[VK_MENU] || (vk == VK_MENU && !down);
    const uint32_t context = alt ? 1u << 29 : 0;
    const uint32_t scanBits = static_cast<uint32_t>(scan) << 16;
    const LPARAM lp = down ? static_cast<LPARAM>((static_cast<uint32_t>(repeat) & 0xFFFF) |
                                                 (wasDown ? 1u << 30 : 0) | context | scanBits)
                           : static_cast<LPARAM>(1u | (1u << 30) | (1u << 31) | context | scanBits);
    const UINT message = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    Enqueue(MakeMessage(s.focus, message, static_cast<WPARAM>(vk), lp));
}

const std::string& TypedText(int scan) {
    return State().typed[scan & 0xFF];
}

void DeliverMouseWheel(POINT screen, int delta) {
    SetCursorPos(screen);
    const HWND target = State().focus ? State().focus : GetActiveWindow();
    if (!target) return;
    Enqueue(MakeMessage(target, WM_MOUSEWHEEL,
                        MAKEWPARAM(static_cast<WORD>(HeldFlags()), static_cast<WORD>(delta)),
                        MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y))));
}

}  // namespace pl::user

namespace pl::testing {

void MoveMouse(POINT screen) {
    pl::user::DeliverMouseMove(screen);
}

void PressMouse(MouseButton button) {
    pl::user::DeliverMouseButton(static_cast<pl::user::MouseButton>(button), true);
}

void ReleaseMouse(MouseButton button) {
    pl::user::DeliverMouseButton(static_cast<pl::user::MouseButton>(button), false);
}

void ClickClient(HWND hwnd, int x, int y, MouseButton button) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    MoveMouse(p);
    PressMouse(button);
    ReleaseMouse(button);
}

void PressKey(int virtual_key, int repeat) {
    pl::user::DeliverKey(virtual_key, true, repeat);
}

void ReleaseKey(int virtual_key) {
    pl::user::DeliverKey(virtual_key, false);
}

}  // namespace pl::testing
