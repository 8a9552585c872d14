// Shared by the tests of selections and mouse managers: a chart-like window bound to a system window
// whose messages reach it through the window map, and a rectangular part selection that draws its
// handles and frames in the inverting mode and records the hooks the managers call.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/application.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/window/select_manager.h"
#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

namespace mousetest {

// A selection with observable behaviour: hooks write a line to the shared log, and handles and
// frames are really drawn if there is a driver. The overrides add to the base methods and mostly
// still call them, so the flags and rectangles under test are the base's own. The public fields
// let a test choose how the box answers hits and clicks.
class BoxSelection : public ZcSelection {
  public:
    BoxSelection(ZcWindow* owner, ZcDsGdi2* driver, const ZcRect& r, std::vector<std::string>* log)
        : driver_(driver), log_(log) {
        SetOwner(owner);
        currentRect = r;
    }

    int32_t IsEqual(const ZcObject* other) const override { return other == this ? 1 : 0; }
    int32_t Compare(const ZcObject*) const override { return 0; }
    // A press works on a clone, so the clone shares the log and driver and its hooks still reach
    // the test. CopyState skips the limit and knows nothing of the fields added here, so these are
    // copied one by one; a new field must be added to this list.
    ZcObject* Clone() const override {
        auto* copy = new BoxSelection(GetOwner(), driver_, currentRect, log_);
        EXPECT_EQ(copy->CopyState(*this), ZC_OK);
        copy->limitRect = limitRect;
        copy->hitOnTest = hitOnTest;
        copy->immediate = immediate;
        copy->managerOnClick = managerOnClick;
        return copy;
    }

    // Inside the rectangle the hit is `hitOnTest`.
    int32_t HitTest(const ZcPoint& p) override {
        // A miss leaves the previous hit code in place.
        if (!currentRect.Contains(p)) return 0;
        SetHitCode(hitOnTest);
        return -1;
    }
    // Does not look at feedbackShown: each call inverts again, so a second one erases. The base
    // call at the end sets the flag.
    void ShowFeedback() override {
        Record("show");
        Invert([&] {
            const ZcPoint corners[] = {currentRect.p1,
                                       currentRect.p2,
                                       {currentRect.p1.x, currentRect.p2.y},
                                       {currentRect.p2.x, currentRect.p1.y}};
            // Each handle runs from 2 units before the corner to 3 after it, so a corner at x = 20
            // gives 18 to 23.
            for (const ZcPoint& c : corners)
                static_cast<void>(driver_->DrawRectangle(
                    ZcRectF({float(c.x - 2), float(c.y - 2)}, {float(c.x + 3), float(c.y + 3)}),
                    GetHandleBrush(), ZcDefaultPen));
        });
        ZcSelection::ShowFeedback();
    }
    // Resize frames arrive here as well, because the base DrawResizeFeedback forwards to this
    // method; the logged pair is then whatever point that caller passed.
    void DrawMoveFeedback(const ZcRect& r, const ZcPoint& offset) override {
        Record("frame " + Text(r) + " " + std::to_string(offset.x) + "," + std::to_string(offset.y));
        Invert([&] {
            static_cast<void>(driver_->DrawRectangle(r.ToRectF(), ZcDefaultBrush, GetFeedbackPen()));
        });
        ZcSelection::DrawMoveFeedback(r, offset);
    }
    int32_t OnClick() override {
        Record("click");
        // Selects first and switches managers afterwards, so the later mouse moves of the same
        // press go to managerOnClick.
        const int32_t status = ZcSelection::OnClick();
        if (managerOnClick) static_cast<void>(GetOwner()->SetMouseManager(managerOnClick));
        return status;
    }
    int32_t OnActivate() override {
        Record("activate");
        return ZC_OK;
    }
    void HideFeedback() override {
        // Tested before the base clears the flag, so hiding what is not shown leaves no entry. A
        // real hide logs "hide" and then "show", because the base erases by calling ShowFeedback.
        if (feedbackShown) Record("hide");
        ZcSelection::HideFeedback();
    }
    void EndMove() override { Record("end move " + Text(currentRect)); }
    int32_t EndResize(const ZcRectF& r, int32_t changed) override {
        // Logs the rectangle after conversion to whole units, as the base will store it.
        Record("end resize " + Text(ZcRect(r)) + " " + std::to_string(changed));
        return ZcSelection::EndResize(r, changed);
    }
    int32_t WantsImmediateClick() override { return immediate; }

    static std::string Text(const ZcRect& r) {
        return std::to_string(r.p1.x) + "," + std::to_string(r.p1.y) + "-" + std::to_string(r.p2.x) + "," +
               std::to_string(r.p2.y);
    }

    // Hit code given to the box by a hit inside its rectangle; set it to a handle code to make a
    // press start on that handle.
    int32_t hitOnTest = ZcHandleBody;
    int32_t immediate = -1;
    ZcMouseManager* managerOnClick = nullptr;  // what a part makes current when its move starts

