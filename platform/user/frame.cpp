// The non-client frame: the room borders and captions take, its surface, and the default procedure's
// drawing of it.
#include <algorithm>

#include "platform/user/control_base_p.h"
#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"

namespace pl::user {
namespace {

constexpr int kCaptionPoints = 8;

HFONT CaptionFont() {
    LOGFONTA lf{};
    // A negative height asks for the character height instead of the whole cell. Eight points at
    // 96 dots per inch are 8 * 96 / 72 = 10.67, which MulDiv rounds to 11, so lfHeight becomes
    // -11.
    lf.lfHeight = -MulDiv(kCaptionPoints, 96, 72);
    lf.lfWeight = FW_BOLD;
    lstrcpynA(lf.lfFaceName, "Liberation Sans", LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}

// A raised button with a cross, at the caption's right end.
void DrawCloseBox(HDC dc, const RECT& box) {
    FillSys(dc, box, COLOR_BTNFACE);
    Edge(dc, box, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    Edge(dc, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, COLOR_3DLIGHT, COLOR_BTNSHADOW);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    if (!pen) return;
    HGDIOBJ old = SelectObject(dc, pen);
    // The cross is a square fitted to the shorter side, with about four pixels left free around it
    // for the two bevel rings.
    const int side = std::min(box.right - box.left, box.bottom - box.top) - 8;
    const int x = box.left + (box.right - box.left - side) / 2,
              y = box.top + (box.bottom - box.top - side) / 2;
    for (int thick = 0; thick < 2; ++thick) {  // two pixels wide
        MoveToEx(dc, x + thick, y, nullptr);
        // LineTo leaves out its end point. The falling stroke therefore covers columns x to x +
        // side - 1, and the rising one starts at x + side - 1 and aims at x - 1 to cover the same
        // columns.
        LineTo(dc, x + side + thick, y + side);
        MoveToEx(dc, x + side - 1 + thick, y, nullptr);
        LineTo(dc, x - 1 + thick, y + side);
    }
    // The pen has to leave the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

void DrawFrame(HWND hwnd) {
    const Window* w = Find(hwnd);
    if (!w || !HasFrame(*w)) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc || !(w = Find(hwnd))) return;
    const int b = BorderWidth(*w), c = CaptionHeight(*w);
    // Window coordinates: the origin is the window's own corner, not the screen's. A 200 pixel
    // wide window with border 1 and caption 18 gets the bar {1, 1, 199, 19}.
    const RECT whole{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    if (b) Edge(dc, whole, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    if (c) {
        const RECT bar{b, b, whole.right - b, b + c};
        FillSys(dc, bar, w->active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        RECT text{bar.left + 4, bar.top, bar.right - 2, bar.bottom};
        if (w->style & WS_SYSMENU) {
            const int side = GetSystemMetrics(SM_CYSIZE) - 2;
            const RECT box{bar.right - 2 - side - 2, bar.top + 2, bar.right - 2, bar.top + 2 + side};
            DrawCloseBox(dc, box);
            // Ends the text rectangle short of the close box, so a long caption is clipped there
            // instead of running under the button.
            text.right = box.left - 2;
        }
        // Without a font the border, bar and close box still stand; just the text is left out.
        if (HFONT font = CaptionFont()) {
            HGDIOBJ old = SelectObject(dc, font);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(w->active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
            DrawTextA(dc, w->text.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            SelectObject(dc, old);
            DeleteObject(font);
        }
    }
    ReleaseDC(hwnd, dc);
}

}  // namespace pl::user

using pl::user::Window;

extern "C" {

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!rect) return FALSE;
        // The probe carries nothing but the style, so the room is measured by the same two
        // functions DrawFrame uses. With border 1 and caption 18, a client of {41, 49, 239, 129}
        // grows to {40, 30, 240, 130}.
        Window probe;
        probe.style = style;
        const int b = pl::user::BorderWidth(probe);
        rect->left -= b;
        rect->right += b;
        rect->top -= b + pl::user::CaptionHeight(probe);
        rect->bottom += b;
        return TRUE;
    });
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL { return AdjustWindowRectEx(rect, style, menu, 0); });
}

}  // extern "C"
