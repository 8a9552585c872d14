#include "graphics/select_manager.h"
#include "graphics/window.h"

// Weak until the select manager's definition is in the library.
ZcSelectManager* ZcTheSelectManager() __attribute__((weak));

ZcMouseManager* ZcWindow::GetDefaultMouseManager() { return ZcTheSelectManager ? ZcTheSelectManager() : nullptr; }
