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

// The other built-in entries record their calls until the dialogs install theirs. A select entry reads
// its in/out words into `args` and, when it answers 0 and `choice` holds values, writes them back.
struct EntryCall {
    int32_t position;
    HWND parent;
    uint32_t chart;
    std::vector<int32_t> args;
};

struct EntryScript {
    int32_t answer = 0;
    std::vector<int32_t> choice;
    std::vector<EntryCall> calls;
};

EntryScript& Entries();

// Puts the recording stand-ins back in the built-in table, in place of entries the dialog layer
// installed (a bridge filled before keeps what it took).
void RestoreStandIns();

}  // namespace chartui::testing
