// CPrintDialog: the class library's print setup dialog. Only print-setup mode runs a dialog; the print
// dialog itself is not offered (DoModal answers 0).
#pragma once

#include <string>

#include "platform/mfc/common_dialog.h"

class CPrintDialog : public CCommonDialog {
  public:
    explicit CPrintDialog(BOOL printSetupOnly,
                          DWORD flags = PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE,
                          CWnd* parent = nullptr);
    // Frees the device mode and names the dialog still holds.
    ~CPrintDialog() override;

    virtual INT_PTR DoModal();
    // The default printer's settings into m_pd (the ones held are freed first).
    BOOL GetDefaults();
    // The device mode (locked for the caller's reading); null without one.
    DEVMODEA* GetDevMode() const;
    std::string GetDeviceName() const;
    // Forgets the handles without freeing them, once someone else owns them.
    void ReleaseHandles();

    PRINTDLGA m_pd;

  private:
    void FreeHandles();
};
