// Moving among a dialog's controls: tab order and groups (z-order, front first), the dialog keys, and the
// control helpers by id.
#include <algorithm>
#include <vector>

#include "platform/user/control_base_p.h"
#include "platform/user/dialog_state.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/controls.h"
#include "zcwin/kernel.h"

namespace pl::user {
namespace {

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

// A control's own state: the dialog itself may still be hidden.
bool Reachable(HWND hwnd) {
    return (StyleOf(hwnd) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

// The controls of `dialog` from `control` on (excluded), round to it, forward or backward; from the
// first (or last) control when `control` is none of them.
std::vector<HWND> RoundFrom(HWND dialog, HWND control, bool previous) {
    const Window* d = Find(dialog);
    if (!d) return {};
    std::vector<HWND> order = d->children;
    if (previous) std::reverse(order.begin(), order.end());
    const auto at = std::find(order.begin(), order.end(), control);
    if (at == order.end()) return order;
    std::vector<HWND> out(at + 1, order.end());
    out.insert(out.end(), order.begin(), at);
    return out;
}

HWND ControlOf(HWND dialog, HWND hwnd) {
    while (hwnd && GetParent(hwnd) != dialog) hwnd = GetParent(hwnd);
    return hwnd;
}

void Command(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    if (control && !IsWindowEnabled(control)) return;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the default one, else OK.
void PressEnter(HWND dialog, HWND focus, LRESULT code) {
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && IsWindowEnabled(focus)) {
        Command(dialog, GetDlgCtrlID(focus));
        return;
    }
    const LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    Command(dialog, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
}

// The letter or digit of a key, lower case; 0 for any other key.
char LetterOf(WPARAM vk) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return static_cast<char>(vk);
    return 0;
}

// The control whose text names `letter` with '&', searched from the one after `from` round the dialog;
// null for none. Hidden and disabled controls, and statics that show their '&' as it is, name nothing.
HWND NamedControl(HWND dialog, HWND from, char letter) {
    for (HWND h : RoundFrom(dialog, from, false)) {
        if (!Reachable(h)) continue;
        const LRESULT code = SendMessageA(h, WM_GETDLGCODE, 0, 0);
        if ((code & DLGC_STATIC) && (StyleOf(h) & SS_NOPREFIX) && !(code & DLGC_BUTTON)) continue;
        char text[256] = {};
        GetWindowTextA(h, text, sizeof text);
        if (MnemonicOf(text) == letter) return h;
    }
    if (from && Reachable(from)) {
        char text[256] = {};
        GetWindowTextA(from, text, sizeof text);
        if (MnemonicOf(text) == letter) return from;
    }
    return nullptr;
}

// A label or a group box hands the focus to the control after it; a button takes the focus and is
// pressed (checks and radios toggle or choose, push buttons send their command); anything else takes the
// focus. Answers whether a control was named.
bool Mnemonic(HWND dialog, HWND focus, char letter) {
    HWND named = NamedControl(dialog, ControlOf(dialog, focus), letter);
    if (!named) return false;
    const LRESULT code = SendMessageA(named, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_STATIC) {
        const std::vector<HWND> after = RoundFrom(dialog, named, false);
        const auto next = std::find_if(after.begin(), after.end(), [](HWND h) {
            return Reachable(h) && !(SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
        });
        if (next == after.end()) return true;
        named = *next;
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(named), TRUE);
        return true;
    }
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(named), TRUE);
    if (IsWindow(named) &&
        (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)))
        SendMessageA(named, BM_CLICK, 0, 0);
    return true;
}

// Alt+letter names a control from anywhere; the letter alone does where the focus takes no characters.
bool MnemonicKey(HWND dialog, const MSG& m) {
    const char letter = LetterOf(m.wParam);
    if (!letter) return false;
    if (m.message == WM_SYSKEYDOWN) return (m.lParam & (1 << 29)) && Mnemonic(dialog, m.hwnd, letter);
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    const LRESULT code = SendMessageA(m.hwnd, WM_GETDLGCODE, m.wParam, reinterpret_cast<LPARAM>(&m));
    if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_HASSETSEL)) return false;
    return Mnemonic(dialog, m.hwnd, letter);
}

