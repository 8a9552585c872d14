// The X display backend.
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/display/composite_p.h"
#include "platform/display/x11_display_p.h"
#include "platform/display/x11_keys_p.h"
#include "platform/user/input.h"
#include "platform/user/queue.h"
#include "platform/user/timer.h"
#include "zcwin/dialog.h"

namespace pl::display {
namespace {

// Shows the layer's top-level windows as X windows and feeds X input back as the layer's messages.
// Window changes and Expose events only add rectangles to a window's pending region; Poll, Wait
// and Sync later compose those and send them, through shared memory or plain image requests. Drain
// takes events off the connection and Handle turns them into mouse, key, focus, close or geometry
// calls. The flags polling_, focusing_ and applying_ keep calls that come back during this work
// from nesting or echoing to the server. Open records the newest display here, where the static
// destroy listener finds it.
X11Display*& Current() {
    static X11Display* current = nullptr;
    return current;
}

// xcb replies come from malloc, so they have to go back through free, not delete.
struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Structure notify is what brings ConfigureNotify. MappingNotify and the window manager's close
// message need no bit here: they arrive whatever the mask.
constexpr uint32_t kEvents =
    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
    XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
    XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

bool IsTopLevel(const user::Window& w) {
    return !w.parent;
}

// Pop-ups without a caption (menus, drop-downs) are placed by the layer alone, never by a window manager.
bool OverrideRedirect(const user::Window& w) {
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so the test compares the whole value:
    // a menu with just a border must not count as captioned.
    return (w.style & WS_POPUP) && (w.style & WS_CAPTION) != WS_CAPTION;
}

// A pop-up placed by the layer has no window manager's frame: its border is the X window's own, black as
// children's borders are composed.
int FrameOf(const user::Window& w) {
    return OverrideRedirect(w) ? user::BorderWidth(w) : 0;
}

// Where the client area of a top-level window sits on the screen, as far as X coordinates (16 bits) reach;
// an empty area is shown as one pixel, the least an X window has.
cairo_rectangle_int_t ClientBox(const user::Window& w) {
    const POINT o = user::ClientOrigin(w);
    // A client area of 0 x 30 gives a box of 1 x 30. Configure turns that one pixel back into 0
    // when the server reports it.
    const SIZE s = user::ClientSize(w);
    return cairo_rectangle_int_t{std::clamp<int>(o.x, INT16_MIN, INT16_MAX),
                                 std::clamp<int>(o.y, INT16_MIN, INT16_MAX), std::max<int>(s.cx, 1),
                                 std::max<int>(s.cy, 1)};
}

}  // namespace

X11Display::X11Display(xcb_connection_t* c) : c_(c) {}

std::unique_ptr<X11Display> X11Display::Open(const char* name, std::string* error) {
    // An empty name counts as none, and xcb then reads the DISPLAY environment variable. A failed
    // connect still yields an object that has to be disconnected.
    xcb_connection_t* c = xcb_connect(name && *name ? name : nullptr, nullptr);
    if (!c || xcb_connection_has_error(c)) {
        if (c) xcb_disconnect(c);
        *error = std::string("cannot connect to display \"") + (name && *name ? name : "") + "\"";
        return nullptr;
    }
    std::unique_ptr<X11Display> d(new X11Display(c));
    // The display owns the connection from here on, so a failed Setup is cleaned up by the
    // destructor, which skips the font and graphics context while their ids are still 0.
    if (!d->Setup(error)) return nullptr;
    if (!Current()) {
        // The static registers the listener once per process, however many displays are opened one
        // after another. The listener holds no display itself: it asks Current each time.
        static const bool listening = (user::AddDestroyListener(OnDestroy), true);
        (void)listening;
    }
    Current() = d.get();
    return d;
}

bool X11Display::Setup(std::string* error) {
    const xcb_setup_t* setup = xcb_get_setup(c_);
    screen_ = xcb_setup_roots_iterator(setup).data;
    // Window surfaces are 32-bit pixels holding 8-bit red, green and blue: the screen must take them as they
    // are.
    bool format = false;
    // Both ways of sending lay out rows of exactly width * 4 bytes, which the server reads
    // correctly only with 32 bits per pixel and rows padded to 32 bits.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        format |= f.data->depth == 24 && f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    bool visual = false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen_); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != screen_->root_depth) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen_->root_visual)
                visual = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                         v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
    }
    if (!screen_ || screen_->root_depth != 24 || !format || !visual ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        *error = "the display does not show 24-bit true colour";
        return false;
    }
    // The server states its limit in units of four bytes: 65535 units become 262140 bytes.
    maxRequest_ = static_cast<size_t>(xcb_get_maximum_request_length(c_)) * 4;
    shm_ = SharedImage::Available(c_);
    gc_ = xcb_generate_id(c_);
    xcb_create_gc(c_, gc_, screen_->root, 0, nullptr);
    cursorFont_ = xcb_generate_id(c_);
    // The standard X cursor font, from whose glyphs CursorFor builds its cursors; 6 is the length
    // of the name.
    xcb_open_font(c_, cursorFont_, 6, "cursor");
    protocols_ = Atom("WM_PROTOCOLS");
    deleteWindow_ = Atom("WM_DELETE_WINDOW");
    netName_ = Atom("_NET_WM_NAME");
    utf8_ = Atom("UTF8_STRING");

