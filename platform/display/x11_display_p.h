// The layer's windows on an X display: top-level windows become X windows showing their composed
// pictures, X input becomes the layer's messages, and the message loop waits on the connection.
#pragma once

#include <xcb/xcb.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/shared_image_p.h"
#include "platform/user/display_backend.h"
#include "platform/user/window.h"

namespace pl::display {

class X11Display final : public user::DisplayBackend {
  public:
    // Null with the reason in `error` when the display cannot be opened or shows no 24-bit true colour.
    static std::unique_ptr<X11Display> Open(const char* name, std::string* error);
    ~X11Display() override;
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    void Poll() override;
    bool Wait(bool has_due, uint64_t due) override;
    void WindowChanged(HWND hwnd) override;
    void WindowRaised(HWND hwnd, bool activated) override;
    void Damaged(HWND hwnd, const RECT* client) override;
    void CursorChanged(HCURSOR cursor) override;
    void CaptureChanged(HWND capture) override;
    SIZE ScreenSize() const override;

    // Presents what is pending and waits until the server has handled every request sent.
    void Sync();
    // The X window showing a top-level window; 0 for none.
    xcb_window_t XWindowOf(HWND hwnd) const;

  private:
    struct Shown {
        xcb_window_t xid = 0;
        user::Region pending;  // client area still to present
        std::unique_ptr<SharedImage> shared;
        cairo_rectangle_int_t box{};  // where the X window was last placed
        bool mapped = false;
        std::string title;
    };

    explicit X11Display(xcb_connection_t* c);
    bool Setup(std::string* error);
    bool ReadKeyboardMap();
    xcb_atom_t Atom(const char* name);
    void Create(HWND hwnd, const user::Window& w);
    void SetTitle(Shown& shown, const std::string& title);
    void Forget(HWND hwnd);
    static void OnDestroy(HWND hwnd);
    void DamageAll(HWND top);
    void PresentAll();
    void Present(HWND hwnd, Shown& shown);
    void PresentShared(HWND hwnd, SharedImage& image, cairo_region_t* area);
    void PresentByRequests(HWND hwnd, xcb_window_t xid, cairo_region_t* area);
    int Drain();
    void Handle(const xcb_generic_event_t* ev, const xcb_generic_event_t* next);
    void Configure(HWND hwnd, const xcb_configure_notify_event_t& ev);
    // The pointer is at a root point, over the X window `event` (at `x`, `y` in it) unless it lies outside.
    void Pointer(int16_t root_x, int16_t root_y, xcb_window_t event, int16_t x, int16_t y);
    HWND Over(xcb_window_t event, int16_t x, int16_t y) const;
    HWND Owner(xcb_window_t xid) const;
    xcb_cursor_t CursorFor(HCURSOR cursor);

    xcb_connection_t* c_;
    xcb_screen_t* screen_ = nullptr;
    xcb_gcontext_t gc_ = 0;
    xcb_font_t cursorFont_ = 0;
    xcb_atom_t protocols_ = 0, deleteWindow_ = 0, netName_ = 0, utf8_ = 0;
    size_t maxRequest_ = 0;  // bytes
    bool shm_ = false;       // the server takes shared-memory images
    xcb_keycode_t minKeycode_ = 0;
    int perKeycode_ = 0;
    std::vector<xcb_keysym_t> keysyms_;
    std::map<uint16_t, xcb_cursor_t> cursors_;
    xcb_cursor_t cursor_ = XCB_NONE;
    std::map<HWND, Shown> shown_;
    bool applying_ = false;  // the layer takes a geometry from the server: nothing to send back
    bool polling_ = false;
    xcb_window_t grab_ = 0;  // the X window holding the pointer for a captured pop-up
    bool focusing_ = false;  // the layer follows the server's focus: nothing to send back
};

}  // namespace pl::display
