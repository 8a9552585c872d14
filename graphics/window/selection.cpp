/*
 * Default behaviour for selectable parts: selecting and deselecting through the owner window,
 * limiting drags, and tracking which feedback is on screen. The base draw methods just set flags;
 * derived classes do the drawing and then call the base. Erasing calls the same draw method again
 * and clears the flag afterwards, which relies on the drawing being an inversion. Selection is a
 * two-way exchange with the window, so Select and Deselect call into it and it can call back.
 */
#include "graphics/window/selection.h"

#include "framework/objects/cursor.h"
#include "graphics/window/window.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// No factory is given, because IsEqual and Compare are pure virtual and the class cannot be
// instantiated.
ZC_IMPLEMENT_CLASS(ZcSelection, 1, nullptr, &ZcObject::ClassInfo)

namespace {
constexpr int32_t kNoLimit = -1;
constexpr int32_t kDottedPen = 3;

// The window's cursor slot for each handle (index = hit code); 0 means the current cursor.
constexpr int32_t kHandleCursorSlot[] = {0, 6, 6, 8, 8, 7, 5, 5, 7};
}  // namespace

ZcSelection::~ZcSelection() {
    // Cleared first so that Deselect below does not go through StopTracking.
    trackingFlag = 0;
    if (state) ZcWaive(ZcSelection::Deselect(), "deselecting what is not selected does nothing");
}

int32_t ZcSelection::CompareMembers(const ZcSelection*) const {
    return 0;
}

int32_t ZcSelection::OnActivate() {
    return ZC_OK;
}

int32_t ZcSelection::Format(int32_t) {
    return ZC_E_UNSUPPORTED;
}

void ZcSelection::ConstrainDrag(ZcPoint& delta) {
    // The first corner's y alone decides this for both axes.
    if (limitRect.p1.y == kNoLimit) return;
    // In 64 bits: a far-off delta must not wrap around into the limit.
    const ZcRect& r = currentRect;
    const ZcRect& l = limitRect;
    // The axes are corrected independently, and the else allows one correction per axis. A
    // rectangle from 10 to 30 in a limit of 0 to 100 turns a delta of -20 into 0 - 10 = -10, and
    // one of 90 into 100 - 30 = 70.
    if (int64_t{r.p1.y} + delta.y < l.p1.y)
        delta.y = l.p1.y - r.p1.y;
    else if (int64_t{r.p2.y} + delta.y > l.p2.y)
        delta.y = l.p2.y - r.p2.y;
    if (int64_t{r.p1.x} + delta.x < l.p1.x)
        delta.x = l.p1.x - r.p1.x;
    else if (int64_t{r.p2.x} + delta.x > l.p2.x)
        delta.x = l.p2.x - r.p2.x;
}

int32_t ZcSelection::StopTracking() {
    trackingFlag = 0;
    return ZC_OK;
}

int32_t ZcSelection::Deselect() {
    // The window may hold the only reference: keep this alive until the state is written.
    AddRef();
    // Remembered now because StopTracking zeroes the flag that the later test needs.
    const bool stopped = trackingFlag != 0;
    int32_t status = stopped ? StopTracking() : ZC_OK;
    // A stopped move answers for itself: the window deselects after clearing its field.
    if (owner_ && owner_->GetSelection() == this)
        ZcWaive(owner_->SetSelection(nullptr), kZcDeselectWaiver);
    else if (!stopped)
        status = ZC_E_STATE;
    // Written before Release, which may destroy the object: the destructor deselects again if
    // state is still set. For the same reason the status is held in a local.
    state = 0;
    Release();
    return status;
}

void ZcSelection::ShowFeedback() {
    feedbackShown = -1;
}

void ZcSelection::DrawMoveFeedback(const ZcRect&, const ZcPoint&) {
    trackingFeedback = -1;
}

// Forwards to the move version, so a class that overrides DrawMoveFeedback gets its resize frame
// drawn too.
void ZcSelection::DrawResizeFeedback(const ZcRect& r, const ZcPoint& point) {
    DrawMoveFeedback(r, point);
}

