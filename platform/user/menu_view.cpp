// Menu windows: a class of their own, made for each shown menu and sub-menu, painting from the menu's
// picture. Items are redrawn into the picture when the highlight moves, so an owner-drawn item that
// draws beyond its own rectangle keeps what it drew until it is drawn again.
#include <algorithm>

#include "platform/user/menu_layout_p.h"
#include "platform/user/menu_view_p.h"
#include "platform/user/window.h"
#include "zcwin/controls.h"
#include "zcwin/gdi.h"

namespace pl::user {
namespace {

// The class name Windows itself uses for menu windows, so code that looks for menus by class finds
// these.
constexpr const char* kMenuClass = "#32768";

// The views in the order their windows were made, not owned by the list. Make adds a view and the
// destructor removes it, so no entry outlives its object.
std::vector<MenuView*>& Views() {
    static std::vector<MenuView*> views;
    return views;
}

// The right and bottom edges are outside, so items that touch never both match: with rows 0 to 16
// and 16 to 32, y = 16 belongs to the second.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool RegisterMenuClass() {
    // The class is registered once and shared by later menus; registering the same name again
    // would fail.
    if (FindClass(kMenuClass)) return true;
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = MenuWindowProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kMenuClass;
    return RegisterClassA(&wc) != 0;
}

// The menu measured with the menu font on a window DC.
SIZE Measure(HWND owner, HMENU menu, HFONT font, std::vector<RECT>& rects) {
    // A DC for the whole screen, as the menu has no window yet. Without one the size is zero and
    // no rectangles are filled in.
    HDC dc = GetDC(nullptr);
    if (!dc) return SIZE{};
    // The same font, with the same fallback, is selected by Make for drawing. If the two differed,
    // text would not fit the measured rectangles.
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    const SIZE size = LayOutMenu(owner, menu, dc, rects);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // No more than the screen shows: items measured larger would only make a picture no one sees.
    return SIZE{std::min<LONG>(size.cx, std::max(1, GetSystemMetrics(SM_CXSCREEN) - 2)),
                std::min<LONG>(size.cy, std::max(1, GetSystemMetrics(SM_CYSCREEN) - 2))};
}

}  // namespace

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the background is erased, since the picture covers the whole client area and
            // erasing first would only flicker.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint also marks the window as painted, so it runs even when no view is found;
            // otherwise WM_PAINT would keep coming back.
            HDC dc = BeginPaint(hwnd, &ps);
            const MenuView* view = MenuView::Of(hwnd);
            if (dc && view && view->picture_)
                BitBlt(dc, 0, 0, view->size_.cx, view->size_.cy, view->picture_, 0, 0, SRCCOPY);
            if (dc) EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

std::unique_ptr<MenuView> MenuView::Open(HMENU menu, HWND owner, UINT flags, POINT at) {
    std::unique_ptr<MenuView> view(new MenuView(menu, owner));
    view->font_ = CreateMenuFont();
    view->size_ = Measure(owner, menu, view->font_, view->rects_);
    // Measuring sends WM_MEASUREITEM to the owner, whose code may destroy the menu or the window
    // itself.
    if (!FindMenu(menu) || !Find(owner)) return nullptr;
    // One pixel of border on each side: a 100 by 50 menu needs a 102 by 52 window.
    const SIZE outer{view->size_.cx + 2, view->size_.cy + 2};
    // On failure the half-made view is destroyed here, so the destructor has to cope with each
    // handle being null.
    if (!view->Make(PlaceMenu(at, outer, flags))) return nullptr;
    return view;
}

std::unique_ptr<MenuView> MenuView::OpenBeside(HMENU menu, HWND owner, const MenuView& parent, int item) {
    std::unique_ptr<MenuView> view(new MenuView(menu, owner));
    view->font_ = CreateMenuFont();
    view->size_ = Measure(owner, menu, view->font_, view->rects_);
    // The parent's window is checked too, because its position on the screen is read next.
    if (!FindMenu(menu) || !Find(owner) || !Find(parent.window_)) return nullptr;
    const SIZE outer{view->size_.cx + 2, view->size_.cy + 2};
    if (!view->Make(PlaceSubMenu(parent.bounds(), parent.ScreenRect(item), outer))) return nullptr;
    return view;
}

bool MenuView::Make(RECT placed) {
    if (!RegisterMenuClass()) return false;
    window_ = CreateWindowExA(0, kMenuClass, "", WS_POPUP | WS_BORDER, placed.left, placed.top,
                              placed.right - placed.left, placed.bottom - placed.top, owner_, nullptr,
                              nullptr, nullptr);
    if (!window_) return false;
    // Listed before Paint, so that owner code called while drawing can already find this window
    // through Of and Windows.
    Views().push_back(this);
    HDC windowDc = GetDC(window_);
    picture_ = windowDc ? CreateCompatibleDC(windowDc) : nullptr;
    // The bitmap is made to match the window's DC. A fresh memory DC holds a monochrome bitmap,
    // and matching that would lose the colours.
    if (picture_)
        bitmap_ = CreateCompatibleBitmap(windowDc, size_.cx > 0 ? size_.cx : 1, size_.cy > 0 ? size_.cy : 1);
    if (windowDc) ReleaseDC(window_, windowDc);
    if (!picture_ || !bitmap_) return false;
    oldBitmap_ = SelectObject(picture_, bitmap_);
    SelectObject(picture_, font_ ? static_cast<HGDIOBJ>(font_) : GetStockObject(DEFAULT_GUI_FONT));
    Paint();
    // Paint runs the owner's drawing code, which may have destroyed the window.
    return Find(window_) != nullptr;
}

