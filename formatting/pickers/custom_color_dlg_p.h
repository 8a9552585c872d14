// CCustomColorDlg: the colour common dialog, fully open on the engine's own "Custom Color" template, so
// that only the spectrum and the colour fields are used; it answers a chart colour.
#pragma once

#include <cstdint>

#include "platform/mfc/color_dialog.h"
#include "zcchart/zc_records.h"

class CWnd;

class CCustomColorDlg : public CColorDialog {
  public:
    // Starts from `initial` (black when null).
    CCustomColorDlg(CWnd* parent, int32_t templateId, const ZcChColor* initial);

    // IDOK with the chosen colour in `color` (fourth word 0); any other answer leaves it.
    INT_PTR DoModal() override;

    ZcChColor color{};

  protected:
    // Half as wide (the defining half) plus 8 pixels, centred on the desktop.
    BOOL OnInitDialog() override;
};