    if (!ReadKeyboardMap()) {
        *error = "the display answers no keyboard mapping";
        return false;
    }
    // The requests above are not checked one by one; a connection lost on the way shows up here.
    return !xcb_connection_has_error(c_);
}

// Read when the display opens and again whenever another client changes the keyboard map.
bool X11Display::ReadKeyboardMap() {
    const xcb_setup_t* setup = xcb_get_setup(c_);
    minKeycode_ = setup->min_keycode;
    // Both ends are included: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> keys(xcb_get_keyboard_mapping_reply(
        c_, xcb_get_keyboard_mapping(c_, minKeycode_, static_cast<uint8_t>(count)), nullptr));
    // Without a reply the earlier table stays in place, so a failed re-read leaves the keys
    // working as before.
    if (!keys) return false;
    perKeycode_ = keys->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(keys.get());
    // One flat table: perKeycode_ keysyms for minKeycode_, then as many for the next keycode, and
    // so on. Handle computes its index from this layout.
    keysyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(keys.get()));
    return true;
}

X11Display::~X11Display() {
    if (Current() == this) Current() = nullptr;
    for (auto& [hwnd, shown] : shown_) xcb_destroy_window(c_, shown.xid);
    // Has to come before the disconnect: each entry may own a SharedImage, whose destructor still
    // waits on the connection and sends a detach through it.
    shown_.clear();
    for (auto& [glyph, cursor] : cursors_) xcb_free_cursor(c_, cursor);
    if (cursorFont_) xcb_close_font(c_, cursorFont_);
    if (gc_) xcb_free_gc(c_, gc_);
    xcb_flush(c_);
    xcb_disconnect(c_);
}

xcb_atom_t X11Display::Atom(const char* name) {
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    // XCB_NONE is 0, so SetTitle can test the atoms as flags and leave out the newer property when
    // one is missing.
    return r ? r->atom : XCB_NONE;
}

xcb_window_t X11Display::XWindowOf(HWND hwnd) const {
    const auto it = shown_.find(hwnd);
    return it == shown_.end() ? 0 : it->second.xid;
}

HWND X11Display::Owner(xcb_window_t xid) const {
    for (const auto& [hwnd, shown] : shown_)
        if (shown.xid == xid) return hwnd;
    // Null is a normal result: events for a window can still be queued after Forget has destroyed
    // it.
    return nullptr;
}

