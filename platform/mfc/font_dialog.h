// CFontDialog: the class library's font dialog over m_lf.
#pragma once

#include <string>

#include "platform/mfc/common_dialog.h"

class CFontDialog : public CCommonDialog {
  public:
    // With an initial font the dialog starts from it (CF_INITTOLOGFONTSTRUCT).
    explicit CFontDialog(const LOGFONTA* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         HDC printer = nullptr, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    // The font the controls show while the dialog runs; the chosen one after it.
    void GetCurrentFont(LOGFONTA* font);
    std::string GetFaceName() const { return m_lf.lfFaceName; }
    int GetSize() const { return m_cf.iPointSize; }  // tenths of a point
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }

    CHOOSEFONTA m_cf;
    LOGFONTA m_lf;
};
