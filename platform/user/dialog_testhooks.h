// Hooks for tests of dialogs: templates of their own, a script that runs whenever a modal dialog's loop
// has nothing to do, and the recorded help requests. Not part of what a host needs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/user/dialog_template.h"
#include "zcwin/dialog.h"

namespace pl::testing {

// Adds (or replaces) a template of the engine module.
void AddDialogTemplate(const pl::user::DialogTemplate& dialog);

// Runs at each idle of a modal loop with the innermost modal dialog; answers whether it acted (messages
// it sent or posted, keys it pressed). When it does not, the loop waits for the next timer, and when none
// can come the dialog is cancelled. An empty script removes it.
using DialogScript = std::function<bool(HWND dialog)>;
void SetDialogScript(DialogScript script);
// The template a dialog was made from; 0 for a window that is no dialog.
UINT DialogTemplateId(HWND dialog);

struct HelpCall {
    HWND hwnd;
    std::string file;
    UINT command;
    ULONG_PTR data;
};
const std::vector<HelpCall>& HelpCalls();

// Forgets the script and the help calls.
void ResetDialogs();

}  // namespace pl::testing
