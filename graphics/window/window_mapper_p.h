// The window map: one process-wide B-tree of ZcWindowMapper entries, ordered by window handle, through
// which the window procedure finds the window object of a handle.
#pragma once

#include "framework/objects/btree.h"
#include "framework/objects/object.h"
#include "support/constants.h"
#include "zcwin/windef.h"

class ZcWindow;

class ZcWindowMapper : public ZcObject {
    ZC_DECLARE_CLASS(ZcWindowMapper)

  public:
    ZcWindowMapper() = default;
    ZcWindowMapper(HWND hwnd, ZcWindow* window) : hwnd_(hwnd), window_(window) {}
    ZcWindowMapper(const ZcWindowMapper& other) : ZcObject(), hwnd_(other.hwnd_), window_(other.window_) {}
    ZcWindowMapper& operator=(const ZcWindowMapper& other) {
        hwnd_ = other.hwnd_;
        window_ = other.window_;
        return *this;
    }

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;

    // 17: -1, 0 or 1 by handle value. A difference of the 32-bit values could overflow and misorder
    // the tree, so the handles are compared, not subtracted.
    [[nodiscard]] virtual int32_t CompareHandles(const ZcWindowMapper& other) const;

    HWND GetHwnd() const { return hwnd_; }
    ZcWindow* GetWindow() const { return window_; }
    void Set(HWND hwnd, ZcWindow* window) {
        hwnd_ = hwnd;
        window_ = window;
    }

  private:
    HWND hwnd_ = nullptr;
    ZcWindow* window_ = nullptr;  // not counted
};

// Made on first use, before any window is entered.
ZcBtree& ZcTheWindowMap();
