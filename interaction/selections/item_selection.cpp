/*
 * Carries a chart-part selection from press to finished move. A click leads to the select event
 * and the base selection; a double click resolves the part, fires its format event and calls its
 * dialog entry. Feedback is drawn in a mode where a second identical drawing erases the first, so
 * the cached outline points must stay unchanged between showing and hiding. Hit tests leave a hit
 * code that decides between dragging and resizing, and the end of either turns the device offset
 * into twips and rewrites the section's rectangle. Whatever makes the cached points stale empties
 * the outline, and the next drawing collects them again.
 */
#include "interaction/selections/item_selection.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "graphics/window/drag_manager.h"
#include "graphics/window/resize_manager.h"
#include "interaction/mouse/chart_select_manager.h"
#include "model/chart/chart.h"
#include "model/chart/chart_section.h"
#include "model/libraries/chart_ui_dll.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

ZC_IMPLEMENT_CLASS(ZcChItemSelection, 1, nullptr, &ZcChartItemSelection::ClassInfo)

namespace {

constexpr float kTwipsPerInch = static_cast<float>(kZcTwipsPerInch);
constexpr int32_t kChangeMoved = 1;

// Select events by part code; the format event of each is 12 further on.
constexpr int32_t kSelectEvents[] = {1, 2, 3, 4, 5, 11, 12, 9, 10, 6, 7, 8};

// A square test, not a circle: with a reach of 3, an offset of (3, 3) hits and (4, 0) misses. The
// subtraction is done in 64 bits so that far-apart coordinates cannot overflow.
bool Near(const ZcPoint& a, const ZcPoint& b) {
    const int32_t reach = ZcChItemSelection::kHandleReach;
    return std::llabs(int64_t{a.x} - b.x) <= reach && std::llabs(int64_t{a.y} - b.y) <= reach;
}

// Drawing and hit testing both round through here, so the square on the screen and the area that
// answers a press agree.
ZcPoint Rounded(const ZcPointF& p) {
    return {static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))};
}

}  // namespace

// Null when the owner is missing or is not a chart; callers test for it.
ZcChart* ZcChItemSelection::GetChart() const {
    return dynamic_cast<ZcChart*>(GetOwner());
}

ZcChartSection* ZcChItemSelection::GetSection() const {
    return dynamic_cast<ZcChartSection*>(GetPartObject());
}

void ZcChItemSelection::CopyInto(ZcChItemSelection& copy) const {
    ZcWaive(copy.CopyState(*this), "a copy short of memory has no outline to show");
    // A copy is neither the window's current selection nor on the screen.
    copy.state = 0;
    // If the copy believed its handles were shown, hiding them would draw them once, and in the
    // not-xor mode that makes them appear.
    copy.feedbackShown = 0;
    copy.trackingFeedback = 0;
    copy.SetPartObject(GetPartObject());
    copy.subPart = subPart;
    copy.partWord = partWord;
}

// NewInstance makes an object of the run-time class, but CopyInto fills in just the state known at
// this level. Null when no such instance can be made.
ZcObject* ZcChItemSelection::Clone() const {
    auto* copy = dynamic_cast<ZcChItemSelection*>(NewInstance());
    if (!copy) return nullptr;
    CopyInto(*copy);
    return copy;
}

// Events and the dialog bridge.

int32_t ZcChItemSelection::GetSelectEvent() const {
    const int32_t code = GetPartCode();
    return code >= 0 && code < static_cast<int32_t>(std::size(kSelectEvents)) ? kSelectEvents[code] : 0;
}

bool ZcChItemSelection::FireCancelled(int32_t code) {
    ZcChart* chart = GetChart();
    if (!chart) return false;
    // Room for four indices, the key flags and the cancel word. With n indices the flags sit at n
    // and the cancel word at n + 1: an axis has two, so they are words 2 and 3. The zeros mean
    // that a host which writes nothing has not cancelled.
    int32_t words[6] = {};
    const int32_t n = GetEventIndices(words);
    words[n] = keyFlags;
    // The handler may drop the last reference the window holds to this selection.
    AddRef();
    ZcWaive(chart->FireEvent(code, words), "the host's event answer does not change the selection");
    Release();
    // Reads locals only, as the object may be gone after the Release above. Any nonzero word
    // counts as a cancel.
    return words[n + 1] != 0;
}

// The answer for a part class with no dialog entry of its own. OnActivate passes it on, by which
// time the format event has already gone out.
int32_t ZcChItemSelection::CallDialogEntry(const ChartUiDLL&, HWND, uint32_t) const {
    return ZcError(ZC_E_STATE);
}

