// ZcChPrintTabDlg: the "Print" page of the print dialog: screen layout or layout for the printer, the
// number of copies, and the button that prints.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg.h"

class ZcChPrintTabDlg : public CTabDlg {
  public:
    static constexpr UINT kTemplateId = 179;
    enum : int { kIdCopies = 2230, kIdScreenLayout = 2231, kIdPrinterLayout = 2232, kIdPrint = 2236 };

    explicit ZcChPrintTabDlg(CTabDlgMgr* manager, UINT templateId = kTemplateId);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    int32_t printRequest = 0;  // -1 once "Print" is pressed
    int32_t carried = 0;       // a print record word the page hands back unchanged
    unsigned copies = 1;
    int32_t layoutIndex = 0;  // 0 screen layout, 1 layout for the printer
};
