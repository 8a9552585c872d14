#include "formatting/pages/print/print_tab_dlg.h"

#include "platform/mfc/data_exchange.h"

ZcChPrintTabDlg::ZcChPrintTabDlg(CTabDlgMgr* manager, UINT templateId) : CTabDlg(manager, templateId) {
    // Ends the dialog as OK does, so that the manager takes the request with the other values.
    MapCommand(kIdPrint, BN_CLICKED, [this] {
        printRequest = -1;
        PostMessage(WM_COMMAND, IDOK, 0);
    });
}

void ZcChPrintTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kIdCopies, copies);
    DDX_Radio(dx, kIdScreenLayout, layoutIndex);
}

BOOL ZcChPrintTabDlg::OnInitDialog() {
    CTabDlg::OnInitDialog();
    return TRUE;
}