int32_t ZcChItemSelection::Select() {
    if (!GetChart()) return ZcError(ZC_E_STATE);
    // A cancel by the host is not an error: the status is ZC_OK although the base never selected
    // the part, so callers cannot read the outcome from the status alone.
    if (FireCancelled(GetSelectEvent())) return ZC_OK;
    return ZcChartItemSelection::Select();
}

int32_t ZcChItemSelection::OnActivate() {
    ZcChart* chart = GetChart();
    if (!chart) return ZcError(ZC_E_STATE);
    // The part is settled before the event fires, so the event carries the final indices, and a
    // refused or cancelled choice ends here with no event sent.
    if (const int32_t status = ResolvePart(); status != ZC_OK) return status;
    if (FireCancelled(GetSelectEvent() + kFormatEventStep)) return ZC_OK;
    ChartUiDLL* bridge = ChartUiDLL::AcquireShared();
    if (!bridge) return ZcError(ZC_E_FACILITY);
    bridge->FillBuiltIns();
    // The status is held back so that the bridge reference is released whether or not the dialog
    // call succeeds.
    const int32_t status =
        CallDialogEntry(*bridge, chart->GetHwnd(), static_cast<uint32_t>(chart->GetHandle()));
    bridge->Release();
    return status;
}

int32_t ZcChItemSelection::OnClick() {
    ZcChart* chart = GetChart();
    if (!chart) return ZcError(ZC_E_STATE);
    if (!chart->allowSelections) {
        // Only the part already selected takes a press.
        ZcSelection* current = chart->GetSelection();
        if (!current || Compare(current) != 0) return ZcError(ZC_E_STATE);
    }
    return Select();
}

// The permission to change the chart is checked here and not in OnActivate, so a direct call of
// OnActivate does not depend on it.
int32_t ZcChItemSelection::OnDoubleClick() {
    ZcChart* chart = GetChart();
    if (!chart || !chart->allowUserChanges) return ZcError(ZC_E_STATE);
    return OnActivate();
}

// With user changes off, the cursor stays as it is over a handle, since the handle offers nothing
// to drag.
ZcCursor* ZcChItemSelection::GetHandleCursor() {
    ZcChart* chart = GetChart();
    if (chart && !chart->allowUserChanges) return chart->GetCurrentCursor();
    return ZcChartItemSelection::GetHandleCursor();
}

// Feedback.

bool ZcChItemSelection::WithDrivers(bool notXor,
                                    const std::function<void(ZcDsGdi2&, ZcRenderDriver&)>& draw) {
    // A failed attach returns at once, with nothing to detach. Past this point each path reaches
    // the DetachDrivers below, so attach and detach stay paired.
    ZcChart* chart = GetChart();
    if (!chart || chart->AttachDrivers() != ZC_OK) {
        OutputDebugStringA("Display driver not attached to window");
        return false;
    }
    ZcDsGdi2* display = chart->GetDisplayDriver();
    ZcRenderDriver* render = chart->GetRenderDriver();
    bool drawn = false;
    if (!render) {
        OutputDebugStringA("Render driver not attached to window");
    } else if (display) {
        // Read before the switch so that the driver gets its earlier mode back, even when the
        // switch fails and nothing is drawn.
        const int32_t mode = display->GetDrawMode();
        if (!notXor || display->SetDrawMode(ZcDrawNotXor) != 0) {  // -1 when set
            draw(*display, *render);
            drawn = true;
        }
        if (notXor) ZcWaive(display->SetDrawMode(mode), "the mode read above goes back");
    }
    chart->DetachDrivers();
    return drawn;
}

// A hidden section shows no handles, but a part without a section still goes on to draw. The flag
// is set only after a real drawing, since HideFeedback takes it as the sign that there is
// something to erase.
void ZcChItemSelection::ShowFeedback() {
    if (ZcChartSection* section = GetSection(); section && !section->IsVisible()) return;
    if (WithDrivers(true, [&](ZcDsGdi2&, ZcRenderDriver& render) {
            // Must come first: it prepares the render driver with which DrawHandles collects its
            // points.
            DrawPart(render);
            DrawHandles(render);
        }))
        feedbackShown = -1;
}

void ZcChItemSelection::HideFeedback() {
    if (feedbackShown) {
        ShowFeedback();  // drawn again in the not-xor mode, which erases
        feedbackShown = 0;
    }
    // Emptied only after the erasing pass, which has to hit the very same points as the first
    // drawing.
    outline.RemoveAll();
}

void ZcChItemSelection::DrawPart(ZcRenderDriverBase& driver) {
    if (ZcChartSection* section = GetSection()) section->PrepareDriver(driver);
}

