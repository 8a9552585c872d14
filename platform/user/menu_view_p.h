// A pop-up menu on the screen: its own captionless pop-up window of the layer, the places of its items
// and a picture of it, into which the layer draws text items and the owner draws owner-drawn ones.
#pragma once

#include <memory>
#include <vector>

#include "zcwin/menu.h"

namespace pl::user {

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

class MenuView {
  public:
    // Measures the menu (owner-drawn items through the owner's WM_MEASUREITEM) and makes its window,
    // placed at `at` by the TPM_ alignment flags and kept on the screen, with its picture drawn. Null
    // when the menu or the owner went away meanwhile, or no window could be made. Not shown yet.
    static std::unique_ptr<MenuView> Open(HMENU menu, HWND owner, UINT flags, POINT at);
    // A sub-menu's view beside item `item` of `parent` (to its right, or its left when it would leave
    // the screen).
    static std::unique_ptr<MenuView> OpenBeside(HMENU menu, HWND owner, const MenuView& parent, int item);
    ~MenuView();
    MenuView(const MenuView&) = delete;
    MenuView& operator=(const MenuView&) = delete;

    // The view of a menu window, null for any other window.
    static MenuView* Of(HWND window);
    // Every shown menu's window, in the order they opened.
    static std::vector<HWND> Windows();

    void Show();
    HWND window() const { return window_; }
    HMENU menu() const { return menu_; }
    // Item places in the window's client coordinates, one for each item of the menu.
    const std::vector<RECT>& rects() const { return rects_; }
    // The window rectangle on the screen.
    RECT bounds() const;
    // The item under a screen point, -1 for none (the frame, or outside).
    int ItemAt(POINT screen) const;
    bool Covers(POINT screen) const;
    // The item's rectangle on the screen.
    RECT ScreenRect(int item) const;

    int highlighted() const { return highlighted_; }
    // Moves the highlight (-1 for none) and redraws the two items.
    void Highlight(int item);

  private:
    MenuView(HMENU menu, HWND owner) : menu_(menu), owner_(owner) {}
    bool Make(RECT placed);
    void DrawItem(int item, bool whole);
    void Paint();

    HMENU menu_;
    HWND owner_;
    HWND window_ = nullptr;
    std::vector<RECT> rects_;
    SIZE size_{};
    int highlighted_ = -1;
    HDC picture_ = nullptr;  // a memory DC holding the menu's picture
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    HFONT font_ = nullptr;

    friend LRESULT CALLBACK MenuWindowProc(HWND, UINT, WPARAM, LPARAM);
};

}  // namespace pl::user
