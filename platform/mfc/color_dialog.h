// CColorDialog: the class library's colour dialog. Every instance starts from and keeps the one set of
// 16 custom colours the library shares.
#pragma once

#include "platform/mfc/common_dialog.h"

class CColorDialog : public CCommonDialog {
  public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);

    // IDOK, IDCANCEL, or 0 when the dialog could not run (CommDlgExtendedError tells why).
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLORA m_cc;
};
