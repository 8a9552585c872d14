// CFileDialog: the class-library file open or save dialog over the layer's file dialogs. A derived class
// customises it through the virtual members, which the dialog's hook calls while it runs.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/common_dialog.h"

class CFileDialog : public CCommonDialog {
  public:
    // The filter's pairs are separated by '|' ("Text (*.txt)|*.txt||"). The name buffer is large enough
    // for any path the system takes: a chosen name is never cut.
    CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                CWnd* parent = nullptr);

    // IDOK, IDCANCEL, or 0 when the dialog could not run (CommDlgExtendedError tells why).
    virtual INT_PTR DoModal();
    std::string GetPathName() const;
    std::string GetFileName() const;
    std::string GetFileExt() const;

    OPENFILENAMEA m_ofn;

  protected:
    // The file-type list took another type (m_ofn.nFilterIndex is not updated until OK).
    virtual void OnTypeChange() {}
    // OK passed the dialog's checks and m_ofn holds the choice; TRUE keeps the dialog open.
    virtual BOOL OnFileNameOK() { return FALSE; }
    UINT_PTR OnDialogMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

  private:
    BOOL open_;
    std::string defaultExtension_;
    std::vector<char> filter_;
    std::vector<char> file_;
    std::vector<char> title_;
    UINT fileOkMessage_ = 0;
};
