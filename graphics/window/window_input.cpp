// ZcWindow: the current selection and mouse manager, and the handlers that pass input on to them.
#include "framework/objects/cursor.h"
#include "graphics/window/click_timer.h"
#include "graphics/window/mouse_manager.h"
#include "graphics/window/select_manager.h"
#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "graphics/window/window_mapper_p.h"
#include "platform/mfc/wnd.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

// Goes from the outside in: first the manager, then the counted references, then the map entry and
// the handle. The selection is simply released here, without the HideFeedback and Deselect calls
// that SetSelection makes.
ZcWindow::~ZcWindow() {
    // A click the manager still waits on here would fire into a freed window.
    if (ZcMouseManager* manager = mouseManager_) {
        // Cleared before Deactivate, so that a call back into this window finds no manager.
        mouseManager_ = nullptr;
        const ZcClickTimer* timer = manager->GetClickTimer();
        // A manager can serve several windows, as the default one does, so a click that waits for
        // another window is left alone.
        if (timer && timer->GetWindow() == this) manager->CancelClickTimer();
        manager->Deactivate();
    }
    ZcReleaseAndNull(selection_);
    ZcReleaseAndNull(pressedSelection_);
    for (ZcCursor*& cursor : cursors_) ZcReleaseAndNull(cursor);
    // Cleared without a release of its own: after a sync it is the same object as one of cursors_,
    // whose references have just been given up.
    currentCursor_ = nullptr;
    // The window leaves the map while its entry and its handle still exist; from here on the
    // window procedure cannot reach the object being destroyed.
    UnmapHwnd();
    ZcReleaseAndNull(mapEntry_);
    DetachHwnd();
}

// The base window has no content of its own, so it shows the selection's feedback and ignores the
// rectangle. Derived windows override this to draw.
int32_t ZcWindow::Draw(const ZcRect&) {
    if (selection_) selection_->ShowFeedback();
    return ZC_OK;
}

// Any nonzero answer of HitTest is a hit, -1 included. The pointer returned carries no new
// reference; it stays valid while the window keeps the selection.
ZcSelection* ZcWindow::GetSelectionAt(const ZcPoint& point) {
    return selection_ && selection_->HitTest(point) ? selection_ : nullptr;
}

ZcSelection* ZcWindow::CloneSelectionAt(const ZcPoint& point) {
    ZcSelection* hit = GetSelectionAt(point);
    return hit ? static_cast<ZcSelection*>(hit->Clone()) : nullptr;
}

ZcMouseManager* ZcWindow::GetDefaultMouseManager() {
    return ZcTheSelectManager();
}

// Unlike SetSelection, this changes the stored reference without any call for feedback or
// deselection.
void ZcWindow::SetPressedSelection(ZcSelection* selection) {
    ZcReplaceRef(pressedSelection_, selection);
}

// Returns what the old selection's Deselect answers, or ZC_OK when there was none. The new
// selection is installed even when that status is an error, so a failure does not mean that
// nothing changed.
int32_t ZcWindow::SetSelection(ZcSelection* selection) {
    // The reference comes first, so that setting the current selection again keeps it alive.
    ZcAddRef(selection);
    int32_t status = ZC_OK;
    if (ZcSelection* old = selection_) {
        // The member is empty while the old selection runs its own code, so a nested SetSelection
        // cannot release the same reference twice.
        selection_ = nullptr;
        old->HideFeedback();
        status = old->Deselect();
        old->Release();
    }
    selection_ = selection;
    if (selection_) selection_->ShowFeedback();
    return status;
}

// The manager is not counted: whoever sets it must keep it alive until it is replaced or the
// window is gone. Setting the current one again calls Activate a second time with no Deactivate
// between.
int32_t ZcWindow::SetMouseManager(ZcMouseManager* manager) {
    if (mouseManager_ && mouseManager_ != manager) mouseManager_->Deactivate();
    mouseManager_ = manager;
    if (mouseManager_) mouseManager_->Activate();
    return ZC_OK;
}

// Edit commands go to the selection; their out word is not used here.
int32_t ZcWindow::Copy() {
    int32_t scratch = 0;
    // With no selection the answer is 0; the other edit commands keep the same rule.
    return selection_ ? selection_->Copy(&scratch) : 0;
}

