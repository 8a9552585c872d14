#include "formatting/pages/print/page_setup_tab_dlg.h"

#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"
#include "platform/mfc/data_exchange.h"

ZcChPageSetupTabDlg::ZcChPageSetupTabDlg(CTabDlgMgr* manager, UINT templateId)
    : CTabDlg(manager, templateId) {
    for (int id : {kIdTop, kIdLeft, kIdBottom, kIdRight})
        MapCommand(static_cast<UINT>(id), EN_KILLFOCUS, [this] { OnMarginLeft(); });
    MapMessage(kCheckMargins, [this](WPARAM, LPARAM) -> LRESULT {
        if (!pending_) return 0;  // a transfer (OK's) has checked them meanwhile
        checking_ = true;
        UpdateData(TRUE);
        checking_ = false;
        return 0;
    });
}

void ZcChPageSetupTabDlg::DoDataExchange(CDataExchange* dx) {
    if (dx->m_bSaveAndValidate) pending_ = false;
    DDX_Check(dx, kIdCenterHorizontally, centerHorizontally);
    DDX_Check(dx, kIdCenterVertically, centerVertically);
    DDX_Radio(dx, kIdActualSize, sizeMode);
    const struct {
        int id;
        float& value;
    } margins[] = {
        {kIdBottom, bottomMargin}, {kIdLeft, leftMargin}, {kIdRight, rightMargin}, {kIdTop, topMargin}};
    for (const auto& m : margins) {
        (void)DDX_Length(dx, m.id, m.value, ZcLengthDefault, -1, ZcLengthTwip);  // a bad text keeps the value
        DDV_Length(dx, m.value, 0, kMaxMargin, ZcLengthDefault, -1, ZcLengthTwip);
    }
}

BOOL ZcChPageSetupTabDlg::OnInitDialog() {
    CTabDlg::OnInitDialog();
    return TRUE;
}

void ZcChPageSetupTabDlg::OnMarginLeft() {
    // Checked once the focus has arrived where it goes, so that a refusal can put it back; a refusal
    // moving the focus itself starts no further check.
    if (checking_ || pending_) return;
    pending_ = true;
    PostMessage(kCheckMargins);
}
