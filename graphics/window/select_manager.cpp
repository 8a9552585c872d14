/*
 * Translates a window's mouse and Control key events into calls on its selections. A press clones
 * the selection under the mouse, makes the clone the window's pressed selection and seeds its drag
 * fields before calling OnClick, so that whichever manager handles the following moves finds a
 * consistent start. The manager keeps no state of its own; everything lives in the window and its
 * selections.
 */
#include "graphics/window/select_manager.h"

#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "support/error.h"
#include "zcwin/user.h"

ZC_IMPLEMENT_CLASS(ZcSelectManager, 1, ZcMakeDefault<ZcSelectManager>, &ZcMouseManager::ClassInfo)

ZcObject* ZcSelectManager::NewInstance() const {
    return ZcMakeDefault<ZcSelectManager>();
}

ZcSelectManager* ZcTheSelectManager() {
    // Never destroyed: a click still pending at exit must not reach a timer list already gone.
    static ZcSelectManager* const instance = new ZcSelectManager();
    return instance;
}

// Works on the window's current selection and ignores the point. The flags are stored first so
// that the OnDoubleClick hook can read them.
void ZcSelectManager::OnLButtonDblClk(ZcWindow* window, int32_t flags, const ZcPoint&) {
    ZcSelection* sel = window->GetSelection();
    if (!sel) return;
    sel->keyFlags = flags;
    ZcWaive(sel->OnDoubleClick(), "a mouse handler has no caller to tell");
}

void ZcSelectManager::OnLButtonDown(ZcWindow* window, int32_t flags, const ZcPoint& point) {
    ZcSelection* sel = window->CloneSelectionAt(point);
    window->SetPressedSelection(sel);
    if (!sel) {
        // A press on empty ground clears the selection, and the pressed selection has already been
        // set to null above.
        if (window->GetSelection()) ZcWaive(window->SetSelection(nullptr), kZcDeselectWaiver);
        return;
    }
    sel->Release();  // the clone's own reference: the window's is the one that counts now
    // All three points start equal and all three rectangles start as the current one, so the drag
    // offset begins at zero. startRect is the base that later resizes are computed from.
    sel->pressPoint = point;
    sel->previousPoint = point;
    sel->currentPoint = point;
    sel->previousRect = sel->currentRect;
    sel->startRect = sel->currentRect;
    sel->keyFlags = flags;
    // Called last, since the hook may read the fields above or switch the window to another mouse
    // manager. The base OnClick selects the clone itself, not the object it was cloned from.
    ZcWaive(sel->OnClick(), "a mouse handler has no caller to tell");
}

void ZcSelectManager::OnMouseMove(ZcWindow* window, int32_t flags, const ZcPoint& point) {
    ZcCursor* cursor = window->GetCurrentCursor();
    if (ZcSelection* sel = window->GetSelectionAt(point)) {
        sel->keyFlags = flags;
        cursor = sel->GetHandleCursor();
    }
    ShowCursor(cursor);
}

void ZcSelectManager::OnModifierKeyUp(ZcWindow* window, int32_t virtualKey) {
    OnControlChange(window, virtualKey, 0);
}

void ZcSelectManager::OnModifierKeyDown(ZcWindow* window, int32_t virtualKey) {
    OnControlChange(window, virtualKey, MK_CONTROL);
}

// Replays a mouse move at the present cursor position, so the cursor shape follows Control without
// the mouse moving. The flags passed on hold MK_CONTROL or nothing; button and Shift bits are not
// included.
void ZcSelectManager::OnControlChange(ZcWindow* window, int32_t virtualKey, int32_t flags) {
    if (virtualKey != VK_CONTROL) return;
    const ZcPoint screen = ZcWindow::GetCursorPos();
    if (ZcWindow::FromScreenPoint(screen) != window) return;
    // OnMouseMove expects client coordinates, while the cursor position is in screen coordinates.
    OnMouseMove(window, flags, window->ScreenToClient(screen));
}
