/*
 * Ties each running dialog window to its C++ object and passes the window's messages to that
 * object's virtual members. The tie is made at WM_INITDIALOG, whose record carries the object's
 * address, and ends at WM_NCDESTROY, in Finish or in the destructor, whichever comes first. The
 * map behind it is shared by the dialog classes.
 */
#include "platform/mfc/common_dialog.h"

#include <iterator>
#include <map>

#include "platform/mfc/wnd.h"
#include "zcwin/controls.h"

namespace {

std::map<HWND, CCommonDialog*>& Bound() {
    static std::map<HWND, CCommonDialog*> bound;
    return bound;
}

}  // namespace

CCommonDialog::~CCommonDialog() {
    Unbind();
}

BOOL CCommonDialog::OnHookMessage(UINT, WPARAM, LPARAM) {
    return FALSE;
}

UINT_PTR CCommonDialog::HookMessage(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                                    CCommonDialog* starting) {
    if (message == WM_INITDIALOG) {
        if (!starting) return TRUE;
        Bound()[dialog] = starting;
        starting->m_hWnd = dialog;
        return static_cast<UINT_PTR>(starting->OnInitDialog());
    }
    const auto it = Bound().find(dialog);
    // Messages sent before WM_INITDIALOG, such as WM_SETFONT, have no entry yet and are left to
    // the dialog.
    if (it == Bound().end()) return 0;
    CCommonDialog* self = it->second;
    if (message == WM_NCDESTROY) {
        self->m_hWnd = nullptr;
        Bound().erase(it);
        return 0;
    }
    return self->OnDialogMessage(message, wparam, lparam);
}

UINT_PTR CCommonDialog::OnDialogMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    // If the ID_HELP call returns FALSE, the original click is passed on as well, so OnHookMessage
    // sees it twice.
    if (message == WM_COMMAND && LOWORD(wparam) == pshHelp && HIWORD(wparam) == BN_CLICKED &&
        OnHookMessage(WM_COMMAND, ID_HELP, 0))
        return TRUE;
    return static_cast<UINT_PTR>(OnHookMessage(message, wparam, lparam));
}

INT_PTR CCommonDialog::Finish(BOOL chosen, bool mayCancel) {
    Unbind();
    if (chosen) return IDOK;
    return mayCancel && CommDlgExtendedError() == 0 ? IDCANCEL : 0;
}

void CCommonDialog::Unbind() {
    for (auto it = Bound().begin(); it != Bound().end();)
        it = it->second == this ? Bound().erase(it) : std::next(it);
    m_hWnd = nullptr;
}

HWND CCommonDialog::OwnerOf(CWnd* parent) {
    return parent ? parent->GetSafeHwnd() : nullptr;
}
