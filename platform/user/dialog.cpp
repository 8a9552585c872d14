// Dialogs from templates: the dialog class and its default procedure, modeless and modal dialogs and the
// modal loop, which keeps dispatching (timers and paints included) until EndDialog.
#include <memory>
#include <unordered_map>

#include "platform/core/handle_table.h"
#include "platform/user/dialog_state.h"
#include "platform/user/dialog_template.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/controls.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"

namespace pl::user {
namespace {

constexpr const char* kDialogClass = "#32770";

// Declared ahead because Store registers it as a listener, while its own body needs Store.
void ForgetDialog(HWND hwnd);

struct DialogStore {
    std::unordered_map<uint32_t, std::unique_ptr<DialogState>> dialogs;
    std::unique_ptr<DialogState> pending;  // the dialog being created, until its window exists
    pl::testing::DialogScript script;
};

// The second static registers the destroy listener once, on the first call. Dialog states are
// reachable only through here, so the listener is in place before the first dialog is stored.
DialogStore& Store() {
    static DialogStore store;
    static const bool listening = (AddDestroyListener(ForgetDialog), true);
    (void)listening;
    return store;
}

// Drops a dialog's state when its window is destroyed; windows without an entry fall out at the
// lookup. The font goes first, since its handle is lost with the state. Any DialogState pointer
// still held for this window dangles afterwards.
void ForgetDialog(HWND hwnd) {
    auto& d = Store().dialogs;
    const auto it = d.find(HandleValue(hwnd));
    if (it == d.end()) return;
    if (it->second->font) DeleteObject(it->second->font);
    d.erase(it);
}

LRESULT CALLBACK DialogWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // CreateWindowExA sends this message while MakeDialog is still waiting for it to return.
    // Moving the state under the window's handle lets DefDlgProcA find it from here on, and leaves
    // pending null, which tells MakeDialog that the state was taken over.
    if (message == WM_NCCREATE && Store().pending)
        Store().dialogs[HandleValue(hwnd)] = std::move(Store().pending);
    return DefDlgProcA(hwnd, message, wparam, lparam);
}

// Called for every dialog, but registers only when the class is not there yet. CS_GLOBALCLASS lets
// any module's instance create windows of it.
bool RegisterDialogClass() {
    if (FindClass(kDialogClass)) return true;
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = DialogWindowProc;
    wc.lpszClassName = kDialogClass;
    return RegisterClassA(&wc) != 0;
}

// The dialog's font (the system face at the template's size) and the base units it gives.
void MakeFont(const DialogTemplate& t, DialogState& s) {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return;
    LOGFONTA lf{};
    // A negative height asks for the character height without internal leading. For example, 8
    // points at 96 dpi gives -MulDiv(8, 96, 72) = -11.
    lf.lfHeight = -MulDiv(t.pointSize, GetDeviceCaps(dc, LOGPIXELSY), 72);
    lf.lfWeight = FW_NORMAL;
    lstrcpynA(lf.lfFaceName, "Liberation Sans", LF_FACESIZE);
    s.font = CreateFontIndirectA(&lf);
    if (s.font) {
        HGDIOBJ old = SelectObject(dc, s.font);
        static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        SIZE size{};
        TEXTMETRICA tm{};
        // The horizontal unit is the average letter width, rounded: 52 letters measuring 338
        // pixels give 338 / 26 = 13, then (13 + 1) / 2 = 7. If measuring fails, the base units
        // keep their initial value.
        if (GetTextExtentPoint32A(dc, kAlphabet, 52, &size) && GetTextMetricsA(dc, &tm) && tm.tmHeight > 0)
            s.baseUnits = SIZE{(size.cx / 26 + 1) / 2, tm.tmHeight};
        // The font must not stay selected in the context: it outlives this function and is deleted
        // later with the dialog.
        SelectObject(dc, old);
    }
    DeleteDC(dc);
}

RECT ToPixels(const DialogState& s, RECT r) {
    return DialogUnitsToPixels(s.baseUnits, r);
}

// The mask isolates the button type, so other style bits do not hide a match; the class name is
// compared without regard to case.
bool IsPushButton(const DialogItem& item, BYTE kind) {
    return lstrcmpiA(item.windowClass.c_str(), "button") == 0 && (item.style & BS_TYPEMASK) == kind;
}

// The template's list items, in order (a sorted list sorts them).
void AddEntries(HWND control, const DialogItem& item) {
    const bool list = lstrcmpiA(item.windowClass.c_str(), "listbox") == 0;
    if (!list && lstrcmpiA(item.windowClass.c_str(), "combobox") != 0) return;
    for (const std::string& e : item.entries)
        SendMessageA(control, list ? LB_ADDSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.c_str()));
}