// Leaves the X window unmapped. WindowChanged maps it afterwards, so the title and the close
// protocol are already set when a window manager first sees it.
void X11Display::Create(HWND hwnd, const user::Window& w) {
    const cairo_rectangle_int_t box = ClientBox(w);
    Shown& shown = shown_[hwnd];
    shown.xid = xcb_generate_id(c_);
    shown.pending.reset(cairo_region_create());
    const int frame = FrameOf(w);
    // Value order follows the mask bits: back pixmap, border pixel, override-redirect, event mask, cursor.
    const uint32_t values[] = {XCB_BACK_PIXMAP_NONE, screen_->black_pixel, OverrideRedirect(w) ? 1u : 0u,
                               kEvents, cursor_};
    // With the client area at (100, 50) and a border of 1, the window is placed at (99, 49), so
    // that its inside starts at (100, 50). Without a background pixmap the server paints nothing
    // of its own before the first present.
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, shown.xid, screen_->root, static_cast<int16_t>(box.x - frame),
                      static_cast<int16_t>(box.y - frame), static_cast<uint16_t>(box.width),
                      static_cast<uint16_t>(box.height), static_cast<uint16_t>(frame),
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT |
                          XCB_CW_EVENT_MASK | XCB_CW_CURSOR,
                      values);
    // With this property set, a window manager asks for a close by a client message, which Handle
    // turns into WM_CLOSE, instead of cutting the connection.
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, shown.xid, protocols_, XCB_ATOM_ATOM, 32, 1,
                        &deleteWindow_);
    shown.box = box;
    SetTitle(shown, w.text);
}

// The layer's text is UTF-8: window managers that read the newer property show it as such.
void X11Display::SetTitle(Shown& shown, const std::string& title) {
    // Kept so that WindowChanged can tell a new title from an old one and send it only then.
    shown.title = title;
    const auto n = static_cast<uint32_t>(title.size());
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, shown.xid, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, n,
                        title.data());
    if (netName_ && utf8_)
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, shown.xid, netName_, utf8_, 8, n, title.data());
}

void X11Display::WindowChanged(HWND hwnd) {
    const user::Window* w = user::Find(hwnd);
    if (!w) return;
    // A child has no X window of its own: it is part of the picture of its top-level window, which
    // is composed anew as a whole because the child's former place is not known here.
    if (!IsTopLevel(*w)) {
        DamageAll(user::TopLevelOf(hwnd));
        return;
    }
    auto it = shown_.find(hwnd);
    const bool visible = (w->style & WS_VISIBLE) != 0;
    if (it != shown_.end() && it->second.title != w->text) SetTitle(it->second, w->text);
    // A window that has not been visible yet has no entry, and none is made here: its X window is
    // created by the first change that finds it visible.
    if (!visible) {
        if (it != shown_.end()) {
            xcb_unmap_window(c_, it->second.xid);
            it->second.mapped = false;
            if (grab_ == it->second.xid) grab_ = 0;  // ends with the window's viewability
        }
        xcb_flush(c_);
        return;
    }
    if (it == shown_.end()) {
        Create(hwnd, *w);
        it = shown_.find(hwnd);
    } else {
        const cairo_rectangle_int_t box = ClientBox(*w);
        Shown& shown = it->second;
        const bool same = box.x == shown.box.x && box.y == shown.box.y && box.width == shown.box.width &&
                          box.height == shown.box.height;
        // A window that was hidden goes on even with the same box, since it still has to be mapped
        // and painted.
        if (same && shown.mapped) {  // only the title changed
            xcb_flush(c_);
            return;
        }
        // Stored even while applying_ is set, so that the next change is compared with the place
        // the server has already given the window.
        shown.box = box;
        if (!applying_) {
            // X places a window by the outer corner of its border.
            const int frame = FrameOf(*w);
            const uint32_t geometry[] = {static_cast<uint32_t>(box.x - frame),
                                         static_cast<uint32_t>(box.y - frame),
                                         static_cast<uint32_t>(box.width), static_cast<uint32_t>(box.height)};
            xcb_configure_window(c_, shown.xid,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                     XCB_CONFIG_WINDOW_HEIGHT,
                                 geometry);
        }
    }
    xcb_map_window(c_, it->second.xid);
    it->second.mapped = true;
    // The capture may have been taken while the window was still unmapped, when CaptureChanged
    // could not grab for it; now it can.
    if (user::IsWithin(GetCapture(), hwnd)) CaptureChanged(GetCapture());
    DamageAll(hwnd);
    xcb_flush(c_);
}

