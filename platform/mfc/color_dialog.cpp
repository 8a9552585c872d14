/*
 * Runs the system colour dialog over one CHOOSECOLORA record that the constructor fills and
 * DoModal completes, so the chosen colour and the flags can still be read from it afterwards.
 */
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
    m_cc.lCustData = CustData();
    m_cc.lpfnHook = &Hook<CHOOSECOLORA>;
    // m_cc is public, so a caller may have replaced the flags since construction; without this bit
    // the hook is not called.
    m_cc.Flags |= CC_ENABLEHOOK;
    return Finish(ChooseColorA(&m_cc));
}
