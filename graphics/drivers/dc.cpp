/*
 * Shows the text in an ownerless message box and waits until it is dismissed.
 */
#include "graphics/drivers/dc.h"

#include "zcwin/user.h"

void ZcShowDriverError(const char* text) {
    MessageBoxA(nullptr, text, "ZcChart Error", MB_OK | MB_SYSTEMMODAL);
}