void X11Display::WindowRaised(HWND hwnd, bool activated) {
    const auto it = shown_.find(hwnd);
    // While focusing_ is set, the activation comes from a FocusIn event. Raising the window and
    // setting the focus again would answer the server with its own news.
    if (it == shown_.end() || focusing_) return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    // An unmapped window is restacked but gets no focus, as X refuses it to a window that is not
    // viewable.
    xcb_configure_window(c_, it->second.xid, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // The active window takes the keys, wherever the pointer is.
    if (activated && it->second.mapped)
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, it->second.xid, XCB_CURRENT_TIME);
    xcb_flush(c_);
}

void X11Display::DamageAll(HWND top) {
    Damaged(top, nullptr);
}

// Only records the area; drawing waits for PresentAll, so many small damages are merged into one
// region. A null `client` means the whole client area.
void X11Display::Damaged(HWND hwnd, const RECT* client) {
    const user::Window* w = user::Find(hwnd);
    const HWND top = user::TopLevelOf(hwnd);
    const auto it = shown_.find(top);
    if (!w || it == shown_.end() || !user::IsVisibleChain(*w)) return;
    // Both origins are screen positions, and their difference moves the rectangle into the
    // top-level window. A child at (130, 90) in a window at (100, 50) has its {0, 0, 20, 10}
    // recorded as x 30, y 40, 20 x 10. Parts beyond the window's edge are cut off in Present.
    const POINT o = user::ClientOrigin(*w), to = user::ClientOrigin(*user::Find(top));
    const SIZE s = user::ClientSize(*w);
    RECT r = client ? *client : RECT{0, 0, s.cx, s.cy};
    const cairo_rectangle_int_t box{r.left + o.x - to.x, r.top + o.y - to.y, r.right - r.left,
                                    r.bottom - r.top};
    if (box.width > 0 && box.height > 0) cairo_region_union_rectangle(it->second.pending.get(), &box);
}

void X11Display::CursorChanged(HCURSOR cursor) {
    const xcb_cursor_t x = CursorFor(cursor);
    if (x == cursor_) return;
    // Remembered as well as sent, because Create gives it to windows made later.
    cursor_ = x;
    for (const auto& [hwnd, shown] : shown_)
        xcb_change_window_attributes(c_, shown.xid, XCB_CW_CURSOR, &cursor_);
    xcb_flush(c_);
}

