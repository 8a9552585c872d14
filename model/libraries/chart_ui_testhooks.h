// Test hook of the formatting-dialog bridge: the headless print tab's script and record of calls. Not
// part of what a host needs.
#pragma once

#include <cstdint>
#include <vector>

#include "zcchart/zcchart_picture.h"
#include "zcwin/windef.h"

namespace chartui::testing {

struct PrintTabCall {
    HWND parent;
    uint32_t chart;
    ZcChPrintInformation record;
    int32_t page;
};

struct PrintTabScript {
    int32_t answer = 0;
    int32_t result = 2;  // cancelled
    int32_t request = 0;
    int32_t copies = 1;
    bool edit = false;  // write `edited` back into the caller's record
    ZcChPrintInformation edited{};
    std::vector<PrintTabCall> calls;
};

// Reset it by assigning a new script.
PrintTabScript& PrintTab();

}  // namespace chartui::testing
