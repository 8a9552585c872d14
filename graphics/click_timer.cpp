/*
 * Passes each tick to its owner, if there is one, and holds a reference to its target until it is
 * destroyed.
 */
#include "graphics/click_timer.h"

#include "framework/object.h"
#include "graphics/mouse_manager.h"

ZcClickTimer::ZcClickTimer(ZcWindow* window, ZcMouseManager* owner, ZcObject* target)
    : ZcTimer(window), target_(ZcAddRef(target)), owner_(owner) {}

ZcClickTimer::~ZcClickTimer() {
    ZcReleaseAndNull(target_);
}

void ZcClickTimer::OnTimer() {
    if (owner_) owner_->OnClickTimeout(GetWindow(), this);
}