// Stops at the first control that cannot be made, or when creating one has destroyed the dialog.
// In that second case s is already gone, which is why the window is checked before s is used
// again.
bool MakeControls(HWND dialog, const DialogTemplate& t, DialogState& s, HINSTANCE instance) {
    for (const DialogItem& item : t.items) {
        const RECT r = ToPixels(s, item.box);
        HWND c = CreateWindowExA(0, item.windowClass.c_str(), item.text.c_str(), WS_CHILD | item.style,
                                 r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                                 ToHandle<HMENU>(static_cast<uint32_t>(item.id)), instance, nullptr);
        if (!c || !IsWindow(dialog)) return false;
        // New windows come to the front: template order is tab order, so each goes behind the last.
        SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), FALSE);
        AddEntries(c, item);
        // The first default push button in the template wins; later ones do not replace it.
        // DM_SETDEFID can still change the id afterwards.
        if (!s.defaultId && IsPushButton(item, BS_DEFPUSHBUTTON)) s.defaultId = item.id;
    }
    return true;
}

// Builds the window, then the controls, then sends WM_INITDIALOG, and returns null if any stage
// fails or the dialog is destroyed on the way. A modal dialog is returned still hidden, for
// RunDialogBox to show.
HWND MakeDialog(HINSTANCE instance, const DialogTemplate* t, HWND parent, DLGPROC proc, LPARAM param,
                bool modal) {
    if (!t || (parent && !Find(parent)) || !RegisterDialogClass()) return nullptr;
    const bool child = (t->style & WS_CHILD) != 0;
    if (child && !parent) return nullptr;
    auto state = std::make_unique<DialogState>();
    state->templateId = t->id;
    state->proc = proc;
    state->initParam = param;
    state->modal = modal;
    MakeFont(*t, *state);
    // This reference outlives the move into pending and then into the map: only the owning pointer
    // moves, the object keeps its address.
    DialogState& s = *state;
    const HWND owner = child ? parent : TopLevelOf(parent);
    const RECT box = ToPixels(s, t->box);
    // The template's box is the client area, so the frame is added around it. A 200 by 100 box
    // with a 3 pixel border and a 20 pixel caption becomes 206 by 126. Only the size is taken from
    // the result; the position comes from the box.
    RECT outer = box;
    AdjustWindowRectEx(&outer, t->style, FALSE, 0);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    int x = box.left, y = box.top;
    // Centring ignores the template's position: a 400 pixel wide dialog on a 1024 pixel screen
    // starts at 312. Otherwise an owned dialog is offset from the owner's client origin, while a
    // child's position is already relative to its parent.
    if ((t->style & DS_CENTER) && !child) {
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    } else if (owner && !child) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        x += origin.x;
        y += origin.y;
    }
    Store().pending = std::move(state);
    // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and
    // WM_INITDIALOG has run.
    HWND hwnd = CreateWindowExA(0, kDialogClass, t->caption.c_str(), t->style & ~WS_VISIBLE, x, y, width,
                                height, owner, nullptr, instance, nullptr);
    if (Store().pending) {  // the window never came to be: its state dies here
        if (Store().pending->font) DeleteObject(Store().pending->font);
        Store().pending.reset();
    }
    // A handler may have destroyed the window during creation, taking the state with it, so s may
    // be used only after this check.
    if (!hwnd || !FindDialog(hwnd)) return nullptr;
    if (!MakeControls(hwnd, *t, s, instance)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    const HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE);
    const LRESULT focus = SendMessageA(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(hwnd)) return nullptr;
    // Looked up again: WM_INITDIALOG may have added, moved or disabled controls.
    if (focus) {
        if (const HWND target = GetNextDlgTabItem(hwnd, nullptr, FALSE))
            SendMessageA(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    }
    // A dialog that called EndDialog during WM_INITDIALOG is not shown.
    if ((t->style & WS_VISIBLE) && !modal && !s.ended) {
        ShowWindow(hwnd, SW_SHOW);
        if (!child) SetActiveWindow(hwnd);
    }
    return IsWindow(hwnd) ? hwnd : nullptr;
}

