#include "graphics/window/mouse_manager.h"

#include <cstdlib>
#include <new>

#include "framework/app/application.h"
#include "graphics/window/click_timer.h"
#include "graphics/window/selection.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

ZC_IMPLEMENT_CLASS(ZcMouseManager, 1, nullptr, &ZcObject::ClassInfo)

namespace {
// A click fires only once the system could no longer turn it into a double click.
constexpr uint32_t kClickDelaySlack = 10;
// How far the pointer may stray from the press point before a drag or resize starts.
constexpr int64_t kDeadZone = 3;
}  // namespace

void ZcMouseManager::ShowCursor(const ZcCursor* cursor) {
    ZcWaive(ZcTheApplication().SetCursor(cursor),
            "an unloaded cursor leaves the current one shown");  // refuses a null or unloaded cursor
}

bool ZcMouseManager::LeaveDeadZone(int32_t& deadZone, const ZcPoint& pressPoint, const ZcPoint& point) {
    if (!deadZone) return false;
    const bool inside = std::llabs(int64_t{point.x} - pressPoint.x) <= kDeadZone &&
                        std::llabs(int64_t{point.y} - pressPoint.y) <= kDeadZone;
    deadZone = inside ? 1 : 0;
    return !inside;
}

ZcMouseManager::~ZcMouseManager() {
    delete clickTimer_;
}

const ZcPoint& ZcMouseManager::GetDoubleClickSize() {
    static const ZcPoint size(GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK));
    return size;
}

void ZcMouseManager::Activate() {}

void ZcMouseManager::Deactivate() {
    if (IsClickPending()) CancelClickTimer();
}

void ZcMouseManager::OnLButtonDblClk(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnLButtonDown(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnLButtonUp(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnMButtonDblClk(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnMButtonDown(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnMButtonUp(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnRButtonDblClk(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnRButtonDown(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnRButtonUp(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnMouseMove(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcMouseManager::OnModifierKeyUp(ZcWindow*, int32_t) {}
void ZcMouseManager::OnModifierKeyDown(ZcWindow*, int32_t) {}
void ZcMouseManager::OnClickTimeout(ZcWindow*, ZcClickTimer*) {}

int32_t ZcMouseManager::StartClickTimer(ZcWindow* window, ZcSelection* target, const ZcPoint& point) {
    ZcClickTimer* timer = new (std::nothrow) ZcClickTimer(window, this, target);
    if (!timer) return ZC_E_NOMEMORY;
    // A timer still held here is replaced, not lost; made first so a target it alone holds survives.
    CancelClickTimer();
    clickTimer_ = timer;
    const int32_t status = clickTimer_->Start(GetDoubleClickTime() + kClickDelaySlack);
    if (status != ZC_OK) {
        // A timer that never runs would keep the click pending for good.
        CancelClickTimer();
        return status;
    }
    clickTimer_->SetPoint(point);
    return ZC_OK;
}

int32_t ZcMouseManager::IsOutsideDoubleClickRect(const ZcPoint& point) {
    if (!clickTimer_) return 0;
    const ZcPoint p = clickTimer_->GetPoint();
    const ZcPoint& size = GetDoubleClickSize();
    const int64_t dx = std::llabs(int64_t{p.x} - point.x);
    const int64_t dy = std::llabs(int64_t{p.y} - point.y);
    return (dx >= size.x || dy >= size.y) ? 1 : 0;
}

void ZcMouseManager::CancelClickTimer() {
    ZcClickTimer* timer = clickTimer_;
    clickTimer_ = nullptr;
    delete timer;
}

int32_t ZcMouseManager::IsClickPending() {
    return (clickTimer_ && clickTimer_->GetTarget()) ? -1 : 0;
}
