// ZcChPenWidthDlg: the modal "Pen Width" dialog (template 106): a width in points, typed with an optional
// unit name, between 0 and 24 points, kept in whole points.
#pragma once

#include <cstdint>

#include "platform/mfc/dialog.h"

class ZcChPenWidthDlg : public CDialog {
  public:
    static constexpr UINT kTemplate = 106;
    static constexpr int kWidthEdit = 1003;

    ZcChPenWidthDlg(int32_t points, CWnd* parent);

    void DoDataExchange(CDataExchange* dx) override;
    // Centred on the desktop, its size kept.
    BOOL OnInitDialog() override;

    int32_t width;  // whole points; after IDOK the new width
};
