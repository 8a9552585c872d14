/*
 * Edits a label's text, alignment and orientation, with the automatic parts packed as bits in
 * contents. SetTextLayout and the public fields are set first, the exchange carries them to the
 * controls and back, and GetTextLayout reads the result. After a save, contents is 0 either for a
 * custom text or for an automatic label with nothing checked; custom tells the two apart.
 */
#include "formatting/pages/labels/data_point_label_text_tab_dlg.h"

#include "formatting/pages/page_list.h"

ZcChDataPointLabelTextTabDlg::ZcChDataPointLabelTextTabDlg(CTabDlgMgr* manager, UINT templateId)
    : CTabDlg(manager, templateId) {
    for (int id : {kIdAutomatic, kIdCustom})
        MapCommand(id, BN_CLICKED, [this] {
            // The save sets contents to 0 when custom was chosen, so the refill then clears the
            // four part checks.
            UpdateData(TRUE);
            UpdateData(FALSE);
            // The exchange does not enable or disable controls here, so this has to follow it.
            UpdateControls();
        });
}

void ZcChDataPointLabelTextTabDlg::SetTextLayout(const ZcChTextLayout& layout, const char* text) {
    horizontal_ = layout.horizontal;
    vertical_ = layout.vertical;
    orientation_ = layout.orientation;
    // The page has no control for wrap; the value only passes through to GetTextLayout.
    wrap_ = layout.wrap;
    text_ = text ? text : "";
}

void ZcChDataPointLabelTextTabDlg::GetTextLayout(ZcChTextLayout* layout, CString* text) const {
    layout->horizontal = horizontal_;
    layout->vertical = vertical_;
    layout->orientation = orientation_;
    layout->wrap = wrap_;
    *text = text_;
}

void ZcChDataPointLabelTextTabDlg::DoDataExchange(CDataExchange* dx) {
    if (!dx->m_bSaveAndValidate) {
        // Unpacks the bits: contents 3 checks value and percent and clears the two names.
        seriesName_ = (contents & kSeriesName) ? 1 : 0;
        value_ = (contents & kValue) ? 1 : 0;
        percent_ = (contents & kPercent) ? 1 : 0;
        pointName_ = (contents & kPointName) ? 1 : 0;
    }
    DDX_Radio(dx, kIdLeft, horizontal_);
    DDX_Radio(dx, kIdTop, vertical_);
    DDX_Radio(dx, kIdHorizontal, orientation_);
    DDX_Radio(dx, kIdAutomatic, custom);
    DDX_Check(dx, kIdValue, value_);
    DDX_Check(dx, kIdPercent, percent_);
    DDX_Check(dx, kIdSeriesName, seriesName_);
    DDX_Check(dx, kIdPointName, pointName_);
    DDX_Text(dx, kIdText, text_);
    if (!dx->m_bSaveAndValidate) return;
    if (custom == 0) {
        // The reverse of the unpacking: value and point name checked give 1 | 8 = 9.
        contents = (value_ ? kValue : 0) | (percent_ ? kPercent : 0) | (seriesName_ ? kSeriesName : 0) |
                   (pointName_ ? kPointName : 0);
        // An automatic label with no parts shows nothing, so a text left from before is dropped as
        // well.
        if (contents == 0) text_.clear();
    } else {
        contents = 0;  // the custom text is shown
    }
}

BOOL ZcChDataPointLabelTextTabDlg::OnInitDialog() {
    const BOOL answer = CTabDlg::OnInitDialog();
    UpdateControls();
    return answer;
}

void ZcChDataPointLabelTextTabDlg::UpdateControls() {
    const bool automatic = ZcIsChecked(m_hWnd, kIdAutomatic);
    for (int id : {kIdValue, kIdPercent, kIdSeriesName, kIdPointName}) EnableControl(id, automatic);
    // A custom text belongs to a single point, so with pointIndex -1 neither the custom button nor
    // the edit box is enabled.
    const bool onePoint = pointIndex >= 0;
    EnableControl(kIdCustom, onePoint);
    EnableControl(kIdText, onePoint && ZcIsChecked(m_hWnd, kIdCustom));
}
