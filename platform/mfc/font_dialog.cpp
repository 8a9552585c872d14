/*
 * Wraps ChooseFontA: the constructor fills the request record, DoModal renews its pointers and
 * hook before running the dialog, and GetCurrentFont asks the live window or, without one, copies
 * m_lf.
 */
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
    // m_cf is public and may have been overwritten, while the getters read the result from m_lf.
    m_cf.lpLogFont = &m_lf;
    m_cf.lCustData = CustData();
    m_cf.lpfnHook = &Hook<CHOOSEFONTA>;
    m_cf.Flags |= CF_ENABLEHOOK;
    return Finish(ChooseFontA(&m_cf));
}

void CFontDialog::GetCurrentFont(LOGFONTA* font) {
    if (!font) return;
    if (m_hWnd) {
        SendMessageA(m_hWnd, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(font));
    } else {
        *font = m_lf;
    }
}