// True sends the modal loop back to the queue to handle whatever the script caused; with no script
// set, the loop goes on to wait for input.
bool RunScript(HWND dialog) {
    // A copy: the script may replace itself while it runs.
    const pl::testing::DialogScript script = Store().script;
    return script && script(dialog);
}

// Ends when the dialog is ended or gone; a dialog that nothing can reach any more is cancelled.
void RunModalLoop(HWND hwnd, HWND owner) {
    bool cancelled = false;
    for (;;) {
        // Looked up on every pass, because any message or script may have ended or destroyed the
        // dialog.
        DialogState* s = FindDialog(hwnd);
        if (!s || s->ended) return;
        MSG m;
        if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                // PeekMessageA has already removed the quit message, so it is posted again with
                // the same exit code.
                PostQuitMessage(static_cast<int>(m.wParam));  // the outer loop ends too
                EndDialog(hwnd, IDCANCEL);
                return;
            }
            if (!IsDialogMessageA(hwnd, &m)) {
                TranslateMessage(&m);
                DispatchMessageA(&m);
            }
            continue;
        }
        if (owner) SendMessageA(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(hwnd));
        if (RunScript(hwnd)) continue;
        // On a display the user ends it; headless, only timers can still come.
        if (WaitForInput(nullptr, true)) continue;
        // The first time nothing more can arrive, the dialog gets an ordinary Cancel command, so
        // its procedure can end it with its own result. If it is still running at the next such
        // point, it is ended by force.
        if (!cancelled) {
            cancelled = true;
            SendMessageA(hwnd, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
            continue;
        }
        EndDialog(hwnd, IDCANCEL);
    }
}

// Focus already inside the dialog is left alone. Otherwise it goes to the control saved on
// deactivation, if that is still a child, or else to the first tab stop.
void RestoreFocus(HWND dialog, DialogState& s) {
    if (IsChild(dialog, GetFocus())) return;
    const HWND target =
        IsChild(dialog, s.savedFocus) ? s.savedFocus : GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (target) SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
}

