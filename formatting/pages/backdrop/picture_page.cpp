/*
 * Turns the picture commands into changes of picture_ followed by the derived page's
 * UpdatePicture, which reads and shows the result. A file that fails to read leaves picture_ not
 * valid, and OK and Apply then stop at the message before the base class acts.
 */
#include "formatting/pages/backdrop/picture_page.h"

#include "formatting/pages/backdrop/picture_button_p.h"
#include "zcchart/zc_status.h"

ZcPicturePage::ZcPicturePage(CTabDlgMgr* manager, UINT templateId) : CTabDlg(manager, templateId) {
    MapCommand(kIdBrowse, BN_CLICKED, [this] {
        if (picture_.Browse(this) && UpdatePicture(false) != ZC_OK) ShowPictureError();
    });
    MapCommand(kIdPaste, BN_CLICKED, [this] {
        if (UpdatePicture(true) != ZC_OK) ShowPictureError();
    });
    MapCommand(kIdClear, BN_CLICKED, [this] {
        picture_.fileName.clear();
        (void)UpdatePicture(false);
        ::SetFocus(::GetDlgItem(m_hWnd, kIdFile));
    });
    MapCommand(kIdFile, EN_CHANGE, [this] {
        // Typing tries the file at each change, so a half-typed path fails without a message; OK
        // and Apply still refuse it.
        if (picture_.TakeFileText(m_hWnd, kIdFile)) (void)UpdatePicture(false);
    });
}

// Defined here because unique_ptr needs the complete ZcPictureButton type to delete it.
ZcPicturePage::~ZcPicturePage() = default;

void ZcPicturePage::InitPicture() {
    button_ = std::make_unique<ZcPictureButton>();
    // If the control cannot be subclassed the page carries on without a preview; ShowPicture tests
    // for the button.
    if (!button_->SubclassDlgItem(kIdPicture, this)) button_.reset();
    if (picture_.valid) {
        ShowPicture();
        UpdateControls();
    } else {
        (void)UpdatePicture(false);
    }
}

void ZcPicturePage::ShowPicture() {
    if (button_ && picture_.record) button_->SetPicture(*picture_.record);
}

void ZcPicturePage::ShowPictureError() {
    picture_.ShowError(m_hWnd);
    ::SetFocus(::GetDlgItem(m_hWnd, kIdFile));
}

void ZcPicturePage::OnOK() {
    if (!picture_.valid) return ShowPictureError();
    CTabDlg::OnOK();
}

void ZcPicturePage::OnApply() {
    if (!picture_.valid) return ShowPictureError();
    CTabDlg::OnApply();
}
