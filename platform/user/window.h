// The window store of the platform layer: classes, windows and their geometry and backing surfaces.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/spare_surfaces.h"
#include "zcwin/user.h"

namespace pl::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    int windows = 0;  // live windows of the class: it cannot be unregistered while any remain
};

// An owned cairo object, released with its destroy function.
template <class T, void (*Destroy)(T*)>
class CairoRef {
  public:
    CairoRef() = default;
    explicit CairoRef(T* p) : p_(p) {}
    CairoRef(const CairoRef&) = delete;
    CairoRef& operator=(const CairoRef&) = delete;
    ~CairoRef() { reset(); }
    void reset(T* p = nullptr) {
        if (p_) Destroy(p_);
        p_ = p;
    }
    T* get() const { return p_; }

  private:
    T* p_ = nullptr;
};
using Surface = CairoRef<cairo_surface_t, cairo_surface_destroy>;
// A window's own pixels, kept for the next window or frame of their size when released.
using BackingSurface = CairoRef<cairo_surface_t, pl::gdi::ReleaseSurface>;
using Region = CairoRef<cairo_region_t, cairo_region_destroy>;

struct Window {
    HWND self = nullptr;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // set for child windows only
    HWND owner = nullptr;   // the parent given to a pop-up or overlapped window
    LONG id = 0;
    RECT rect{};                 // window rectangle in the parent's client coordinates (screen for top-level)
    std::vector<HWND> children;  // front first
    std::vector<uint8_t> extra;
    bool destroying = false;
    BackingSurface surface;  // client-sized backing surface
    Region update;           // update region in client coordinates; never null
    bool erase = false;
    std::string text;      // the window text the default procedure keeps
    bool active = false;   // the caption's colours: set by the default WM_NCACTIVATE
    BackingSurface frame;  // window-sized surface of the non-client frame, made when first drawn on
};

// Null for a null, stale or foreign handle.
Window* Find(HWND hwnd);
WindowClass* FindClass(LPCSTR name_or_atom);

int BorderWidth(const Window& w);
// The caption bar's height: 0 without WS_CAPTION.
int CaptionHeight(const Window& w);
// Whether the window has a non-client frame (a border or a caption) that WM_NCPAINT draws.
bool HasFrame(const Window& w);
// The frame's surface, made (white) at the window's size when missing; null on failure.
cairo_surface_t* FrameSurface(Window& w);
// The default procedure's non-client frame: border, caption bar in the active or inactive colours with
// the window text, and the close box of WS_SYSMENU.
void DrawFrame(HWND hwnd);
SIZE ClientSize(const Window& w);
// The client area's top-left corner in screen coordinates.
POINT ClientOrigin(const Window& w);
bool IsVisibleChain(const Window& w);
// The top-level window `hwnd` lies in (itself for a top-level window); null for no window.
HWND TopLevelOf(HWND hwnd);
// Whether `w` is `ancestor` or lies below it.
bool IsWithin(HWND w, HWND ancestor);

// The list `w` sits in among its siblings (front first): its parent's children, or the top-level windows.
std::vector<HWND>& SiblingList(const Window& w);

// The deepest visible, enabled window under a screen point, looked for in the top-level window `top` (the
// one a display says the pointer is over) or, for null, in the top-level windows front to back.
HWND WindowAt(POINT pt, HWND top);

// Every live window, in creation order.
std::vector<HWND> AllWindows();
// The first live window, in creation order, that `test` takes; null for none. Walks the windows in place,
// so that a lookup made on every message peek costs no copy of the list.
HWND FirstWindowWhere(const std::function<bool(HWND, const Window&)>& test);

// Called for every window as it is destroyed (after WM_NCDESTROY, before its handle goes stale).
void AddDestroyListener(void (*listener)(HWND));

}  // namespace pl::user
