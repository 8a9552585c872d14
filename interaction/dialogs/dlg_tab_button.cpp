// CDlgTabButton: focus switches pages; drawing centres the caption, grayed when disabled.
#include <cstring>

#include "interaction/dialogs/dlg_tab_button_p.h"
#include "interaction/dialogs/tab_dlg_mgr.h"

CDlgTabButton::CDlgTabButton(CTabDlgMgr* manager, HFONT font, bool current)
    : m_font(font), m_pManager(manager), m_current(current ? -1 : 0) {
    m_face.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    MapMessage(WM_SETFOCUS, [this](WPARAM wparam, LPARAM lparam) -> LRESULT {
        // The button's own focus handling runs before the manager hears of it, as the manager may
        // switch pages in answer. For WM_SETFOCUS, wparam is the window that lost the focus,
        // possibly null.
        const LRESULT r = DefWindowProc(WM_SETFOCUS, wparam, lparam);
        m_pManager->TabFocused(this, reinterpret_cast<HWND>(wparam));
        return r;
    });
}

void CDlgTabButton::DrawItem(LPDRAWITEMSTRUCT item) {
    const HDC dc = item->hDC;
    const RECT& r = item->rcItem;
    FillRect(dc, &r, m_face);
    HGDIOBJ old = m_font ? SelectObject(dc, m_font) : nullptr;
    const std::string text = GetWindowText();
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // A caption 50 wide in a tab from 0 to 80 starts at 15; one wider than the tab starts left of
    // its edge.
    const int x = r.left + (r.right - r.left - size.cx) / 2, y = r.top + (r.bottom - r.top - size.cy) / 2;
    if (item->itemState & ODS_DISABLED) {
        // With no output function given, GrayStringA takes the LPARAM as the text itself and draws
        // it with TextOut.
        GrayStringA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text.c_str()),
                    static_cast<int>(text.size()), x, y, size.cx, size.cy);
    } else {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
    }
    if (item->itemState & ODS_FOCUS) {
        const RECT focus{x - 1, y, x + size.cx + 1, y + size.cy + 1};
        DrawFocusRect(dc, &focus);
    }
    // The font must not stay selected in a device context that belongs to the caller.
    if (old) SelectObject(dc, old);
}
