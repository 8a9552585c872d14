// ZcWindow: the message dispatch, the key filter and the window procedure of the window map.
#include "framework/objects/string.h"
#include "graphics/window/window.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {

// Keys that reach the key handlers; every other key is dropped.
bool PassesKeyFilter(int32_t key) {
    switch (key) {
        case VK_BACK:
        case VK_TAB:
        case VK_RETURN:
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_ESCAPE:
        case VK_INSERT:
        case VK_DELETE:
        case VK_HELP:
            return true;
        default:
            // The virtual keys from VK_PRIOR to VK_DOWN are contiguous, 33 to 40: page up, page
            // down, end, home and the four arrows.
            return key >= VK_PRIOR && key <= VK_DOWN;
    }
}

ZcPoint MousePoint(LPARAM lParam) {
    // Each half is read as a signed 16-bit number, since a captured pointer can be left of or
    // above the window: a low word of 0xFFFD is x = -3, not 65533.
    return {static_cast<int16_t>(lParam & 0xFFFF), static_cast<int16_t>((lParam >> 16) & 0xFFFF)};
}

int32_t RepeatCount(LPARAM lParam) {
    return static_cast<int32_t>(lParam & 0xFFFF);
}

}  // namespace

// Windows can fold held-down repeats into one message; they are unfolded here, so a count of 3
// calls OnKey three times and a count of 0 not at all.
void ZcWindow::OnKeyDown(int32_t key, int32_t repeat, int32_t) {
    if (!PassesKeyFilter(key)) return;
    for (int32_t i = 0; i < repeat; ++i) OnKey(key);
}

// A release runs OnKey too, then OnKeyReleased once. For Shift the manager therefore gets a
// modifier-down followed by a modifier-up.
void ZcWindow::OnKeyUp(int32_t key, int32_t repeat, int32_t) {
    if (!PassesKeyFilter(key)) return;
    for (int32_t i = 0; i < repeat; ++i) OnKey(key);
    OnKeyReleased(key);
}

void ZcWindow::OnChar(int32_t character, int32_t repeat, int32_t) {
    // Zero means an ordinary character, which goes to OnCharacter. The mapped characters go to
    // OnKey without passing the key filter, which is how 224 gets there although the filter would
    // drop it.
    int32_t key = 0;
    switch (character) {
        case '\t':
            key = VK_TAB;
            break;
        case '\n':
            key = 224;
            break;
        case '\r':
            key = VK_RETURN;
            break;
        default:
            break;
    }
    for (int32_t i = 0; i < repeat; ++i) {
        if (key)
            OnKey(key);
        else
            OnCharacter(character);
    }
}

LRESULT ZcWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // What this holds depends on the message: a virtual key, a character, or the MK_ flags of a
    // mouse message.
    const auto keys = static_cast<int32_t>(wParam);
    switch (message) {
        case WM_CREATE:
            return OnCreate();
        case WM_SIZE:
            OnSize({static_cast<int32_t>(lParam & 0xFFFF), static_cast<int32_t>((lParam >> 16) & 0xFFFF)});
            return DefWindowProcA(hwnd_, message, wParam, lParam);
        case WM_SETFOCUS:
            OnSetFocus();
            return 0;
        case WM_KILLFOCUS:
            OnKillFocus();
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps{};
            HDC dc = BeginPaint(hwnd_, &ps);
            const ZcRect update({ps.rcPaint.left, ps.rcPaint.top}, {ps.rcPaint.right, ps.rcPaint.bottom});
            // A failed paint is just reported. EndPaint must follow each BeginPaint, whatever
            // OnPaint answers.
            if (OnPaint(dc, update) != 0) OutputDebugStringA("Paint failed\n");
            EndPaint(hwnd_, &ps);
            return 0;
        }
        case WM_SYSCOLORCHANGE: {
            // The default handling comes first and its answer is kept, because that is what the
            // sender gets after the window has reacted.
            const LRESULT answer = DefWindowProcA(hwnd_, message, wParam, lParam);
            OnSysColorChange();
            return answer;
        }
        case WM_KEYDOWN:
            OnKeyDown(keys, RepeatCount(lParam), 0);
            return 0;
        case WM_KEYUP:
            OnKeyUp(keys, RepeatCount(lParam), 0);
            return 0;
        case WM_CHAR:
            OnChar(keys, RepeatCount(lParam), 0);
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(keys, MousePoint(lParam));
            return 0;
        case WM_LBUTTONDOWN:
            OnLButtonDown(keys, MousePoint(lParam));
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(keys, MousePoint(lParam));
            return 0;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(keys, MousePoint(lParam));
            return 0;
        case WM_RBUTTONDOWN:
            OnRButtonDown(keys, MousePoint(lParam));
            return 0;
        case WM_RBUTTONUP:
            OnRButtonUp(keys, MousePoint(lParam));
            return 0;
        case WM_RBUTTONDBLCLK:
            OnRButtonDblClk(keys, MousePoint(lParam));
            return 0;
        default:
            return DefWindowProcA(hwnd_, message, wParam, lParam);
    }
}

// Finds the window through the map and hands the message on. A handle that is not in the map gets
// 0, and 0 for WM_NCCREATE makes creation fail, so a window has to be created with another
// procedure and bound before this one serves it.
LRESULT CALLBACK ZcWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ZcWindow* window = ZcWindow::FromHandle(hwnd);
    if (!window) {
        OutputDebugStringA("missing window");
        return 0;
    }
    // Reported but not fatal: the message still goes to the window found, which uses its own
    // handle for the default handling.
    if (window->GetHwnd() != hwnd) OutputDebugStringA("window list corrupt");
    return window->WindowProc(message, wParam, lParam);
}
