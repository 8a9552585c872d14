// Shared by the window layer's tests: two classes (one asking for double clicks), a procedure that
// records every message it gets, and windows that are destroyed after each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/user/user_testhooks.h"
#include "zcwin/user.h"

namespace usertest {

struct Seen {
    HWND hwnd;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    bool controlDown;  // GetKeyState(VK_CONTROL) as the procedure saw it
};

inline std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}

// What the procedure answers for WM_CREATE (tests of a refused creation set -1).
inline LRESULT& CreateAnswer() {
    static LRESULT answer = 0;
    return answer;
}

inline LRESULT CALLBACK RecordingProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    Log().push_back({h, m, wp, lp, GetKeyState(VK_CONTROL) < 0});
    if (m == WM_CREATE) return CreateAnswer();
    return DefWindowProcA(h, m, wp, lp);
}

constexpr const char* kPlain = "ZcTestPlain";
constexpr const char* kDouble = "ZcTestDouble";
constexpr int kExtra = 8;

class UserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pl::testing::ResetUser();
        Log().clear();
        CreateAnswer() = 0;
        WNDCLASSA wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.cbWndExtra = kExtra;
        wc.lpszClassName = kPlain;
        ASSERT_NE(RegisterClassA(&wc), 0);
        wc.style = CS_DBLCLKS;
        wc.lpszClassName = kDouble;
        ASSERT_NE(RegisterClassA(&wc), 0);
    }
    void TearDown() override {
        for (HWND h : made_) DestroyWindow(h);
        EXPECT_TRUE(UnregisterClassA(kPlain, nullptr));
        EXPECT_TRUE(UnregisterClassA(kDouble, nullptr));
        pl::testing::ResetUser();
    }
    HWND Make(const char* cls, DWORD style, RECT r, HWND parent = nullptr) {
        HWND h = CreateWindowExA(0, cls, "test", style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                 parent, nullptr, nullptr, nullptr);
        if (h) made_.push_back(h);
        return h;
    }
    // The messages of one kind that reached `hwnd` (any window for null).
    static std::vector<Seen> Received(UINT message, HWND hwnd = nullptr) {
        std::vector<Seen> out;
        for (const Seen& s : Log())
            if (s.message == message && (!hwnd || s.hwnd == hwnd)) out.push_back(s);
        return out;
    }
    static std::vector<UINT> Messages(HWND hwnd) {
        std::vector<UINT> out;
        for (const Seen& s : Log())
            if (s.hwnd == hwnd) out.push_back(s.message);
        return out;
    }

  private:
    std::vector<HWND> made_;
};

}  // namespace usertest
