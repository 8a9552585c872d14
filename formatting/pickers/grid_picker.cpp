/*
 * Replaces a combo box's own list with a tracked pop-up menu. A press places and tracks the grid
 * the derived class prepares, then sends the button release and posts kGridClosed, whose handler
 * clears `gridOpen_` and calls OnGridDone. Alt+Down joins this path by sending a press.
 */
#include "formatting/pickers/grid_picker.h"

ZcGridPicker::ZcGridPicker() {
    MapMessage(kGridClosed, [this](WPARAM w, LPARAM l) { return OnGridClosed(w, l); });
    MapMessage(WM_INITMENUPOPUP, [this](WPARAM w, LPARAM l) { return OnInitMenuPopup(w, l); });
    MapMessage(WM_LBUTTONDBLCLK, [this](WPARAM w, LPARAM l) { return OnLButtonDblClk(w, l); });
    MapMessage(WM_LBUTTONDOWN, [this](WPARAM w, LPARAM l) { return OnLButtonDown(w, l); });
    MapMessage(WM_SYSKEYDOWN, [this](WPARAM w, LPARAM l) { return OnSysKeyDown(w, l); });
}

LRESULT ZcGridPicker::OnLButtonDown(WPARAM flags, LPARAM point) {
    if (gridOpen_) return 0;
    const HWND self = m_hWnd;
    CComboBox::DefWindowProc(WM_LBUTTONDOWN, flags, point);
    // Message handling can destroy the window, so the saved handle is tested here and again after
    // tracking.
    if (!IsWindow(self)) return 0;
    CMenu* grid = PrepareGrid();
    if (!grid) return 0;
    RECT r{};
    GetWindowRect(&r);
    const int32_t height = GridHeight();
    RECT p{r.left, r.bottom, r.right, r.bottom + height};
    RECT desk{};
    ::GetClientRect(GetDesktopWindow(), &desk);
    // With a desktop 1024 wide, a right edge of 1040 moves the grid 16 to the left.
    if (p.right > desk.right) {
        p.left -= p.right - desk.right;
        p.right = desk.right;
    }
    if (p.bottom > desk.bottom) p = RECT{p.left, r.top - height, p.right, r.top};
    gridOpen_ = -1;
    grid->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, p.left, p.top, this);
    if (!IsWindow(self)) return 0;
    SendMessage(WM_LBUTTONUP, 0, point);
    // Presses handled before this message arrives are still ignored, as `gridOpen_` stays set.
    PostMessage(kGridClosed);
    return 0;
}

LRESULT ZcGridPicker::OnLButtonDblClk(WPARAM, LPARAM) {
    return 0;
}

LRESULT ZcGridPicker::OnSysKeyDown(WPARAM key, LPARAM flags) {
    // Bit 29 is set while Alt is down.
    if (key != VK_DOWN || !(flags & (1 << 29))) return 0;
    RECT c{};
    GetClientRect(&c);
    SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(c.right - 2, (c.top + c.bottom) / 2));
    return 0;
}

LRESULT ZcGridPicker::OnInitMenuPopup(WPARAM, LPARAM) {
    ShowDropDown(FALSE);
    return 0;
}

LRESULT ZcGridPicker::OnGridClosed(WPARAM, LPARAM) {
    ShowDropDown(FALSE);
    gridOpen_ = 0;
    OnGridDone();
    return 0;
}
