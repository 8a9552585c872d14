/*
 * Sends simulated mouse, key and clock input through a window and checks what the mouse managers
 * do to selections, cursors and timers. Boxes record calls in log_, which the tests compare as
 * text. DragTest builds a press that hands over to a drag or resize manager, and DelayingManager
 * exercises the click timer of the base class. The shared managers, the window and the clock keep
 * their state from one loop pass to the next, so loops put back the select manager, clear the
 * selection and let the double-click time pass.
 */
#include "graphics/window/mouse_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "graphics/window/click_timer.h"
#include "graphics/window/drag_manager.h"
#include "graphics/window/framing_manager.h"
#include "graphics/window/resize_manager.h"
#include "graphics/window/testing/mouse_fixture_p.h"

namespace {

using mousetest::BoxSelection;
using mousetest::MouseTest;

// A window whose device y grows upward.
class YUpWindow : public ZcWindow {
  public:
    // Zero makes ComputeResize treat the p2.y edge as the top one.
    int32_t IsYDown() override { return 0; }
};

TEST_F(MouseTest, PressSelectsACloneOfThePartAndEmptySpaceClearsTheSelection) {
    BoxSelection* box = Box(ZcRect({20, 20}, {80, 60}));
    ASSERT_EQ(box->Select(), ZC_OK);
    box->Release();  // the window's reference keeps it
    Press(30, 40);
    ZcSelection* pressed = window_->GetPressedSelection();
    ASSERT_NE(pressed, nullptr);
    // The press works on a clone, so a drag changes the clone's rectangle and not the one of the
    // box that was hit.
    EXPECT_NE(pressed, box);
    EXPECT_EQ(window_->GetSelection(), pressed);  // its click selected it
    EXPECT_EQ(pressed->pressPoint.x, 30);
    EXPECT_EQ(pressed->currentPoint.y, 40);
    EXPECT_EQ(BoxSelection::Text(pressed->startRect), "20,20-80,60");
    EXPECT_EQ(pressed->keyFlags, MK_LBUTTON);
    Release(30, 40);

    // (150, 120) lies outside the box, which ends at (80, 60), so the press finds no part and
    // drops the selection too.
    Press(150, 120);
    EXPECT_EQ(window_->GetPressedSelection(), nullptr);
    EXPECT_EQ(window_->GetSelection(), nullptr);
    Release(150, 120);
}

TEST_F(MouseTest, MovesShowTheCursorOfTheHandleUnderTheMouse) {
    BoxSelection* box = Box(ZcRect({20, 20}, {80, 60}));
    ASSERT_EQ(box->Select(), ZC_OK);
    // Indexed by hit code; entry 0 is filler because the loop starts at 1. Some codes share a
    // cursor slot: 1 and 2 both give slot 6.
    const int32_t slotOf[] = {0, 6, 6, 8, 8, 7, 5, 5, 7, 1};
    for (int32_t code = 1; code <= 9; ++code) {
        box->hitOnTest = code;
        // The x differs for each code, so each pass is a real pointer move, from 31 to 39 and
        // still over the box.
        MoveTo(30 + code, 30);
        EXPECT_EQ(GetCursor(), CursorOfSlot(slotOf[code])) << code;
    }
    // Away from the selection the window's current cursor must show, so it is set to a slot that
    // no hit code above uses.
    window_->SetCurrentCursor(window_->GetCursor(2));
    MoveTo(150, 120);
    EXPECT_EQ(GetCursor(), CursorOfSlot(2));
    static_cast<void>(window_->SetSelection(nullptr));
    box->Release();
}

TEST_F(MouseTest, ControlReplaysTheMoveOnlyOverThisWindow) {
    BoxSelection* box = Box(ZcRect({20, 20}, {80, 60}));
    ASSERT_EQ(box->Select(), ZC_OK);
    box->hitOnTest = ZcHandleTop;
    MoveTo(30, 30);
    // Clearing the cursor proves that the one seen next comes from the key press and not from the
    // move before it.
    SetCursor(nullptr);
    pl::testing::PressKey(VK_CONTROL);
    pl::testing::PumpMessages();
    EXPECT_EQ(GetCursor(), CursorOfSlot(6));
    // The replayed move carries the new modifier state, not the flags of the last real move.
    EXPECT_EQ(box->keyFlags, MK_CONTROL);
    // The release reaches the manager as a key-down and then a key-up.
    pl::testing::ReleaseKey(VK_CONTROL);
    pl::testing::PumpMessages();
    EXPECT_EQ(box->keyFlags, 0);

    HWND other = CreateWindowExA(0, mousetest::kClass, "other", WS_POPUP | WS_VISIBLE, 400, 400, 50, 50,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    // The pointer is now over the other window while the focus stays on this one, so the keys
    // still arrive here but must not replay a move.
    pl::testing::MoveMouse(POINT{410, 410});
    SetFocus(hwnd_);
    pl::testing::PumpMessages();
    // 99 is a marker that a replayed move would overwrite with its own flags.
    box->keyFlags = 99;
    SetCursor(nullptr);
    pl::testing::PressKey(VK_CONTROL);
    pl::testing::ReleaseKey(VK_CONTROL);
    pl::testing::PressKey(VK_SHIFT);  // Shift does nothing here
    pl::testing::ReleaseKey(VK_SHIFT);
    pl::testing::PumpMessages();
    EXPECT_EQ(box->keyFlags, 99);
    EXPECT_EQ(GetCursor(), nullptr);
    DestroyWindow(other);
    static_cast<void>(window_->SetSelection(nullptr));
    box->Release();
}

// Presses on a box whose click makes the drag manager current, then moves by (dx, dy).
class DragTest : public MouseTest {
  protected:
    // Selects a box, presses inside it at (50, 40) and returns the clone that the press made, with
    // the given manager now current. The returned pointer carries no reference of its own: a test
    // that reads the selection after the button release must call AddRef first.
    BoxSelection* PressToDrag(ZcMouseManager* manager, int32_t hit = ZcHandleBody) {
        BoxSelection* box = Box(ZcRect({20, 20}, {80, 60}));
        box->hitOnTest = hit;
        box->managerOnClick = manager;
        box->limitRect = ZcRect({0, 0}, {mousetest::kWidth, mousetest::kHeight});
        EXPECT_EQ(box->Select(), ZC_OK);
        box->Release();
        pl::testing::AdvanceClock(1000);  // not a double click with the press before
        Press(50, 40);
        // Drops what the selecting and the click logged, so a test sees just the entries of its
        // own moves.
        log_.clear();
        auto* pressed = static_cast<BoxSelection*>(window_->GetPressedSelection());
        EXPECT_NE(pressed, nullptr);
        EXPECT_EQ(window_->GetMouseManager(), manager);
        return pressed;
    }
};

// The limit of 3 units counts per axis, not as a distance: (3, 3) stays inside although it is over
// 4 units away diagonally, while (3, 4) leaves through y alone. Both signs are tried because the
// check uses absolute values.
TEST_F(DragTest, ADragStartsOnlyBeyondTheDeadZone) {
    struct Case {
        int dx, dy;
        bool starts;
    };
    const Case cases[] = {{3, 3, false}, {-3, -3, false}, {3, -3, false}, {4, 0, true},
                          {0, -4, true}, {3, 4, true},    {-4, -4, true}};
    for (const Case& c : cases) {
        BoxSelection* sel = PressToDrag(ZcTheDragManager());
        MoveTo(50 + c.dx, 40 + c.dy);
        if (c.starts) {
            // The handles go (drawn once more in the inverting mode), then the first frame comes.
            ASSERT_EQ(log_.size(), 3u) << c.dx << "," << c.dy;
            EXPECT_EQ(log_[0], "hide");
            EXPECT_EQ(log_[1], "show");
            // The first frame already holds the whole offset from the press: a move by (4, 0)
            // gives "frame 24,20-84,60 4,0".
            EXPECT_EQ(log_[2],
                      "frame " + BoxSelection::Text(ZcRect({20 + c.dx, 20 + c.dy}, {80 + c.dx, 60 + c.dy})) +
                          " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
            EXPECT_EQ(ZcTheDragManager()->GetDeadZone(), 0);
        } else {
            EXPECT_TRUE(log_.empty()) << c.dx << "," << c.dy << ": " << (log_.empty() ? "" : log_[0]);
            // The flag is 1 once a move has been seen inside the dead zone, as against -1 before
            // the first move.
            EXPECT_EQ(ZcTheDragManager()->GetDeadZone(), 1);
            EXPECT_EQ(BoxSelection::Text(sel->currentRect), "20,20-80,60");
        }
        Release(50 + c.dx, 40 + c.dy);
        EXPECT_EQ(ZcTheDragManager()->GetDeadZone(), -1);
        EXPECT_EQ(window_->GetPressedSelection(), nullptr);
        static_cast<void>(window_->SetSelection(nullptr));
        // The drag manager is still current after the release and inherits the empty button-down
        // handler, so without this the next press would select nothing.
        static_cast<void>(window_->SetMouseManager(ZcTheSelectManager()));
    }
}

TEST_F(DragTest, DragFollowsTheMouseWithinTheLimitAndEndsTheMove) {
    BoxSelection* sel = PressToDrag(ZcTheDragManager());
    // The button release clears the window's pressed selection; this reference keeps sel readable
    // for the checks that follow.
    sel->AddRef();
    MoveTo(60, 45);
    MoveTo(199, 45);  // the limit stops the right edge at 200
    // After the first move the rectangle is 30,25-90,65. The next step is 139 to the right, but
    // the limit leaves room for 110, which gives 140 to 200. The offset in the log, 149,5, is the
    // pointer's own distance from the press and is not shortened.
    EXPECT_EQ(BoxSelection::Text(sel->currentRect), "140,25-200,65");
    EXPECT_EQ(log_.back(), "frame 140,25-200,65 149,5");
    EXPECT_EQ(GetCursor(), CursorOfSlot(1));
    // The release moves on by the mouse's own step.
    Release(100, 45);
    // The step from 199 to 100 is -99, applied to the limited rectangle: 140 - 99 = 41. Measured
    // from the press point it would have been 20 + 50 = 70, so a drag that hit the limit does not
    // line up with the pointer again.
    EXPECT_EQ(log_.back(), "end move 41,25-101,65");
    EXPECT_EQ(sel->trackingFeedback, 0);
    EXPECT_EQ(window_->GetPressedSelection(), nullptr);
    sel->Release();
}

// Unlike a drag, a resize is worked out from the start rectangle and the press point each time, so
// a move stopped by the minimum size leaves no trace in the next one.
TEST_F(DragTest, ResizeDrawsTheFrameOfItsHandleAndReportsAChange) {
    BoxSelection* sel = PressToDrag(ZcTheResizeManager(), ZcHandleLeft);
    sel->AddRef();
    MoveTo(52, 41);  // inside the dead zone: nothing
    EXPECT_TRUE(log_.empty());
    MoveTo(60, 41);
    ASSERT_EQ(log_.size(), 1u);  // the handles stay
    // The pointer went 10 right of the press, so the left edge goes from 20 to 30; the y change is
    // ignored for this handle. The last pair is the pointer position, not an offset as in a drag
    // frame.
    EXPECT_EQ(log_[0], "frame 30,20-80,60 60,41");
    EXPECT_EQ(GetCursor(), CursorOfSlot(8));
    MoveTo(120, 41);  // the left edge stops 3 units left of the right one
    // 70 to the right would put the left edge at 90, past the right edge at 80, so it stops at 80
    // - 3 = 77.
    EXPECT_EQ(log_.back(), "frame 77,20-80,60 120,41");
    Release(40, 41);
    // The release is 10 left of the press, so the edge lands on 20 - 10 = 10. The trailing -1 says
    // that the rectangle changed.
    EXPECT_EQ(log_.back(), "end resize 10,20-80,60 -1");
    EXPECT_EQ(BoxSelection::Text(sel->currentRect), "10,20-80,60");
    EXPECT_EQ(sel->trackingFeedback, 0);
    sel->Release();

    // Ending where it started reports no change.
    static_cast<void>(window_->SetSelection(nullptr));
    static_cast<void>(window_->SetMouseManager(ZcTheSelectManager()));
    sel = PressToDrag(ZcTheResizeManager(), ZcHandleTop);
    // The move takes the top edge away from its start and the release brings it back to the press
    // point, so the final 0 depends on the end result and not on whether anything moved in
    // between.
    MoveTo(50, 80);
    Release(50, 40);
    EXPECT_EQ(log_.back(), "end resize 20,20-80,60 0");
}

// ComputeResize is called directly, without a window event or a log. Its result depends on the hit
// code, the start rectangle, the press point, the limit and the owner's y direction, so each row
// needs just a new hit code and offset.
TEST_F(MouseTest, ComputeResizeMovesTheHandleEdgesWithTheirMinimumAndLimit) {
    struct Case {
        int32_t hit, dx, dy;
        const char* expected;
    };
    // Offsets are from the press at (50, 40). An edge handle uses one axis and a corner both. Top
    // by 160 would reach 180 but stops at 60 - 3 = 57; the row with 40000 and -40000 is stopped by
    // the limit at 200 on the right and by the minimum at 20 + 3 = 23 below. Body and none leave
    // the rectangle alone.
    const Case down[] = {
        {ZcHandleTop, 0, -10, "20,10-80,60"},
        {ZcHandleTop, 0, 160, "20,57-80,60"},
        {ZcHandleBottom, 9, 10, "20,20-80,70"},
        {ZcHandleBottom, 0, -100, "20,20-80,23"},
        {ZcHandleRight, 10, 9, "20,20-90,60"},
        {ZcHandleRight, -100, 0, "20,20-23,60"},
        {ZcHandleLeft, 100, 0, "77,20-80,60"},
        {ZcHandleBottomRight, 5, 5, "20,20-85,65"},
        {ZcHandleBottomLeft, -5, 5, "15,20-80,65"},
        {ZcHandleTopRight, 5, -5, "20,15-85,60"},
        {ZcHandleTopLeft, -5, -5, "15,15-80,60"},
        {ZcHandleTopLeft, -100, -100, "0,0-80,60"},  // clamped into the limit
        {ZcHandleBottomRight, 500, 500, "20,20-200,150"},
        {ZcHandleBottomRight, 40000, -40000, "20,20-200,23"},
        {ZcHandleBody, 5, 5, "20,20-80,60"},
        {ZcHandleNone, 5, 5, "20,20-80,60"},
    };
    BoxSelection sel(window_, nullptr, ZcRect(), nullptr);
    sel.startRect = ZcRect({20, 20}, {80, 60});
    sel.pressPoint = ZcPoint(50, 40);
    sel.limitRect = ZcRect({0, 0}, {200, 150});
    for (const Case& c : down) {
        sel.SetHitCode(c.hit);
        ZcRect r;
        ZcResizeManager::ComputeResize(sel, ZcPoint(50 + c.dx, 40 + c.dy), r);
        EXPECT_EQ(BoxSelection::Text(r), c.expected) << c.hit << " " << c.dx << "," << c.dy;
    }

    // With y growing upward the top edge is y2.
    const Case up[] = {
        {ZcHandleTop, 0, 10, "20,20-80,70"},
        {ZcHandleTop, 0, -100, "20,20-80,23"},
        {ZcHandleBottom, 0, -10, "20,10-80,60"},
        {ZcHandleBottom, 0, 100, "20,57-80,60"},
    };
    auto* yUp = new YUpWindow();
    sel.SetOwner(yUp);
    for (const Case& c : up) {
        sel.SetHitCode(c.hit);
        ZcRect r;
        ZcResizeManager::ComputeResize(sel, ZcPoint(50 + c.dx, 40 + c.dy), r);
        EXPECT_EQ(BoxSelection::Text(r), c.expected) << c.hit << " " << c.dy;
    }
    // sel lives until the end of the test, longer than this window, so it lets go of its owner
    // before the window is released.
    sel.SetOwner(nullptr);
    yUp->Release();
}

// Waits the double-click time before acting on a press, as the chart's select manager does for
// parts that do not want immediate clicks.
class DelayingManager : public ZcSelectManager {
  public:
    // On a successful start the base handler is skipped, so nothing is selected yet. If the start
    // fails, or there is no part or it wants its click at once, the press falls through and acts
    // immediately. lastStart changes just when a start was tried.
    void OnLButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point) override {
        ZcSelection* sel = window->GetSelectionAt(point);
        if (sel && !sel->WantsImmediateClick()) {
            lastStart = StartClickTimer(window, sel, point);
            if (lastStart == ZC_OK) return;
        }
        ZcSelectManager::OnLButtonDown(window, flags, point);
    }
    void OnLButtonDblClk(ZcWindow* window, int32_t flags, const ZcPoint& point) override {
        // Without this the first click of the pair would still fire later, next to the double
        // click.
        CancelClickTimer();
        ++doubleClicks;
    }
    void OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) override {
        // A move within the rectangle keeps the click waiting; leaving it drops the click for
        // good.
        if (IsClickPending() && IsOutsideDoubleClickRect(point)) CancelClickTimer();
    }
    void OnClickTimeout(ZcWindow* window, ZcClickTimer* timer) override {
        // The point must be read first: CancelClickTimer deletes the very timer passed in.
        clicks.push_back(timer->GetPoint());
        CancelClickTimer();
    }
    std::vector<ZcPoint> clicks;
    int doubleClicks = 0;
    int32_t lastStart = ZC_OK;
};

// Each script plays its actions against a new manager and then compares the clicks and double
// clicks that got through. The simulated double-click time is 500 ms, so with the 10 ms of slack a
// click fires at 510.
TEST_F(MouseTest, APendingClickFiresAfterTheDoubleClickTimeUnlessSomethingComesFirst) {
    enum Kind { Click, Wait, Move, ChangeManager };
    struct Action {
        Kind kind;
        int a = 0, b = 0;
    };
    struct Script {
        const char* name;
        std::vector<Action> actions;
        size_t clicks;
        int doubleClicks;
    };
    // The first two rows try both sides of the deadline, and the extra 2000 ms in the second shows
    // that the click fires once. An offset of 3 stays inside the double-click rectangle and 4 is
    // outside.
    const Script scripts[] = {
        {"fires at 510 ms", {{Click, 50, 40}, {Wait, 509}}, 0, 0},
        {"fires at 510 ms", {{Click, 50, 40}, {Wait, 510}, {Wait, 2000}}, 1, 0},
        {"double click", {{Click, 50, 40}, {Wait, 100}, {Click, 51, 41}, {Wait, 2000}}, 0, 1},
        {"move inside", {{Click, 50, 40}, {Move, 53, 37}, {Wait, 510}}, 1, 0},
        {"move out", {{Click, 50, 40}, {Move, 54, 40}, {Wait, 2000}}, 0, 0},
        {"move out", {{Click, 50, 40}, {Move, 50, 36}, {Wait, 2000}}, 0, 0},
        {"manager change", {{Click, 50, 40}, {ChangeManager}, {Wait, 2000}}, 0, 0},
    };
    for (const Script& s : scripts) {
        DelayingManager manager;
        BoxSelection* box = Box(ZcRect({20, 20}, {80, 60}));
        box->immediate = 0;
        ASSERT_EQ(box->Select(), ZC_OK);
        static_cast<void>(window_->SetMouseManager(&manager));
        for (const Action& a : s.actions) {
            switch (a.kind) {
                case Click:
                    Press(a.a, a.b);
                    Release(a.a, a.b);
                    break;
                case Wait:
                    pl::testing::AdvanceClock(uint32_t(a.a));
                    break;
                case Move:
                    MoveTo(a.a, a.b);
                    break;
                case ChangeManager:
                    // Replacing the manager deactivates the old one, and that cancels its pending
                    // click.
                    static_cast<void>(window_->SetMouseManager(ZcTheFramingManager()));
                    break;
            }
        }
        EXPECT_EQ(manager.clicks.size(), s.clicks) << s.name;
        EXPECT_EQ(manager.doubleClicks, s.doubleClicks) << s.name;
        if (!manager.clicks.empty()) {
            // The click is reported where the button went down, even when the pointer has since
            // moved to 53.
            EXPECT_EQ(manager.clicks[0].x, 50) << s.name;
        }
        // Two rows share this name; the one that expects no click stops at 509 ms and is the sole
        // script to end with its timer still waiting. Renaming that row would break this check.
        const bool stillPending = s.clicks == 0 && std::string(s.name) == "fires at 510 ms";
        EXPECT_EQ(manager.IsClickPending(), stillPending ? -1 : 0) << s.name;
        // manager is a local of this pass, so the window must have another one before it is
        // destroyed.
        static_cast<void>(window_->SetMouseManager(ZcTheSelectManager()));  // cancels what is left
        EXPECT_EQ(manager.GetClickTimer(), nullptr);
        EXPECT_EQ(pl::testing::LiveTimers(), 0u) << s.name;
        static_cast<void>(window_->SetSelection(nullptr));
        box->Release();
        pl::testing::AdvanceClock(1000);  // no double click carries over to the next script
    }
}

TEST_F(MouseTest, AFullTimerTableLosesNoClick) {
    // No timer slot is free: the manager that would have waited acts on the press at once.
    std::vector<std::unique_ptr<ZcTimer>> taken;
    // Takes up the slots with timers of 60 seconds, far longer than the 2 seconds the clock
    // advances below, so none runs out during the test.
    for (int i = 0; i < ZcTimer::kSlots; ++i) {
        taken.push_back(std::make_unique<ZcTimer>(window_));
        ASSERT_EQ(taken.back()->Start(60000), ZC_OK);
    }
    DelayingManager manager;
    BoxSelection* box = Box(ZcRect({20, 20}, {80, 60}));
    box->immediate = 0;
    ASSERT_EQ(box->Select(), ZC_OK);
    static_cast<void>(window_->SetMouseManager(&manager));
    log_.clear();
    Press(50, 40);
    Release(50, 40);
    EXPECT_EQ(manager.lastStart, ZC_E_NOMEMORY);
    EXPECT_EQ(manager.IsClickPending(), 0);
    // The start failed, so the press went on to the select manager's handler and clicked once,
    // right away.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "click"), 1);
    pl::testing::AdvanceClock(2000);
    EXPECT_TRUE(manager.clicks.empty());  // and no second, late one
    static_cast<void>(window_->SetMouseManager(ZcTheSelectManager()));
    static_cast<void>(window_->SetSelection(nullptr));
    box->Release();
}

TEST_F(MouseTest, AWindowThatGoesTakesItsPendingClickWithIt) {
    // The click timer names the window it waits for; once that window is gone it must not fire.
    struct Recorder : DelayingManager {
        void OnClickTimeout(ZcWindow* window, ZcClickTimer* timer) override {
            window->GetHwnd();  // a freed window would be used here
            DelayingManager::OnClickTimeout(window, timer);
        }
        void Deactivate() override {
            ++deactivations;
            DelayingManager::Deactivate();
        }
        int deactivations = 0;
    } manager;
    HWND other = CreateWindowExA(0, mousetest::kClass, "other", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    auto* going = new ZcWindow();
    ASSERT_EQ(going->AttachHwnd(other), ZC_OK);
    static_cast<void>(going->SetMouseManager(&manager));
    BoxSelection* box = new BoxSelection(going, nullptr, ZcRect({0, 0}, {10, 10}), nullptr);
    // The timer is started directly, with no press; it now refers to the window and holds a
    // reference to the box.
    ASSERT_EQ(manager.StartClickTimer(going, box, ZcPoint(5, 5)), ZC_OK);
    box->SetOwner(nullptr);
    // The last release of the window deactivates its manager, which finds the click pending and
    // deletes the timer.
    going->Release();
    EXPECT_EQ(manager.GetClickTimer(), nullptr);
    EXPECT_EQ(manager.deactivations, 1);
    pl::testing::AdvanceClock(2000);
    EXPECT_TRUE(manager.clicks.empty());
    EXPECT_EQ(pl::testing::LiveTimers(), 0u);
    // The count reads 0 while just the creator holds the object, so the Release below is still
    // needed.
    EXPECT_EQ(box->GetRefCount(), 0);  // the timer's reference went with it
    box->Release();
    DestroyWindow(other);
}

TEST_F(MouseTest, AClickTimerThatCannotStartLeavesNoClickPending) {
    std::vector<std::unique_ptr<ZcTimer>> taken;
    for (int i = 0; i < ZcTimer::kSlots; ++i) {
        taken.push_back(std::make_unique<ZcTimer>(window_));
        ASSERT_EQ(taken.back()->Start(60000), ZC_OK);
    }
    BoxSelection* box = Box(ZcRect({20, 20}, {80, 60}));
    ZcMouseManager manager;
    // The timer object is made and takes its reference before Start fails, so the failure path has
    // to delete it again; otherwise IsClickPending would stay at -1.
    EXPECT_EQ(manager.StartClickTimer(window_, box, ZcPoint(30, 30)), ZC_E_NOMEMORY);
    EXPECT_EQ(manager.GetClickTimer(), nullptr);
    EXPECT_EQ(manager.IsClickPending(), 0);
    EXPECT_EQ(box->GetRefCount(), 0);  // the timer's reference went with it

    // With a slot free it starts; a second start replaces the first timer instead of losing it.
    taken.pop_back();
    taken.pop_back();
    ASSERT_EQ(manager.StartClickTimer(window_, box, ZcPoint(30, 30)), ZC_OK);
    EXPECT_EQ(manager.IsClickPending(), -1);
    ASSERT_EQ(manager.StartClickTimer(window_, box, ZcPoint(31, 30)), ZC_OK);
    // The second timer takes its reference before the first is deleted, so the count goes from 1
    // to 2 and back to 1 and the target is held throughout.
    EXPECT_EQ(box->GetRefCount(), 1);  // the second timer's only
    EXPECT_EQ(manager.GetClickTimer()->GetPoint().x, 31);
    // Distances now count from the second click at (31, 30): 3 on both axes is inside, 4 on either
    // one is outside.
    EXPECT_EQ(manager.IsOutsideDoubleClickRect(ZcPoint(34, 33)), 0);
    EXPECT_EQ(manager.IsOutsideDoubleClickRect(ZcPoint(27, 30)), 1);
    EXPECT_EQ(manager.IsOutsideDoubleClickRect(ZcPoint(31, 34)), 1);
    manager.Deactivate();
    EXPECT_EQ(manager.GetClickTimer(), nullptr);
    EXPECT_EQ(box->GetRefCount(), 0);
    box->Release();
}

}  // namespace

namespace {

// The base is registered without a factory, so it can be found by name and used as a parent but
// not made through the registry. The other classes must each produce an object of exactly their
// own class, with no click timer yet.
TEST(MouseManagerClasses, RegisteredUnderTheBaseWithFactoriesForTheConcreteOnes) {
    struct Case {
        const char* name;
        bool made;
    };
    const Case cases[] = {{"ZcMouseManager", false},
                          {"ZcSelectManager", true},
                          {"ZcDragManager", true},
                          {"ZcResizeManager", true},
                          {"ZcFramingManager", true}};
    for (const Case& c : cases) {
        const ZcClassInfo* info = ZcClassRegistry::FindByName(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->schema, 1) << c.name;
        EXPECT_TRUE(info->IsKindOf(&ZcMouseManager::ClassInfo)) << c.name;
        EXPECT_EQ(info->factory != nullptr, c.made) << c.name;
        // The base class is done here, as there is no factory to call.
        if (!info->factory) continue;
        auto* made = static_cast<ZcMouseManager*>(info->factory());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetClass(), info);
        EXPECT_EQ(made->GetClickTimer(), nullptr);
        made->Release();
    }
    // This holds in whatever order the tests run, since a button release sets the shared managers
    // back to -1.
    EXPECT_EQ(ZcTheDragManager()->GetDeadZone(), -1);
    EXPECT_EQ(ZcTheResizeManager()->GetDeadZone(), -1);
    EXPECT_TRUE(ZcTheSelectManager()->IsKindOf(&ZcSelectManager::ClassInfo));
}

}  // namespace
