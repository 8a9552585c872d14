/*
 * Exchanges a date axis's range, intervals, formats and crossing with the page's controls. After a
 * successful load, and with the check boxes filled, it sets which controls are enabled.
 */
#include "formatting/pages/axes/date_scale_tab_dlg.h"

#include "formatting/pickers/dialog_data.h"
#include "platform/mfc/data_exchange.h"
#include "zcwin/controls.h"

namespace {

// A format combo: line 0 ("<None>") stands for no format; any other text, chosen or typed, is the format.
// Loading chooses the line of exactly that text (no line that merely begins with it), else shows it.
void ExchangeFormat(CDataExchange* dx, int id, CString& format) {
    // After an earlier failure the format stays as it was.
    if (dx->m_bFailed) return;
    const HWND c = dx->PrepareCtrl(id);
    if (!c) return;
    if (dx->m_bSaveAndValidate) {
        // Typed text that is no chosen line gives CB_ERR (-1), not 0, and so is read as text
        // below.
        if (::SendMessageA(c, CB_GETCURSEL, 0, 0) == 0) {
            format.clear();
            return;
        }
        DDX_CBString(dx, id, format);
        return;
    }
    const LRESULT line = format.empty() ? 0
                                        : ::SendMessageA(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                         reinterpret_cast<LPARAM>(format.c_str()));
    // Without a match the choice is cleared before the text is set, since clearing it also empties
    // the edit field.
    if (line != CB_ERR) {
        ::SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(line), 0);
        return;
    }
    ::SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ::SetWindowTextA(c, format.c_str());
}

}  // namespace

ZcChDateScaleTabDlg::ZcChDateScaleTabDlg(CTabDlgMgr* manager) : ZcChAxisTabDlg(manager, kTemplateId) {
    RefreshOnClick(kIdShow);
    RefreshOnClick(kIdAutomatic, kIdMinimum);
    RefreshOnClick(kIdAutoIntersection, kIdCrossAt);
}

void ZcChDateScaleTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, kIdShow, showScale);
    DDX_Check(dx, kIdAutomatic, automaticScale);
    // The field is the line's index, so the list's order must match the unit codes: 4, months, is
    // the fifth line.
    DDX_CBIndex(dx, kIdMajorUnit, majorUnit);
    DDX_Text(dx, kIdMajorCount, majorCount);
    DDV_MinMaxInt(dx, majorCount, 1, 250);
    DDX_CBIndex(dx, kIdMinorUnit, minorUnit);
    DDX_Text(dx, kIdMinorCount, minorCount);
    DDV_MinMaxInt(dx, minorCount, 1, 250);
    DDX_Check(dx, kIdSkipWeekends, skipWeekends);
    DDX_Check(dx, kIdAutoIntersection, automaticIntersection);
    DDX_Text(dx, kIdCrossAt, crossAt);
    DDX_Check(dx, kIdLabelsInside, labelsInsidePlot);
    DDX_Date(dx, kIdMaximum, maximum);
    DDX_Date(dx, kIdMinimum, minimum);
    // Needs both dates, so it follows both exchanges.
    DDV_MinMax(dx, minimum, maximum);
    ExchangeFormat(dx, kIdMajorFormat, majorFormat);
    ExchangeFormat(dx, kIdMonthFormat, monthFormat);
    ExchangeFormat(dx, kIdYearFormat, yearFormat);
    if (!dx->m_bFailed && !dx->m_bSaveAndValidate) UpdateControls();
}

void ZcChDateScaleTabDlg::UpdateControls() {
    EnableControls(Checked(kIdShow), kIdShow, kIdAutomatic, kIdAutoIntersection, kIdCrossAt, kIdLabelsInside,
                   -1);
    EnableControls(!Checked(kIdAutomatic), kIdAutomatic, kIdMinimum, kIdMaximum, kIdMajorCount, kIdMajorUnit,
                   kIdMinorCount, kIdMinorUnit, kIdMajorFormat, kIdMonthFormat, kIdYearFormat, -1);
    EnableControls(!Checked(kIdAutoIntersection), kIdAutoIntersection, kIdCrossAt, kIdLabelsInside, -1);
}
