/*
 * Edits one marker record: SetMarker takes it in, data exchange carries it to and from the
 * controls, and GetMarker writes it out. What can be changed is read from the check boxes in the
 * window, so each click or new colour refreshes the page. A page for a data point has no automatic
 * choice: its box is hidden and its state ignored.
 */
#include "formatting/pages/series/markers_tab_dlg.h"

#include <algorithm>

#include "formatting/pages/page_list.h"
#include "formatting/pickers/dialog_data.h"
#include "framework/app/units.h"

namespace {

constexpr float kMaxSize = 7200.0f;

}  // namespace

ZcChMarkersTabDlg::ZcChMarkersTabDlg(CTabDlgMgr* manager, int32_t forDataPoint)
    : CTabDlg(manager, kTemplateId), pen_(this, kIdColor, kIdWidth, 0, 0, 0, 0), forDataPoint_(forDataPoint) {
    MapCommand(kIdShow, BN_CLICKED, [this] { Refresh(); });
    MapCommand(kIdColor, CBN_SELCHANGE, [this] { Refresh(); });
    MapCommand(kIdAutomatic, BN_CLICKED, [this] {
        Refresh();
        ::SetFocus(::GetDlgItem(m_hWnd, kIdStyle));
    });
}

void ZcChMarkersTabDlg::SetMarker(const ZcChMarker& marker) {
    pen_.LoadPen(marker.pen);
    style_ = marker.style;
    const float size = marker.size;  // a copy: the packed record's float may be unaligned
    size_ = std::clamp(size, 0.0f, kMaxSize);
    show_ = marker.shown != 0 ? 1 : 0;
}

void ZcChMarkersTabDlg::GetMarker(ZcChMarker* marker) const {
    if (!marker) return;
    pen_.StorePen(marker->pen);
    marker->style = style_;
    marker->size = size_;
    // Shown is 0 or 1 inside the page but leaves as 0 or -1, so a record loaded with 1 comes back
    // with -1.
    marker->shown = show_ ? -1 : 0;
}

void ZcChMarkersTabDlg::DoDataExchange(CDataExchange* dx) {
    CTabDlg::DoDataExchange(dx);
    DDX_Check(dx, kIdShow, show_);
    DDX_Check(dx, kIdAutomatic, automatic);
    DDX_CBIndex(dx, kIdStyle, style_);
    (void)DDX_Length(dx, kIdSize, size_, ZcLengthPoint, -1, ZcLengthTwip);
    DDV_Length(dx, size_, 0, kMaxSize, ZcLengthPoint, -1, ZcLengthTwip);
    pen_.Exchange(dx);
    if (!dx->m_bSaveAndValidate && !dx->m_bFailed) UpdateControls();
}

BOOL ZcChMarkersTabDlg::OnInitDialog() {
    pen_.Create();
    const BOOL answer = CTabDlg::OnInitDialog();
    if (forDataPoint_) {
        const HWND automaticBox = ::GetDlgItem(m_hWnd, kIdAutomatic);
        ::EnableWindow(automaticBox, FALSE);
        ::ShowWindow(automaticBox, SW_HIDE);
    }
    return answer;
}

void ZcChMarkersTabDlg::UpdateControls() {
    EnableControls(ZcIsChecked(m_hWnd, kIdShow), kIdShow, kIdAutomatic, kIdColor, kIdWidth, kIdStyle, kIdSize,
                   -1);
    // This comes second so that a ticked automatic box turns off what the show box has just turned
    // on.
    if (!forDataPoint_)
        EnableControls(!ZcIsChecked(m_hWnd, kIdAutomatic), kIdAutomatic, kIdColor, kIdWidth, kIdStyle,
                       kIdSize, -1);
    pen_.UpdateControls();
}
