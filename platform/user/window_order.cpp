// Window text, z-order among siblings, relations and activation.
#include <algorithm>
#include <cstring>

#include "platform/user/activation_p.h"
#include "platform/user/display_backend.h"
#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/dialog.h"

namespace pl::user {
namespace {

// The active top-level window, or null. SetActiveWindow stores it, and ForgetActive clears it when
// that window is destroyed.
HWND g_active = nullptr;

// Called for each destroyed window, active or not. It sends no messages and picks no successor.
void ForgetActive(HWND hwnd) {
    if (g_active == hwnd) g_active = nullptr;
}

// Moves `w` behind `after` among its siblings (HWND_TOP: to the front, HWND_BOTTOM: to the back).
bool Reorder(const Window& w, HWND after) {
    std::vector<HWND>& list = SiblingList(w);
    // Placing a window behind itself changes nothing. Without this exit the erase below would
    // remove `after` too, and the insert would step past the end of the list.
    if (after == w.self) return true;
    // Checked before anything is erased, so a refused call leaves the order as it was.
    if (after != HWND_TOP && after != HWND_BOTTOM && std::find(list.begin(), list.end(), after) == list.end())
        return false;
    // Moving A behind C in A, B, C first leaves B, C and then gives B, C, A. `after` is searched
    // for again below because the erase shifts positions.
    list.erase(std::remove(list.begin(), list.end(), w.self), list.end());
    if (after == HWND_TOP)
        list.insert(list.begin(), w.self);
    else if (after == HWND_BOTTOM)
        list.push_back(w.self);
    else
        list.insert(std::find(list.begin(), list.end(), after) + 1, w.self);
    return true;
}

}  // namespace

void ResetActivation() {
    // The static registers the listener on the first call only. SetActiveWindow has a static of
    // its own, so ForgetActive may be registered from both places; clearing twice does the same as
    // clearing once.
    static const bool listening = (AddDestroyListener(ForgetActive), true);
    (void)listening;
    g_active = nullptr;
}

}  // namespace pl::user

using pl::user::Find;
using pl::user::Window;

extern "C" {

// The text travels as WM_SETTEXT, so the window's own procedure decides what happens to it. Null
// is sent as an empty string.
BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!Find(hwnd)) return FALSE;
        return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
    });
}

int WINAPI GetWindowTextA(HWND hwnd, LPSTR buffer, int max) {
    return ZcGuard<int>(0, [&]() -> int {
        if (!buffer || max <= 0) return 0;
        // Ended first, so that a caller with a bad handle finds an empty string and not the
        // buffer's old contents.
        buffer[0] = 0;
        if (!Find(hwnd)) return 0;
        return static_cast<int>(
            SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(buffer)));
    });
}

int WINAPI GetWindowTextLengthA(HWND hwnd) {
    return ZcGuard<int>(0, [&]() -> int {
        return Find(hwnd) ? static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
    });
}

HWND WINAPI GetWindow(HWND hwnd, UINT relation) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        const Window* w = Find(hwnd);
        if (!w) return nullptr;
        if (relation == GW_OWNER) return w->owner;
        if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
        const std::vector<HWND>& list = pl::user::SiblingList(*w);
        const auto at = std::find(list.begin(), list.end(), hwnd);
        if (at == list.end()) return nullptr;
        switch (relation) {
            case GW_HWNDFIRST:
                return list.front();
            case GW_HWNDLAST:
                return list.back();
            // The list runs front to back, so next means further back: among A, B, C the window
            // after B is C and the one before it is A. Past either end the answer is null.
            case GW_HWNDNEXT:
                return at + 1 != list.end() ? *(at + 1) : nullptr;
            case GW_HWNDPREV:
                return at != list.begin() ? *(at - 1) : nullptr;
            default:
                return nullptr;
        }
    });
}

// IsWithin counts a window as within itself, hence the separate test for equality.
BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
    return ZcGuard<BOOL>(
        FALSE, [&]() -> BOOL { return hwnd != parent && pl::user::IsWithin(hwnd, parent) ? TRUE : FALSE; });
}

BOOL WINAPI SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int width, int height, UINT flags) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Window* w = Find(hwnd);
        if (!w) return FALSE;
        // The z-order goes first, so a refused `insert_after` ends the call before the window is
        // moved, shown or activated.
        if (!(flags & SWP_NOZORDER)) {
            if (!pl::user::Reorder(*w, insert_after)) return FALSE;
            if (pl::user::DisplayBackend* d = pl::user::ActiveDisplay();
                d && insert_after == HWND_TOP && !w->parent)
                d->WindowRaised(hwnd, false);
        }
        // MoveWindow sets position and size together, so the half the flags exclude is filled in
        // from the current rectangle. With {10, 20, 110, 70}, SWP_NOSIZE and a target of 5, 6 the
        // call becomes 5, 6, 100, 50.
        if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
            const RECT r = w->rect;
            if (flags & SWP_NOMOVE) x = r.left, y = r.top;
            if (flags & SWP_NOSIZE) width = r.right - r.left, height = r.bottom - r.top;
            if (!MoveWindow(hwnd, x, y, width, height, !(flags & SWP_NOREDRAW))) return FALSE;
        }
        if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
        if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
        // The move and show calls can run window procedures that destroy the window. It is
        // therefore looked up afresh, with IsWindow first so that Find has something to return,
        // and `w` is no longer used.
        if (!(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && IsWindow(hwnd) && !(Find(hwnd)->style & WS_CHILD))
            SetActiveWindow(hwnd);
        return IsWindow(hwnd);
    });
}

// Answers the previously active window, or null when there was none, when it died on the way or
// when `hwnd` is invalid. A null `hwnd` only deactivates.
HWND WINAPI SetActiveWindow(HWND hwnd) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        static const bool listening = (pl::user::AddDestroyListener(pl::user::ForgetActive), true);
        (void)listening;
        if (hwnd && !Find(hwnd)) return nullptr;
        // A child stands for the top-level window it lies in, so activating a child of the active
        // window changes nothing.
        hwnd = pl::user::TopLevelOf(hwnd);
        const HWND old = pl::user::g_active;
        if (hwnd == old) return old;
        if (old) {
            SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
            SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
        }
        // The messages above ran the old window's procedure, which may have destroyed the new
        // window. Until this line g_active still names the old one.
        pl::user::g_active = IsWindow(hwnd) ? hwnd : nullptr;
        if (pl::user::g_active) {
            if (pl::user::DisplayBackend* d = pl::user::ActiveDisplay()) d->WindowRaised(hwnd, true);
            SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
            SendMessageA(hwnd, WM_ACTIVATE, WA_ACTIVE,
                         reinterpret_cast<LPARAM>(IsWindow(old) ? old : nullptr));
        }
        return IsWindow(old) ? old : nullptr;
    });
}

HWND WINAPI GetActiveWindow(void) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND { return pl::user::g_active; });
}

}  // extern "C"