// Reached when the dialog has no procedure or its procedure answered 0, so a nonzero answer
// suppresses everything here.
LRESULT DefaultHandling(HWND hwnd, DialogState& s, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_CLOSE: {
            // The close box is Cancel, unless Cancel is disabled.
            const HWND cancel = GetDlgItem(hwnd, IDCANCEL);
            if (!cancel || IsWindowEnabled(cancel))
                SendMessageA(hwnd, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(cancel));
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                // Saved only when the focus is inside the dialog, so an earlier saved control is
                // not overwritten by an outside window or null.
                if (IsChild(hwnd, GetFocus())) s.savedFocus = GetFocus();
            } else {
                RestoreFocus(hwnd, s);
            }
            return 0;
        case WM_SETFOCUS:
            RestoreFocus(hwnd, s);
            return 0;
        case WM_NEXTDLGCTL: {
            // A nonzero low word of lparam means wparam is the target's handle; zero means wparam
            // is a direction, nonzero for the previous tab stop and zero for the next.
            const HWND target = LOWORD(lparam) ? reinterpret_cast<HWND>(wparam)
                                               : GetNextDlgTabItem(hwnd, GetFocus(), wparam != 0);
            if (!IsChild(hwnd, target)) return 0;
            // Controls that report DLGC_HASSETSEL, such as edit fields, get their whole text
            // selected, so typing replaces it.
            if (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
                SendMessageA(target, EM_SETSEL, 0, -1);
            SetFocus(target);
            return 0;
        }
        case DM_GETDEFID:
            // The high word marks that a default exists: id 1 gives 0x534B0001, while 0 means
            // there is none.
            return s.defaultId ? MAKELONG(s.defaultId, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            s.defaultId = static_cast<int>(wparam);
            return TRUE;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(s.font);
        case WM_ERASEBKGND: {
            RECT r;
            const bool filled = GetClientRect(hwnd, &r) &&
                                FillRect(reinterpret_cast<HDC>(wparam), &r, GetSysColorBrush(COLOR_BTNFACE));
            return filled ? 1 : 0;
        }
        case WM_COMMAND:
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

}  // namespace

// Blocks until the dialog ends. The result is -1 when the dialog could not be made, or was
// destroyed without EndDialog's result being read.
INT_PTR RunDialogBox(HINSTANCE instance, const DialogTemplate* t, HWND parent, DLGPROC proc,
                     LPARAM init_param) {
    // The owner stays disabled while the dialog runs, so only the dialog takes input.
    const HWND owner = TopLevelOf(parent);
    // Remembered so that an owner which was already disabled, for instance by another dialog, is
    // not enabled at the end.
    const bool disabled = owner && IsWindowEnabled(owner);
    if (disabled) EnableWindow(owner, FALSE);
    const HWND hwnd = MakeDialog(instance, t, parent, proc, init_param, true);
    INT_PTR result = -1;
    if (hwnd) {
        if (const DialogState* s = FindDialog(hwnd); s && !s->ended) {
            ShowWindow(hwnd, SW_SHOW);
            SetActiveWindow(hwnd);
        }
        RunModalLoop(hwnd, owner);
        // Read before DestroyWindow below, which discards the state along with the result.
        if (const DialogState* s = FindDialog(hwnd)) result = s->result;
    }
    // The owner is enabled before the dialog is destroyed; a disabled owner could not take the
    // activation, and another window might come forward.
    if (disabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    if (IsWindow(owner)) SetActiveWindow(owner);
    return result;
}

// Returns null for dead windows and for windows that are not dialogs. The pointer is good only
// until the dialog is destroyed, so look it up again after anything that can run a handler.
DialogState* FindDialog(HWND hwnd) {
    if (!Find(hwnd)) return nullptr;
    auto& d = Store().dialogs;
    const auto it = d.find(HandleValue(hwnd));
    return it != d.end() ? it->second.get() : nullptr;
}

}  // namespace pl::user

using pl::user::FindDialog;

extern "C" {

LRESULT WINAPI DefDlgProcA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ZcGuard<LRESULT>(0, [&]() -> LRESULT {
        pl::user::DialogState* s = FindDialog(hwnd);
        if (!s) return DefWindowProcA(hwnd, message, wparam, lparam);
        // The dialog's own procedure sees each message first. It may destroy the dialog, hence the
        // second lookup before the default handling uses the state.
        if (s->proc) {
            const INT_PTR r = s->proc(hwnd, message, wparam, lparam);
            // WM_INITDIALOG answers FALSE when the procedure placed the focus itself.
            if (r || message == WM_INITDIALOG) return r;
            if (!(s = FindDialog(hwnd))) return 0;
        }
        return pl::user::DefaultHandling(hwnd, *s, message, wparam, lparam);
    });
}

HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc,
                               LPARAM init_param) {
    return ZcGuard<HWND>(nullptr, [&]() -> HWND {
        return pl::user::MakeDialog(instance, pl::user::FindDialogTemplate(instance, template_name), parent,
                                    proc, init_param, false);
    });
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc,
                               LPARAM init_param) {
    return ZcGuard<INT_PTR>(-1, [&]() -> INT_PTR {
        return pl::user::RunDialogBox(instance, pl::user::FindDialogTemplate(instance, template_name), parent,
                                      proc, init_param);
    });
}

// Ending does not destroy the window. For a modal dialog it only sets the flag and the result,
// which RunModalLoop notices on its next pass and RunDialogBox then collects. A modeless dialog is
// hidden, and its window and state remain until DestroyWindow. A second call replaces the result.
BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        pl::user::DialogState* s = FindDialog(dialog);
        if (!s) return FALSE;
        s->ended = true;
        s->result = result;
        if (!s->modal) ShowWindow(dialog, SW_HIDE);
        return TRUE;
    });
}

}  // extern "C"

namespace pl::testing {
// Replaces the script for all modal loops, including one already running; an empty one turns
// scripting off.
void SetDialogScript(DialogScript script) {
    pl::user::Store().script = std::move(script);
}
UINT DialogTemplateId(HWND dialog) {
    const pl::user::DialogState* s = FindDialog(dialog);
    return s ? s->templateId : 0;
}
}  // namespace pl::testing
