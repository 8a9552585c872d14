#include "platform/mfc/color_dialog.h"

#include <algorithm>

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_cc{} {
    m_cc.lStructSize = sizeof m_cc;
    m_cc.hwndOwner = OwnerOf(parent);
    m_cc.rgbResult = initial;
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = flags | CC_ENABLEHOOK | (initial != 0 ? CC_RGBINIT : 0);
}

COLORREF* CColorDialog::GetSavedCustomColors() {
    static COLORREF saved[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return saved;
}

INT_PTR CColorDialog::DoModal() {
    m_cc.lCustData = reinterpret_cast<LPARAM>(this);
    m_cc.lpfnHook = &CColorDialog::Hook;
    m_cc.Flags |= CC_ENABLEHOOK;
    const BOOL chosen = ChooseColorA(&m_cc);
    Unbind();
    if (chosen) return IDOK;
    return CommDlgExtendedError() == 0 ? IDCANCEL : 0;
}

UINT_PTR CALLBACK CColorDialog::Hook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    CCommonDialog* starting =
        message == WM_INITDIALOG
            ? reinterpret_cast<CColorDialog*>(reinterpret_cast<CHOOSECOLORA*>(lparam)->lCustData)
            : nullptr;
    return HookMessage(dialog, message, wparam, lparam, starting);
}