MenuView::~MenuView() {
    // Off the list first, so messages sent while the window is being destroyed no longer find this
    // view.
    std::erase(Views(), this);
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    if (picture_) {
        // The bitmap and font must leave the DC before they are deleted, as GDI does not delete a
        // bitmap that is still selected.
        if (oldBitmap_) SelectObject(picture_, oldBitmap_);
        SelectObject(picture_, GetStockObject(SYSTEM_FONT));
        DeleteDC(picture_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    if (font_) DeleteObject(font_);
}

MenuView* MenuView::Of(HWND window) {
    if (!Find(window)) return nullptr;
    for (MenuView* v : Views())
        if (v->window_ == window) return v;
    return nullptr;
}

std::vector<HWND> MenuView::Windows() {
    std::vector<HWND> out;
    for (const MenuView* v : Views())
        if (Find(v->window_)) out.push_back(v->window_);
    return out;
}

void MenuView::Show() {
    if (!IsWindow(window_)) return;
    // Shown without activation, so the owner stays the active window. UpdateWindow paints at once,
    // because a queued choice may close the menu before any message is pumped.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
}

RECT MenuView::bounds() const {
    RECT r{};
    GetWindowRect(window_, &r);
    return r;
}

int MenuView::ItemAt(POINT screen) const {
    POINT p = screen;
    // Covers accepts the border as well, but a point there falls outside the client area and so
    // matches no item, giving -1.
    if (!Covers(screen) || !ScreenToClient(window_, &p)) return -1;
    for (size_t i = 0; i < rects_.size(); ++i)
        if (Inside(rects_[i], p)) return static_cast<int>(i);
    return -1;
}

bool MenuView::Covers(POINT screen) const {
    const RECT r = bounds();
    return Inside(r, screen);
}

RECT MenuView::ScreenRect(int item) const {
    if (item < 0 || static_cast<size_t>(item) >= rects_.size()) return RECT{};
    RECT r = rects_[static_cast<size_t>(item)];
    POINT origin{0, 0};
    // With the client area's corner at (51, 61), an item at {0, 16, 40, 32} comes out as {51, 77,
    // 91, 93}.
    ClientToScreen(window_, &origin);
    r.left += origin.x;
    r.right += origin.x;
    r.top += origin.y;
    r.bottom += origin.y;
    return r;
}

void MenuView::Highlight(int item) {
    if (item == highlighted_) return;
    const int old = highlighted_;
    // Set before drawing, because DrawItem compares the index with this field: the old item is
    // then drawn plain and the new one lit. The new one is drawn last, so it lies on top where an
    // owner draws past an item's edge.
    highlighted_ = item;
    if (old >= 0) DrawItem(old, false);
    if (item >= 0) DrawItem(item, false);
    if (IsWindow(window_)) InvalidateRect(window_, nullptr, FALSE);
}

// One item into the picture: the owner's through WM_DRAWITEM, the layer's own otherwise.
void MenuView::DrawItem(int index, bool whole) {
    const Menu* m = FindMenu(menu_);
    // The menu may have lost items since it was measured, so the index is checked against both the
    // items and the rectangles.
    if (!m || !picture_ || index < 0 || static_cast<size_t>(index) >= m->items.size() ||
        static_cast<size_t>(index) >= rects_.size())
        return;
    const MenuItem item = m->items[static_cast<size_t>(index)];
    const RECT r = rects_[static_cast<size_t>(index)];
    const bool lit = index == highlighted_;
    if (!(item.flags & MF_OWNERDRAW)) {
        DrawTextItem(picture_, item, r, lit);
        return;
    }
    UINT state = lit ? ODS_SELECTED : 0;
    if (item.flags & MF_GRAYED) state |= ODS_GRAYED;
    if (item.flags & MF_DISABLED) state |= ODS_DISABLED;
    if (item.flags & MF_CHECKED) state |= ODS_CHECKED;
    // For menus the window field carries the menu handle. The action tells the owner whether this
    // is a first full drawing or only a change of highlight.
    DRAWITEMSTRUCT di{ODT_MENU, 0,
                      item.id,  static_cast<UINT>(whole ? ODA_DRAWENTIRE : ODA_SELECT),
                      state,    reinterpret_cast<HWND>(menu_),
                      picture_, r,
                      item.data};
    // Undoes whatever the owner selects or sets in the DC, so the next item starts with the menu
    // font again.
    const int saved = SaveDC(picture_);
    SetTextColor(picture_, GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    SetBkColor(picture_, GetSysColor(lit ? COLOR_HIGHLIGHT : COLOR_MENU));
    SendMessageA(owner_, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&di));
    if (saved) RestoreDC(picture_, saved);
}

void MenuView::Paint() {
    const RECT all{0, 0, size_.cx, size_.cy};
    FillRect(picture_, &all, GetSysColorBrush(COLOR_MENU));
    for (size_t i = 0; i < rects_.size(); ++i) {
        // Looked up on each pass, since drawing the previous item may have run owner code that
        // destroyed or shortened the menu.
        const Menu* m = FindMenu(menu_);
        if (!m || i >= m->items.size()) break;
        // The first item has no column to its left, so a break flag on it draws no bar.
        if (i > 0 && (m->items[i].flags & MF_MENUBARBREAK)) DrawColumnBar(picture_, rects_[i].left, size_.cy);
        DrawItem(static_cast<int>(i), true);
    }
}

}  // namespace pl::user
