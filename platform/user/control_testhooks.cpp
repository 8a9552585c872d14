// What dialog scripts do with controls.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/user/control_base_p.h"
#include "platform/user/dialog_state.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_testhooks.h"
#include "platform/user/window.h"
#include "zcwin/kernel.h"

namespace pl::testing {
namespace {

enum class Kind { Other, List, Combo };

// The class name is compared without regard to case. A null or unknown window is Other, which
// callers treat as a failure.
Kind KindOf(HWND control) {
    const pl::user::Window* w = pl::user::Find(control);
    if (!w) return Kind::Other;
    if (lstrcmpiA(w->cls->name.c_str(), "listbox") == 0) return Kind::List;
    if (lstrcmpiA(w->cls->name.c_str(), "combobox") == 0) return Kind::Combo;
    return Kind::Other;
}

void TapKey(int vk) {
    PressKey(vk);
    ReleaseKey(vk);
}

// The buffer has one character more than the text for the terminating null, which the last resize
// cuts off again. A null control gives an empty string.
std::string TextOf(HWND control) {
    const int n = control ? GetWindowTextLengthA(control) : 0;
    std::string text(static_cast<size_t>(n) + 1, '\0');
    if (control) GetWindowTextA(control, text.data(), n + 1);
    text.resize(static_cast<size_t>(n));
    return text;
}

// Drops each '&', doubled ones too, so "&Apply" and "Apply" compare equal. Captions are compared
// only after both sides went through here.
std::string WithoutMarks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

bool CanEnterBy(HWND control) {
    return IsWindowVisible(control) && IsWindowEnabled(control) &&
           (GetWindowLongA(control, GWL_STYLE) & WS_TABSTOP);
}

// Taps at most one key, so a tab three places away takes three calls. False means that no key was
// pressed: the tab has the focus already, or it can't be reached.
bool StepToward(HWND dialog, HWND tab) {
    if (!IsWindowVisible(tab) || !IsWindowEnabled(tab)) return false;
    const HWND focus = GetFocus();
    if (focus == tab) return false;
    const std::vector<HWND> group = pl::user::GroupOf(dialog, tab);
    const auto at = std::find(group.begin(), group.end(), focus);
    if (at == group.end()) {
        // Tab stops only at controls with WS_TABSTOP. If no member of the group can take it,
        // tapping on would never arrive.
        if (std::none_of(group.begin(), group.end(), CanEnterBy)) return false;
        TapKey(VK_TAB);
        return true;
    }
    // Looks for the tab from the focus onwards. In a group a, b, c with the focus on b, c is found
    // and gets Right; a is not found and gets Left.
    TapKey(std::find(at, group.end(), tab) != group.end() ? VK_RIGHT : VK_LEFT);
    return true;
}

}  // namespace

// Looks at the dialog's direct children in Z order and takes the first match.
HWND FindControlByCaption(HWND dialog, const std::string& caption) {
    const std::string wanted = WithoutMarks(caption);
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (WithoutMarks(TextOf(c)) == wanted) return c;
    return nullptr;
}

bool PressTab(HWND dialog, int id, Press how) {
    if (how == Press::Mouse) return ClickControl(dialog, id);
    const HWND tab = GetDlgItem(dialog, id);
    return tab && StepToward(dialog, tab);
}

bool PressTab(HWND dialog, const std::string& caption, Press how) {
    const HWND tab = FindControlByCaption(dialog, caption);
    return tab && PressTab(dialog, GetDlgCtrlID(tab), how);
}

bool ClickControl(HWND dialog, int id) {
    const HWND c = GetDlgItem(dialog, id);
    RECT r;
    if (!c || !IsWindowVisible(c) || !GetClientRect(c, &r)) return false;
    ClickClient(c, (r.right - r.left) / 2, (r.bottom - r.top) / 2);
    return true;
}

bool TypeText(HWND dialog, int id, const std::string& text) {
    const HWND c = GetDlgItem(dialog, id);
    if (!c) return false;
    // The cast keeps a character above 127 from being sign-extended into a negative code.
    for (char ch : text) SendMessageA(c, WM_CHAR, static_cast<unsigned char>(ch), 0);
    return true;
}

bool ChooseItem(HWND dialog, int id, int index) {
    const HWND c = GetDlgItem(dialog, id);
    const Kind kind = KindOf(c);
    if (kind == Kind::Other || !IsWindowEnabled(c)) return false;
    const bool list = kind == Kind::List;
    // The control answers the index it selected, so an index past the end comes back as an error
    // and ends here, with the parent told nothing.
    if (SendMessageA(c, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index), 0) != index)
        return false;
    // A selection set by message is not told to the parent, so the notification of a user's choice
    // is made up here: a combo box hears it as from its own list, a list box tells its parent if
    // it has LBS_NOTIFY.
    if (!list)
        SendMessageA(c, WM_COMMAND, MAKEWPARAM(pl::user::kComboListId, LBN_SELCHANGE), 0);
    else if (GetWindowLongA(c, GWL_STYLE) & LBS_NOTIFY)
        pl::user::NotifyParent(c, LBN_SELCHANGE);
    return true;
}

std::string ControlText(HWND dialog, int id) {
    return TextOf(GetDlgItem(dialog, id));
}

bool SetControlText(HWND dialog, int id, const std::string& text) {
    return SetDlgItemTextA(dialog, id, text.c_str()) != FALSE;
}

int ControlCheck(HWND dialog, int id) {
    // A missing control gives 0, the same as an unchecked one.
    return static_cast<int>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

bool SetControlCheck(HWND dialog, int id, int check) {
    const HWND c = GetDlgItem(dialog, id);
    if (!c) return false;
    SendMessageA(c, BM_SETCHECK, static_cast<WPARAM>(check), 0);
    return true;
}

// The answer is -1 for no selection as well as for a control that is missing or of another kind.
int ChosenItem(HWND dialog, int id) {
    const HWND c = GetDlgItem(dialog, id);
    const Kind kind = KindOf(c);
    if (kind == Kind::Other) return -1;
    return static_cast<int>(SendMessageA(c, kind == Kind::List ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
}

}  // namespace pl::testing
