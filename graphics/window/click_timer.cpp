/*
 * Keeps the click's target alive while the timer exists and passes the timeout to the owner.
 */
#include "graphics/window/click_timer.h"

#include "framework/objects/object.h"
#include "graphics/window/mouse_manager.h"

ZcClickTimer::ZcClickTimer(ZcWindow* window, ZcMouseManager* owner, ZcObject* target)
    : ZcTimer(window), target_(ZcAddRef(target)), owner_(owner) {}

ZcClickTimer::~ZcClickTimer() {
    ZcReleaseAndNull(target_);
}

void ZcClickTimer::OnTimer() {
    // The owner may delete this timer inside the call, so no member is touched afterwards.
    if (owner_) owner_->OnClickTimeout(GetWindow(), this);
}
