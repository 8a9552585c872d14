// The test's own connection to the X server: screenshots of windows and input through XTEST.
#pragma once

#include <cairo.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace displaytest {

// Reads window pixels and injects input over one X connection, so a test can act as the user and
// see the result. Pointer, button and key calls end in Fake, which sends an XTEST event and then
// waits in Sync for a reply, so the server has handled the event when the call returns. Keysyms
// become keycodes through KeyOf, which fetches the server's keyboard mapping anew on each lookup
// and so sees the keys that Spare has assigned.
class X11TestClient {
  public:
    explicit X11TestClient(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
        // On a failed connection root_ stays 0. Connection() is not null even then, so callers
        // test it with xcb_connection_has_error.
        if (!xcb_connection_has_error(c_)) root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~X11TestClient() { xcb_disconnect(c_); }
    X11TestClient(const X11TestClient&) = delete;
    X11TestClient& operator=(const X11TestClient&) = delete;

    xcb_connection_t* Connection() const { return c_; }
    xcb_window_t Root() const { return root_; }

    // The window's pixels as 0xRRGGBB; empty when the window cannot be read.
    std::vector<uint32_t> Pixels(xcb_window_t window, int width, int height) {
        xcb_get_image_reply_t* r = xcb_get_image_reply(
            c_,
            xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<uint16_t>(width),
                          static_cast<uint16_t>(height), ~0u),
            nullptr);
        std::vector<uint32_t> out;
        // Accepts the image only at four bytes per pixel: 10 x 10 pixels must give 400 bytes. A
        // missing reply or another pixel size leaves the result empty.
        if (r && xcb_get_image_data_length(r) == width * height * 4) {
            out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
            std::memcpy(out.data(), xcb_get_image_data(r), out.size() * 4);
            // The top byte is padding or alpha, so it is cleared to let tests compare plain
            // colours: 0xFF102030 becomes 0x102030.
            for (uint32_t& px : out) px &= 0xFFFFFF;
        }
        std::free(r);
        return out;
    }

    void MovePointer(int x, int y) { Fake(XCB_MOTION_NOTIFY, 0, x, y); }
    void Button(int button, bool down) {
        Fake(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, static_cast<uint8_t>(button), 0, 0);
    }
    void Key(uint32_t keysym, bool down) {
        Fake(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, Keycode(keysym), 0, 0);
    }

    // Types Latin-1 text key by key, holding Shift for a keysym in a key's second column; a keysym that
    // no key shows is first given to a spare key (with its capital in the second column).
    void Type(const std::string& latin1) {
        for (const char ch : latin1) {
            // Latin-1 characters have keysyms equal to their codes. The cast stops a signed char
            // from turning 0xE9 into 0xFFFFFFE9.
            const uint32_t keysym = static_cast<unsigned char>(ch);
            int column = 0;
            uint8_t key = KeyOf(keysym, &column);
            if (!key) key = Spare(keysym, &column);
            if (column) Fake(XCB_KEY_PRESS, Keycode(0xFFE1), 0, 0);
            Fake(XCB_KEY_PRESS, key, 0, 0);
            Fake(XCB_KEY_RELEASE, key, 0, 0);
            if (column) Fake(XCB_KEY_RELEASE, Keycode(0xFFE1), 0, 0);
        }
    }

    // Asks the window to close, as a window manager does.
    void RequestClose(xcb_window_t window) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = Atom("WM_PROTOCOLS");
        e.data.data32[0] = Atom("WM_DELETE_WINDOW");
        // With an empty event mask the server delivers the event to the client that created the
        // window.
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        Sync();
    }

    // The server handles a connection's requests in order, so the arrival of this reply shows that
    // the earlier ones are done. The reply itself is of no interest.
    void Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

  private:
    void Fake(uint8_t type, uint8_t detail, int x, int y) {
        xcb_test_fake_input(c_, type, detail, XCB_CURRENT_TIME, root_, static_cast<int16_t>(x),
                            static_cast<int16_t>(y), 0);
        Sync();
    }
    // Accepts a keysym only from a key's first column, since the key is pressed without Shift; one
    // found in the second column gives 0.
    uint8_t Keycode(uint32_t keysym) {
        int column = 0;
        const uint8_t key = KeyOf(keysym, &column);
        return column == 0 ? key : 0;
    }
    // The key showing the keysym in its first or second column (the column in `column`); 0 for none, or
    // with `spare` the first key that shows nothing.
    uint8_t KeyOf(uint32_t keysym, int* column, bool spare = false) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
        uint8_t found = 0;
        if (r && r->keysyms_per_keycode > 0) {
            const int per = r->keysyms_per_keycode;
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
            const int n = xcb_get_keyboard_mapping_keysyms_length(r);
            // The mapping is a flat table with `per` keysyms for each key. With a lowest keycode
            // of 8 and 7 keysyms per key, index 210 belongs to keycode 8 + 30 = 38.
            for (int i = 0; i + per <= n && !found; i += per) {
                bool empty = true;
                // A key counts as spare only when every column is empty, not just the two searched
                // below.
                for (int k = 0; k < per; ++k) empty &= syms[i + k] == 0;
                for (int k = 0; k < std::min(per, 2) && !found && !spare; ++k)
                    if (syms[i + k] == keysym)
                        found = static_cast<uint8_t>(setup->min_keycode + i / per), *column = k;
                if (spare && empty) found = static_cast<uint8_t>(setup->min_keycode + i / per);
            }
        }
        std::free(r);
        return found;
    }
    uint8_t Spare(uint32_t keysym, int* column) {
        // Latin-1 capitals lie 0x20 below their small letters; 0xD7, the multiplication sign, sits
        // among them but has no case. 0xC9 gives the pair 0xE9, 0xC9 and column 1, so Type holds
        // Shift.
        const bool upper =
            (keysym >= 'A' && keysym <= 'Z') || (keysym >= 0xC0 && keysym <= 0xDE && keysym != 0xD7);
        const xcb_keysym_t pair[2] = {upper ? keysym + 0x20 : keysym, upper ? keysym : keysym};
        int unused = 0;
        const uint8_t key = KeyOf(0, &unused, true);
        if (!key) return 0;
        // The key keeps its new keysyms, so the next lookup of this character finds it without
        // using up another spare key.
        xcb_change_keyboard_mapping(c_, 1, key, 2, pair);
        Sync();
        *column = upper ? 1 : 0;
        return key;
    }
    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        std::free(r);
        return a;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
};

}  // namespace displaytest
