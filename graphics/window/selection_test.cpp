/*
 * Checks the base selection's behaviour through BoxSelection, on a window set up afresh for each
 * test. The cases cover the exchange between a selection and its window, the drag limit, the
 * cursor per handle, state copying, and the rule that feedback drawn twice restores the pixels.
 * Selections made with Box are released by the test itself, while those on the stack must not be
 * left selected when they go out of scope.
 */
#include "graphics/window/selection.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/window/testing/mouse_fixture_p.h"

namespace {

using mousetest::BoxSelection;
using mousetest::MouseTest;

using SelectionTest = MouseTest;

TEST_F(SelectionTest, SelectNeedsAnOwnerAndReplacingTheCurrentOneAnswersItsDeselect) {
    // With null owner, driver and log the box neither draws nor records, so just the status logic
    // is exercised.
    auto* orphan = new BoxSelection(nullptr, nullptr, ZcRect({0, 0}, {10, 10}), nullptr);
    EXPECT_EQ(orphan->Select(), ZC_E_STATE);
    EXPECT_EQ(orphan->state, 0);
    // Neither tracked nor held by a window, so Deselect has nothing to undo and reports the state
    // error.
    EXPECT_EQ(orphan->Deselect(), ZC_E_STATE);
    orphan->Release();

    BoxSelection* a = Box(ZcRect({10, 10}, {50, 50}));
    BoxSelection* b = Box(ZcRect({60, 60}, {90, 90}));
    ASSERT_EQ(a->Select(), ZC_OK);
    EXPECT_EQ(window_->GetSelection(), a);
    EXPECT_EQ(a->state, -1);
    // Select does not set this flag itself; the window shows the feedback when it takes the
    // selection.
    EXPECT_EQ(a->feedbackShown, -1);
    // The window clears its field before it deselects the old one, so that answers 1104...
    EXPECT_EQ(window_->SetSelection(b), ZC_E_STATE);
    EXPECT_EQ(window_->GetSelection(), b);
    EXPECT_EQ(a->state, 0);
    EXPECT_EQ(a->feedbackShown, 0);
    // ...unless a move was being tracked, which is stopped.
    b->trackingFlag = 1;
    // Here Deselect finds the tracking flag set, so it answers with the status of StopTracking
    // although the window no longer holds b.
    EXPECT_EQ(window_->SetSelection(nullptr), ZC_OK);
    EXPECT_EQ(b->trackingFlag, 0);

    ASSERT_EQ(b->Select(), ZC_OK);
    EXPECT_EQ(b->Deselect(), ZC_OK);  // the current one deselects itself
    EXPECT_EQ(window_->GetSelection(), nullptr);
    a->Release();
    b->Release();
}

TEST_F(SelectionTest, ConstrainDragKeepsTheMovedRectangleInsideTheLimit) {
    struct Case {
        ZcRect current, limit;
        ZcPoint delta, expected;
    };
    // The y of -1 is the marker for no limit, so even the huge delta in the first case must come
    // back untouched.
    const ZcRect none({0, -1}, {0, 0});
    // The INT32 extremes check the 64-bit sums: 30 + INT32_MAX would wrap in 32 bits, but here
    // exceeds 100 and gives 100 - 30 = 70. For the wide box, a delta of 50 passes the left test
    // (60 is not below 0) and fails the right one (180 is above 100), giving 100 - 130 = -30.
    const Case cases[] = {
        {ZcRect({10, 10}, {30, 30}), none, {-20000, 90000}, {-20000, 90000}},
        {ZcRect({10, 10}, {30, 30}), ZcRect({0, 0}, {100, 100}), {-20, 90}, {-10, 70}},
        {ZcRect({10, 10}, {30, 30}), ZcRect({0, 0}, {100, 100}), {5, -5}, {5, -5}},
        {ZcRect({10, 10}, {30, 30}), ZcRect({0, 0}, {100, 100}), {INT32_MAX, INT32_MIN}, {70, -10}},
        // Larger than the limit: the top-left edge wins.
        {ZcRect({10, 10}, {130, 30}), ZcRect({0, 0}, {100, 100}), {-50, 0}, {-10, 0}},
        {ZcRect({10, 10}, {130, 30}), ZcRect({0, 0}, {100, 100}), {50, 0}, {-30, 0}},
    };
    for (const Case& c : cases) {
        BoxSelection sel(nullptr, nullptr, c.current, nullptr);
        sel.limitRect = c.limit;
        ZcPoint d = c.delta;
        sel.ConstrainDrag(d);
        EXPECT_EQ(d.x, c.expected.x) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(d.y, c.expected.y) << c.delta.x << "," << c.delta.y;
    }
}

TEST_F(SelectionTest, HandleCursorsByHitCode) {
    BoxSelection* sel = Box(ZcRect({10, 10}, {50, 50}));
    // Indexed by hit code. The entries of 1 expect slot 1 to be the window's current cursor at
    // this point.
    const int32_t slotOf[] = {1, 6, 6, 8, 8, 7, 5, 5, 7, 1, 1};  // 0 and 9-10: the current cursor
    // Runs one past ZcHandleBody to show that a code beyond the enum also falls back to the
    // current cursor.
    for (int32_t code = 0; code <= 10; ++code) {
        sel->SetHitCode(code);
        EXPECT_EQ(sel->GetHandleCursor(), window_->GetCursor(slotOf[code])) << code;
    }
    // With the current cursor moved to slot 2, the body must follow it; a fixed slot 1 would have
    // passed the loop above.
    window_->SetCurrentCursor(window_->GetCursor(2));
    sel->SetHitCode(ZcHandleBody);
    EXPECT_EQ(sel->GetHandleCursor(), window_->GetCursor(2));
    sel->SetOwner(nullptr);
    EXPECT_EQ(sel->GetHandleCursor(), nullptr);
    sel->Release();
}

TEST_F(SelectionTest, CopyStateLeavesTheLimitAndEndResizeMovesTheRectangle) {
    BoxSelection from(window_, nullptr, ZcRect({1, 2}, {3, 4}), nullptr);
    from.limitRect = ZcRect({0, 0}, {9, 9});
    from.SetHitCode(5);
    from.trackingFlag = 1;
    from.spareWord = 77;
    from.feedbackShown = -1;
    from.pressPoint = ZcPoint(5, 6);
    from.keyFlags = MK_SHIFT;
    from.startRect = ZcRect({7, 8}, {9, 10});
    // Starts with no owner and an empty rectangle, so the values checked below can come from the
    // copy alone.
    BoxSelection to(nullptr, nullptr, ZcRect(), nullptr);
    EXPECT_EQ(to.CopyState(from), ZC_OK);
    EXPECT_EQ(to.GetOwner(), window_);
    EXPECT_EQ(to.GetHitCode(), 5);
    EXPECT_EQ(to.spareWord, 77);
    EXPECT_EQ(to.pressPoint.y, 6);
    EXPECT_EQ(to.keyFlags, MK_SHIFT);
    EXPECT_EQ(to.startRect.p2.y, 10);
    EXPECT_EQ(to.currentRect.p2.x, 3);
    EXPECT_EQ(to.limitRect.p1.y, -1);  // still no limit
    // Neither box is the window's selection, and a zero state keeps their destructors from calling
    // Deselect.
    to.state = 0;
    from.state = 0;

    // The conversion to whole units cuts toward zero: 1.9 becomes 1 and -2.7 becomes -2, where
    // rounding down would give -3. The old rectangle must move to previousRect.
    EXPECT_EQ(to.EndResize(ZcRectF({1.9f, -2.7f}, {40.2f, 50.0f}), -1), ZC_OK);
    EXPECT_EQ(BoxSelection::Text(to.previousRect), "1,2-3,4");
    EXPECT_EQ(BoxSelection::Text(to.currentRect), "1,-2-40,50");
}

TEST_F(SelectionTest, FeedbackDrawnTwiceLeavesThePixelsAsTheyWere) {
    // Something to invert over: stripes of colour.
    for (int x = 0; x < mousetest::kWidth; x += 10) {
        // Each stripe is 5 pixels wide and has its own colour, so the inversion is tested over
        // varied pixels and not one flat background.
        RECT r{x, 0, x + 5, mousetest::kHeight};
        HBRUSH b = CreateSolidBrush(RGB(x, 255 - x, 90));
        FillRect(dc_, &r, b);
        DeleteObject(b);
    }
    cairo_surface_t* surface = pl::testing::WindowSurface(hwnd_);
    ASSERT_NE(surface, nullptr);
    // Copies the whole surface, row padding included. The flush makes cairo finish pending drawing
    // before the bytes are read directly.
    auto snapshot = [&] {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const size_t size =
            size_t(cairo_image_surface_get_stride(surface)) * cairo_image_surface_get_height(surface);
        return std::vector<unsigned char>(data, data + size);
    };
    const std::vector<unsigned char> before = snapshot();

    BoxSelection* sel = Box(ZcRect({20, 30}, {120, 90}));
    ASSERT_EQ(sel->Select(), ZC_OK);
    // The colour of the stripe starting at x = 20, from RGB(x, 255 - x, 90). The pixel at (20, 30)
    // is the box's first corner, so a handle covers it.
    const COLORREF plain = RGB(20, 235, 90);
    EXPECT_NE(pl::testing::WindowPixel(hwnd_, 20, 30), plain);  // a handle is drawn over it
    EXPECT_NE(snapshot(), before);
    // Draws the handles a second time, so an exact match with the first snapshot proves that
    // inverting twice cancels out.
    sel->HideFeedback();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 20, 30), plain);

    // A move frame and its erasure.
    sel->previousRect = ZcRect({25, 35}, {125, 95});
    sel->DrawMoveFeedback(sel->previousRect, ZcPoint(5, 5));
    EXPECT_NE(snapshot(), before);
    sel->EraseMoveFeedback();
    EXPECT_EQ(sel->trackingFeedback, 0);
    EXPECT_EQ(snapshot(), before);
    sel->EraseMoveFeedback();  // nothing drawn: nothing happens
    EXPECT_EQ(snapshot(), before);

    EXPECT_EQ(ZcSelection::GetFeedbackPen().style, 3);
    EXPECT_EQ(ZcSelection::GetHandleBrush().style, ZcBrushSolid);
    static_cast<void>(window_->SetSelection(nullptr));
    sel->Release();
}

}  // namespace
