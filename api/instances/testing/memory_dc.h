// Shared by the picture tests: a white memory bitmap of the screen's format selected into its own DC,
// all given back when it goes.
#pragma once

#include "zcwin/gdi.h"
#include "zcwin/user.h"

namespace charttest {

class MemoryDc {
  public:
    MemoryDc(int width, int height)
        : screen_(GetDC(nullptr)),
          dc_(CreateCompatibleDC(screen_)),
          bitmap_(CreateCompatibleBitmap(screen_, width, height)),
          old_(SelectObject(dc_, bitmap_)) {
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    ~MemoryDc() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        ReleaseDC(nullptr, screen_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC Get() const { return dc_; }

  private:
    HDC screen_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

}  // namespace charttest
