/*
 * Moves the label's place, line style and use-defaults choice between the page's public fields and
 * its controls, and enables only what the current state allows. Filling the page ends in
 * UpdateControls, which combines Editable, the series type and the state of the "None" button. The
 * series type must therefore be set before the page is filled.
 */
#include "formatting/pages/labels/data_point_label_options_tab_dlg.h"

#include "formatting/pages/page_list.h"
#include "platform/mfc/data_exchange.h"

namespace {

// Indexes into kLocationIds, so the order here must match that array.
enum : int { kNone, kAbove, kBelow, kCenter, kBase, kInside, kOutside, kLeft, kRight };

bool BarOrLineLike(int32_t type) {
    return (type >= 0 && type <= 10) || type == 21 || type == 22 || (type >= 27 && type <= 31);
}
bool PointLike(int32_t type) {
    return type >= 11 && type <= 15;
}
bool PieLike(int32_t type) {
    return type >= 23 && type <= 25;
}

}  // namespace

ZcChDataPointLabelOptionsTabDlg::ZcChDataPointLabelOptionsTabDlg(CTabDlgMgr* manager, int32_t seriesDefault)
    : CTabDlg(manager, kTemplateId), seriesDefault_(seriesDefault) {
    // Saving and refilling keeps the user's choices and ends in UpdateControls, which enables the
    // controls anew for the changed check box.
    MapCommand(kIdUseDefaults, BN_CLICKED, [this] {
        UpdateData(TRUE);
        UpdateData(FALSE);
    });
    for (int id : kLocationIds) MapCommand(id, BN_CLICKED, [this] { Refresh(); });
}

// Reads the check box itself, not useSeriesDefaults, so it needs the window and follows a click
// before any save.
bool ZcChDataPointLabelOptionsTabDlg::Editable() const {
    return seriesDefault_ || !ZcIsChecked(m_hWnd, kIdUseDefaults);
}

void ZcChDataPointLabelOptionsTabDlg::DoDataExchange(CDataExchange* dx) {
    if (!dx->m_bSaveAndValidate) {
        locationButton_ = location;
        lineStyleButton_ = lineStyle;
    }
    DDX_Check(dx, kIdUseDefaults, useSeriesDefaults);
    const int* l = kLocationIds;
    DDX_RadioWithDisabled(this, dx, locationButton_, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8],
                          -1);
    DDX_RadioWithDisabled(this, dx, lineStyleButton_, kLineStyleIds[0], kLineStyleIds[1], kLineStyleIds[2],
                          -1);
    if (dx->m_bSaveAndValidate) {
        location = locationButton_;
        lineStyle = lineStyleButton_;
        return;
    }
    // Must come after the exchanges above: it reads the check box and the "None" button they have
    // just set.
    UpdateControls();
}

BOOL ZcChDataPointLabelOptionsTabDlg::OnInitDialog() {
    const BOOL answer = CTabDlg::OnInitDialog();
    if (seriesDefault_) {
        const HWND check = ::GetDlgItem(m_hWnd, kIdUseDefaults);
        ::EnableWindow(check, FALSE);
        ::ShowWindow(check, SW_HIDE);
    }
    return answer;
}

void ZcChDataPointLabelOptionsTabDlg::UpdateControls() {
    const bool editable = Editable();
    const int* l = kLocationIds;
    EnableControl(l[kNone], editable);
    EnableControls(editable, l[kNone], l[kAbove], l[kBelow], l[kCenter], l[kBase], l[kInside], l[kOutside],
                   l[kLeft], l[kRight], -1);
    // Each place the series type allows follows "None"; nothing is enabled while "None" is not.
    const int32_t t = seriesType_;
    // Each place is in exactly one of the next four calls, so these settle its state. Type 11 is
    // PointLike: above, below, centre, left and right are enabled, base, inside and outside are
    // not. A type in no group keeps only "None".
    const bool nearPoint = BarOrLineLike(t) || PointLike(t);
    EnableControls(nearPoint && editable, l[kNone], l[kAbove], l[kBelow], l[kCenter], -1);
    EnableControls(BarOrLineLike(t) && editable, l[kNone], l[kBase], -1);
    EnableControls(PointLike(t) && editable, l[kNone], l[kLeft], l[kRight], -1);
    EnableControls(PieLike(t) && editable, l[kNone], l[kInside], l[kOutside], -1);
    // A label without a place has no line to style, so the line buttons also go off when "None" is
    // checked.
    const bool placed = editable && !ZcIsChecked(m_hWnd, l[kNone]);
    EnableControls(placed, l[kNone], kLineStyleIds[0], kLineStyleIds[1], kLineStyleIds[2], -1);
    InitPage();
}

void ZcChDataPointLabelOptionsTabDlg::UpdateOtherTabs() {
    EnableOtherTabs(Editable() && !ZcIsChecked(m_hWnd, kLocationIds[kNone]));
}