ZcRect ZcChItemSelection::GetBounds() {
    ZcChart* chart = GetChart();
    ZcChartSection* section = GetSection();
    if (!chart || !section) return ZcRect();
    const ZcRectF& r = section->GetStoredLocation().rect;
    ZcRect out(chart->ChartToWindowPoint(r.p1), chart->ChartToWindowPoint(r.p2));
    // Twips run upward and window units downward, so the converted corners come out with top and
    // bottom swapped; normalising puts the top left corner first.
    return out.Normalize();
}

void ZcChItemSelection::GetHandlePoints(ZcRenderDriverBase&, ZcPointFList& out) {
    const ZcRect b = GetBounds();
    // Whole-number halves: edges at 10 and 21 give 15. HitTestBounds uses the same formula, so its
    // handles fall on the same spots.
    const int32_t midX = (b.p1.x + b.p2.x) / 2, midY = (b.p1.y + b.p2.y) / 2;
    const ZcPoint points[] = {{b.p1.x, b.p1.y}, {b.p1.x, b.p2.y}, {b.p2.x, b.p2.y}, {b.p2.x, b.p1.y},
                              {midX, b.p1.y},   {midX, b.p2.y},   {b.p1.x, midY},   {b.p2.x, midY}};
    for (const ZcPoint& p : points) ZcWaive(out.Append(p.ToPointF()), "a shape short of memory draws short");
}

// Points are collected only while the outline is empty and are then reused, which lets a repeated
// call erase the handles. Points outside the part's bounds are dropped.
void ZcChItemSelection::DrawHandles(ZcRenderDriverBase& driver) {
    if (outline.Count() == 0 && GetSection()) {
        ZcPointFList all;
        GetHandlePoints(driver, all);
        const ZcRect b = GetBounds();
        for (uint32_t i = 0; i < all.Count(); ++i)
            if (b.Contains(Rounded(all[i])))
                ZcWaive(outline.Append(all[i]), "a shape short of memory draws short");
    }
    ZcDisplayDriver* target = driver.GetTarget();
    if (!target) return;
    // The handles are flat squares in window units, so 3D drawing has to end before they are
    // drawn.
    driver.LeaveAll3D();
    for (uint32_t i = 0; i < outline.Count(); ++i) {
        const ZcPoint p = Rounded(outline[i]);
        ZcWaive(target->DrawRectangleInt(ZcRect({p.x - kHandleReach, p.y - kHandleReach},
                                                {p.x + kHandleReach, p.y + kHandleReach}),
                                         GetHandleBrush(), ZcDefaultPen),
                kZcFeedbackWaiver);
    }
}

void ZcChItemSelection::DrawMoveFeedback(const ZcRect& r, const ZcPoint&) {
    trackingFeedback = -1;
    WithDrivers(true, [&](ZcDsGdi2& display, ZcRenderDriver&) {
        ZcWaive(display.DrawRectangle(r.ToRectF(), ZcDefaultBrush, GetFeedbackPen()), kZcFeedbackWaiver);
    });
}

int32_t ZcChItemSelection::Deselect() {
    outline.RemoveAll();  // first: the base may let the last reference go
    return ZcChartItemSelection::Deselect();
}

// The cached points are window positions that a new size makes stale; the next DrawHandles
// collects new ones.
void ZcChItemSelection::OnWindowSize() {
    outline.RemoveAll();
}

// Both rectangles start out equal, so EndMove finds a zero offset unless the current one has moved
// since.
void ZcChItemSelection::UpdateBounds() {
    currentRect = startRect = GetBounds();
}

// Hit tests.

int32_t ZcChItemSelection::HitTestHandles(const ZcPoint& point) {
    SetHitCode(ZcHandleNone);
    for (uint32_t i = 0; i < outline.Count(); ++i)
        if (Near(Rounded(outline[i]), point)) {
            SetHitCode(ZcHandleBody);
            break;
        }
    return GetHitCode() != ZcHandleNone ? 1 : 0;
}

int32_t ZcChItemSelection::HitTestBounds(const ZcPoint& point) {
    const ZcRect b = GetBounds();
    SetHitCode(ZcHandleNone);
    const int32_t midX = (b.p1.x + b.p2.x) / 2, midY = (b.p1.y + b.p2.y) / 2;
    const struct {
        ZcPoint at;
        int32_t code;
    } handles[] = {{{b.p1.x, b.p1.y}, ZcHandleTopLeft},     {{b.p1.x, b.p2.y}, ZcHandleBottomLeft},
                   {{b.p2.x, b.p2.y}, ZcHandleBottomRight}, {{b.p2.x, b.p1.y}, ZcHandleTopRight},
                   {{midX, b.p1.y}, ZcHandleTop},           {{midX, b.p2.y}, ZcHandleBottom},
                   {{b.p1.x, midY}, ZcHandleLeft},          {{b.p2.x, midY}, ZcHandleRight}};
    // Handles go before the rectangle, so a press just outside an edge still catches one. Corners
    // are listed before the middles and win where the squares overlap on a small part.
    for (const auto& h : handles)
        if (Near(h.at, point)) {
            SetHitCode(h.code);
            return 1;
        }
    // A hit inside leaves the hit code at none, which BeginTracking also hands to the drag
    // manager.
    return b.ToRectF().Contains(point.ToPointF());
}

