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

// What a script does with a dialog's controls (by id), as the user would: a click is a mouse click at
// the control's centre (so a disabled control takes none), typing goes to the control as characters,
// choosing a list item selects it and tells the parent as a click would. Each answers false when the
// control is missing or cannot take it.
bool ClickControl(HWND dialog, int id);
bool TypeText(HWND dialog, int id, const std::string& text);
bool ChooseItem(HWND dialog, int id, int index);
// Pressing a tab (any control, found by its id or by its caption, '&' marks ignored) as the user would.
// By mouse: a click on it. By keyboard: one key toward it per call, so that a page changing on the way
// gets the next key: Tab while the focus lies outside the tab's group, else the arrow toward it (the
// dialog skips disabled ones). By keyboard the answer is false, and no key pressed, once the tab has the
// focus, or when it is disabled, hidden or its group holds no tab stop to enter it by.
enum class Press { Mouse, Keyboard };
bool PressTab(HWND dialog, int id, Press how);
bool PressTab(HWND dialog, const std::string& caption, Press how);
// The child control whose text, '&' marks ignored, is `caption`; null for none.
HWND FindControlByCaption(HWND dialog, const std::string& caption);

// State: the control's text, its check state (BM_GETCHECK) and its chosen list item (-1 for none).
std::string ControlText(HWND dialog, int id);
bool SetControlText(HWND dialog, int id, const std::string& text);
int ControlCheck(HWND dialog, int id);
bool SetControlCheck(HWND dialog, int id, int check);
int ChosenItem(HWND dialog, int id);

// Forgets the script and the help calls.
void ResetDialogs();

}  // namespace pl::testing
