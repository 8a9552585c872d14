// A window-sized image in memory shared with a local X server, so that presenting sends no pixels
// through the connection.
#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdint>

namespace pl::display {

class SharedImage {
  public:
    explicit SharedImage(xcb_connection_t* c) : c_(c) {}
    ~SharedImage() { Release(); }
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    // Whether the server takes shared images from this client at all.
    static bool Available(xcb_connection_t* c);
    // Makes the image `width` x `height` 32-bit pixels (kept when it is that already); false when no
    // shared memory can be had.
    bool Resize(int width, int height);
    // Waits until the server has read what the last Put sent, so that the pixels can be written again.
    void WaitForServer();
    // Sends the part (x, y, w, h) of the image to the same place in `drawable`; answered later by
    // WaitForServer.
    void Put(xcb_drawable_t drawable, xcb_gcontext_t gc, int x, int y, int w, int h);
    void Finish();

    uint8_t* Data() const { return data_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    void Release();

    xcb_connection_t* c_;
    xcb_shm_seg_t seg_ = 0;
    uint8_t* data_ = nullptr;
    int width_ = 0, height_ = 0;
    bool pending_ = false;
    xcb_get_input_focus_cookie_t fence_{};
};

}  // namespace pl::display