// A pop-up placed by the layer (a menu, a drop-down) that takes the capture takes the whole pointer: a
// press anywhere, outside every window of the layer too, comes to it (and can end it).
void X11Display::CaptureChanged(HWND capture) {
    const HWND top = user::TopLevelOf(capture);
    const user::Window* w = user::Find(top);
    const auto it = shown_.find(top);
    const xcb_window_t want =
        w && it != shown_.end() && it->second.mapped && OverrideRedirect(*w) ? it->second.xid : 0;
    // Repeated calls for the same pop-up cost nothing. When the capture goes to null or to an
    // ordinary window, `want` is 0 and the grab is given up below.
    if (want == grab_) return;
    if (grab_) xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    grab_ = 0;
    if (want) {
        // The reply is awaited because a grab can be refused, for example while another client
        // holds the pointer; grab_ then stays 0 and the next call tries again. The 1 (owner
        // events) lets events over the layer's other windows still be reported for those windows.
        Reply<xcb_grab_pointer_reply_t> r(xcb_grab_pointer_reply(
            c_,
            xcb_grab_pointer(
                c_, 1, want,
                XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION,
                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
            nullptr));
        if (r && r->status == XCB_GRAB_STATUS_SUCCESS) grab_ = want;
    }
    xcb_flush(c_);
}

SIZE X11Display::ScreenSize() const {
    return SIZE{screen_->width_in_pixels, screen_->height_in_pixels};
}

xcb_cursor_t X11Display::CursorFor(HCURSOR cursor) {
    bool standard;
    WORD id;
    // XCB_NONE leaves the X window with its parent's cursor.
    if (!cursor || !user::CursorIdentity(cursor, &standard, &id)) return XCB_NONE;
    const uint16_t glyph = CursorGlyphOf(standard, id);
    // Cursors are kept by glyph, so two handles with the same glyph share one X cursor, and
    // CursorChanged sees no change between them.
    auto it = cursors_.find(glyph);
    if (it != cursors_.end()) return it->second;
    const xcb_cursor_t x = xcb_generate_id(c_);
    // In the cursor font each shape is followed by its mask, hence glyph + 1. The colours are a
    // black foreground on a white background.
    xcb_create_glyph_cursor(c_, x, cursorFont_, cursorFont_, glyph, static_cast<uint16_t>(glyph + 1), 0, 0, 0,
                            0xFFFF, 0xFFFF, 0xFFFF);
    cursors_.emplace(glyph, x);
    return x;
}

void X11Display::Forget(HWND hwnd) {
    const auto it = shown_.find(hwnd);
    if (it != shown_.end()) {
        if (grab_ == it->second.xid) grab_ = 0;  // a grab ends with its window
        xcb_destroy_window(c_, it->second.xid);
        // Erasing the entry also destroys its SharedImage, which first waits until the server has
        // read the last picture.
        shown_.erase(it);
        xcb_flush(c_);
        return;
    }
    // A child going takes its pixels with it.
    const user::Window* w = user::Find(hwnd);
    if (w && w->parent) DamageAll(user::TopLevelOf(hwnd));
}

void X11Display::OnDestroy(HWND hwnd) {
    if (X11Display* d = Current()) d->Forget(hwnd);
}

void X11Display::PresentAll() {
    for (auto& [hwnd, shown] : shown_)
        if (!cairo_region_is_empty(shown.pending.get())) Present(hwnd, shown);
    xcb_flush(c_);
}

void X11Display::Present(HWND hwnd, Shown& shown) {
    const user::Window* w = user::Find(hwnd);
    user::Region pending(cairo_region_copy(shown.pending.get()));
    // Swapped for an empty region before anything is composed, so damage reported during Compose
    // is kept for the next present instead of being wiped afterwards. A hidden window loses its
    // pending area here, but WindowChanged damages all of it when it is shown again.
    shown.pending.reset(cairo_region_create());
    if (!w || !(w->style & WS_VISIBLE)) return;
    const SIZE size = user::ClientSize(*w);
    const cairo_rectangle_int_t client{0, 0, size.cx, size.cy};
    // Damage may reach past the edge, or date from before the window shrank. With an empty client
    // area nothing is left, so Resize is never asked for a zero size.
    cairo_region_intersect_rectangle(pending.get(), &client);
    if (cairo_region_is_empty(pending.get())) return;
    // Only a window without an image consults shm_; one that already has an image goes on to
    // Resize whatever the flag says.
    if (shm_ && !shown.shared) shown.shared = std::make_unique<SharedImage>(c_);
    if (shown.shared && shown.shared->Resize(size.cx, size.cy)) {
        PresentShared(hwnd, *shown.shared, pending.get());
        return;
    }
    // No shared memory to be had: every window goes through requests from now on.
    shm_ = false;
    shown.shared.reset();
    PresentByRequests(hwnd, shown.xid, pending.get());
}

void X11Display::PresentShared(HWND hwnd, SharedImage& image, cairo_region_t* area) {
    // The server may still be reading the previous picture from this same memory; drawing before
    // it has finished would mix two pictures on the screen.
    image.WaitForServer();
    user::Surface surface(cairo_image_surface_create_for_data(image.Data(), CAIRO_FORMAT_RGB24, image.Width(),
                                                              image.Height(), image.Width() * 4));
    cairo_t* cr = cairo_create(surface.get());
    const int n = cairo_region_num_rectangles(area);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(area, i, &r);
        cairo_save(cr);
        // The surface covers the whole client area, while Compose draws with the corner of `r` as
        // its origin. PresentByRequests needs no such shift, its image being just as large as `r`.
        cairo_translate(cr, r.x, r.y);
        Compose(hwnd, r, cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    // The server reads the memory directly, so cairo's drawing must be complete in it before the
    // first Put.
    cairo_surface_flush(surface.get());
    const xcb_window_t xid = XWindowOf(hwnd);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(area, i, &r);
        image.Put(xid, gc_, r.x, r.y, r.width, r.height);
    }
    // One fence after the last Put covers them all, and the next present waits on it.
    image.Finish();
}

void X11Display::PresentByRequests(HWND hwnd, xcb_window_t xid, cairo_region_t* area) {
    const int n = cairo_region_num_rectangles(area);
    for (int i = 0; i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(area, i, &r);
        user::Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.width, r.height));
        cairo_t* cr = cairo_create(image.get());
        Compose(hwnd, r, cr);
        cairo_destroy(cr);
        cairo_surface_flush(image.get());
        const int stride = cairo_image_surface_get_stride(image.get());
        const uint8_t* data = cairo_image_surface_get_data(image.get());
        // A failed surface gives no data. The stride is compared because the request below sends
        // the rows as they lie, with no padding between them.
        if (!data || stride != r.width * 4) continue;
        // Each request carries as many whole rows as the server takes at once.
        const size_t header = 32;
        // With 262140 bytes per request and 800 pixels per row (3200 bytes), 262108 / 3200 gives
        // 81 rows, so 600 rows take seven full requests and one of 33. At least one row is always
        // sent, or the loop would not advance.
        const int rows =
            static_cast<int>(std::max<size_t>(1, (maxRequest_ - header) / static_cast<size_t>(stride)));
        for (int y = 0; y < r.height; y += rows) {
            const int h = std::min(rows, r.height - y);
            xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, xid, gc_, static_cast<uint16_t>(r.width),
                          static_cast<uint16_t>(h), static_cast<int16_t>(r.x), static_cast<int16_t>(r.y + y),
                          0, 24, static_cast<uint32_t>(stride) * static_cast<uint32_t>(h),
                          data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        }
    }
}

