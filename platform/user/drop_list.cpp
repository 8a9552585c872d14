// The combo box's dropped list window.
#include "platform/user/control_base_p.h"
#include "platform/user/drop_list_p.h"
#include "platform/user/window.h"

namespace pl::user {
namespace {

constexpr const char* kDropListClass = "ComboLBox";

struct DropListData : ControlData {
    DropListHandlers handlers;
};

LRESULT CALLBACK DropListProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto d = DataOf<DropListData>(hwnd);
    // The handlers are attached only after the window has been created, so the messages of
    // creation itself take this path.
    if (!d) return DefWindowProcA(hwnd, message, wparam, lparam);
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the erase as done, because WM_PAINT supplies the background and erasing first
            // would flicker.
            return 1;
        case WM_PAINT: {
            ControlPaint p(hwnd, *d);
            if (p.dc() && d->handlers.paint) d->handlers.paint(p.dc(), p.client(), p.background());
            return 0;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // The list holds the capture, so presses outside it arrive here too, with coordinates
            // that may be negative. The SHORT cast keeps the sign: 0xFFF6 is -10, not 65526.
            POINT at{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
            ClientToScreen(hwnd, &at);
            if (d->handlers.press) d->handlers.press(at);
            return 0;
        }
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

bool RegisterDropList() {
    if (FindClass(kDropListClass)) return true;
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = DropListProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kDropListClass;
    return RegisterClassA(&wc) != 0;
}

}  // namespace

HWND OpenDropList(HWND combo, const RECT& screen, HFONT font, DropListHandlers handlers) {
    if (!RegisterDropList()) return nullptr;
    const HWND list =
        CreateWindowExA(0, kDropListClass, "", WS_POPUP, screen.left, screen.top, screen.right - screen.left,
                        screen.bottom - screen.top, combo, nullptr, nullptr, nullptr);
    if (!list) return nullptr;
    auto data = std::make_shared<DropListData>();
    data->font = font;
    data->handlers = std::move(handlers);
    SetControlData(list, std::move(data));
    // Shown only once font and handlers are in place, so that the first paint can use them.
    // SW_SHOWNA leaves the activation where it was.
    ShowWindow(list, SW_SHOWNA);
    SetCapture(list);
    return list;
}

void CloseDropList(HWND list) {
    // The list may already have gone with the combo box that owns it.
    if (!IsWindow(list)) return;
    if (GetCapture() == list) ReleaseCapture();
    DestroyWindow(list);
}

}  // namespace pl::user
