/*
 * Holds a text layout in members and moves it between the caller and the page's controls.
 * SetLayout fills the members, a loading exchange shows them, a saving exchange reads the controls
 * back, and GetLayout hands the members out. Enabling runs from the top down: a variant's check
 * decides the orientation radios, and the alignment radios follow those.
 */
#include "formatting/pages/text/text_tab_dlg.h"

#include "formatting/pages/page_list.h"

ZcChTextTabDlg::ZcChTextTabDlg(CTabDlgMgr* manager, UINT templateId) : CTabDlg(manager, templateId) {}

void ZcChTextTabDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kIdText, text_);
    // The -1 ends the variable list of radio ids in these calls and must stay last.
    DDX_RadioWithDisabled(this, dx, horizontal_, kIdLeft, kIdRight, kIdCenter, -1);
    DDX_RadioWithDisabled(this, dx, vertical_, kIdTop, kIdBottom, kIdMiddle, -1);
    DDX_RadioWithDisabled(this, dx, orientation_, kIdHorizontal, kIdVertical, kIdUp, kIdDown, -1);
    // When word wrap is not available, wordWrap_ keeps the value from SetLayout and GetLayout
    // returns it unchanged.
    if (wordWrapAvailable) DDX_Check(dx, kIdWordWrap, wordWrap_);
}

BOOL ZcChTextTabDlg::OnInitDialog() {
    CTabDlg::OnInitDialog();
    UpdateControls();
    ::ShowWindow(::GetDlgItem(m_hWnd, kIdWordWrap), wordWrapAvailable ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// The four orientation radios switch together; the caller works out `enable` from the state of its
// master check.
void ZcChTextTabDlg::EnableOrientation(BOOL enable, int master) {
    EnableControls(enable, master, kIdHorizontal, kIdVertical, kIdUp, kIdDown, -1);
}

// The alignments that mean something for the orientation chosen stay enabled with their orientation:
// horizontal alignment with horizontal text, vertical alignment with text that runs up.
void ZcChTextTabDlg::UpdateControls() {
    // The orientation radios must be settled first, because the next two calls use two of them as
    // masters. With "Automatic" checked, the orientations go off and both alignment rows go off
    // after them.
    UpdateOrientation();
    EnableControls(TRUE, kIdHorizontal, kIdLeft, kIdRight, kIdCenter, -1);
    EnableControls(TRUE, kIdUp, kIdTop, kIdBottom, kIdMiddle, -1);
}

// Reads the members, not the controls, so edits count after a saving exchange.
void ZcChTextTabDlg::GetLayout(ZcChTextLayout* layout, CString* text) const {
    layout->horizontal = horizontal_;
    layout->vertical = vertical_;
    layout->orientation = orientation_;
    layout->wrap = wordWrap_;
    *text = text_;
}

// Changes the members alone; the controls show the new values at the next loading exchange.
void ZcChTextTabDlg::SetLayout(const ZcChTextLayout& layout, const char* text) {
    horizontal_ = layout.horizontal;
    vertical_ = layout.vertical;
    orientation_ = layout.orientation;
    wordWrap_ = layout.wrap;
    text_ = text ? text : "";
}

ZcChAxisLabelTextTabDlg::ZcChAxisLabelTextTabDlg(CTabDlgMgr* manager) : ZcChTextTabDlg(manager, kTemplateId) {
    MapCommand(kIdAutomatic, BN_CLICKED, [this] { Refresh(); });
}

void ZcChAxisLabelTextTabDlg::DoDataExchange(CDataExchange* dx) {
    ZcChTextTabDlg::DoDataExchange(dx);
    DDX_Check(dx, kIdAutomatic, automatic);
    DDX_Check(dx, kIdStanding, standing);
    // Must follow the DDX_Check calls: UpdateOrientation reads the check's window, which has its
    // new state only after they load it.
    if (!dx->m_bSaveAndValidate) UpdateControls();
}

void ZcChAxisLabelTextTabDlg::UpdateOrientation() {
    // Reads the control rather than `automatic`, so a click takes effect before any saving
    // exchange.
    EnableOrientation(!ZcIsChecked(m_hWnd, kIdAutomatic), kIdAutomatic);
}

ZcChAxisTitleTextTabDlg::ZcChAxisTitleTextTabDlg(CTabDlgMgr* manager) : ZcChTextTabDlg(manager, kTemplateId) {
    MapCommand(kIdVisible, BN_CLICKED, [this] { Refresh(); });
}

void ZcChAxisTitleTextTabDlg::DoDataExchange(CDataExchange* dx) {
    ZcChTextTabDlg::DoDataExchange(dx);
    DDX_Check(dx, kIdVisible, visible);
    if (!dx->m_bSaveAndValidate) UpdateControls();
}

// The opposite sense to the axis labels: a checked box enables the orientations here.
void ZcChAxisTitleTextTabDlg::UpdateOrientation() {
    EnableOrientation(ZcIsChecked(m_hWnd, kIdVisible), kIdVisible);
}
