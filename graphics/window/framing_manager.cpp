/*
 * Supplies a mouse manager with empty left-button and move handlers, so presses and drags do
 * nothing while it is current.
 */
#include "graphics/window/framing_manager.h"

ZC_IMPLEMENT_CLASS(ZcFramingManager, 1, ZcMakeDefault<ZcFramingManager>, &ZcMouseManager::ClassInfo)

ZcObject* ZcFramingManager::NewInstance() const {
    return ZcMakeDefault<ZcFramingManager>();
}

ZcFramingManager* ZcTheFramingManager() {
    // Built on the first call and never deleted.
    static ZcFramingManager* const instance = new ZcFramingManager();
    return instance;
}

void ZcFramingManager::OnLButtonDown(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcFramingManager::OnLButtonUp(ZcWindow*, int32_t, const ZcPoint&) {}
void ZcFramingManager::OnMouseMove(ZcWindow*, int32_t, const ZcPoint&) {}