// Tracking.

int32_t ZcChItemSelection::BeginTracking() {
    ZcWindow* window = GetOwner();
    if (!window) return ZcError(ZC_E_STATE);
    SetTrackingLimits();
    const int32_t code = GetHitCode();
    ZcMouseManager* manager = (code == ZcHandleNone || code == ZcHandleBody)
                                  ? static_cast<ZcMouseManager*>(ZcTheDragManager())
                                  : static_cast<ZcMouseManager*>(ZcTheResizeManager());
    const int32_t status = window->SetMouseManager(manager);
    const ZcPoint size = window->GetSize();
    // The last valid pixel is one less than the size: a window of 200 by 100 gives limits (0, 0)
    // to (199, 99).
    limitRect = ZcRect({0, 0}, {size.x - 1, size.y - 1});
    return status;
}

ZcPoint ZcChItemSelection::DisplayResolution() const {
    ZcChart* chart = GetChart();
    if (!chart) return {96, 96};
    ZcPoint res = chart->GetResolution();
    if (chart->AttachDrivers() == ZC_OK) {
        if (ZcDsGdi2* display = chart->GetDisplayDriver()) res = display->GetResolution();
        chart->DetachDrivers();
    }
    // Callers divide by the resolution, so a zero or negative one is replaced.
    if (res.x <= 0 || res.y <= 0) res = {96, 96};
    return res;
}

// At 96 units per inch one unit is 15 twips, so 10 right and 4 down becomes (150, -60).
ZcPointF ZcChItemSelection::DeviceToTwips(const ZcPoint& offset) const {
    const ZcPoint res = DisplayResolution();
    return {static_cast<float>(offset.x) * kTwipsPerInch / static_cast<float>(res.x),
            -(static_cast<float>(offset.y) * kTwipsPerInch / static_cast<float>(res.y))};
}

ZcRectF ZcChItemSelection::DeviceRectOffsetToTwips(const ZcRect& s, const ZcRect& t) const {
    const ZcPoint res = DisplayResolution();
    const float sx = kTwipsPerInch / static_cast<float>(res.x),
                sy = kTwipsPerInch / static_cast<float>(res.y);
    // The y values cross over: the first twips corner is the bottom one, so it takes the move of
    // the device rectangle's lower edge. At 96 units per inch, dragging that edge from 100 to 110
    // gives a first y of -150 and leaves the second corner alone.
    return ZcRectF({static_cast<float>(t.p1.x - s.p1.x) * sx, static_cast<float>(s.p2.y - t.p2.y) * sy},
                   {static_cast<float>(t.p2.x - s.p2.x) * sx, static_cast<float>(s.p1.y - t.p1.y) * sy});
}

void ZcChItemSelection::MoveSection(const ZcPointF& first, const ZcPointF& second) {
    ZcChartSection* section = GetSection();
    if (!section) return;
    ZcLocation& location = section->Location();
    // Equal offsets move the section, different ones resize it. The rectangle and its type are
    // written before Unplace and the notification, so dependents that look at the section find the
    // new place.
    location.rect.p1 += first;
    location.rect.p2 += second;
    location.type = ZcLocationCustom;
    section->Unplace();
    section->NotifyDependents(kChangeMoved, 0);
}

void ZcChItemSelection::ReturnMouseToSelecting() {
    if (ZcWindow* window = GetOwner())
        ZcWaive(window->SetMouseManager(ZcTheChSelectManager()), "setting a mouse manager cannot fail");
}

void ZcChItemSelection::EndMove() {
    ReturnMouseToSelecting();
    const ZcPoint offset = currentRect.p1 - startRect.p1;
    // A press without movement must not turn the section's location into a custom one.
    if (offset.x != 0 || offset.y != 0) {
        const ZcPointF twips = DeviceToTwips(offset);
        MoveSection(twips, twips);
    }
    outline.RemoveAll();
}

int32_t ZcChItemSelection::EndResize(const ZcRectF& r, int32_t changed) {
    const ZcRect tracked(r);
    // An unchanged resize leaves the section alone, but the mouse, the rectangles and the outline
    // are still brought up to date below.
    if (changed) {
        const ZcRectF d = DeviceRectOffsetToTwips(startRect, tracked);
        MoveSection(d.p1, d.p2);
    }
    ReturnMouseToSelecting();
    previousRect = currentRect;
    currentRect = tracked;
    outline.RemoveAll();
    return ZC_OK;
}