  private:
    void Record(const std::string& what) {
        if (log_) log_->push_back(what);
    }
    // Without a driver nothing is drawn, though the callers still log and set their flags. The
    // copy mode is put back so that later drawing through the shared driver is not inverted.
    template <class F>
    void Invert(F draw) {
        if (!driver_) return;
        static_cast<void>(driver_->SetDrawMode(ZcDrawInvert));
        draw();
        static_cast<void>(driver_->SetDrawMode(ZcDrawCopy));
    }
    // Neither pointer is owned, and clones hold the same two, so both targets must outlive every
    // box made from them.
    ZcDsGdi2* driver_;
    std::vector<std::string>* log_;
};

constexpr const char* kClass = "ZcMouseTestWindow";

// The map's procedure once the window is bound; the system's before (creation needs an answer).
inline LRESULT CALLBACK TestWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (!ZcWindow::FromHandle(h)) return DefWindowProcA(h, m, w, l);
    return ZcWindowProc(h, m, w, l);
}
// The window does not sit at the screen origin, so mixing up screen and client coordinates shows:
// client (10, 20) is screen (110, 120).
constexpr int kLeft = 100;
constexpr int kTop = 100;
constexpr int kWidth = 200;
constexpr int kHeight = 150;

// Gives each test a real system window bound to a ZcWindow, with a driver on its device context
// and the select manager in charge. Input helpers go through the system's message queue and return
// after pumping it, so a test can check results straight away.
class MouseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pl::testing::ResetUser();
        WNDCLASSA wc{};
        // Without this class style the system sends a second press instead of a double-click
        // message.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = TestWindowProc;
        wc.lpszClassName = kClass;
        ASSERT_NE(RegisterClassA(&wc), 0);
        // A popup without border or caption, so the client area starts at the window's corner and
        // the input helpers can simply add kLeft and kTop.
        hwnd_ = CreateWindowExA(0, kClass, "chart", WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth, kHeight,
                                nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        window_ = MakeWindow();
        ASSERT_EQ(window_->AttachHwnd(hwnd_), ZC_OK);
        EXPECT_EQ(window_->SyncWithHwnd(), ZC_OK);
        static_cast<void>(window_->SetMouseManager(ZcTheSelectManager()));
        // Key messages go to the window with the focus, so Control tests depend on this.
        SetFocus(hwnd_);
        dc_ = GetDC(hwnd_);
        ASSERT_EQ(driver_.SetHDC(dc_, ZcDcWindow), ZC_OK);
        // Handles what creation and focus left in the queue, so a test's own input starts from an
        // empty one.
        pl::testing::PumpMessages();
    }
    void TearDown() override {
        // Comes first because deselecting may erase handles through the driver, which needs its
        // device context. After that the driver lets go of the context before it is released, and
        // the system window is destroyed before its class is unregistered, which would fail while
        // a window of the class exists.
        static_cast<void>(window_->SetSelection(nullptr));
        window_->SetPressedSelection(nullptr);
        static_cast<void>(window_->SetMouseManager(ZcTheSelectManager()));
        driver_.ReleaseHDC();
        ReleaseDC(hwnd_, dc_);
        window_->Release();
        DestroyWindow(hwnd_);
        EXPECT_TRUE(UnregisterClassA(kClass, nullptr));
        pl::testing::ResetUser();
    }
    // Virtual so that a derived fixture can run the same setup on its own kind of window.
    virtual ZcWindow* MakeWindow() { return new ZcWindow(); }

    // A new box owned by the window (count 0: the test releases it or hands it over).
    BoxSelection* Box(const ZcRect& r) {
        auto* box = new BoxSelection(window_, &driver_, r, &log_);
        return box;
    }
    // Input as the system delivers it, in client coordinates.
    void MoveTo(int x, int y) {
        pl::testing::MoveMouse(POINT{kLeft + x, kTop + y});
        pl::testing::PumpMessages();
    }
    void Press(int x, int y) {
        // The move is pumped before the button goes down, so the manager has already seen the
        // mouse at the press position.
        MoveTo(x, y);
        pl::testing::PressMouse(pl::testing::MouseButton::Left);
        pl::testing::PumpMessages();
    }
    void Release(int x, int y) {
        MoveTo(x, y);
        pl::testing::ReleaseMouse(pl::testing::MouseButton::Left);
        pl::testing::PumpMessages();
    }
    HCURSOR CursorOfSlot(int32_t slot) const { return window_->GetCursor(slot)->GetHandle(); }

    HWND hwnd_ = nullptr;
    HDC dc_ = nullptr;
    ZcWindow* window_ = nullptr;
    ZcDsGdi2 driver_;
    std::vector<std::string> log_;
};

}  // namespace mousetest
