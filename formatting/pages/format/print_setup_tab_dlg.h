// ZcPrintSetupTabDlg: the Print Setup page of the Print dialog: the print-setup dialog run as a tab page
// over the application's default printer, in the orientation of the chart's print record.
#pragma once

#include <cstdint>

#include "interaction/dialogs/common_tab_dlg.h"
#include "platform/mfc/print_dialog.h"

class ZcPrintSetupTabDlg : public CCommonTabDlg<CPrintDialog> {
  public:
    static constexpr UINT kTemplateId = 1539;

    // The print manager passes PD_NOSELECTION, PD_NOPAGENUMS, PD_USEDEVMODECOPIES and
    // PD_HIDEPRINTTOFILE. Made while the manager's frame exists, which owns the dialog.
    ZcPrintSetupTabDlg(CTabDlgMgr* manager, DWORD flags, int32_t reserved);

    // Runs on copies of the default printer's settings, which become the default only on OK (the
    // orientation word then follows the choice); any other answer leaves both as they were.
    INT_PTR DoModal() override;

    int32_t orientation = 0;  // 1 landscape, anything else portrait
};
