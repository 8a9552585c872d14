/*
 * Drags the window's pressed selection by successive mouse steps. Moves change nothing until
 * LeaveDeadZone reports that the pointer has left the press point; after that each one shifts the
 * rectangle and redraws its frame. The button release applies the last step, ends the move and
 * re-arms the dead zone.
 */
#include "graphics/window/drag_manager.h"

#include "graphics/window/selection.h"
#include "graphics/window/window.h"

ZC_IMPLEMENT_CLASS(ZcDragManager, 1, ZcMakeDefault<ZcDragManager>, &ZcMouseManager::ClassInfo)

namespace {
// Moves the rectangle by the step from the previous to the current point, within the limit.
void MoveRect(ZcSelection& sel) {
    ZcPoint delta = sel.currentPoint - sel.previousPoint;
    // May shorten delta; both corners then take the same step, so the size is kept.
    sel.ConstrainDrag(delta);
    sel.previousRect = sel.currentRect;
    sel.currentRect.p1 += delta;
    sel.currentRect.p2 += delta;
}
}  // namespace

ZcObject* ZcDragManager::NewInstance() const {
    return ZcMakeDefault<ZcDragManager>();
}

ZcDragManager* ZcTheDragManager() {
    static ZcDragManager* const instance = new ZcDragManager();
    return instance;
}

void ZcDragManager::OnMouseMove(ZcWindow* window, int32_t, const ZcPoint& point) {
    ZcSelection* sel = window->GetPressedSelection();
    if (!sel) return;
    if (LeaveDeadZone(deadZone_, sel->pressPoint, point))
        sel->HideFeedback();  // the handles go as the drag starts
    // The points stay untouched inside the dead zone, so the first step out covers the whole
    // distance from the press.
    if (deadZone_) return;
    sel->previousPoint = sel->currentPoint;
    sel->currentPoint = point;
    MoveRect(*sel);
    sel->EraseMoveFeedback();
    sel->DrawMoveFeedback(sel->currentRect, sel->currentPoint - sel->pressPoint);
    ShowCursor(sel->GetHandleCursor());
}

void ZcDragManager::OnLButtonUp(ZcWindow* window, int32_t, const ZcPoint& point) {
    if (ZcSelection* sel = window->GetPressedSelection()) {
        sel->previousPoint = sel->currentPoint;
        sel->currentPoint = point;
        sel->EraseMoveFeedback();
        MoveRect(*sel);
        sel->EndMove();
    }
    deadZone_ = -1;
    window->SetPressedSelection(nullptr);
}
