#include "platform/mfc/font_dialog.h"

CFontDialog::CFontDialog(const LOGFONTA* initial, DWORD flags, HDC printer, CWnd* parent) : m_cf{}, m_lf{} {
    m_cf.lStructSize = sizeof m_cf;
    m_cf.hwndOwner = OwnerOf(parent);
    m_cf.hDC = printer;
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = flags | CF_ENABLEHOOK;
    if (initial) {
        m_lf = *initial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
}

INT_PTR CFontDialog::DoModal() {
    m_cf.lpLogFont = &m_lf;
    m_cf.lCustData = reinterpret_cast<LPARAM>(this);
    m_cf.lpfnHook = &CFontDialog::Hook;
    m_cf.Flags |= CF_ENABLEHOOK;
    const BOOL chosen = ChooseFontA(&m_cf);
    Unbind();
    if (chosen) return IDOK;
    return CommDlgExtendedError() == 0 ? IDCANCEL : 0;
}

void CFontDialog::GetCurrentFont(LOGFONTA* font) {
    if (!font) return;
    if (m_hWnd) {
        SendMessageA(m_hWnd, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(font));
    } else {
        *font = m_lf;
    }
}

UINT_PTR CALLBACK CFontDialog::Hook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    CCommonDialog* starting =
        message == WM_INITDIALOG
            ? reinterpret_cast<CFontDialog*>(reinterpret_cast<CHOOSEFONTA*>(lparam)->lCustData)
            : nullptr;
    return HookMessage(dialog, message, wparam, lparam, starting);
}
