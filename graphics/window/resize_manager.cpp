/*
 * Turns a drag on one of a selection's handles into a new rectangle. The state between events
 * lives in the pressed selection (press point, start rectangle, frame drawn last), which must be
 * filled in before the first move arrives; the manager itself adds just the dead-zone flag. Moves
 * erase the old frame, compute a new one with ComputeResize and draw it, while the button release
 * computes once more and hands the result to EndResize. Each result starts from the start
 * rectangle and not from the previous frame, so rounding and clamping do not build up during a
 * drag.
 */
#include "graphics/window/resize_manager.h"

#include <algorithm>

#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "support/error.h"
#include "support/sat_math.h"

ZC_IMPLEMENT_CLASS(ZcResizeManager, 1, ZcMakeDefault<ZcResizeManager>, &ZcMouseManager::ClassInfo)

namespace {
constexpr int64_t kMinimumExtent = 3;

// Which edges each handle moves (index = hit code).
struct HandleEdges {
    bool top, bottom, right, left;
};
// Indexed directly by hit code, so the rows must stay in the order of ZcSelectionHandle and the
// columns in the order of the HandleEdges fields. There is no row for ZcHandleBody (9), so check
// the range before indexing.
constexpr HandleEdges kHandleEdges[] = {
    {false, false, false, false},  // 0: none
    {true, false, false, false},   // 1 top
    {false, true, false, false},   // 2 bottom
    {false, false, true, false},   // 3 right
    {false, false, false, true},   // 4 left
    {false, true, true, false},    // 5 bottom-right
    {false, true, false, true},    // 6 bottom-left
    {true, false, true, false},    // 7 top-right
    {true, false, false, true},    // 8 top-left
};

}  // namespace

ZcObject* ZcResizeManager::NewInstance() const {
    return ZcMakeDefault<ZcResizeManager>();
}

// Created on the first call and not destroyed. Callers share one object and with it one dead-zone
// flag, which is why a release has to reset it.
ZcResizeManager* ZcTheResizeManager() {
    static ZcResizeManager* const instance = new ZcResizeManager();
    return instance;
}

void ZcResizeManager::ComputeResize(const ZcSelection& sel, const ZcPoint& point, ZcRect& out) {
    const ZcRect& s = sel.startRect;
    // In 64 bits so that far-off points cannot wrap an edge around.
    int64_t x1 = s.p1.x, y1 = s.p1.y, x2 = s.p2.x, y2 = s.p2.y;
    // The first operand is widened before the subtraction; done in 32 bits, a point near INT32_MAX
    // with a negative press point would overflow.
    const int64_t dx = int64_t{point.x} - sel.pressPoint.x;
    const int64_t dy = int64_t{point.y} - sel.pressPoint.y;
    const int32_t code = sel.GetHitCode();
    // For any other code, such as 0 or the body, no edge moves and the start rectangle is just
    // clamped to the limit.
    if (code >= ZcHandleTop && code <= ZcHandleTopLeft) {
        const HandleEdges& e = kHandleEdges[code];
        ZcWindow* owner = sel.GetOwner();
        const bool yDown = !owner || owner->IsYDown() != 0;
        // With y growing upward the top edge is y2 and "inside" points the other way.
        int64_t& top = yDown ? y1 : y2;
        int64_t& bottom = yDown ? y2 : y1;
        const int64_t down = yDown ? 1 : -1;
        // The moving edge stops 3 units short of the fixed one instead of crossing it. With y
        // upward, bottom 10 and top 50, a dy of -45 puts top at 5; (10 - 5) * -1 is below 3, so
        // top becomes 10 + 3 = 13.
        if (e.top) {
            top += dy;
            if ((bottom - top) * down < kMinimumExtent) top = bottom - kMinimumExtent * down;
        }
        if (e.bottom) {
            bottom += dy;
            if ((bottom - top) * down < kMinimumExtent) bottom = top + kMinimumExtent * down;
        }
        // The same rule without a direction, since x1 is the left edge either way. With x1 = 10
        // and x2 = 50, a dx of -45 on the right edge gives max(5, 13) = 13.
        if (e.right) x2 = std::max(x2 + dx, x1 + kMinimumExtent);
        if (e.left) x1 = std::min(x1 + dx, x2 - kMinimumExtent);
    }
    const ZcRect& limit = sel.limitRect;
    // Clamping comes last, so the limit takes priority over the minimum extent.
    y1 = std::max<int64_t>(y1, limit.p1.y);
    x1 = std::max<int64_t>(x1, limit.p1.x);
    y2 = std::min<int64_t>(y2, limit.p2.y);
    x2 = std::min<int64_t>(x2, limit.p2.x);
    out = ZcRect(ZcPoint(ZcSat32(x1), ZcSat32(y1)), ZcPoint(ZcSat32(x2), ZcSat32(y2)));
}

void ZcResizeManager::OnMouseMove(ZcWindow* window, int32_t, const ZcPoint& point) {
    ZcSelection* sel = window->GetPressedSelection();
    if (!sel) return;
    LeaveDeadZone(deadZone_, sel->pressPoint, point);  // the handles stay while resizing
    if (deadZone_) return;
    // This must run before previousRect is replaced below: erasing means drawing the old frame a
    // second time from that field.
    sel->EraseResizeFeedback();
    sel->previousPoint = sel->currentPoint;
    sel->currentPoint = point;
    ZcRect r;
    ComputeResize(*sel, point, r);
    sel->DrawResizeFeedback(r, sel->currentPoint);
    sel->previousRect = r;
    ShowCursor(sel->GetHandleCursor());
}

void ZcResizeManager::OnLButtonUp(ZcWindow* window, int32_t, const ZcPoint& point) {
    if (ZcSelection* sel = window->GetPressedSelection()) {
        sel->previousPoint = sel->currentPoint;
        sel->currentPoint = point;
        sel->EraseResizeFeedback();
        ComputeResize(*sel, point, sel->currentRect);
        const ZcRect& r = sel->currentRect;
        const ZcRect& s = sel->startRect;
        // Compared after the minimum and the limit are applied, so a drag that ends on the start
        // rectangle counts as unchanged even if the mouse moved.
        const bool changed = r.p1.x != s.p1.x || r.p1.y != s.p1.y || r.p2.x != s.p2.x || r.p2.y != s.p2.y;
        ZcWaive(sel->EndResize(r.ToRectF(), changed ? -1 : 0), "a mouse handler has no caller to tell");
    }
    // Reset even when nothing was pressed, so that the next drag starts inside the dead zone
    // again.
    deadZone_ = -1;
    // Done last, because the window's reference may be the one keeping the pressed selection
    // alive; sel must not be used after it.
    window->SetPressedSelection(nullptr);
}
