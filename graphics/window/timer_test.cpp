#include "graphics/window/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/objects/object.h"
#include "graphics/window/click_timer.h"
#include "graphics/window/mouse_manager.h"
#include "platform/user/user_test_fixture.h"
#include "zcchart/zc_status.h"

namespace {

// A timer on a bare system window that counts its firings.
class CountingTimer : public ZcTimer {
  public:
    explicit CountingTimer(HWND hwnd) : ZcTimer(nullptr), hwnd_(hwnd) {}
    HWND GetHwnd() const override { return hwnd_; }
    void OnTimer() override { ++fired; }
    int fired = 0;

  private:
    HWND hwnd_;
};

class TimerTableTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        hwnd_ = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 50, 50});
        ASSERT_NE(hwnd_, nullptr);
    }
    HWND hwnd_ = nullptr;
};

TEST_F(TimerTableTest, SlotsAreTakenFromTheTopAndAFullTableRefusesTheNext) {
    std::vector<std::unique_ptr<CountingTimer>> timers;
    for (int32_t expected = ZcTimer::kSlots; expected >= 1; --expected) {
        timers.push_back(std::make_unique<CountingTimer>(hwnd_));
        ASSERT_EQ(timers.back()->Start(100), ZC_OK);
        EXPECT_EQ(timers.back()->GetId(), expected);
        EXPECT_EQ(ZcTimer::FromId(static_cast<UINT_PTR>(expected)), timers.back().get());
    }
    EXPECT_EQ(ZcTimer::FindFreeSlot(), 0);

    CountingTimer extra(hwnd_);
    EXPECT_EQ(extra.Start(100), ZC_E_NOMEMORY);
    EXPECT_EQ(extra.GetId(), 0);
    EXPECT_EQ(pl::testing::LiveTimers(), 32u);
    for (int32_t id = 1; id <= ZcTimer::kSlots; ++id)
        EXPECT_NE(ZcTimer::FromId(static_cast<UINT_PTR>(id)), &extra);

    // Stopping frees the slot for the next start; stopping twice or an idle timer changes nothing.
    CountingTimer* twenty = timers[12].get();
    ASSERT_EQ(twenty->GetId(), 20);
    twenty->Stop();
    twenty->Stop();
    extra.Stop();
    EXPECT_EQ(twenty->GetId(), 0);
    EXPECT_EQ(ZcTimer::FromId(20), nullptr);
    EXPECT_EQ(ZcTimer::FindFreeSlot(), 20);
    EXPECT_EQ(extra.Start(100), ZC_OK);
    EXPECT_EQ(extra.GetId(), 20);
    extra.Stop();

    // Destruction stops: no slot and no system timer outlives its object.
    timers.clear();
    EXPECT_EQ(ZcTimer::FindFreeSlot(), 32);
    EXPECT_EQ(pl::testing::LiveTimers(), 0u);
}

TEST_F(TimerTableTest, FiringReachesTheTimerAndStaleIdsAreIgnored) {
    CountingTimer timer(hwnd_);
    ASSERT_EQ(timer.Start(100), ZC_OK);
    const int32_t first = timer.GetId();
    pl::testing::AdvanceClock(99);
    EXPECT_EQ(timer.fired, 0);
    pl::testing::AdvanceClock(1);
    EXPECT_EQ(timer.fired, 1);
    pl::testing::AdvanceClock(100);  // periodic until stopped
    EXPECT_EQ(timer.fired, 2);

    // A restart takes a newly chosen slot: the one it left is free again, so it is chosen again.
    CountingTimer other(hwnd_);
    ASSERT_EQ(other.Start(1000), ZC_OK);
    ASSERT_EQ(timer.Start(50), ZC_OK);
    EXPECT_EQ(timer.GetId(), first);
    EXPECT_EQ(ZcTimer::FindFreeSlot(), first - 2);

    // The procedure with an id of an empty slot or outside the table does nothing.
    timer.Stop();
    for (UINT_PTR id : {UINT_PTR(first), UINT_PTR(0), UINT_PTR(33), UINT_PTR(~0u)})
        ZcTimerProc(hwnd_, WM_TIMER, id, 0);
    EXPECT_EQ(timer.fired, 2);
    EXPECT_EQ(other.fired, 0);
    pl::testing::AdvanceClock(100);
    EXPECT_EQ(timer.fired, 2);
}

TEST_F(TimerTableTest, ASystemTimerUnderAnotherIdIsNotKept) {
    // Without a window the system picks the id itself; a dead window gets no timer at all.
    HWND dead = Make(usertest::kPlain, WS_POPUP, RECT{0, 0, 5, 5});
    ASSERT_TRUE(DestroyWindow(dead));
    for (HWND hwnd : {HWND(nullptr), dead}) {
        CountingTimer timer(hwnd);
        EXPECT_EQ(timer.Start(100), ZC_E_NOMEMORY);
        EXPECT_EQ(timer.GetId(), 0);
        EXPECT_EQ(ZcTimer::FindFreeSlot(), 32);
        EXPECT_EQ(pl::testing::LiveTimers(), 0u);
    }
}

class CountedTarget : public ZcObject {};

class RecordingManager : public ZcMouseManager {
  public:
    void OnClickTimeout(ZcWindow* window, ZcClickTimer* timer) override {
        seen.push_back(timer);
        if (deleteOnFire) CancelClickTimer();
    }
    std::vector<ZcClickTimer*> seen;
    bool deleteOnFire = false;
};

class WindowClickTimer : public ZcClickTimer {
  public:
    WindowClickTimer(HWND hwnd, ZcMouseManager* owner, ZcObject* target)
        : ZcClickTimer(nullptr, owner, target), hwnd_(hwnd) {}
    HWND GetHwnd() const override { return hwnd_; }

  private:
    HWND hwnd_;
};

TEST_F(TimerTableTest, ClickTimerHoldsItsTargetAndCallsItsOwner) {
    auto* target = new CountedTarget;
    target->AddRef();  // the test's own reference
    RecordingManager owner;
    {
        WindowClickTimer timer(hwnd_, &owner, target);
        EXPECT_EQ(target->GetRefCount(), 2);
        EXPECT_EQ(timer.GetTarget(), target);
        EXPECT_EQ(timer.GetOwner(), &owner);
        EXPECT_EQ(timer.GetPoint().x, 0);
        timer.SetPoint(ZcPoint(7, -3));
        EXPECT_EQ(timer.GetPoint().y, -3);
        ASSERT_EQ(timer.Start(200), ZC_OK);
        pl::testing::AdvanceClock(200);
        ASSERT_EQ(owner.seen.size(), 1u);
        EXPECT_EQ(owner.seen[0], &timer);
    }
    EXPECT_EQ(target->GetRefCount(), 1);
    EXPECT_EQ(pl::testing::LiveTimers(), 0u);
    target->Release();
    target->Release();

    WindowClickTimer empty(hwnd_, &owner, nullptr);
    EXPECT_EQ(empty.GetTarget(), nullptr);
}

}  // namespace
