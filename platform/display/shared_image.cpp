// Shared-memory images of the X display.
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

#include "platform/display/shared_image_p.h"

namespace pl::display {

// Allocates a System V shared memory segment, attaches it both here and in the X server, and lets
// the server copy pixels straight out of it. A frame runs WaitForServer, drawing into Data, the
// Puts, then Finish, whose reply marks the point where the server has read them. Resize and the
// destructor go through Release, which waits for that reply before detaching.
bool SharedImage::Available(xcb_connection_t* c) {
    xcb_shm_query_version_reply_t* r = xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr);
    const bool ok = r != nullptr;
    std::free(r);
    return ok;
}

bool SharedImage::Resize(int width, int height) {
    if (data_ && width == width_ && height == height_) return true;
    Release();
    if (width <= 0 || height <= 0) return false;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // Readable and writable by this user only; removed once both sides hold it.
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return false;
    void* at = shmat(id, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    const xcb_shm_seg_t seg = xcb_generate_id(c_);
    xcb_generic_error_t* error =
        xcb_request_check(c_, xcb_shm_attach_checked(c_, seg, static_cast<uint32_t>(id), 0));
    // The checked attach has made its round trip, so the server already holds the segment or has
    // refused it. Once marked for removal, the kernel frees it at the last detach, even after a
    // crash.
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        shmdt(at);
        return false;
    }
    seg_ = seg;
    data_ = static_cast<uint8_t*>(at);
    width_ = width;
    height_ = height;
    return true;
}

void SharedImage::WaitForServer() {
    if (!pending_) return;
    pending_ = false;
    std::free(xcb_get_input_focus_reply(c_, fence_, nullptr));
}

void SharedImage::Put(xcb_drawable_t drawable, xcb_gcontext_t gc, int x, int y, int w, int h) {
    xcb_shm_put_image(c_, drawable, gc, static_cast<uint16_t>(width_), static_cast<uint16_t>(height_),
                      static_cast<uint16_t>(x), static_cast<uint16_t>(y), static_cast<uint16_t>(w),
                      static_cast<uint16_t>(h), static_cast<int16_t>(x), static_cast<int16_t>(y), 24,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, seg_, 0);
}

void SharedImage::Finish() {
    // The server handles a client's requests in order, so this reply can come only after the Puts
    // sent before it.
    fence_ = xcb_get_input_focus(c_);
    pending_ = true;
}

void SharedImage::Release() {
    if (!data_) return;
    WaitForServer();
    xcb_shm_detach(c_, seg_);
    shmdt(data_);
    data_ = nullptr;
    width_ = height_ = 0;
}

}  // namespace pl::display
