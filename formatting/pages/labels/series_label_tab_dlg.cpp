/*
 * Links the location and line style of a series label to two groups of radio buttons. The page's
 * location codes are not in button order, so they pass through a table in both directions, while
 * the line style is the button index itself. Checking None disables the line choice and the
 * dialog's other tabs.
 */
#include "formatting/pages/labels/series_label_tab_dlg.h"

#include "formatting/pages/page_list.h"
#include "platform/mfc/data_exchange.h"

namespace {

// The location buttons in their group's order: none, first, centre, last.
constexpr int32_t kLocations[] = {0, 7, 3, 8};

int ButtonOf(int32_t location) {
    // Location 3 gives button 2. Starting at 1 lets an unknown code fall through to button 0,
    // None.
    for (int i = 1; i < 4; ++i)
        if (kLocations[i] == location) return i;
    return 0;
}

}  // namespace

ZcChSeriesLabelTabDlg::ZcChSeriesLabelTabDlg(CTabDlgMgr* manager) : CTabDlg(manager, kTemplateId) {
    for (int id : {kIdNone, kIdFirst, kIdCenter, kIdLast}) MapCommand(id, BN_CLICKED, [this] { Refresh(); });
}

void ZcChSeriesLabelTabDlg::DoDataExchange(CDataExchange* dx) {
    // The button indexes must be set before DDX_Radio loads them, and are turned back into codes
    // after it has saved them.
    if (!dx->m_bSaveAndValidate) {
        locationButton_ = ButtonOf(location);
        lineStyleButton_ = lineStyle;
    }
    DDX_Radio(dx, kIdNone, locationButton_);
    DDX_Radio(dx, kIdNoLine, lineStyleButton_);
    if (dx->m_bSaveAndValidate) {
        // DDX_Radio gives -1 when no button is checked, which must not index the table.
        location = locationButton_ >= 1 && locationButton_ <= 3 ? kLocations[locationButton_] : 0;
        lineStyle = lineStyleButton_;
    }
}

void ZcChSeriesLabelTabDlg::UpdateControls() {
    const bool placed = !ZcIsChecked(m_hWnd, kIdNone);
    EnableControls(placed, kIdNone, kIdNoLine, kIdLine, kIdAngleLine, -1);
    UpdateOtherTabs();
}

void ZcChSeriesLabelTabDlg::UpdateOtherTabs() {
    EnableOtherTabs(!ZcIsChecked(m_hWnd, kIdNone));
}
