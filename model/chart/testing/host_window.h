// Shared by the chart tests: host windows of a plain class that are destroyed after each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "graphics/window/window.h"
#include "zcwin/user.h"

namespace charttest {

inline constexpr char kHostClass[] = "ZcTestChartHost";

// A window bound to a chart gets its messages through the window map; before that the system's handling.
inline LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (ZcWindow::FromHandle(hwnd)) return ZcWindowProc(hwnd, message, wParam, lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

class HostWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = kHostClass;
        ASSERT_NE(RegisterClassA(&wc), 0);
    }
    void TearDown() override {
        for (HWND h : made_)
            if (IsWindow(h)) DestroyWindow(h);
        made_.clear();
        EXPECT_TRUE(UnregisterClassA(kHostClass, nullptr));
    }
    // A visible pop-up with a client of the given size.
    HWND MakeHost(int width, int height) {
        HWND h = CreateWindowExA(0, kHostClass, "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                                 nullptr, nullptr, nullptr);
        EXPECT_NE(h, nullptr);
        made_.push_back(h);
        return h;
    }

  private:
    std::vector<HWND> made_;
};

}  // namespace charttest