void X11Display::Poll() {
    if (polling_) return;  // a message sent while events are taken in
    polling_ = true;
    // Damage from before the call goes out even when no event is waiting. The second round is
    // needed only after events, whose handling may have damaged more.
    PresentAll();
    if (Drain()) PresentAll();
    polling_ = false;
}

bool X11Display::Wait(bool has_due, uint64_t due) {
    // A nested call must not take events while an outer one is handling them; false tells the
    // caller that no waiting was done.
    if (polling_) return false;
    Poll();
    if (xcb_connection_has_error(c_)) return false;
    polling_ = true;
    // Must run right before blocking: xcb may already have read events into its own queue, and the
    // socket would then not become readable for them.
    int taken = Drain();
    if (!taken) {
        const uint64_t now = user::Now();
        // A due time 250 ahead waits 250 ms and one already past waits 0. The cap of 60000 keeps
        // the value within an int; with nothing due, -1 waits until the connection has something.
        const int timeout =
            has_due ? static_cast<int>(std::min<uint64_t>(due > now ? due - now : 0, 60000)) : -1;
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        ::poll(&fd, 1, timeout);
        taken = Drain();
    }
    polling_ = false;
    if (taken) PresentAll();
    return !xcb_connection_has_error(c_);
}

void X11Display::Sync() {
    PresentAll();
    // Requests are handled in order, so an answer to this one means that everything sent before it
    // is done.
    Reply<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

// Each event is handled with the one after it in view: a motion followed by another is left out, and a
// key release followed at once by a press of the same key (auto-repeat) is a repeat, not a release.
int X11Display::Drain() {
    int n = 0;
    xcb_generic_event_t* ev = xcb_poll_for_event(c_);
    while (ev) {
        xcb_generic_event_t* next = xcb_poll_for_event(c_);
        Handle(ev, next);
        std::free(ev);
        // The event looked at in advance becomes the current one, so each is freed once, after its
        // own turn. Handle must not keep a pointer to either.
        ev = next;
        ++n;
    }
    return n;
}

HWND X11Display::Over(xcb_window_t event, int16_t x, int16_t y) const {
    const auto it = shown_.find(Owner(event));
    // During a grab the coordinates can lie outside the window the event names. In a window 200
    // wide, x runs from 0 to 199, and 200 is already over nothing.
    if (it == shown_.end() || x < 0 || y < 0 || x >= it->second.box.width || y >= it->second.box.height)
        return nullptr;
    return it->first;
}

void X11Display::Pointer(int16_t root_x, int16_t root_y, xcb_window_t event, int16_t x, int16_t y) {
    const POINT p{root_x, root_y};
    const POINT at = user::CursorPos();
    // An enter or button event at the spot where the layer already has the pointer produces no
    // extra mouse move.
    if (p.x != at.x || p.y != at.y) user::DeliverMouseMove(p, Over(event, x, y));
}

void X11Display::Handle(const xcb_generic_event_t* ev, const xcb_generic_event_t* next) {
    // The top bit only marks events sent by another client, so it is masked off. Errors have type
    // 0 and end in the default case, as does the 0 that stands for no next event.
    const uint8_t type = ev->response_type & 0x7F;
    const uint8_t nextType = next ? (next->response_type & 0x7F) : 0;
    switch (type) {
        case XCB_EXPOSE: {
            const auto* e = reinterpret_cast<const xcb_expose_event_t*>(ev);
            const auto it = shown_.find(Owner(e->window));
            const cairo_rectangle_int_t r{e->x, e->y, e->width, e->height};
            if (it != shown_.end()) cairo_region_union_rectangle(it->second.pending.get(), &r);
            break;
        }
        case XCB_MOTION_NOTIFY: {
            if (nextType == XCB_MOTION_NOTIFY) break;
            const auto* e = reinterpret_cast<const xcb_motion_notify_event_t*>(ev);
            Pointer(e->root_x, e->root_y, e->event, e->event_x, e->event_y);
            break;
        }
        case XCB_ENTER_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_enter_notify_event_t*>(ev);
            Pointer(e->root_x, e->root_y, e->event, e->event_x, e->event_y);
            break;
        }
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(ev);
            static constexpr user::MouseButton kButtons[] = {
                user::MouseButton::Left, user::MouseButton::Middle, user::MouseButton::Right};
            // The move comes first, so that the layer's pointer is already at the spot when the
            // button or wheel message is delivered.
            Pointer(e->root_x, e->root_y, e->event, e->event_x, e->event_y);
            // Buttons 4 and 5 are the wheel's notches away from and towards the user; a notch is a press.
            if (e->detail == 4 || e->detail == 5) {
                // X reports each notch as a press and a release; counting both would scroll twice.
                if (type == XCB_BUTTON_PRESS)
                    user::DeliverMouseWheel(POINT{e->root_x, e->root_y},
                                            e->detail == 4 ? WHEEL_DELTA : -WHEEL_DELTA);
                break;
            }
            if (e->detail < 1 || e->detail > 3) break;  // sideways scrolling and extra buttons: no message
            user::DeliverMouseButton(kButtons[e->detail - 1], type == XCB_BUTTON_PRESS,
                                     Over(e->event, e->event_x, e->event_y));
            break;
        }
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: {
            const auto* e = reinterpret_cast<const xcb_key_press_event_t*>(ev);
            if (type == XCB_KEY_RELEASE && nextType == XCB_KEY_PRESS) {
                const auto* n = reinterpret_cast<const xcb_key_press_event_t*>(next);
                // The same key at the same time marks auto-repeat: the release is dropped and the
                // press that follows is delivered as another key down.
                if (n->detail == e->detail && n->time == e->time) break;
            }
            const size_t index =
                static_cast<size_t>(e->detail - minKeycode_) * static_cast<size_t>(perKeycode_);
            // Checked before keysyms_ is read. With a lowest keycode of 8 and 7 keysyms per
            // keycode, keycode 38 starts at 30 * 7 = 210.
            if (e->detail < minKeycode_ || index >= keysyms_.size()) break;
            // The virtual key comes from the first column, so it does not change with the
            // modifiers; the text below depends on e->state.
            const int vk = VirtualKeyOf(keysyms_[index]);
            const int columns = static_cast<int>(std::min<size_t>(perKeycode_, keysyms_.size() - index));
            const std::string text = type == XCB_KEY_PRESS
                                         ? TextOf(KeysymFor(&keysyms_[index], columns, e->state))
                                         : std::string();
            if (vk) user::DeliverKey(vk, type == XCB_KEY_PRESS, 1, e->detail, text);
            break;
        }
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT: {
            const auto* e = reinterpret_cast<const xcb_focus_in_event_t*>(ev);
            const HWND top = Owner(e->event);
            // Focus changes caused by grabs, by the pointer's position or by a move between a
            // window and its inferiors do not change which window is active.
            if (!top || e->mode != XCB_NOTIFY_MODE_NORMAL || e->detail == XCB_NOTIFY_DETAIL_POINTER ||
                e->detail == XCB_NOTIFY_DETAIL_INFERIOR)
                break;
            if (type == XCB_FOCUS_IN) {
                focusing_ = true;
                SetActiveWindow(top);
                focusing_ = false;
            } else {
                // Tested first because another window of the layer may have become active in the
                // meantime, and its state must not be cleared.
                if (GetActiveWindow() == top) SetActiveWindow(nullptr);
                if (user::IsWithin(GetFocus(), top)) SetFocus(nullptr);
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(ev);
            // While a window is dragged or sized these come in runs; only the last of a run for
            // the same window is applied, which saves a round trip and a layout for the others.
            if (nextType == XCB_CONFIGURE_NOTIFY &&
                reinterpret_cast<const xcb_configure_notify_event_t*>(next)->window == e->window)
                break;
            if (HWND top = Owner(e->window)) Configure(top, *e);
            break;
        }
        case XCB_MAPPING_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_mapping_notify_event_t*>(ev);
            if (e->request == XCB_MAPPING_KEYBOARD) ReadKeyboardMap();
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* e = reinterpret_cast<const xcb_client_message_event_t*>(ev);
            const HWND top = Owner(e->window);
            // Queued rather than sent, so the close is handled by the message loop and not in the
            // middle of Drain.
            if (top && e->type == protocols_ && e->format == 32 && e->data.data32[0] == deleteWindow_)
                user::Enqueue(user::MakeMessage(top, WM_CLOSE, 0, 0));
            break;
        }
        default:
            break;
    }
}

