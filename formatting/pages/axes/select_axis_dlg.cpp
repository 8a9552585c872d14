#include "formatting/pages/axes/select_axis_dlg.h"

#include "formatting/pages/axes/axis_list_p.h"
#include "formatting/pages/page_list.h"
#include "interaction/dialogs/tab_dlg.h"
#include "platform/mfc/data_exchange.h"

namespace {

constexpr int32_t kSelectAxisText = 5478;

// Only the axes 1-3 are named by their line; anything else is the first axis.
int32_t AxisOfLine(int line) {
    return line >= 1 && line <= 3 ? line : 0;
}

// A double click on an axis accepts it as Select does: only when the controls pass their checks.
void AcceptOnDoubleClick(CDialog* dialog, int list) {
    dialog->MapCommand(list, LBN_DBLCLK, [dialog] {
        if (dialog->UpdateData(TRUE)) dialog->EndDialog(IDOK);
    });
}

// Fills the list and selects the preset axis (line 0 for none); the answer is the lines.
int32_t ShowAxes(CDialog* dialog, int list, ZcChHandle chart, int preset) {
    ZcCenterOnDesktop(dialog);
    const HWND box = ::GetDlgItem(dialog->m_hWnd, list);
    const int32_t lines = ZcFillAxisList(box, chart);
    if (lines > 0) {
        ::SetFocus(box);
        ::SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(preset >= 0 && preset < lines ? preset : 0), 0);
    }
    return lines;
}

}  // namespace

ZcChSelectAxisDlg::ZcChSelectAxisDlg(CWnd* parent, ZcChHandle chart)
    : CDialog(kTemplateId, parent), chart_(chart) {
    AcceptOnDoubleClick(this, kIdList);
}

int32_t ZcChSelectAxisDlg::DoModalSelect(int32_t& axis) {
    if (axis != -1) selected_ = axis;
    if (DoModal() != IDOK) return ZC_E_CANCELLED;
    axis = AxisOfLine(selected_);
    return ZC_OK;
}

BOOL ZcChSelectAxisDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(ZcPageText(kSelectAxisText).c_str());  // the template is the select-series dialog's
    if (ShowAxes(this, kIdList, chart_, selected_) < 2) {
        selected_ = 0;
        EndDialog(IDOK);
    }
    return TRUE;
}

void ZcChSelectAxisDlg::DoDataExchange(CDataExchange* dx) {
    DDX_LBIndex(dx, kIdList, selected_);
}

ZcChSelectAxisLabelDlg::ZcChSelectAxisLabelDlg(CWnd* parent, ZcChHandle chart)
    : CDialog(kTemplateId, parent), chart_(chart) {
    AcceptOnDoubleClick(this, kIdList);
}

int32_t ZcChSelectAxisLabelDlg::DoModalSelect(int32_t& axis, int32_t& level) {
    if (axis != -1) selected_ = axis;
    if (level != -1) labelIndex_ = level + 1;
    if (DoModal() != IDOK) return ZC_E_CANCELLED;
    axis = AxisOfLine(selected_);
    level = labelIndex_ - 1;
    return ZC_OK;
}

BOOL ZcChSelectAxisLabelDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowAxes(this, kIdList, chart_, selected_);
    return TRUE;
}

void ZcChSelectAxisLabelDlg::DoDataExchange(CDataExchange* dx) {
    DDX_LBIndex(dx, kIdList, selected_);
    DDX_Text(dx, kIdLevel, labelIndex_);
    if (!dx->m_bSaveAndValidate) return;
    int32_t levels = 0;
    (void)ZcChGetAxisLabelLevelCount(chart_, AxisOfLine(selected_), 0, &levels);  // none: every index refused
    DDV_MinMaxInt(dx, labelIndex_, 1, levels);
}
