/*
 * Runs the common colour dialog on a custom template and converts between its COLORREF and a chart
 * colour; DoModal leads to OnInitDialog, which narrows the window before the user sees it.
 */
#include "formatting/pickers/custom_color_dlg_p.h"
#include "platform/mfc/win_app.h"
#include "zcchart/zcchart.h"

CCustomColorDlg::CCustomColorDlg(CWnd* parent, int32_t templateId, const ZcChColor* initial)
    : CColorDialog(ZkChGetInitColorRef(const_cast<ZcChColor*>(initial)), CC_FULLOPEN | CC_ENABLETEMPLATE,
                   parent) {
    m_cc.hInstance = AfxGetInstanceHandle();
    m_cc.lpTemplateName = MAKEINTRESOURCEA(templateId);
    if (initial) color = *initial;
}

INT_PTR CCustomColorDlg::DoModal() {
    const INT_PTR answer = CColorDialog::DoModal();
    if (answer == IDOK) ZkChGetZccColor(GetColor(), &color);
    return answer;
}

BOOL CCustomColorDlg::OnInitDialog() {
    RECT r{}, desk{};
    ::GetWindowRect(m_hWnd, &r);
    ::GetClientRect(GetDesktopWindow(), &desk);
    const int width = r.right - r.left, height = r.bottom - r.top;
    // Centres half the template's width: a desktop of 1920 and a width of 600 give left 960 - 150
    // = 810 and a 308-pixel window.
    const int left = (desk.right - desk.left) / 2 - width / 4;
    const int top = (desk.bottom - desk.top) / 2 - height / 2;
    ::MoveWindow(m_hWnd, left, top, width / 2 + 8, height, TRUE);
    return TRUE;
}
