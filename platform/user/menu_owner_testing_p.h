// For tests: a hidden pop-up window of a class of its own, whose procedure measures and draws
// owner-drawn menu items; gone with its class at the end of the scope.
#pragma once

#include <gtest/gtest.h>

#include "zcwin/user.h"

namespace pl::testing {

class MenuOwner {
  public:
    MenuOwner(const char* className, WNDPROC proc) : className_(className) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = proc;
        wc.lpszClassName = className;
        EXPECT_NE(RegisterClassA(&wc), 0);
        hwnd_ = CreateWindowExA(0, className, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(hwnd_, nullptr);
    }
    ~MenuOwner() {
        DestroyWindow(hwnd_);
        EXPECT_TRUE(UnregisterClassA(className_, nullptr));
    }
    MenuOwner(const MenuOwner&) = delete;
    MenuOwner& operator=(const MenuOwner&) = delete;
    HWND hwnd() const { return hwnd_; }

  private:
    const char* className_;
    HWND hwnd_ = nullptr;
};

}  // namespace pl::testing
