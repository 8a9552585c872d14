// ZcPicturePage: the base of the pages that edit a picture (Backdrop, and Fill of Format Series): the
// picture button, the Browse, Paste and Clear commands, the file edit, and OK and Apply refused while
// the picture did not read.
#pragma once

#include <cstdint>
#include <memory>

#include "formatting/pages/backdrop/picture_choice.h"
#include "interaction/dialogs/tab_dlg.h"

class ZcPictureButton;

class ZcPicturePage : public CTabDlg {
  public:
    enum : int { kIdPicture = 2141, kIdFile = 2037, kIdClear = 2143, kIdPaste = 2142, kIdBrowse = 2140 };
    enum : int { kIdEmbed = 2139 };

    ~ZcPicturePage() override;

    void OnOK() override;
    void OnApply() override;

  protected:
    ZcPicturePage(CTabDlgMgr* manager, UINT templateId);

    // Reads the picture anew, from the file name or the clipboard, and shows it; answers the status.
    virtual int32_t UpdatePicture(bool fromClipboard) = 0;
    // At initialisation: the button on its control, then the picture shown, or read again when it did
    // not read before.
    void InitPicture();
    void ShowPicture();
    // The message and the focus on the file edit.
    void ShowPictureError();

    ZcPictureChoice picture_;

  private:
    std::unique_ptr<ZcPictureButton> button_;
};
