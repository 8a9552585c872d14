// A thin device-context wrapper that drivers bind: one handle, attached and detached, never owned.
#pragma once

#include "zcwin/gdi.h"

class ZcDC {
  public:
    ZcDC() = default;
    explicit ZcDC(HDC dc) : hdc_(dc) {}
    ZcDC(const ZcDC&) = delete;
    ZcDC& operator=(const ZcDC&) = delete;

    void Attach(HDC dc) { hdc_ = dc; }
    HDC Detach() {
        HDC dc = hdc_;
        hdc_ = nullptr;
        return dc;
    }
    HDC GetSafeHdc() const { return hdc_; }

  private:
    HDC hdc_ = nullptr;
};

// Misuse of a driver's device context is shown to the user in a system-modal box.
void ZcShowDriverError(const char* text);