// The server moved or sized a window (the user, or a window manager): the layer's window follows.
void X11Display::Configure(HWND hwnd, const xcb_configure_notify_event_t& ev) {
    const user::Window* w = user::Find(hwnd);
    if (!w) return;
    int x = ev.x, y = ev.y;
    // Under a window manager the position is in its frame's coordinates.
    Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
        c_, xcb_translate_coordinates(c_, ev.window, screen_->root, 0, 0), nullptr));
    // Without a reply the event's own position is used.
    if (at) x = at->dst_x, y = at->dst_y;
    // The X window shows the client area: the layer's frame (border and caption) lies around it.
    const int b = user::BorderWidth(*w), caption = user::CaptionHeight(*w);
    // An empty client area is shown one pixel wide: that pixel is not a size.
    const SIZE now = user::ClientSize(*w);
    const int width = (ev.width == 1 && now.cx == 0) ? 0 : ev.width;
    const int height = (ev.height == 1 && now.cy == 0) ? 0 : ev.height;
    applying_ = true;
    // A client area of 300 x 200 at (100, 100) with a border of 1 and a caption of 20 becomes a
    // window at (99, 79) of 302 x 222. While applying_ is set, WindowChanged records the new box
    // but sends no geometry back, which could otherwise start an endless exchange with the window
    // manager.
    MoveWindow(hwnd, x - b, y - b - caption, width + 2 * b, height + 2 * b + caption, TRUE);
    applying_ = false;
}

}  // namespace pl::display