int32_t ZcWindow::EditCommandA() {
    int32_t scratch = 0;
    return selection_ ? selection_->EditCommandA(&scratch) : 0;
}

int32_t ZcWindow::EditCommandB() {
    int32_t scratch = 0;
    return selection_ ? selection_->EditCommandB(&scratch) : 0;
}

int32_t ZcWindow::Paste() {
    int32_t scratch = 0;
    return selection_ ? selection_->Paste(&scratch) : 0;
}

void ZcWindow::OnSize(const ZcPoint& size) {
    // Stored before anyone is told, so that the selection and the dependents read the new size
    // when they ask for it.
    size_ = size;
    if (selection_) selection_->OnWindowSize();
    NotifyDependents(ZcWindowSizeChanged, 0);
}

void ZcWindow::OnKey(int32_t key) {
    // A key handler has no caller to give the status to, so a failed Deselect is waived; the
    // selection is dropped all the same.
    if (key == VK_ESCAPE) ZcWaive(SetSelection(nullptr), kZcDeselectWaiver);
    if ((key == VK_SHIFT || key == VK_CONTROL) && mouseManager_) mouseManager_->OnModifierKeyDown(this, key);
}

void ZcWindow::OnKeyReleased(int32_t key) {
    if ((key == VK_SHIFT || key == VK_CONTROL) && mouseManager_) mouseManager_->OnModifierKeyUp(this, key);
}

namespace {

using MouseEvent = void (ZcMouseManager::*)(ZcWindow*, int32_t, const ZcPoint&);

// Mouse input goes on to the current manager; without one it is dropped.
void Pass(ZcMouseManager* manager, MouseEvent event, ZcWindow* window, int32_t keys, const ZcPoint& point) {
    // The call through the member pointer is still virtual, so the override of a derived manager
    // runs.
    if (manager) (manager->*event)(window, keys, point);
}

}  // namespace

void ZcWindow::OnLButtonDblClk(int32_t keys, const ZcPoint& point) {
    Pass(mouseManager_, &ZcMouseManager::OnLButtonDblClk, this, keys, point);
}

void ZcWindow::OnLButtonDown(int32_t keys, const ZcPoint& point) {
    // With the capture, moves and the release reach this window even when the pointer has left it.
    // The focus makes later keys come here too. Both are in place before the manager sees the
    // press.
    SetCapture();
    SetFocus();
    Pass(mouseManager_, &ZcMouseManager::OnLButtonDown, this, keys, point);
}

void ZcWindow::OnLButtonUp(int32_t keys, const ZcPoint& point) {
    // Given back before the manager is called, so a capture that the manager takes in its handler
    // is not lost again.
    ReleaseCapture();
    Pass(mouseManager_, &ZcMouseManager::OnLButtonUp, this, keys, point);
}

void ZcWindow::OnMButtonDblClk(int32_t keys, const ZcPoint& point) {
    Pass(mouseManager_, &ZcMouseManager::OnMButtonDblClk, this, keys, point);
}

void ZcWindow::OnMButtonDown(int32_t keys, const ZcPoint& point) {
    SetCapture();
    Pass(mouseManager_, &ZcMouseManager::OnMButtonDown, this, keys, point);
}

void ZcWindow::OnMButtonUp(int32_t keys, const ZcPoint& point) {
    ReleaseCapture();
    Pass(mouseManager_, &ZcMouseManager::OnMButtonUp, this, keys, point);
}

void ZcWindow::OnMouseMove(int32_t keys, const ZcPoint& point) {
    Pass(mouseManager_, &ZcMouseManager::OnMouseMove, this, keys, point);
}

void ZcWindow::OnRButtonDblClk(int32_t keys, const ZcPoint& point) {
    Pass(mouseManager_, &ZcMouseManager::OnRButtonDblClk, this, keys, point);
}

void ZcWindow::OnRButtonDown(int32_t keys, const ZcPoint& point) {
    SetCapture();
    SetFocus();
    Pass(mouseManager_, &ZcMouseManager::OnRButtonDown, this, keys, point);
}

void ZcWindow::OnRButtonUp(int32_t keys, const ZcPoint& point) {
    ReleaseCapture();
    Pass(mouseManager_, &ZcMouseManager::OnRButtonUp, this, keys, point);
}
