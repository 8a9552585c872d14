/*
 * Turns left-button input on a window into a pressed selection and a click on it, holding the
 * click back while a double click is still possible. A press stores the selection in the window,
 * then clicks it or starts the click timer. The timer running out and a move beyond the
 * double-click rectangle both end the wait through ClickPending, while a second press cancels it
 * and counts as a double click.
 */
#include "interaction/mouse/chart_select_manager.h"

#include "graphics/window/click_timer.h"
#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "model/chart/chart.h"
#include "model/parts/chart_item_selection.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

ZC_IMPLEMENT_CLASS(ZcChSelectManager, 1, ZcMakeDefault<ZcChSelectManager>, &ZcSelectManager::ClassInfo)

ZcObject* ZcChSelectManager::NewInstance() const {
    return ZcMakeDefault<ZcChSelectManager>();
}

ZcChSelectManager* ZcTheChSelectManager() {
    // Never destroyed: a click still pending at exit must not reach a timer list already gone.
    static ZcChSelectManager* const instance = new ZcChSelectManager();
    return instance;
}

void ZcChSelectManager::OnLButtonDblClk(ZcWindow* window, int32_t flags, const ZcPoint& point) {
    // Cancelled first, or the waiting single click would still fire after the double click.
    CancelClickTimer();
    ZcSelectManager::OnLButtonDblClk(window, flags, point);
}

void ZcChSelectManager::OnRButtonDown(ZcWindow* window, int32_t, const ZcPoint& point) {
    auto* chart = dynamic_cast<ZcChart*>(window);
    if (chart && chart->allowUserChanges) chart->TrackFormatMenu(point);
}

void ZcChSelectManager::OnLButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point) {
    if (IsClickPending()) {
        OnLButtonDblClk(window, flags, point);
        return;
    }
    ZcSelection* sel = nullptr;
    // When the part offers no framing selection, sel stays null and the plain copy below is taken.
    if (flags & MK_CONTROL) {
        if (auto* under = dynamic_cast<ZcChartItemSelection*>(window->GetSelectionAt(point)))
            sel = under->GetFramingSelection();
    }
    if (!sel) sel = window->CloneSelectionAt(point);
    // Set even when null, so that a press on empty space also drops the selection pressed before.
    window->SetPressedSelection(sel);
    if (!sel) {
        if (window->GetSelection()) ZcWaive(window->SetSelection(nullptr), kZcDeselectWaiver);
        return;
    }
    sel->Release();  // the window's reference is the one that counts now
    // All points and rectangles start from the press, so a drag that follows can measure from
    // them.
    sel->pressPoint = point;
    sel->previousPoint = point;
    sel->currentPoint = point;
    sel->previousRect = sel->currentRect;
    sel->startRect = sel->currentRect;
    sel->keyFlags = flags;
    // If the timer cannot start, the click is made at once rather than lost.
    if (!sel->WantsImmediateClick() && StartClickTimer(window, sel, point) == ZC_OK) return;
    // The click may replace the window's pressed selection: keep this one alive through it.
    sel->AddRef();
    ZcWaive(sel->OnClick(), "a mouse handler has no caller to tell");
    sel->Release();
}

// The order matters: the reference is taken before the timer is cancelled, so the selection
// outlives the timer's hold on it, and the timer is cancelled before OnClick, so events arriving
// during the click find none pending.
void ZcChSelectManager::ClickPending() {
    auto* sel = static_cast<ZcSelection*>(GetClickTimer()->GetTarget());
    ZcAddRef(sel);
    CancelClickTimer();
    if (sel) {
        ZcWaive(sel->OnClick(), "a mouse handler has no caller to tell");
        sel->Release();
    }
}

void ZcChSelectManager::OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) {
    if (!IsClickPending()) {
        ZcSelectManager::OnMouseMove(window, flags, point);
        return;
    }
    // Small movements within the rectangle are swallowed, which leaves room for a double click.
    if (!IsOutsideDoubleClickRect(point)) return;
    ClickPending();
    // A manager the click made current (a drag) sees this move too.
    window->OnMouseMove(flags, ZcPoint(point));
}

void ZcChSelectManager::OnClickTimeout(ZcWindow*, ZcClickTimer* timer) {
    // A timeout of any timer but the current one must not fire the click now waiting.
    if (!timer || timer != GetClickTimer()) return;
    ClickPending();
}