bool DialogKey(HWND dialog, const MSG& m) {
    const HWND focus = m.hwnd;
    const LRESULT code = SendMessageA(focus, WM_GETDLGCODE, m.wParam, reinterpret_cast<LPARAM>(&m));
    if (code & DLGC_WANTALLKEYS) return false;
    switch (m.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) return false;
            SendMessageA(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS) return false;
            const BOOL back = m.wParam == VK_LEFT || m.wParam == VK_UP;
            const HWND next = GetNextDlgGroupItem(dialog, ControlOf(dialog, focus), back);
            if (!next) return true;
            SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
            // A radio button reached by the arrows is also chosen.
            if (next != focus && (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
                SendMessageA(next, BM_CLICK, 0, 0);
            return true;
        }
        case VK_RETURN:
            PressEnter(dialog, focus, code);
            return true;
        case VK_ESCAPE:
            Command(dialog, IDCANCEL);
            return true;
        case VK_F1:
            SendMessageA(dialog, WM_COMMANDHELP, 0, 0);
            return true;
        default:
            return false;
    }
}

struct HelpStore {
    std::vector<pl::testing::HelpCall> calls;
};
HelpStore& Help() {
    static HelpStore store;
    return store;
}

constexpr size_t kMaxKept = 1000;

}  // namespace

std::vector<HWND> GroupOf(HWND dialog, HWND control) {
    const Window* d = Find(dialog);
    if (!d) return {};
    const auto& all = d->children;
    const auto at = std::find(all.begin(), all.end(), control);
    if (at == all.end()) return {};
    auto first = at;
    while (first != all.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
    auto last = at + 1;
    while (last != all.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
    return std::vector<HWND>(first, last);
}

}  // namespace pl::user

using pl::user::Find;

extern "C" {

BOOL WINAPI IsDialogMessageA(HWND dialog, LPMSG msg) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!msg || !Find(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
        if (msg->message == WM_KEYDOWN && pl::user::DialogKey(dialog, *msg)) return TRUE;
        if ((msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) &&
            pl::user::MnemonicKey(dialog, *msg))
            return TRUE;
        TranslateMessage(msg);
        DispatchMessageA(msg);
        return TRUE;
    });
}

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        for (HWND h : pl::user::RoundFrom(dialog, control, previous != FALSE))
            if ((pl::user::StyleOf(h) & WS_TABSTOP) && pl::user::Reachable(h)) return h;
        return IsChild(dialog, control) ? control : nullptr;
    });
}

HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        std::vector<HWND> group = pl::user::GroupOf(dialog, control);
        if (group.empty()) return nullptr;
        if (previous) std::reverse(group.begin(), group.end());
        const auto at = std::find(group.begin(), group.end(), control);
        for (size_t i = 1; i < group.size(); ++i) {
            const HWND h = group[(static_cast<size_t>(at - group.begin()) + i) % group.size()];
            if (pl::user::Reachable(h)) return h;
        }
        return control;
    });
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        const pl::user::Window* d = Find(dialog);
        if (!d) return nullptr;
        for (HWND h : d->children)
            if (Find(h)->id == id) return h;
        return nullptr;
    });
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
    return ZcGuard<int>(0, [&]() -> int {
        const pl::user::Window* w = Find(hwnd);
        return w && w->parent ? static_cast<int>(w->id) : 0;
    });
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
    return ZcGuard<LRESULT>(0, [&]() -> LRESULT {
        const HWND control = GetDlgItem(dialog, id);
        return control ? SendMessageA(control, message, wparam, lparam) : 0;
    });
}

BOOL WINAPI SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const HWND control = GetDlgItem(dialog, id);
        return control ? SetWindowTextA(control, text) : FALSE;
    });
}

UINT WINAPI GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int max) {
    return ZcGuard<UINT>(0, [&]() -> UINT {
        if (buffer && max > 0) buffer[0] = 0;
        const HWND control = GetDlgItem(dialog, id);
        return control ? static_cast<UINT>(GetWindowTextA(control, buffer, max)) : 0;
    });
}

BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const pl::user::DialogState* s = pl::user::FindDialog(dialog);
        if (!s || !rect) return FALSE;
        *rect = pl::user::DialogUnitsToPixels(s->baseUnits, *rect);
        return TRUE;
    });
}

// There is no help viewer: the request is recorded.
BOOL WINAPI WinHelpA(HWND hwnd, LPCSTR help_file, UINT command, ULONG_PTR data) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        auto& calls = pl::user::Help().calls;
        if (calls.size() >= pl::user::kMaxKept) calls.erase(calls.begin());
        calls.push_back({Find(hwnd) ? hwnd : nullptr, help_file ? help_file : "", command, data});
        return TRUE;
    });
}

}  // extern "C"

namespace pl::testing {
const std::vector<HelpCall>& HelpCalls() {
    return pl::user::Help().calls;
}
void ResetDialogs() {
    SetDialogScript(nullptr);
    pl::user::Help().calls.clear();
}
}  // namespace pl::testing
