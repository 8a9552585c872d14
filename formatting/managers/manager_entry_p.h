// What every manager entry of the formatting-dialog bridge does: the manager made over the chart window
// with the entry's arguments, loaded and run modally. The answer is 0 whatever the dialog's result: the
// dialog has written its changes through the setters already.
#pragma once

#include <cstdint>

#include "platform/mfc/wnd.h"

template <class Manager, class... Args>
int32_t ZcRunManagerEntry(HWND parent, uint32_t chart, Args... args) {
    Manager manager(CWnd::FromHandle(parent), chart, args...);
    (void)manager.Run();
    return 0;
}