void ZcSelection::HideFeedback() {
    if (!feedbackShown) return;
    ShowFeedback();  // drawn again in the inverting mode, which erases
    // Must follow the call, since ShowFeedback sets the flag to -1 again.
    feedbackShown = 0;
}

void ZcSelection::EraseMoveFeedback() {
    if (!trackingFeedback) return;
    // previousRect must still hold the frame as it was drawn; with any other rectangle the
    // inversion would leave the old frame and add a second one.
    DrawMoveFeedback(previousRect, previousPoint - pressPoint);
    trackingFeedback = 0;
}

void ZcSelection::EraseResizeFeedback() {
    if (!trackingFeedback) return;
    DrawResizeFeedback(previousRect, previousPoint - pressPoint);
    trackingFeedback = 0;
}

// Depends on the stored hit code and not on where the mouse is now. Code 5 (bottom-right) gives
// slot 7, while the body and code 0 give the window's current cursor.
ZcCursor* ZcSelection::GetHandleCursor() {
    if (!owner_) return nullptr;
    const int32_t code = GetHitCode();
    if (code >= ZcHandleTop && code <= ZcHandleTopLeft) return owner_->GetCursor(kHandleCursorSlot[code]);
    return owner_->GetCurrentCursor();
}

int32_t ZcSelection::OnDoubleClick() {
    return OnActivate();
}

int32_t ZcSelection::OnClick() {
    return Select();
}

namespace {
// Shared default for the edit commands: success with a zero result, and the out pointer may be
// null.
int32_t AnswerNothing(int32_t* out) {
    if (out) *out = 0;
    return ZC_OK;
}
}  // namespace

int32_t ZcSelection::Copy(int32_t* out) {
    return AnswerNothing(out);
}

int32_t ZcSelection::EditCommandA(int32_t* out) {
    return AnswerNothing(out);
}

int32_t ZcSelection::EditCommandB(int32_t* out) {
    return AnswerNothing(out);
}

int32_t ZcSelection::Paste(int32_t* out) {
    return AnswerNothing(out);
}

void ZcSelection::OnNotify(int32_t) {}

void ZcSelection::OnWindowSize() {}

int32_t ZcSelection::HitTest(const ZcPoint&) {
    return 0;
}

int32_t ZcSelection::Query() {
    return 0;
}

// Without an owner it fails and leaves state alone. The status from SetSelection is waived because
// it reports how the previous selection was deselected, not whether this one was taken.
int32_t ZcSelection::Select() {
    if (!owner_) return ZC_E_STATE;
    ZcWaive(owner_->SetSelection(this), kZcDeselectWaiver);
    state = -1;
    return ZC_OK;
}

void ZcSelection::EndMove() {}

int32_t ZcSelection::EndResize(const ZcRectF& r, int32_t) {
    previousRect = currentRect;
    currentRect = ZcRect(r);
    return ZC_OK;
}

int32_t ZcSelection::WantsImmediateClick() {
    return -1;
}

// The copy also takes over state and the uncounted owner, so a copy of a selected part is marked
// selected although the window holds the other object. The limit is left out; a Clone that needs
// it must copy it separately.
int32_t ZcSelection::CopyState(const ZcSelection& other) {
    trackingFlag = other.trackingFlag;
    owner_ = other.owner_;
    hitCode_ = other.hitCode_;
    spareWord = other.spareWord;
    feedbackShown = other.feedbackShown;
    trackingFeedback = other.trackingFeedback;
    state = other.state;
    pressPoint = other.pressPoint;
    keyFlags = other.keyFlags;
    previousPoint = other.previousPoint;
    currentPoint = other.currentPoint;
    startRect = other.startRect;
    previousRect = other.previousRect;
    currentRect = other.currentRect;
    return ZC_OK;
}

const ZcPen& ZcSelection::GetFeedbackPen() {
    // Built once on first use; the lambda lets the style be set before the pen becomes const.
    static const ZcPen pen = [] {
        ZcPen p(ZcColor(0, 0, 0));
        p.style = kDottedPen;
        return p;
    }();
    return pen;
}

const ZcBrush& ZcSelection::GetHandleBrush() {
    static const ZcBrush brush(ZcColor(0, 0, 0));
    return brush;
}
