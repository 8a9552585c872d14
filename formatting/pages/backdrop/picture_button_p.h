// ZcPictureButton: the owner-drawn button that previews a picture on the Backdrop and Fill pages, the
// picture fitted to the button, or "None".
#pragma once

#include "platform/mfc/controls.h"
#include "zcchart/zc_records_fill.h"

class ZcPictureButton : public CButton {
  public:
    ZcPictureButton();
    ~ZcPictureButton() override;
    ZcPictureButton(const ZcPictureButton&) = delete;
    ZcPictureButton& operator=(const ZcPictureButton&) = delete;

    // Copies the whole record and redraws.
    void SetPicture(const ZcChPicture& picture);
    void DrawItem(LPDRAWITEMSTRUCT item) override;

  private:
    HBRUSH faceBrush_;
    ZcChPicture picture_{};
};
